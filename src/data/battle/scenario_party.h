// ScenarioParty: a fixed party of characters for story battles and versus waves.
#pragma once

#include <vector>

#include "engine/base/record.h"

struct ScenarioParty {
  struct Photo {
    int id = 0;  // Below 1 for an empty frame.
    int level = 1;
    int limit = 0;
    RECORD(id, level, limit);
  };

  struct Friends {
    int id = 0;  // Below 1 for an empty slot.
    int clothItem = 0;
    int rank = 1;
    int level = 1;
    int kizunaLevel = 1;
    int yasei = 0;  // Completed promotion stages.
    int miracleLevel = 1;
    bool miracleMax = false;
    int dropItemId = 0;
    std::vector<Photo> photo = std::vector<Photo>(4);
    RECORD(id, clothItem, rank, level, kizunaLevel, yasei, miracleLevel, miracleMax, dropItemId, photo);
  };

  std::vector<Friends> friends;
  RECORD(friends);
};
