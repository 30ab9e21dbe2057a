// What certain scenes and argument records tell the scene manager, which knows none of their classes.
#pragma once

#include "core/scene/scene_name.h"

// For SceneScenario and its arguments.
class TellsStory {
 public:
  static constexpr int kBeforeQuest = 1;
  static constexpr int kAfterQuest = 2;

  virtual int GetStoryType() const = 0;
  virtual int GetQuestId() const = 0;

 protected:
  ~TellsStory() = default;
};

// For SceneBattle.
class TellsBattleKind {
 public:
  virtual bool IsPvpOrFriendWild() const = 0;

 protected:
  ~TellsBattleKind() = default;
};

// For the arguments of SceneQuest and SceneBattleSelector.
class TellsQuestTarget {
 public:
  // 0 for what is not asked for.
  struct QuestTarget {
    // Whose arguments these are.
    SceneName scene = SceneName::None;
    int selectQuestOneId = 0;
    int selectEventId = 0;
    int category = 0;
  };

  virtual QuestTarget GetQuestTarget() const = 0;

 protected:
  ~TellsQuestTarget() = default;
};

// For the arguments of SceneBattle, ScenePvp and ScenePvpDeck: the loading screen picks its tips by it.
class TellsPvpSeason {
 public:
  // 0 outside PvP.
  virtual int GetPvpSeasonId() const = 0;

 protected:
  ~TellsPvpSeason() = default;
};

// For a scene whose windows lead elsewhere and back: the arguments it runs on now, which the way back hands it again.
class TellsSceneArgs {
 public:
  virtual Shared<SceneArgs> CurrentSceneArgs() const = 0;

 protected:
  ~TellsSceneArgs() = default;
};
