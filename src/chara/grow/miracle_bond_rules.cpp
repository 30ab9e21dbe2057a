/*
 * Derives the miracle and bond tabs' texts and flags from levels and owned counts. BondCapOf takes
 * its cap from BondCapLevel, so a caller that looks up the next level with the same arguments asks
 * about the same cap.
 */
#include "chara/grow/miracle_bond_rules.h"

#include <fmt/format.h>

#include "chara/grow/chara_grow_rules.h"
#include "ui/text/amount_text.h"

namespace chara_grow {

MiracleNote MiracleNoteOf(int artsLevel, int bondLevel) {
  if (artsLevel >= kMiracleMax) return {};
  // Miracle level 3 needs bond level 4, so bond 3 sets the caution and bond 4 clears it.
  const int needed = artsLevel + 1;
  return {.shown = true,
          .text = fmt::format("須達「友好值Lv.{0}」以上才可進行強化 (現在「友好值Lv.{1}」)", needed, bondLevel),
          .caution = bondLevel < needed};
}

std::string CountColour(int owned, int needed, const std::string& ownColour) {
  return owned < needed ? std::string(kShortColour) : ownColour;
}

// Releases count only once the ordinary maximum is reached: with a maximum of 50 and 2 releases,
// bond 49 gives 50 and bond 50 gives 52.
int BondCapLevel(int ordinaryMax, int bondLevel, int releases) {
  return bondLevel >= ordinaryMax ? ordinaryMax + releases : ordinaryMax;
}

BondCap BondCapOf(int ordinaryMax, int bondLevel, int releases, bool nextExists, int ribbons) {
  const int cap = BondCapLevel(ordinaryMax, bondLevel, releases);
  return {.cap = cap,
          .hasNext = nextExists,
          .canRelease = nextExists && bondLevel == cap && ribbons >= kBondReleaseItemNum};
}

std::string RibbonCountText(int owned) {
  return owned < kBondReleaseItemNum ? fmt::format("<color=red>{0}</color>", AmountText(owned)) : AmountText(owned);
}

}  // namespace chara_grow
