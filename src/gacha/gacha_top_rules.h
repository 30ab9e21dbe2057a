// GachaTopRules: what the gacha screen's top shows of a gacha, as plain functions over its records.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/gacha/gacha_pack_data.h"
#include "data/home/home_check_result.h"

namespace gacha {

// The carousel's index of the gacha to focus: that gacha, else one of its replace group, else one of its group, else
// the first. `gacha` is the id's static record, blank for an unknown id.
int FocusIndexOf(const GachaPackList& packs, int gachaId, const Shared<GachaStaticData>& gacha);

// The marks of a banner in the carousel.
struct BannerMarks {
  bool free = false;
  bool sale = false;
  bool omake = false;
  auto operator<=>(const BannerMarks&) const = default;
};
BannerMarks BannerMarksOf(const GachaPackData& pack, DateTime now);

// The end that the screen shows: for a gacha that ends within `viewLimitDays` of `from`, or opens on some weekdays
// only (then the end of today's run of open days).
std::optional<DateTime> ShownEndOf(const GachaStaticData& gacha, DateTime from, DateTime now, int viewLimitDays);

// The resets left of a box, of its first cost type.
struct BoxResets {
  bool limited = false;
  int remaining = 0;
};
BoxResets BoxResetsOf(const GachaPackData& pack);

// The plays left of a pull type.
struct PlaysLeft {
  bool shown = false;
  int left = 0;
  bool enabled = true;
};
PlaysLeft PlaysLeftOf(const GachaStaticData& gacha, const DynamicGachaTypeData& user);

// Whether a pull of the roulette's gacha is refused: without the day's roulette, or when it is for this gacha and has
// no draws left. A roulette for another gacha refuses nothing.
bool RoulettePullRefused(const HomeCheckResult::RouletteData* roulette, int gachaId);

// The distinct cost items of a gacha in type order; a one-type gacha whose substitute may pay adds it.
std::vector<int> CostItemsOf(const GachaStaticData& gacha,
                             const std::function<bool(const GachaStaticTypeData&)>& substituteMayPay);

}  // namespace gacha
