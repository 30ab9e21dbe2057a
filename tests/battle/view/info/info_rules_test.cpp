// The information window's rules on tables worked out by hand: paging, the texts of the status tab, the skill rows and
// the heights that grow with their text.
#include "battle/view/info/info_rules.h"

#include <gmock/gmock.h>

#include "data/chara/chara_pack_data.h"

namespace battle {
namespace {

// One step past either end comes round to the other: -1 of 4 gives 3, and 4 of 4 gives 0. An index
// within the range is returned unchanged.
TEST(InfoRules, PagingWrapsOnceAtEitherEnd) {
  struct Case {
    int idx, count, shown;
  };
  for (const Case c : {Case{-1, 4, 3}, {4, 4, 0}, {2, 4, 2}, {0, 5, 0}, {5, 5, 0}, {-1, 5, 4}}) {
    EXPECT_EQ(WrapInfoIndex(c.idx, c.count), c.shown) << c.idx << " of " << c.count;
  }
}

// The bonus is in thousandths on top of one: 1250 gives 1 + 1.25, shown as x2.25, and 1000 gives
// x2 without a decimal point. Zero and negative bonuses give an empty text, not x1.
TEST(InfoRules, ABonusReadsAsAMultiplierWithoutTrailingZeros) {
  struct Case {
    int bns;
    std::string_view text;
  };
  for (const Case c : {Case{500, "x1.5"},
                       {50, "x1.05"},
                       {5, "x1.005"},
                       {1000, "x2"},
                       {1250, "x2.25"},
                       {0, ""},
                       {1, "x1.001"},
                       {-5, ""},
                       {1010, "x2.01"},
                       {999, "x1.999"}}) {
    EXPECT_EQ(BonusString(c.bns), c.text) << c.bns;
  }
}

// The decimal is dropped when it is zero, so 120 reads 12% and 125 reads 12.5%. Nothing is capped
// at 100%.
TEST(InfoRules, AvoidanceCountsTenthsOfAPercent) {
  struct Case {
    int tenths;
    std::string_view text;
  };
  for (const Case c : {Case{125, "12.5%"}, {120, "12%"}, {5, "0.5%"}, {0, "0%"}, {1001, "100.1%"}}) {
    EXPECT_EQ(AvoidText(c.tenths), c.text) << c.tenths;
  }
  // Only a gain is shown: zero and negative board values leave the text empty.
  EXPECT_EQ(BoardPlusText(0), "");
  EXPECT_EQ(BoardPlusText(-3), "");
  EXPECT_EQ(BoardPlusText(42), "+42");
}

// Below a certain number of lines the height stays at its minimum, even for an empty text. Going
// from three lines to five adds 44 to a skill row, and going from five to seven adds 48 to a
// miracle balloon.
TEST(InfoRules, RowsAndBalloonsGrowByTheirLinesBeyondTheFirstFew) {
  EXPECT_EQ(SkillRowHeight("a\nb\nc\nd\ne"), 162);
  EXPECT_EQ(SkillRowHeight("a\nb\nc"), 118);
  EXPECT_EQ(SkillRowHeight(""), 118);
  EXPECT_EQ(MiracleBalloonHeight("1\n2\n3\n4\n5\n6\n7"), 238);
  EXPECT_EQ(MiracleBalloonHeight("1\n2\n3\n4\n5"), 190);
}

// Locks are negative numbers. -1 stands for the first wild release, and from -2 down the photo
// pocket stage is -n - 2, so -5 gives stage 3.
TEST(InfoRules, ALockNamesWhatOpensIt) {
  EXPECT_EQ(LockText(-1), "野性解放１階段達成");
  EXPECT_EQ(LockText(-5), "相片口袋3階段達成");
  EXPECT_EQ(LockText(-2), "相片口袋0階段達成");
  EXPECT_EQ(LevelOrDash(-1), "-");
  EXPECT_EQ(LevelOrDash(3), "3");
}

// The marks are numbers of their own: ACTION is 3 and TRY is 2. A member without a miracle has
// mark 0, and so does any miracle below its maximum, whatever its flag.
TEST(InfoRules, TheMiracleMarkFollowsTheSynergyOnlyAtItsMaximum) {
  Friends member;
  EXPECT_EQ(SynergyMarkOf(member), 0);
  CharaStaticAction arts;
  using Kind = CharaDef::OrderCardType;
  for (const auto [flag, mark] : {std::pair{Kind::BEAT, 1}, {Kind::ACTION, 3}, {Kind::TRY, 2}, {Kind::INVALID, 0}}) {
    arts.authParam.SynergyFlag = flag;
    member.arts = Share(arts);
    member.artsMax = true;
    EXPECT_EQ(SynergyMarkOf(member), mark) << EnumName(flag);
    member.artsMax = false;
    EXPECT_EQ(SynergyMarkOf(member), 0);
  }
}

// The rows have fixed places: miracle, special attack, waiting skill, then two traits. A missing
// trait leaves its place empty, while a missing miracle still fills its row with a dash and a
// note.
TEST(InfoRules, AMemberWithoutAMiracleOrTraitsShowsTheNoteAndLeavesTheirRowsOut) {
  Friends member;
  member.specialAttack = Share(CharaStaticAction{.actionName = "突擊"});
  member.waitAction = Share(CharaStaticWaitSkill{.skillName = "鼓舞", .skillEffect = "全體ＭＰ+5"});
  const CharaPackData pack;
  const std::vector<std::optional<InfoSkill>> rows = InfoSkillsOf(member, pack);
  // The size stays at five even with empty places, so a caller can rely on the position to tell
  // what a row is.
  ASSERT_EQ(rows.size(), 5U);
  ASSERT_TRUE(rows.at(0));
  EXPECT_EQ(rows.at(0)->name, "-");
  EXPECT_EQ(rows.at(0)->effect, "※無法獲得奇蹟點數");
  // -1 marks a value that does not exist; LevelOrDash turns such a level into a dash.
  EXPECT_EQ(rows.at(0)->level, -1);
  EXPECT_EQ(rows.at(0)->mp, -1);
  EXPECT_EQ(rows.at(0)->synergy, 0);
  EXPECT_EQ(rows.at(1)->typ, "特技");
  EXPECT_EQ(rows.at(1)->name, "突擊");
  EXPECT_EQ(rows.at(2)->typ, "待機技能");
  EXPECT_EQ(rows.at(2)->effect, "全體ＭＰ+5");
  EXPECT_FALSE(rows.at(3));
  EXPECT_FALSE(rows.at(4));
}

// The member's values already contain the board's share, which boardParam holds separately so that
// the status can take it out again. The pack carries the level and bond progress.
class InfoStatus : public testing::Test {
 protected:
  InfoStatus() {
    member.total = 5000;
    member.maxHp = 3000;
    member.atkPwr = 900;
    member.defPwr = 600;
    member.avoidRatio = 130;
    member.boardParam = {.hp = 100, .atk = 0, .def = 20, .avoid = 5};
    auto dynamic = Share(CharaDynamicData{});
    dynamic->level = 30;
    dynamic->limitLevel = 60;
    dynamic->exp = 50;
    dynamic->kizunaLevel = 2;
    dynamic->kizunaExp = 30;
    dynamic->promoteNum = 1;
    pack.dynamicData = dynamic;
  }

