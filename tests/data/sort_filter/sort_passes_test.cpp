#include "data/sort_filter/sort_passes.h"

#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAreArray;

struct Entry {
  std::string name;
  int group;
  int level;
};
using Pass = SortPass<Entry>;

const Pass kByLevel{.key = [](const Entry& entry) { return entry.level; }};
const Pass kByGroupDown{.key = [](const Entry& entry) { return entry.group; }, .descending = true};
const Pass kByName{.compare = [](const Entry& a, const Entry& b) { return a.name.compare(b.name); }};
const Pass kByNameDown{.compare = kByName.compare, .descending = true};

std::vector<std::string> Sorted(const std::vector<Pass>& passes, bool reverse) {
  std::vector<Entry> list{{"c", 1, 5}, {"a", 2, 5}, {"d", 1, 3}, {"b", 2, 3}, {"e", 1, 5}, {"a", 1, 3}};
  SortInPasses(list, passes, reverse);
  std::vector<std::string> names;
  for (const Entry& entry : list)
    names.push_back(entry.name + std::to_string(entry.group) + std::to_string(entry.level));
  return names;
}

// Each later pass decides first; entries that every pass finds equal keep their order.
TEST(SortInPasses, LaterPassesDecideAndTiesKeepTheirOrder) {
  const std::tuple<std::vector<Pass>, bool, std::vector<std::string>> cases[] = {
      {{kByLevel}, false, {"d13", "b23", "a13", "c15", "a25", "e15"}},
      {{kByLevel}, true, {"e15", "a25", "c15", "a13", "b23", "d13"}},
      {{kByGroupDown}, false, {"a25", "b23", "c15", "d13", "e15", "a13"}},
      // Group decides, level breaks its ties.
      {{kByLevel, kByGroupDown}, false, {"b23", "a25", "d13", "a13", "c15", "e15"}},
      // A comparison between two keys: level decides, then the name.
      {{kByGroupDown, kByName, kByLevel}, false, {"a13", "b23", "d13", "a25", "c15", "e15"}},
      // The name decides, the group breaks its tie.
      {{kByGroupDown, kByName}, false, {"a25", "a13", "b23", "c15", "d13", "e15"}},
      {{kByNameDown, kByLevel}, false, {"d13", "b23", "a13", "e15", "c15", "a25"}},
      {{}, false, {"c15", "a25", "d13", "b23", "e15", "a13"}},
      {{}, true, {"a13", "e15", "b23", "d13", "a25", "c15"}},
  };
  for (const auto& [passes, reverse, expected] : cases) {
    EXPECT_THAT(Sorted(passes, reverse), ElementsAreArray(expected));
  }
}

// A descending key at the ends of its range keeps its order without overflowing.
TEST(SortInPasses, DescendingKeysAtTheEndsOfTheirRange) {
  std::vector<std::int64_t> list{0, INT64_MIN, INT64_MAX, -1, 1};
  SortInPasses(list, {{.key = [](std::int64_t value) { return value; }, .descending = true}}, false);
  EXPECT_THAT(list, ElementsAreArray<std::int64_t>({INT64_MAX, 1, 0, -1, INT64_MIN}));
}

}  // namespace
