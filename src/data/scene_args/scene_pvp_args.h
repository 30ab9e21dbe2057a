// ScenePvpArgs and ScenePvpDeckArgs: the season that the PvP lobby or its party screen opens on, and what led there.
#pragma once

#include "core/scene/scene_facts.h"

struct ScenePvpArgs : SceneArgs, TellsPvpSeason {
  int GetPvpSeasonId() const override { return fastPvpSeasonId; }

  // 0 opens the top screen.
  int fastPvpSeasonId = 0;
  bool isStartTutorial = false;
  bool isStartSpecialPvpTutorial = false;
  bool isReturnFromBattle = false;
  bool isReturnFromPvpDeck = false;
};

struct ScenePvpDeckArgs : SceneArgs, TellsPvpSeason {
  int GetPvpSeasonId() const override { return pvpSeasonId; }

  int pvpSeasonId = 0;
  // The detail window to open again, on coming back from a screen that it led to.
  bool openCharaWindow = false;
  bool openPhotoWindow = false;
  bool openAccessoryWindow = false;
};
