// LoanPackData: a character that the player lends to others as a helper, with its photos.
#pragma once

#include <cstdint>
#include <vector>

struct LoanPackData {
  static constexpr int LIST_SIZE = 7;

  int charaId = 0;
  // Unique ids; 0 is an empty slot.
  std::vector<std::int64_t> photoDataIdList;
};
