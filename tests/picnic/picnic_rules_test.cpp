// The picnic's plain rules, on cases worked out by hand: the stage due at an hour, the energy left, the time text,
// the pass's bonus, the rank-item counter and the drop windows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "picnic/energy/energy_rules.h"
#include "picnic/loop/drops.h"
#include "picnic/scene/slot_icons.h"
#include "picnic/stage/stage_choice.h"

namespace picnic {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

TEST(StageChoice, TheRegularStagesTakeTurnsAndAStageItemOpensEachBlock) {
  const std::string item = "SD_picnicfireworks_night_a";
  struct Case {
    std::int64_t hours;
    int energy;
    std::vector<std::string> candidates;
    std::string stage;
  };
  const std::vector<Case> cases{
      {0, 100, {item}, item},
      {1, 100, {item}, item},
      {2, 100, {item}, "SD_picnicjungle_noon_a"},
      {4, 100, {item}, "SD_picnicjungle_noon_a"},
      {5, 100, {item}, item},
      {6, 100, {item}, item},
      {7, 100, {item}, "SD_picnicfishpond_noon_a"},
      {12, 100, {}, "SD_picnicpond_noon_a"},
      {17, 100, {}, "SD_picnicgacha_noon_a"},
      {20, 100, {item}, item},
      {22, 100, {item}, "SD_picnicjungle_noon_a"},
      // Without energy the regular stage shows, also in the item's hours.
      {0, 0, {item}, "SD_picnicjungle_noon_a"},
      // Two items: block b shows candidate (b mod 4) mod 2.
      {5, 1, {"a", "b"}, "b"},
      {10, 1, {"a", "b"}, "a"},
      {15, 1, {"a", "b"}, "b"},
      // A start in the future counts as now.
      {-3, 100, {item}, item},
      {-7, 0, {}, "SD_picnicjungle_noon_a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseStage({c.hours, c.energy, c.candidates}), c.stage) << "hour " << c.hours;
  }
  EXPECT_EQ(RegularStage(-12), "SD_picnicjungle_noon_a");
}

TEST(Energy, DrainsOneASecondWhileAFriendIsPlacedAndNeverBelowZero) {
  EXPECT_EQ(CalcEnegy(100, 3600, 0), (Drained{100, 0}));
  EXPECT_EQ(CalcEnegy(100, 150, 1), (Drained{0, 100}));
  EXPECT_EQ(CalcEnegy(100, 40, 3), (Drained{60, 40}));
  EXPECT_EQ(CalcEnegy(100, 100, 1), (Drained{0, 100}));
  // An answer applied after now drains nothing.
  EXPECT_EQ(CalcEnegy(100, -5, 1), (Drained{100, 0}));
}

TEST(Energy, TimeTextAndBonus) {
  EXPECT_EQ(TimeText(28800), "8:00:00");
  EXPECT_EQ(TimeText(59), "0:00:59");
  EXPECT_EQ(TimeText(100), "0:01:40");
  EXPECT_EQ(TimeText(29800), "8:16:40");
  EXPECT_EQ(TimeText(360000), "100:00:00");
  EXPECT_EQ(BonusText(100), "獲得量1倍");
  EXPECT_EQ(BonusText(150), "獲得量1.5倍");
  EXPECT_EQ(BonusText(125), "獲得量1.25倍");
  EXPECT_EQ(BonusText(200), "獲得量2倍");
  EXPECT_EQ(BonusText(130), "獲得量1.3倍");
}

TEST(SlotIcons, TheRankItemCounterReadsWhatIsHeldAgainstTheNeed) {
  EXPECT_EQ(KisekiTextOf(3, 5), (KisekiText{"3/5", "1"}));
  EXPECT_EQ(KisekiTextOf(5, 5), (KisekiText{"5/5", "2"}));
  EXPECT_EQ(KisekiTextOf(1200, 30), (KisekiText{"999+/30", "2"}));
  EXPECT_EQ(KisekiTextOf(12, std::nullopt), (KisekiText{"12", "3"}));
  EXPECT_EQ(KisekiTextOf(1000, std::nullopt), (KisekiText{"999+", "3"}));
  EXPECT_EQ(SlotName("Picnic_CharaIcon_", 3), "Picnic_CharaIcon_03");
}

TEST(Drops, AnswersAddUpByCharacterAndItem) {
  std::vector<DropItemData> waiting;
  GatherDrops(waiting, {{1, 100, 2, 0}, {0, 500, 3, 0}, {2, 200, 0, 0}});
  GatherDrops(waiting, {{1, 100, 3, 1}, {0, 500, 1, 0}});
  EXPECT_THAT(waiting, ElementsAre(FieldsAre(1, 100, 5, 1), FieldsAre(0, 500, 4, 0)));
}

TEST(Drops, CharacterDropsComeFirstAsManyAsTheWindowHolds) {
  std::vector<DropItemData> waiting;
  for (int chara = 1; chara <= 10; ++chara) waiting.push_back({chara, 100 + chara, 1, 0});
  waiting.push_back({0, 500, 3, 0});
  waiting.push_back({0, 501, 0, 0});

  const DropWindow first = TakeDropWindow(waiting, 6);
  EXPECT_TRUE(first.charaDrops);
  EXPECT_EQ(first.shown.size(), 6);
  const DropWindow second = TakeDropWindow(waiting, 6);
  EXPECT_TRUE(second.charaDrops);
  EXPECT_EQ(second.shown.size(), 4);
  const DropWindow third = TakeDropWindow(waiting, 6);
  EXPECT_FALSE(third.charaDrops);
  EXPECT_THAT(third.shown, ElementsAre(FieldsAre(0, 500, 3, 0)));
  EXPECT_TRUE(waiting.empty());
  EXPECT_TRUE(TakeDropWindow(waiting, 6).shown.empty());
}

}  // namespace
}  // namespace picnic
