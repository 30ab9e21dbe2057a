// SceneBattleSelectorArgs: the quest for which a party is chosen, and the way back.
#pragma once

#include <cstdint>

#include "core/scene/scene_facts.h"
#include "data/user/tutorial_sequence.h"
#include "engine/base/callback.h"

struct SceneBattleSelectorArgs : SceneArgs, TellsQuestTarget {
  QuestTarget GetQuestTarget() const override { return {SceneName::SceneBattleSelector, selectQuestOneId}; }

  TutorialUtil::Sequence tutorialSequence{};
  // 0 for the quest of the previous visit.
  int selectQuestOneId = 0;
  // Where the return button and the battle's result lead; None is the quest hub.
  SceneName menuBackSceneName = SceneName::None;
  Shared<SceneArgs> menuBackSceneArgs;
  // The window from which the player left, which opens again; 0 for none.
  int detailCharaId = 0;
  std::int64_t detailPhotoId = 0;
  std::int64_t detailAccesssoryId = 0;
  // The quest hub leaves its map alive behind this scene; these discard it, and show or hide it.
  Callback<> destroyQuestMapDataCB;
  SceneName recordCameSceneName = SceneName::None;
  Callback<void(bool)> setActiveQuestMapDataCB;
};
