/*
 * Decides whether a pass calls for a reminder and fills in the text from the master data. TextFor
 * picks the message by the days left and the player's mute flags, and WithOffers then puts the
 * current offers into that text.
 */
#include "home/notices/pass_reminder.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/purchase/data_manager_purchase.h"
#include "engine/base/text.h"
#include "ui/text/amount_text.h"

namespace {

constexpr int kUnofferedPackType = 4;

std::vector<Shared<const PurchaseMonthlypackData>> PassesOnOffer() {
  return Where(DataManager::DmMonthlyPack().purchaseMonthlypackDataList,
               [](const auto& pack) { return pack->PackType != kUnofferedPackType; });
}

std::string RenewalBonus(int fromPackId, int toPackId) {
  const auto* bonus = FindWhere(DataManager::DmMonthlyPack().monthlypackContinueDataList, [&](const auto& row) {
    return row.PrevMonthlyPackId == fromPackId && row.NextMonthlyPackId == toPackId;
  });
  // A pair of packs without a bonus row, or a bonus whose item is not found, gives an empty
  // string, and the offer's line then shows the pack name alone.
  const Shared<ItemStaticBase> item = bonus ? DataManager::DmItem().GetItemStaticBase(bonus->AddItemId) : nullptr;
  return item ? item->GetName() + "×" + AmountText(bonus->AddItemNum) : "";
}

std::size_t StartOfLetterBefore(const std::string& text, std::size_t position) {
  // In UTF-8 every byte of a letter after its first has the form 10xxxxxx. Stepping back over
  // those avoids cutting a letter in half: in "a【{" the brace is at byte 4, and the result is 1,
  // where the three-byte bracket starts.
  const auto continuesLetter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
  if (position == 0) return 0;
  --position;
  while (position > 0 && continuesLetter(text[position])) --position;
  return position;
}

}  // namespace

std::string PassReminder::TextFor(const MonthlyPass& pass, const UserFlagData::InformationFlag& flags) {
  const auto& messages = DataManager::DmMonthlyPack().purchaseMonthlypackMessageDataList;
  if (messages.empty() || PassesOnOffer().empty()) return "";
  const PurchaseMonthlypackMessageData& message = messages.front();
  // The days left to renew, counting on after the pass has ended. With a ContinueLimitDay of 5, a
  // pass at -2 leaves 3 days, one at -5 is on the last day, and one at -6 gives -1 and no text.
  const int daysToRenew = message.ContinueLimitDay + pass.monthlyDays;
  if (daysToRenew < 0 || pass.monthlyDays > message.ReminderDay) return "";
  if (pass.monthlyDays >= 0) return flags.DisableMonthlyPackInfo1 ? "" : message.BeforePeriodText;
  if (flags.DisableMonthlyPackInfo2) return "";
  return Replace(message.AfterPeriodText, "{day}", daysToRenew < 1 ? "今日截止" : fmt::format("剩餘{}日", daysToRenew));
}

std::string PassReminder::WithOffers(const std::string& text, const MonthlyPass& pass) {
  constexpr std::string_view kLast = "{count2}";
  const std::size_t first = text.find("{ID=1}");
  const std::size_t last = text.find(kLast, first);
  // One check covers both markers: if the first is missing, the second search starts at npos and
  // finds nothing either.
  if (last == std::string::npos) return text;

  std::vector<std::string> lines;
  for (const auto& offer : PassesOnOffer()) {
    const auto sellsIt = [&](const auto& product) { return product->MonthlyPackId == offer->PackId; };
    if (std::ranges::any_of(DataManager::DmPurchase().GetPurchaseProductList(), sellsIt))
      lines.push_back("【" + offer->PackName + "】 " + RenewalBonus(pass.monthlyPack->PackId, offer->PackId));
  }
  // Cuts from the letter before the first marker, so the sample's opening bracket goes too and is
  // not doubled by the one in each line.
  return text.substr(0, StartOfLetterBefore(text, first)) + Join(lines, "\n") + text.substr(last + kLast.size());
}
