// The miracle and bond tabs' rules, on cases worked out by hand.
#include "chara/grow/miracle_bond_rules.h"

#include <gtest/gtest.h>

namespace {

using chara_grow::BondCapOf;
using chara_grow::MiracleNoteOf;

TEST(MiracleBondRulesTest, TheNoteNamesTheBondTheNextMiracleLevelNeedsAndCautionsWhileSheLacksIt) {
  struct Case {
    int arts, bond;
    bool shown, caution;
    std::string text;
  };
  for (const Case& c : {
           Case{2, 2, true, true, "須達「友好值Lv.3」以上才可進行強化 (現在「友好值Lv.2」)"},
           Case{2, 3, true, false, "須達「友好值Lv.3」以上才可進行強化 (現在「友好值Lv.3」)"},
           Case{4, 5, true, false, "須達「友好值Lv.5」以上才可進行強化 (現在「友好值Lv.5」)"},
           Case{4, 9, true, false, "須達「友好值Lv.5」以上才可進行強化 (現在「友好值Lv.9」)"},
           Case{5, 9, false, false, ""},  // At the top there is nothing left to need.
       }) {
    const chara_grow::MiracleNote note = MiracleNoteOf(c.arts, c.bond);
    EXPECT_EQ(note.shown, c.shown) << c.arts << " " << c.bond;
    EXPECT_EQ(note.caution, c.caution) << c.arts << " " << c.bond;
    EXPECT_EQ(note.text, c.text) << c.arts << " " << c.bond;
  }
}

TEST(MiracleBondRulesTest, AShortCountIsRedAndAnyOtherKeepsTheTextsColour) {
  EXPECT_EQ(chara_grow::CountColour(3, 4, "#3B2F2AFF"), "#FF0000FF");
  EXPECT_EQ(chara_grow::CountColour(4, 4, "#3B2F2AFF"), "#3B2F2AFF");
  EXPECT_EQ(chara_grow::CountColour(9, 4, "#3B2F2AFF"), "#3B2F2AFF");
}

TEST(MiracleBondRulesTest, TheBondCapRisesWithItsReleasesOnlyOnceTheOrdinaryTopIsReached) {
  struct Case {
    int bond, releases;
    bool next;
    int ribbons;
    int cap;
    bool canRelease;
  };
  for (const Case c : {
           Case{5, 0, true, 1, 6, false},  // Below the cap: the note cautions, the button waits.
           Case{6, 0, true, 1, 6, true},   // 6 before, 7 after.
           Case{6, 1, true, 1, 7, false},  // Released once: the cap is 7 until her bond reaches it.
           Case{7, 1, true, 1, 7, true}, Case{6, 0, true, 0, 6, false},  // No ribbon.
           Case{5, 2, true, 1, 6, false},                                // Releases count only from the ordinary top.
           Case{10, 4, false, 3, 10, false},                             // No level above the cap.
       }) {
    const chara_grow::BondCap cap = BondCapOf(6, c.bond, c.releases, c.next, c.ribbons);
    EXPECT_EQ(cap.cap, c.cap) << c.bond << " " << c.releases;
    EXPECT_EQ(cap.hasNext, c.next) << c.bond << " " << c.releases;
    EXPECT_EQ(cap.canRelease, c.canRelease) << c.bond << " " << c.releases;
  }
  EXPECT_EQ(chara_grow::RibbonCountText(0), "<color=red>0</color>");
  EXPECT_EQ(chara_grow::RibbonCountText(2), "2");
}

}  // namespace
