/*
 * Checks the PelkaBoard's rules apart from its scene: what opened panels add to a character's
 * status total, where panels lie, what they show, when they can be opened, and how zoom and
 * position are kept in bounds. Nearly all the checks pass literal values to plain functions. The
 * fixture is the exception: it loads area and panel rows and hands opened panel ids to
 * DmPelkaBoard, the shared state behind StatusWithBoard when that is given only a character.
 */
#include "chara/board/pelka_board_rules.h"

#include <gmock/gmock.h>

#include "data/chara/chara_pack_data.h"
#include "data/mst/mst_pelka_board.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "tests/support/data/chara_world.h"

namespace {

using namespace PelkaBoardRules;
using enum PelkaBoardBonusType;
using ItemDef::Kind;

TEST(PelkaBoardRulesTest, TheGrowthTotalRoundsTheOwnAndTheBoardPartsApart) {
  struct Case {
    PrjUtil::ParamPreset own;
    PelkaBoardBonusParam board;
    int total;
  };
  // Hp weighs 0.8, attack 3 and defence 2, and each part is rounded up. Second row: 80 + 30 + 10 =
  // 120 of her own, and 13 hp weigh 10.4, so 11, which makes 131. Third row: 120 + 8 + 15 + 10 =
  // 153, as Avoid adds nothing.
  const Case cases[] = {
      {{.hp = 1004}, {.Hp = 4}, 808},  // 804 + 4, where 1008 hp alone would give 807.
      {{.hp = 100, .atk = 10, .def = 5}, {.Hp = 13}, 131},
      {{.hp = 100, .atk = 10, .def = 5}, {.Hp = 10, .Attack = 5, .Difence = 5, .Avoid = 300}, 153},
      {{}, {}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(StatusWithBoard(c.own, c.board), c.total) << c.own.hp << " " << c.board.Hp;
}

TEST(PelkaBoardRulesTest, WithoutHerDataOnlyTheBoardsShareCounts) {
  // Four board hp weigh 3.2, rounded up to 4; forty weigh 32, and two attack 6.
  EXPECT_EQ(StatusWithBoard(CharaPackData{}, {.Hp = 4}), 4);
  EXPECT_EQ(StatusWithBoard(CharaPackData{}, {.Hp = 40, .Attack = 2}), 32 + 6);
  EXPECT_EQ(StatusWithBoard(CharaPackData{}), 0);
}

class PelkaBoardStatusTest : public CharaWorld {
 protected:
  PelkaBoardStatusTest() {
    AddRows<MstPelkaboardAreaData>({{.id = 2, .attribute = 2}, {.id = 3, .attribute = 3}});
    // A panel row holds its id, area, parent id (0 for the start), bonus type (1 for hp, 2 for
    // attack) and value. Panel 2001 is never opened below, so its 100 attack must not appear in a
    // total.
    AddRows<MstPelkaboardPanelData>({{3001, 3, 0, 1, 13}, {3002, 3, 3001, 2, 5}, {2001, 2, 0, 2, 100}});
    BuildTables();
  }
};

TEST_F(PelkaBoardStatusTest, AnOwnedCharacterGainsTheBoardOfHerAttributeOnly) {
  const auto hero = Own({.chara_id = kHero, .level = 1, .rank = 1});
  const auto partner = Own({.chara_id = kPartner, .level = 1, .rank = 1});
  // Starts from no opened panels, so that the two figures taken next hold no board bonus.
  DataManager::DmPelkaBoard().UpdateUserDataByServer({});
  const int heroBefore = StatusWithBoard(*hero);
  const int partnerBefore = StatusWithBoard(*partner);

  DataManager::DmPelkaBoard().UpdateUserDataByServer({3001, 3002});  // The hero is blue: 11 for 13 hp, 15 for 5 atk.
  // As the board's part is rounded apart from her own, the gain is exactly 26 whatever her own
  // status is.
  EXPECT_EQ(StatusWithBoard(*hero), heroBefore + 26);
  EXPECT_EQ(StatusWithBoard(*partner), partnerBefore);
}

TEST(PelkaBoardRulesTest, PanelsFillRowsOfAWedgeInTheirAreasDirection) {
  struct Case {
    int area;
    int index;
    Vec2 place;
  };
  // Row r holds r panels: 1, then 2 and 3, then 4 to 6. In area 3 each row lies 112.58 (130 × sin
  // 60°) further right and starts 65 higher, so index 7 opens the fourth row at x = 130 + 3 ×
  // 112.58 = 467.74, y = 195. Area 6 points the opposite way, areas 1 and 2 are turned 60° up and
  // down, and the unknown area 99 falls back to area 3's direction.
  const Case cases[] = {
      {3, 1, {130, 0}},        {3, 2, {242.58F, 65}},  {3, 3, {242.58F, -65}}, {3, 4, {355.16F, 130}},
      {3, 6, {355.16F, -130}}, {3, 7, {467.74F, 195}}, {6, 1, {-130, 0}},      {1, 1, {65, 112.58F}},
      {2, 1, {65, -112.58F}},  {99, 1, {130, 0}},
  };
  for (const auto& c : cases) {
    const Vec3 place = PanelPosition(c.area, c.index);
    EXPECT_NEAR(place.x, c.place.x, 0.01) << c.area << "-" << c.index;
    EXPECT_NEAR(place.y, c.place.y, 0.01) << c.area << "-" << c.index;
  }
}

TEST(PelkaBoardRulesTest, APanelShowsItsKindAndBonus) {
  EXPECT_EQ(GetBonusIcon(Hp, std::nullopt), 1);
  EXPECT_EQ(GetBonusIcon(TryDamage, std::nullopt), 7);
  // The item's kind matters for Item panels only: Blank gives 0 despite the kind passed, and so
  // does an Item whose kind is not known.
  EXPECT_EQ(GetBonusIcon(Blank, Kind::CHARA), 0);
  EXPECT_EQ(GetBonusIcon(Item, Kind::CHARA), 10);
  EXPECT_EQ(GetBonusIcon(Item, Kind::PHOTO), 11);
  EXPECT_EQ(GetBonusIcon(Item, Kind::PELKABOARD), 12);
  EXPECT_EQ(GetBonusIcon(Item, std::nullopt), 0);

  struct Case {
    int icon;
    int value;
    std::string label;
    std::string text;
  };
  // Values of icons 4 to 7 are tenths of a percent: 15 reads 1.5%, and 20 reads 2% without a
  // decimal. Icons 1 and 3 show plain numbers, grouped by thousands.
  const Case cases[] = {{1, 40, "體力", "40"},      {3, 7, "防禦", "7"},       {4, 15, "迴避", "1.5%"},
                        {5, 20, "Beat!!!", "2%"},   {6, 7, "Action!", "0.7%"}, {7, 105, "Try!!", "10.5%"},
                        {1, 1200, "體力", "1,200"}, {12, 3, "", "0%"}};
  for (const auto& c : cases) {
    EXPECT_EQ(BonusLabel(c.icon), c.label);
    if (!c.label.empty()) EXPECT_EQ(BonusValueText(c.icon, c.value), c.text) << c.icon;
  }
  // A count of one leaves the number out of the text.
  EXPECT_EQ(ItemResultText("小型輝石", 1), "小型輝石獲得");
  EXPECT_EQ(ItemResultText("小型輝石", 3), "小型輝石3個獲得");
  EXPECT_EQ(ItemResultText("小型輝石", 1500), "小型輝石1,500個獲得");

  EXPECT_TRUE(IsStarPanel({{30101, 1}, {15006, 2}}));
  // Item 30101 is in both lists, so its presence alone does not make a star panel.
  EXPECT_FALSE(IsStarPanel({{15007, 1}, {30101, 2}}));
}

TEST(PelkaBoardRulesTest, APanelOpensWhenEveryPanelUpToTheStartIsLit) {
  // Each index maps to its parent's index (0 for the start) and whether the panel is lit. A
  // panel's own light does not count: 6 is dark but reachable through 3 and 1, both lit. The walk
  // must also end for 7 and 8, which are lit and name each other as parent.
  const DrawnArea area = {{1, {0, true}}, {2, {1, false}}, {3, {1, true}}, {5, {2, false}}, {6, {3, false}},
                          {7, {8, true}}, {8, {7, true}},  {9, {9, true}}, {10, {44, true}}};
  struct Case {
    int index;
    bool reachable;
  };
  const Case cases[] = {{1, true},   {2, true},  {6, true},  {5, false},  // Its parent is dark.
                        {7, false},  {8, false}, {9, false},              // Parents in a circle, and its own parent.
                        {10, false}, {44, false}};                        // An undrawn parent, and no such panel.
  for (const auto& c : cases) EXPECT_EQ(IsReachable(area, c.index), c.reachable) << c.index;

  // The arguments are the index and its parent's index. Panel 1 starts the area and needs no
  // parent; panel 7 without one is left out.
  EXPECT_TRUE(IsDrawn(1, 0));
  EXPECT_TRUE(IsDrawn(7, 3));
  EXPECT_FALSE(IsDrawn(7, 0));

  const auto held = [](int itemId) { return itemId == 15001 ? 2 : 4; };
  // Holding exactly the amount asked is enough, and an empty cost is met.
  EXPECT_TRUE(HoldsAll({{15001, 2}, {30101, 4}}, held));
  EXPECT_FALSE(HoldsAll({{15001, 2}, {30101, 5}}, held));
  EXPECT_TRUE(HoldsAll({}, held));

  // The arguments are whether the panel is open, reachable and affordable. An open panel says so
  // even when the other two hold, and an empty text means nothing bars opening it.
  EXPECT_EQ(OpenCaution(true, true, true), "已解放");
  EXPECT_EQ(OpenCaution(false, false, true), "尚未解放");
  EXPECT_EQ(OpenCaution(false, true, false), "所需道具不足");
  EXPECT_EQ(OpenCaution(false, true, true), "");
}

TEST(PelkaBoardRulesTest, TheBoardZoomsAndMovesWithinItsBoundsEvenWhenNarrow) {
  const BoardBox wide{{-1000, -800}, {1000, 800}};
  // The least scale makes the board as wide as the screen, 1280 / 2000 = 0.64; the greatest is 2.
  EXPECT_FLOAT_EQ(ClampBoardScale(0.5F, wide), 0.64F);
  EXPECT_FLOAT_EQ(ClampBoardScale(1.2F, wide), 1.2F);
  EXPECT_FLOAT_EQ(ClampBoardScale(3, wide), 2);
  // An edge of the board may not come inside the view. Sideways that leaves 1000 - 640 = 360. The
  // view's top lies at 288, not 360, so y stops at 288 - 800 = -512.
  EXPECT_EQ(ClampBoardPosition({500, -600}, 1, wide), Vec2(360, -512));
  EXPECT_EQ(ClampBoardPosition({-100, 20}, 1, wide), Vec2(-100, 20));

  // Narrower than half the screen: the least scale would pass the greatest, and the bounds cross.
  const BoardBox narrow{{-200, -100}, {200, 100}};
  // Here 1280 / 400 = 3.2 exceeds 2, and the greatest scale wins. The board is then centred in the
  // view, which runs from -360 to 288 and so has its middle at y = -36.
  EXPECT_FLOAT_EQ(ClampBoardScale(1, narrow), 2);
  EXPECT_EQ(ClampBoardPosition({300, 300}, 2, narrow), Vec2(0, -36));
  EXPECT_FLOAT_EQ(ClampBoardScale(1, {}), 2);
  // A lopsided board is centred on its middle, not on its start point.
  const BoardBox lopsided{{-38, -38}, {282, 162}};
  // The middle (122, 62) lies at (244, 124) when doubled; bringing it to (0, -36) takes a move of
  // (-244, -160).
  EXPECT_EQ(ClampBoardPosition({0, 0}, 2, lopsided), Vec2(-244, -160));
  const BoardBox wideToTheRight{{-100, -800}, {2000, 800}};
  // The left edge at -100 has to stay at or beyond -640, which holds x at -540.
  EXPECT_EQ(ClampBoardPosition({0, 0}, 1, wideToTheRight), Vec2(-540, 0));

  EXPECT_TRUE(HasParameterBonus(Hp));
  EXPECT_TRUE(HasParameterBonus(TryDamage));
  EXPECT_FALSE(HasParameterBonus(Item));
  EXPECT_FALSE(HasParameterBonus(Blank));
}

}  // namespace
