/*
 * Checks on a small made-up board how the login, opening and resetting decide which panels are
 * open and what strength they bring. The fixture fills two areas and builds the tables; the tests
 * then pass panel ids in by the login call or a prepared server answer and read back the open
 * panels and their sums. A panel id is its area times 1000 plus its number, so 3002 is number 2 of
 * BLUE.
 */
#include "data/chara/stat_formulas.h"
#include "data/mst/mst_pelka_board.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "tests/support/data/chara_world.h"

namespace {

using enum CharaDef::AttributeType;
using testing::ElementsAre;

class PelkaBoardTest : public CharaWorld {
 protected:
  PelkaBoardTest() {
    AddRows<MstPelkaboardAreaData>({{.id = 2, .attribute = 2}, {.id = 3, .attribute = 3}});
    AddRows<MstPelkaboardPanelData>({{2001, 2, 0, 4, 15},
                                     {2002, 2, 2001, 4, 5, 0, 0, 9, 15001, 2},
                                     {3001, 3, 0, 1, 13},
                                     {3002, 3, 3001, 2, 5},
                                     {3003, 3, 3001, 10, 7, 30101}});
    BuildTables();
  }

  static DataManagerPelkaBoard& Board() { return DataManager::DmPelkaBoard(); }
};

TEST_F(PelkaBoardTest, TheLoginReplacesTheTotalsAndPassesOverWhatItCannotPlace) {
  // The row names its parent by the full id 2001; the board keeps only the number within the area.
  EXPECT_EQ(Board().FindPanel(2002)->ParentId, 1);
  EXPECT_THAT(Board().FindPanel(2002)->UseItemList, ElementsAre(ItemInput{15001, 2}));

  Board().UpdateUserDataByServer({3002});
  // 2002 counts once, so 15 + 5 tenths make 2.0. 2099 has no row yet stays under GREEN, 9001 has
  // no area and is dropped, and 3002 goes with the earlier login.
  Board().UpdateUserDataByServer({2001, 2002, 2002, 2099, 3001, 3003, 9001});
  EXPECT_EQ(Board().BonusOf(GREEN).AvoidPercent2String(), "2.0");
  EXPECT_EQ(Board().BonusOf(GREEN).PelkaStatus(), 0);
  EXPECT_EQ(Board().BonusOf(BLUE).PelkaStatus(), 11);
  EXPECT_EQ(Board().BonusOf(RED).TryDamagePercent2String(), "0.0");
  EXPECT_THAT(Board().ReleasePelkoPanelMap().at(GREEN), ElementsAre(1, 2, 99));
  EXPECT_THAT(Board().ReleasePelkaPanelSet(), ElementsAre(2001, 2002, 2099, 3001, 3003));
}

TEST_F(PelkaBoardTest, OpeningAndResettingMoveTheStrengthOfThatAttributeOnly) {
  Board().UpdateUserDataByServer({2001, 3001});
  Own({.chara_id = kHero, .level = 1, .rank = 1});
  const int before = Charas().UserAllCharaPelkaStatus();

  server.Answer<PelkaboardOpenCmd>();
  Board().RequestOpenPelkaBoard(BLUE, 2);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(server.Requests<PelkaboardOpenCmd>().at(0).panel_id, 3002);
  EXPECT_EQ(Charas().UserAllCharaPelkaStatus(), before + 15);

  // Only BLUE follows the answer: 2002 stays closed though it is listed, and closing 3002 takes
  // its 15 back.
  server.Answer<PelkaboardResetCmd>({.pelkaboard_panels = {2002, 3001}});
  Board().RequestResetPelkaBoard(BLUE, true);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(server.Requests<PelkaboardResetCmd>().at(0).use_stone_flg, 1);
  EXPECT_THAT(Board().ReleasePelkaPanelSet(), ElementsAre(2001, 3001));
  EXPECT_EQ(Charas().UserAllCharaPelkaStatus(), before);
}

}  // namespace
