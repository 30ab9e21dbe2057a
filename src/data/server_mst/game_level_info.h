// GameLevelInfo: what one level costs in each of the game's level tables.
#pragma once

#include <cstdint>
#include <map>

// Every experience is the step from the level below. A table id that a map lacks has no such level.
struct GameLevelInfo {
  using ExpByTable = std::map<int, std::int64_t>;

  int level = 0;
  std::int64_t userLevelExp = 0;
  int staminaLimit = 0;
  ExpByTable kizunaLevelExp;
  ExpByTable charaLevelExp;
  ExpByTable photoLevelExp;
};
