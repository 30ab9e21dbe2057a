// SceneQuest: the quest hub, where the player chooses a story line or an event, a chapter, a map and a quest, and is
// handed on to party selection or to the story scene. A scene of parts over the hub's collaborators (QuestHub); it is
// kept when it is left, so its panels and selection live from one visit to the next.
#pragma once

#include "core/scene/parts_scene.h"
#include "data/scene_args/scene_quest_args.h"

class QuestHub;

class SceneQuest final : public PartsScene {
 public:
  using Args = SceneQuestArgs;

  SceneQuest();
  ~SceneQuest() override;

  // The hub, from the scene's creation to its destruction.
  QuestHub& Hub() const { return *hub_; }

 protected:
  void CreateParts() override;
  // Resets the visit's state and sends the entry's request.
  void OnEnter(const Shared<SceneArgs>& args) override;

 private:
  struct Parts;

  QuestHub* hub_ = nullptr;
};
