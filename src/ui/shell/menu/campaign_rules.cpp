/*
 * Words a bonus as a factor, and finds out whether a running discount makes some pull free.
 */
#include "ui/shell/menu/campaign_rules.h"

#include <fmt/format.h>

std::string Ratio2String(int ratio) {
  // 12550 gives 2 and 25, so "2.25"; 500 gives 1 and 5, so "1.05". What is below a hundredth is
  // cut off.
  const int whole = ratio / 10000 + 1;
  const int hundredths = ratio % 10000 / 100;
  if (hundredths < 1) return std::to_string(whole);
  return hundredths % 10 == 0 ? fmt::format("{}.{}", whole, hundredths / 10)
                              : fmt::format("{}.{:02}", whole, hundredths);
}

bool OffersFreePull(const GachaPackData& gacha, DateTime now) {
  const auto& types = gacha.staticData->typeDataList;
  const auto& plays = gacha.dynamicData.gachaTypeData;
  for (std::size_t i = 0; i < std::min(types.size(), plays.size()); ++i) {
    const Shared<const DiscountData>& discount = types[i].discountData;
    if (!discount || now < discount->startDatetime || now >= discount->endDatetime) continue;
    // An availableCount below 1 sets no limit. A once-a-day discount must also be unused since
    // midnight of `now`.
    const bool usesLeft = discount->availableCount < 1 || plays[i].discountPlayNum < discount->availableCount;
    const bool usedToday =
        discount->discountType == GachaDiscountType::OnceADay && plays[i].lastPlayDateTime >= now.Date();
    if (usesLeft && !usedToday && discount->discountNum >= types[i].useItemNumber) return true;
  }
  return false;
}
