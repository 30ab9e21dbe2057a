/*
 * Formats numbers the caller supplies into the texts of the status tab and keeps no state between
 * calls. Ratios arrive as integers in tenths of a percent or in thousandths and are divided as
 * doubles, so the fraction survives. Lines that should vanish at zero go through Shown.
 */
#include "data/chara/chara_status_page.h"

#include <fmt/format.h>

#include "engine/base/numbers.h"

namespace CharaStatusPage {
namespace {

constexpr double kTenthsPerPercent = 10.0;
constexpr double kThousandths = 1000.0;
// Matches DoubleTwoPages, which repeats two bonus pages to make four entries.
constexpr int kPagesShownTwice = 2;
// A TRY card's condition: up to 20, up to 30, beyond.
constexpr int kLowTryCondition = 20;
constexpr int kMiddleTryCondition = 30;

// 15 gives 1.5, and 20 gives 2.0 because the decimal is kept.
std::string OneDecimal(int tenths) { return FormatNumber(tenths / kTenthsPerPercent, "0.0"); }

// The text is already built when this is called; a zero value merely discards it.
std::optional<std::string> Shown(int value, std::string text) {
  return value == 0 ? std::nullopt : std::optional(std::move(text));
}

}  // namespace

std::array<std::string, kStatusRows> StatusTexts(const PrjUtil::ParamPreset& param, int promoteNum, int maxPromoteNum,
                                                 int plasmPoint, AmountWriter amount) {
  return {amount(param.totalParam()), fmt::format("{}/{}", promoteNum, maxPromoteNum),
          amount(param.hp),           amount(param.atk),
          amount(param.def),          OneDecimal(param.avoid) + "％",
          amount(plasmPoint)};
}

std::string DamageFlagText(int tenthsOfPercent) { return "＋" + OneDecimal(tenthsOfPercent) + "％"; }

// The ratio is what is added to one: 200 gives (1000 + 200) / 1000, shown as x1.2.
std::optional<std::string> BonusRatioText(int ratio) {
  return Shown(ratio, "x" + FormatNumber((kThousandths + ratio) / kThousandths, "##.##"));
}

std::array<std::optional<std::string>, kBoardLines> BoardPlusTexts(const PelkaBoardBonusParam& board) {
  const auto plus = [](int value) { return Shown(value, fmt::format("+{}", value)); };
  return {plus(board.PelkaStatus()),
          plus(board.Hp),
          plus(board.Attack),
          plus(board.Difence),
          Shown(board.Avoid, "+" + board.AvoidPercent2String() + "%"),
          Shown(board.BeatDamage, "+" + board.BeatDamagePercent2String() + "%"),
          Shown(board.TryDamage, "+" + board.TryDamagePercent2String() + "%"),
          Shown(board.ActionDamage, "+" + board.ActionDamagePercent2String() + "%")};
}

// With four special entries, pages 0 to 3 read 1/2, 2/2, 1/2 and 2/2, so the repeat isn't visible
// in the number.
std::string PageNumberText(int page, int pageCount, bool isSpecial) {
  if (isSpecial) return fmt::format("{}/{}", page % kPagesShownTwice + 1, pageCount / kPagesShownTwice);
  return fmt::format("{}/{}", page + 1, pageCount);
}

// Both limits are inclusive: 20 takes the first mark, 21 and 30 the second, 31 the third.
std::string TryConditionMark(int param) {
  if (param <= kLowTryCondition) return "mark_trycondition_01";
  return param <= kMiddleTryCondition ? "mark_trycondition_02" : "mark_trycondition_03";
}

}  // namespace CharaStatusPage
