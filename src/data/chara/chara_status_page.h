// CharaStatusPage: the values that a page of the character detail window's status tab shows, as texts: the stat rows,
// the damage flags, the event's bonus ratios and the PelkaBoard's bonus lines, the page number and the marks of an
// order card.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/chara/param_preset.h"
#include "data/pelka_board/pelka_board_bonus_param.h"

namespace CharaStatusPage {

inline constexpr int kStatusRows = 7;
inline constexpr int kBoardLines = 8;

// How a screen writes a count the player reads (the screens pass AmountText, which groups the thousands).
using AmountWriter = std::string (*)(std::int64_t);

// Total, promotions "{0}/{1}", HP, attack, defence, avoid ("％" after it) and plasm points; the total, the three stats
// and the plasm points written by `amount`.
std::array<std::string, kStatusRows> StatusTexts(const PrjUtil::ParamPreset& param, int promoteNum, int maxPromoteNum,
                                                 int plasmPoint, AmountWriter amount);
// "＋1.5％" for a damage ratio in tenths of a percent.
std::string DamageFlagText(int tenthsOfPercent);
// "x1.2" for a bonus ratio in thousandths; none (the line is hidden) for 0.
std::optional<std::string> BonusRatioText(int ratio);
// The board's lines for total, HP, attack, defence ("+{0}"), then avoid, beat, try and action ("+1.5%"); none where
// the value is 0.
std::array<std::optional<std::string>, kBoardLines> BoardPlusTexts(const PelkaBoardBonusParam& board);

// Two bonus pages become [a, b, a, none], which `isSpecial` numbers as two pages shown twice.
template <class Page>
bool DoubleTwoPages(std::vector<std::optional<Page>>& pages) {
  if (pages.size() != 2) return false;
  pages.push_back(pages.front());
  pages.push_back(std::nullopt);
  return true;
}
// "{0}/{1}" for the page.
std::string PageNumberText(int page, int pageCount, bool isSpecial);

// The image of a TRY card's condition.
std::string TryConditionMark(int param);

}  // namespace CharaStatusPage
