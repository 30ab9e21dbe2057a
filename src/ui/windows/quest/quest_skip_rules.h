// The rules of the quest skip window: how many skips it allows, which of its buttons work, and whom the result poses.
#pragma once

#include <vector>

namespace quest_skip {

// The most skips allowed now: the tickets owned, up to `most`, and the plays left today of the quest and of its group
// (a negative count has no limit).
int SkipMaxNum(int tickets, int most, int restQuest, int restGroup);

struct Buttons {
  bool plus = false;
  bool minus = false;
  bool ok = false;
  bool operator==(const Buttons&) const = default;
};
Buttons SkipButtons(int count, int maxNum, int tickets);

// The slot whose character poses on the result: the one drawn, or the first filled when that one is empty; -1 for an
// empty party. An id of 0 or below is an empty slot.
int PosedSlot(const std::vector<int>& charaIds, int drawn);

}  // namespace quest_skip
