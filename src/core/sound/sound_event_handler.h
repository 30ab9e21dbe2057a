// SoundEventHandler: plays the cues that the clips of its node's animator name in their events.
#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

// The events are named after the two operations; their argument is the cue.
class SoundEventHandler final : public Component {
 public:
  static void SoundPlay(const anim::ClipEvent& animEvent);
  static void AuthVoicePlay(const anim::ClipEvent& animEvent) { SoundPlay(animEvent); }

  // The animator may be added after this component.
  void OnCreate() override { Listen(); }
  void OnStart() override { Listen(); }

 private:
  void Listen();
  void OnEvent(const anim::ClipEvent& animEvent);
};
