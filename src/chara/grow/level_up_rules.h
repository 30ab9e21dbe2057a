// The level-up tab's rules as plain functions: which attribute a row shows, whether a unit may be added, the count
// window's largest useful count, the gauge of the presentation frame by frame, and the feeding colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/item/item_data.h"

namespace chara_grow {

inline constexpr int kLevelRows = 7;
inline constexpr int kSlotsPerRow = 3;
inline constexpr int kTopRank = 6;
inline constexpr int kLevelLimitSteps = 3;

// Row 0 her own attribute, row 1 the general items (0), rows 2 to 6 the other five in order; 0 past the end.
int GetAttributeFromIndex(int index, int charaAttribute);

// How many units of the item the selection holds.
int UnitsOf(const std::vector<int>& selection, int itemId);

// The selection grouped by item, in the order of `itemOrder` (the owned experience items), counts above 0 only.
std::vector<ItemInput> GroupSelection(const std::vector<int>& selection, const std::vector<int>& itemOrder);

// A unit is accepted while the preview is below the cap and the unit lands at most on it.
bool AcceptsUnit(int previewLevel, int levelWithUnit, int limitLevel);

// The fewest units of an item that cover `needExp` (the last may overshoot), limited by what is owned and by the
// coins left after `costSoFar`.
int LargestUsefulCount(std::int64_t needExp, std::int64_t addExp, int needGold, int owned, std::int64_t gold,
                       std::int64_t costSoFar);

// The count window's preview: the selection with exactly `value` units of the item, every other unit where it was,
// the item's first `value` units kept and more appended at the end.
std::vector<int> TentativeSelection(const std::vector<int>& selection, int itemId, int value);
// The count window's OK: `count` units of the item, the missing ones appended at the end, the extra ones taken from
// the earliest on.
std::vector<int> ApplyCount(std::vector<int> selection, int itemId, int count);
// The plus and minus of the count window, within 0 and `max`.
int StepCount(int value, int max, bool plus);

// The gauge's fill for an experience within a level that takes `need`; full when the level takes nothing, and never
// beyond full, so that a fill that climbs by tenths always reaches it.
float GaugeFill(std::int64_t exp, std::int64_t need);

// The gauge of the presentation, one display frame at a time.
struct GaugeRun {
  int effectLevel = 0;
  float fill = 0;
  // Full at a level below the answer's: the next frame empties it and raises the level.
  bool full = false;
  bool done = false;
  bool isLvup = false;
  bool playVoice = false;
  // The level-up mark starts this frame.
  bool mark = false;
  // The player has tapped the mask; a tap on the frame a level rises is taken on the next.
  bool tapped = false;
};
inline constexpr float kGaugeStep = 0.1F;
GaugeRun StepGauge(GaugeRun run, int resultLevel, float afterFill, bool touched);

// The banner of a feed's answer by the server's success status: its clip, its sound and its words. A good or a great
// success gives more experience than the preview told of, so the banner says which it was; a status of no row shows
// the plain banner in silence.
struct FeedBanner {
  std::string_view key;
  std::string_view sound;
  std::string_view words;
};
FeedBanner FeedBannerOf(int successStatus);

// The feeding animation's colour of an experience item, by its row's attribute and its rarity.
std::string ItemColourKey(int rowAttribute, int rarity);

// The colour keys of the thirteen feeding nodes (six, four and three), from the keys of the fed kinds in order.
struct FeedingKeys {
  std::array<std::string, 6> a;
  std::array<std::string, 4> b;
  std::array<std::string, 3> c;
};
FeedingKeys FeedingKeysOf(const std::vector<std::string>& kinds);

// A friend at the top rank and her cap with a step left.
bool CanLevelLimitOver(int rank, int level, int capAtStep, int levelLimitId);

}  // namespace chara_grow
