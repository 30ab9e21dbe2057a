#include "ui/windows/quest/quest_skip_rules.h"

#include <algorithm>

#include "engine/base/collections.h"

namespace quest_skip {

int SkipMaxNum(int tickets, int most, int restQuest, int restGroup) {
  const int owned = std::min(std::max(tickets, 0), most);
  const int byQuest = restQuest >= 0 && restQuest < owned ? restQuest : owned;
  return restGroup >= 0 && restGroup < byQuest ? restGroup : byQuest;
}

Buttons SkipButtons(int count, int maxNum, int tickets) {
  return {.plus = count < maxNum, .minus = count > 1, .ok = tickets >= 1};
}

int PosedSlot(const std::vector<int>& charaIds, int drawn) {
  if (HasIndex(charaIds, drawn) && charaIds.at(drawn) > 0) return drawn;
  const auto filled = std::ranges::find_if(charaIds, [](int id) { return id > 0; });
  return filled == charaIds.end() ? -1 : static_cast<int>(filled - charaIds.begin());
}

}  // namespace quest_skip
