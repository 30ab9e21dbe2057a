#include "mission/list/mission_tabs.h"

#include <gmock/gmock.h>

namespace {

using Entries = std::vector<std::pair<int, int>>;

Entries Listed(const Entries& entries) {
  std::vector<ItemData> items;
  for (const auto& [id, num] : entries) items.emplace_back(id, num, Shared<ItemStaticBase>());
  Entries listed;
  for (const ItemData& item : ItemDataList(items)) listed.emplace_back(item.id, item.num);
  return listed;
}

TEST(MissionTabs, TheRewardsListJoinsOnlyAdjacentEntriesOfOneItem) {
  const struct {
    Entries given;
    Entries listed;
  } cases[] = {
      {{}, {}},
      {{{5, 1}}, {{5, 1}}},
      {{{5, 1}, {5, 2}, {5, 3}}, {{5, 6}}},
      {{{5, 1}, {7, 2}, {5, 3}}, {{5, 1}, {7, 2}, {5, 3}}},
      {{{5, 1}, {5, 2}, {7, 4}, {7, 1}, {5, 1}}, {{5, 3}, {7, 5}, {5, 1}}},
  };
  for (const auto& [given, listed] : cases) EXPECT_EQ(Listed(given), listed) << testing::PrintToString(given);
}

}  // namespace
