/*
 * Checks the filters and the arithmetic behind a party's totals: which characters are banned,
 * which photos count, what each slot adds and how order cards are tallied. The summing takes the
 * ban as a ready flag of each slot and keeps two sets of totals, with bonuses and without, which
 * are then compared to choose a colour.
 */
#include "data/deck/deck_totals.h"

#include <gmock/gmock.h>

namespace DeckTotals {
namespace {

using CharaDef::OrderCardType;

// An id of 0 never matches, so an empty slot is not banned.
bool Same(int a, int b) {
  const auto family = [](int id) { return id == 101 ? 1 : id; };
  return a > 0 && b > 0 && family(a) == family(b);
}

TEST(DeckTotalsTest, OnlyThePartnersFormsAreBannedAndOnlyWithoutThePartner) {
  const struct {
    bool noTavi;
    int charaId;
    bool banned;
  } cases[] = {{true, 1, true}, {true, 101, true}, {true, 4, false}, {true, 0, false}, {false, 1, false}};
  for (const auto& [noTavi, charaId, banned] : cases) {
    EXPECT_EQ(IsBanned(noTavi, charaId, Same), banned) << noTavi << " " << charaId;
  }
}

TEST(DeckTotalsTest, ABondPhotoCountsOnlyOnItsOwnCharacter) {
  // 5001 is the bond photo of the slot's character. A missing photo is not called unusable, but
  // IsEffectivePhoto() still refuses it by its first argument.
  const struct {
    const char* what;
    bool present;
    bool isBond;
    bool charaValid;
    int photoId;
    bool unusable;
  } cases[] = {
      {"her own", true, true, true, 5001, false},          {"another's", true, true, true, 5002, true},
      {"in an empty slot", true, true, false, 5001, true}, {"no bond photo", true, false, true, 2001, false},
      {"no photo", false, true, true, 5002, false},
  };
  for (const auto& [what, present, isBond, charaValid, photoId, unusable] : cases) {
    EXPECT_EQ(IsUnusableBondPhoto(present, isBond, charaValid, photoId, 5001), unusable) << what;
  }
  EXPECT_TRUE(IsEffectivePhoto(true, true, false, false));
  EXPECT_FALSE(IsEffectivePhoto(true, false, false, false));  // A closed pocket.
  EXPECT_FALSE(IsEffectivePhoto(true, true, true, false));    // Another's bond photo.
  EXPECT_FALSE(IsEffectivePhoto(true, true, false, true));    // A banned character's.
  EXPECT_FALSE(IsEffectivePhoto(false, true, false, false));
}

TEST(DeckTotalsTest, TotalsAddBonusesToTheirOwnSideAndTheBoardToBoth) {
  const PrjUtil::ParamPreset plain{.hp = 1000, .atk = 200, .def = 100};   // 800 + 600 + 200 = 1600
  const PrjUtil::ParamPreset raised{.hp = 1105, .atk = 220, .def = 100};  // 884 + 660 + 200 = 1744
  PelkaBoardBonusParam board;
  board.Hp = 101;     // 81 rounded up
  board.Attack = 10;  // 30
  board.Difence = 5;  // 10
  // The third slot is banned and the fourth is not valid, so neither adds anything. The board goes
  // into both sides: 81 + 30 + 10 = 121 brings the total to 3465 and the base total to 3321.
  const std::vector<SlotStatus> slots{
      {.valid = true, .withBonus = plain, .withoutBonus = plain},
      {.valid = true, .withBonus = raised, .withoutBonus = plain, .pelka = board},
      {.valid = true, .banned = true, .withBonus = raised, .withoutBonus = plain, .pelka = board},
      {.valid = false, .withBonus = raised, .withoutBonus = plain},
  };
  const Totals totals = SumDeckStatus(slots);
  EXPECT_EQ(totals.hp, 1000 + 1105 + 101);
  EXPECT_EQ(totals.atk, 200 + 220 + 10);
  EXPECT_EQ(totals.def, 100 + 100 + 5);
  EXPECT_EQ(totals.total, 1600 + 1744 + 121);
  EXPECT_EQ(totals.baseHp, 1000 + 1000 + 101);
  EXPECT_EQ(totals.baseAtk, 200 + 200 + 10);
  EXPECT_EQ(totals.baseDef, 100 + 100 + 5);
  EXPECT_EQ(totals.baseTotal, 1600 + 1600 + 121);
  // An hp of 2206 against a base of 2101 is raised and takes the first colour; a def of 205
  // against 205 takes the other.
  EXPECT_STREQ(TotalColor(totals.hp, totals.baseHp), "#d047efff");
  EXPECT_STREQ(TotalColor(totals.def, totals.baseDef), "#6b5108ff");
}

TEST(DeckTotalsTest, OrderCardsAreCountedByColour) {
  OrderCardCounts counts;
  AddOrderCards(counts, {OrderCardType::BEAT, OrderCardType::BEAT, OrderCardType::ACTION, OrderCardType::TRY,
                         OrderCardType::INVALID});
  // The counts add up over calls: one TRY from each makes green 2. INVALID is counted nowhere.
  AddOrderCards(counts, {OrderCardType::TRY});
  EXPECT_EQ(std::tuple(counts.red, counts.blue, counts.green), std::tuple(2, 1, 2));
}

}  // namespace
}  // namespace DeckTotals
