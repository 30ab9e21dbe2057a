/*
 * Subscribes to the animator on the component's own node and plays a cue for each clip event with
 * one of two fixed names.
 */
#include "core/sound/sound_event_handler.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"

REGISTER_COMPONENT(SoundEventHandler);

void SoundEventHandler::SoundPlay(const anim::ClipEvent& animEvent) { SoundManager::Play(animEvent.argument); }

void SoundEventHandler::Listen() {
  const Ref<anim::Animator> animator = GetNode().Get<anim::Animator>();
  if (!animator) return;
  // Listen can run twice, so the earlier subscription is removed; otherwise one event would sound
  // twice.
  animator->EventReached.RemoveAll(this);
  animator->EventReached.Add(this, &SoundEventHandler::OnEvent);
}

void SoundEventHandler::OnEvent(const anim::ClipEvent& animEvent) {
  if (animEvent.name == "SoundPlay") SoundPlay(animEvent);
  if (animEvent.name == "AuthVoicePlay") AuthVoicePlay(animEvent);
}
