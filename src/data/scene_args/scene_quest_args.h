// SceneQuestArgs: what the quest hub restores or jumps to when it is entered.
#pragma once

#include <vector>

#include "core/scene/scene_facts.h"
#include "data/item/item_data.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/tutorial_sequence.h"

class Node;

struct SceneQuestArgs : SceneArgs, TellsQuestTarget {
  // What the last play of a quest achieved.
  struct JustBeforeBattle {
    int playQuestId = 0;
    DataManagerQuest::BattleEndStatus endStatus{};
    bool isFirstClear = false;
    // The quest's first clear ends its chapter.
    bool isMapAllClearEvent = false;
    bool isReleaseMaxArts = false;
    // The rewards of a first clear.
    std::vector<ItemData> specialInfoItemList;
    bool specialInfoItemMovePresentBox = false;
  };

  QuestTarget GetQuestTarget() const override {
    return {SceneName::SceneQuest, selectQuestOneId, selectEventId, ToInt(category)};
  }

  TutorialUtil::Sequence tutorialSequence{};
  int selectQuestOneId = 0;
  // Opens on the line's map instead of its chapter select.
  bool initialMap = false;
  // The line to open when no quest is given.
  QuestStaticChapter::Category category{};
  // Opened from elsewhere to show this one quest.
  bool jumpQuest = false;
  // With None the return button stays inside the hub.
  SceneName menuBackSceneName = SceneName::None;
  Shared<SceneArgs> menuBackSceneArgs;
  // The hub's event panel from which the player left.
  Ref<Node> backSequenceGameObject;
  SceneName recordCameSceneName = SceneName::None;
  // The hub empties it when it has shown it.
  Shared<JustBeforeBattle> justBeforeBattle;
  int selectEventId = 0;
  int selectCharaId = 0;
};