  Friends member;
  CharaPackData pack;
};

// The fill of the level gauge is the experience over what the level needs, 50 / 200 = 0.25. The
// bond needs 0 here, which counts as full instead of dividing by zero.
TEST_F(InfoStatus, ValuesLeaveTheBoardOutAndShowItBeside) {
  const InfoStatusValues v = InfoStatusOf(member, pack, nullptr, 35, 200, 0, 4);
  EXPECT_EQ(v.level, "Lv.<size=24>30/60</size>");
  EXPECT_FLOAT_EQ(v.levelFill, 0.25F);
  EXPECT_FLOAT_EQ(v.bondFill, 1);
  EXPECT_EQ(v.bond, "Lv.<size=24>2/4</size>");
  EXPECT_EQ(v.yasei.num, "1/0");
  EXPECT_EQ(v.hp.num, "2,900");
  EXPECT_EQ(v.hp.board, "+100");
  EXPECT_EQ(v.atk.board, "");
  EXPECT_EQ(v.def.num, "580");
  // 5000 less the board's 120 (0.8 × 100 + 3 × 0 + 2 × 20), its thousands grouped as every count a player reads.
  EXPECT_EQ(v.total.num, "4,880");
  // Both are in tenths of a percent: 130 - 5 = 125 reads 12.5%, and the board's 5 reads +0.5%.
  EXPECT_EQ(v.avoid.num, "12.5%");
  EXPECT_EQ(v.avoid.board, "+0.5%");
  EXPECT_EQ(v.pelkano.num, "35");
  // Without an event: no texts, the plain colours and no event mark.
  EXPECT_FALSE(v.eventShown);
  for (const InfoStatusValues::Row* row : {&v.total, &v.hp, &v.atk, &v.def}) {
    EXPECT_EQ(row->event, "");
    EXPECT_FALSE(row->eventGradient);
  }
  member.boardParam.avoid = 0;
  // No board share gives an empty text, not +0%.
  EXPECT_EQ(InfoStatusOf(member, pack, nullptr, 0, 0, 0, 4).avoid.board, "");
}

// 500 thousandths read as x1.5. HP is part of the total, so the total takes the event colours too,
// while attack, which has no bonus, stays plain.
TEST_F(InfoStatus, AnEventBonusOnHpMarksTheHpAndTheTotal) {
  const BonusCharaData bonus{.hpBonusRatio = 500};
  const InfoStatusValues v = InfoStatusOf(member, pack, &bonus, 0, 0, 0, 4);
  EXPECT_TRUE(v.eventShown);
  EXPECT_EQ(v.hp.event, "x1.5");
  EXPECT_TRUE(v.hp.eventGradient);
  EXPECT_TRUE(v.total.eventGradient);
  EXPECT_FALSE(v.atk.eventGradient);
  EXPECT_EQ(v.atk.event, "");
  // A level at its limit needs nothing more: a full gauge.
  EXPECT_FLOAT_EQ(v.levelFill, 1);
}

}  // namespace
}  // namespace battle
