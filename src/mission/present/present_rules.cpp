/*
 * Decides from plain values which get buttons are live and builds the text that tells the outcome
 * of a receive.
 */
#include "mission/present/present_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "ui/text/amount_text.h"

namespace PresentRules {

using ItemDef::Kind;

bool IsGetEnabled(const PresentFit& present) {
  if (!present.hasStaticData) return false;
  return present.kind == Kind::CHARA || present.fits;
}

bool IsAllGetButton(const std::vector<PresentFit>& box) {
  return std::ranges::any_of(box, [](const PresentFit& present) {
    return present.hasStaticData && present.kind != Kind::CHARA && present.kind != Kind::CLOTHES && present.fits;
  });
}

std::string MakeResultMassage(const ReceiveOutcome& outcome) {
  // Tested first, so a receive of nothing reads the same for one present as for all, whatever the
  // other fields say.
  if (outcome.receivedCount == 0) return "無法獲得超越持有數上限的道具";
  if (outcome.isAllGetRequest) {
    // Lines add up: over the limit with both kinds left gives three.
    std::string text = "已獲得禮物";
    if (outcome.isOverLimit) text += "\n無法取得超過持有上限的道具";
    if (outcome.charaLeft && outcome.clothesLeft) {
      text += "\n※朋友、換裝無法一概領取";
    } else if (outcome.charaLeft) {
      text += "\n※朋友無法一概領取";
    } else if (outcome.clothesLeft) {
      text += "\n※換裝無法一概領取";
    }
    return text;
  }
  if (outcome.conversions.empty()) return "已獲得禮物";
  std::string text;
  // One item turned into 2 of B reads as its name, then a second line ending in B×2.
  for (const Conversion& conversion : outcome.conversions) {
    text += "已獲得 " + conversion.itemName;
    for (const Conversion::Into& into : conversion.into) {
      text += fmt::format("\n將轉換成 {}×{}", into.itemName, AmountText(into.count));
    }
  }
  return text;
}

}  // namespace PresentRules
