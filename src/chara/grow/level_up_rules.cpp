/*
 * Works out what the level-up tab shows and accepts from the arguments alone, keeping no state
 * between calls. A selection is a flat list of item ids with one entry per unit, and counting,
 * grouping, previewing and applying a count all work on that form. The gauge is likewise passed in
 * and handed back, so the caller must feed each result of StepGauge into the next call until it is
 * done.
 */
#include "chara/grow/level_up_rules.h"

#include <algorithm>

namespace chara_grow {
namespace {

constexpr int kStar2 = 2;
constexpr int kStar3 = 3;

}  // namespace

// The two leading -1 entries hold the places of rows 0 and 1, so that the other attributes start
// at index 2. With attribute 3 erased the order is -1, -1, 1, 2, 4, 5, 6, and row 4 gives 4.
int GetAttributeFromIndex(int index, int charaAttribute) {
  std::vector<int> order = {-1, -1, 1, 2, 3, 4, 5, 6};
  std::erase(order, charaAttribute);
  if (index < 0 || index >= kLevelRows || index >= static_cast<int>(order.size())) return 0;
  if (index == 0) return charaAttribute;
  if (index == 1) return 0;
  return order.at(static_cast<std::size_t>(index));
}

int UnitsOf(const std::vector<int>& selection, int itemId) {
  return static_cast<int>(std::ranges::count(selection, itemId));
}

// Units whose item is missing from `itemOrder` are left out of the result.
std::vector<ItemInput> GroupSelection(const std::vector<int>& selection, const std::vector<int>& itemOrder) {
  std::vector<ItemInput> grouped;
  for (const int itemId : itemOrder) {
    if (const int count = UnitsOf(selection, itemId); count > 0) grouped.push_back({.itemId = itemId, .num = count});
  }
  return grouped;
}

bool AcceptsUnit(int previewLevel, int levelWithUnit, int limitLevel) {
  return previewLevel < limitLevel && levelWithUnit <= limitLevel;
}

int LargestUsefulCount(std::int64_t needExp, std::int64_t addExp, int needGold, int owned, std::int64_t gold,
                       std::int64_t costSoFar) {
  int count = 0;
  std::int64_t cost = costSoFar;
  while (needExp > 0) {
    // The next unit is paid for before it is counted, so a unit the coins can't cover never enters
    // the count. Needing 250 at 100 a unit, the rest runs 150, 50, -50 and the count is 3.
    cost += needGold;
    if (gold < cost || count >= owned) break;
    needExp -= addExp;
    ++count;
    if (addExp <= 0) break;
  }
  return count;
}

// For item 5 in {5, 7, 5}, a value of 1 gives {5, 7} and a value of 3 gives {5, 7, 5, 5}.
std::vector<int> TentativeSelection(const std::vector<int>& selection, int itemId, int value) {
  std::vector<int> tentative;
  int kept = 0;
  for (const int unit : selection) {
    if (unit != itemId) {
      tentative.push_back(unit);
    } else if (kept < value) {
      tentative.push_back(unit);
      ++kept;
    }
  }
  for (; kept < value; ++kept) tentative.push_back(itemId);
  return tentative;
}

std::vector<int> ApplyCount(std::vector<int> selection, int itemId, int count) {
  int held = UnitsOf(selection, itemId);
  for (; held < count; ++held) selection.push_back(itemId);
  // Each pass erases the first match, so {5, 7, 5} cut to one 5 becomes {7, 5}. `count` must not
  // be negative, since erase needs a unit that was found.
  for (; held > count; --held) selection.erase(std::ranges::find(selection, itemId));
  return selection;
}

int StepCount(int value, int max, bool plus) {
  if (plus) return value < max ? value + 1 : value;
  return value > 0 ? value - 1 : value;
}

float GaugeFill(std::int64_t exp, std::int64_t need) {
  if (need <= 0) return 1;
  // Divided as doubles because integer division would drop the fraction: 50 of 200 is 0.25, not 0.
  return std::clamp(static_cast<float>(static_cast<double>(exp) / static_cast<double>(need)), 0.0F, 1.0F);
}

GaugeRun StepGauge(GaugeRun run, int resultLevel, float afterFill, bool touched) {
  run.mark = false;
  run.tapped = run.tapped || touched;
  // Handled before the tap, so a full gauge first empties and rises one level. `full` is set only
  // below the result level, so this step can't pass it.
  if (run.full) {
    run.full = false;
    run.effectLevel += 1;
    run.fill = 0;
    run.playVoice = true;
    run.isLvup = true;
    run.mark = true;
    return run;
  }
  if (resultLevel < run.effectLevel) {
    run.done = true;
    return run;
  }
  // A tap skips the levels between but keeps the fill: at level 3 with 0.8, a result of level 5
  // and 0.4 jumps to 5, climbs to 0.9 and settles at 0.4 in the same frame.
  if (run.tapped) {
    if (run.effectLevel < resultLevel) {
      run.mark = true;
      run.isLvup = true;
    }
    run.effectLevel = resultLevel;
  }
  run.fill += kGaugeStep;
  if (run.effectLevel >= resultLevel) {
    if (run.fill >= afterFill) {
      run.fill = afterFill;
      run.done = true;
    }
  } else if (run.fill >= 1) {
    run.fill = 1;
    run.full = true;
  } else {
    run.isLvup = true;
  }
  return run;
}

FeedBanner FeedBannerOf(int successStatus) {
  static constexpr FeedBanner kBanners[] = {{"RESULT_01", "prd_se_friends_levelup_auth", "成功"},
                                            {"RESULT_02", "prd_se_friends_levelup_good_auth", "大成功"},
                                            {"RESULT_03", "prd_se_friends_levelup_great_auth", "超成功"}};
  if (successStatus < 0 || successStatus >= static_cast<int>(std::size(kBanners))) {
    return {kBanners[0].key, "", kBanners[0].words};
  }
  return kBanners[successStatus];
}

std::string ItemColourKey(int rowAttribute, int rarity) {
  switch (rowAttribute) {
    case 0:
      return rarity == kStar2 ? "YELLOW" : rarity == kStar3 ? "RAINBOW" : "BROWN";
    case 1:
      return "FUNNY";
    case 2:
      return "FRIENDLY";
    case 3:
      return "RELAX";
    case 4:
      return "LOVELY";
    case 5:
      return "ACTOVE";
    case 6:
      return "MYPACE";
    default:
      return "BROWN";
  }
}

// One kind colours every node. With two, `a` takes the first, `b` the second and `c` mixes them;
// from three on, `c` takes the third and later kinds are ignored. No kinds leave all keys empty.
FeedingKeys FeedingKeysOf(const std::vector<std::string>& kinds) {
  FeedingKeys keys;
  if (kinds.empty()) return keys;
  const std::string& first = kinds.at(0);
  const std::string& second = kinds.size() > 1 ? kinds.at(1) : first;
  keys.a.fill(first);
  keys.b.fill(second);
  if (kinds.size() == 1) {
    keys.c.fill(first);
  } else if (kinds.size() == 2) {
    keys.c = {first, second, second};
  } else {
    keys.c.fill(kinds.at(2));
  }
  return keys;
}

bool CanLevelLimitOver(int rank, int level, int capAtStep, int levelLimitId) {
  return rank == kTopRank && level >= capAtStep && levelLimitId < kLevelLimitSteps;
}

}  // namespace chara_grow
