/*
 * Works out what the top shows of a gacha from the records, times and limits handed in. It reads
 * no clock and keeps no state, so equal input gives equal answers. A pack joins the static record,
 * which must not be null, with the player's own counters; where a type has no counters yet, it
 * counts as never played.
 */
#include "gacha/gacha_top_rules.h"

#include <algorithm>

#include "engine/base/collections.h"

namespace gacha {

// Tries the closest match first. An empty list also gives 0, so the caller must check the list
// before using the index.
int FocusIndexOf(const GachaPackList& packs, int gachaId, const Shared<GachaStaticData>& gacha) {
  if (gachaId == 0) return 0;
  const auto indexWhere = [&](auto matches) -> std::optional<int> {
    for (int i = 0; i < Count(packs); ++i) {
      if (matches(*packs[static_cast<std::size_t>(i)])) return i;
    }
    return std::nullopt;
  };
  if (const auto same = indexWhere([&](const GachaPackData& pack) { return pack.gachaId == gachaId; })) return *same;
  if (!gacha) return 0;
  // Group 0 means no group; without this test such a gacha would match the first pack that has
  // none either.
  if (gacha->ReplaceGroupId != 0) {
    if (const auto group = indexWhere(
            [&](const GachaPackData& pack) { return pack.staticData->ReplaceGroupId == gacha->ReplaceGroupId; })) {
      return *group;
    }
  }
  if (gacha->gachaGroupId != 0) {
    if (const auto group = indexWhere(
            [&](const GachaPackData& pack) { return pack.staticData->gachaGroupId == gacha->gachaGroupId; })) {
      return *group;
    }
  }
  return 0;
}

BannerMarks BannerMarksOf(const GachaPackData& pack, DateTime now) {
  BannerMarks marks;
  for (const GachaStaticTypeData& type : pack.staticData->typeDataList) {
    const DynamicGachaTypeData* user = pack.dynamicData.FindType(type.gachaType);
    if (type.discountData) {
      const DiscountData& discount = *type.discountData;
      const int used = user != nullptr ? user->discountPlayNum : 0;
      // Both ends are exclusive, and an availableCount of 0 means no limit on the discounted
      // plays.
      const bool live = discount.startDatetime < now && discount.endDatetime > now &&
                        (discount.availableCount == 0 || discount.availableCount > used);
      // Once a day counts by calendar date: a play at 23:50 yesterday allows the discount again at
      // 00:10 today.
      const bool applies = discount.discountType == GachaDiscountType::NoneReset ||
                           (discount.discountType == GachaDiscountType::OnceADay &&
                            (user == nullptr || user->lastPlayDateTime < now.Date()));
      // A discount that covers the whole price marks the banner free, a smaller one a sale: with a
      // price of 5, 5 off is free and 3 off is a sale.
      if (live && applies) {
        (discount.discountNum >= type.useItemNumber ? marks.free : marks.sale) = true;
      }
    }
    if (type.bonusItemOneId != 0 || type.bonusItemSetId != 0) {
      const int plays = user != nullptr ? user->totalSubPlayNum : 0;
      // One type with a bonus left is enough. With a limit of 3, 2 plays leave one and 3 leave
      // none.
      marks.omake |= type.bonusItemLimit == 0 || type.bonusItemLimit - plays > 0;
    }
  }
  return marks;
}

std::optional<DateTime> ShownEndOf(const GachaStaticData& gacha, DateTime from, DateTime now, int viewLimitDays) {
  if (gacha.dayOfWeekFlg) return gacha.EndTimeOfDayOfWeek(now);
  // With a limit of 100 days, an end 30 days after `from` is shown; one exactly 100 days after it
  // is not.
  if (from.AddDays(viewLimitDays) > gacha.endDatetime) return gacha.endDatetime;
  return std::nullopt;
}

BoxResets BoxResetsOf(const GachaPackData& pack) {
  const GachaStaticData& gacha = *pack.staticData;
  const int used = pack.dynamicData.gachaTypeData.empty() ? 0 : pack.dynamicData.gachaTypeData.front().resetNum;
  // Read `remaining` only when `limited` is set: with an availableCount of 0 and 2 resets used it
  // is -2.
  return {.limited = gacha.availableCount > 0, .remaining = gacha.availableCount - used};
}

PlaysLeft PlaysLeftOf(const GachaStaticData& gacha, const DynamicGachaTypeData& user) {
  const int limit = gacha.PullLimit();
  // Without a limit the defaults apply: no counter, and the button stays enabled. With a limit of
  // 10, 7 plays show 3 left, and 10 plays hide the counter and disable the button.
  if (limit < 1) return {};
  const int left = limit - user.totalSubPlayNum;
  if (left < 1) return {.shown = false, .left = left, .enabled = false};
  return {.shown = true, .left = left, .enabled = true};
}

bool RoulettePullRefused(const HomeCheckResult::RouletteData* roulette, int gachaId) {
  return roulette == nullptr || (roulette->targetGachaId == gachaId && roulette->remainingDrawCount < 1);
}

std::vector<int> CostItemsOf(const GachaStaticData& gacha,
                             const std::function<bool(const GachaStaticTypeData&)>& substituteMayPay) {
  std::vector<int> items;
  for (const GachaStaticTypeData& type : gacha.typeDataList) {
    if (!Contains(items, type.useItemId)) items.push_back(type.useItemId);
  }
  // With several types no substitute is added. The callback is asked only once a substitute id is
  // known to exist.
  if (gacha.typeDataList.size() == 1) {
    const GachaStaticTypeData& type = gacha.typeDataList.front();
    if (type.substituteItemId != 0 && substituteMayPay(type) && !Contains(items, type.substituteItemId)) {
      items.push_back(type.substituteItemId);
    }
  }
  return items;
}

}  // namespace gacha
