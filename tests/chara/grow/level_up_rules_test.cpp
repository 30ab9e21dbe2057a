// The level-up tab's rules, on cases worked out by hand.
#include "chara/grow/level_up_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace chara_grow;

TEST(LevelUpRulesTest, RowsShowHerAttributeThenTheGeneralItemsThenTheOthersInOrder) {
  // A blue friend (3): 3, 0, 1, 2, 4, 5, 6.
  const int expected[] = {3, 0, 1, 2, 4, 5, 6};
  for (int row = 0; row < kLevelRows; ++row) EXPECT_EQ(GetAttributeFromIndex(row, 3), expected[row]) << row;
  EXPECT_EQ(GetAttributeFromIndex(7, 3), 0);
  EXPECT_EQ(GetAttributeFromIndex(2, 1), 2);
  EXPECT_EQ(GetAttributeFromIndex(6, 6), 5);
}

TEST(LevelUpRulesTest, TheSelectionIsGroupedInTheOwnedItemsOrder) {
  const std::vector<int> selection = {13011, 13001, 13011, 13002};
  const std::vector<ItemInput> grouped = GroupSelection(selection, {13001, 13002, 13003, 13011});
  ASSERT_EQ(grouped.size(), 3U);
  EXPECT_EQ(grouped[0].itemId, 13001);
  EXPECT_EQ(grouped[2].itemId, 13011);
  EXPECT_EQ(grouped[2].num, 2);
  EXPECT_EQ(UnitsOf(selection, 13011), 2);
}

TEST(LevelUpRulesTest, AUnitMayLandOnTheCapButNotPassIt) {
  struct Case {
    int preview;
    int withUnit;
    bool accepted;
  };
  // Cap 50.
  for (const Case c : {Case{49, 50, true}, Case{49, 51, false}, Case{50, 50, false}, Case{40, 41, true}}) {
    EXPECT_EQ(AcceptsUnit(c.preview, c.withUnit, 50), c.accepted) << c.preview << " to " << c.withUnit;
  }
}

TEST(LevelUpRulesTest, TheCountWindowOffersTheFewestUnitsThatCoverWhatIsMissing) {
  struct Case {
    std::int64_t need;
    int owned;
    std::int64_t gold;
    int expected;
  };
  // 600 experience and 160 coins a unit.
  for (const Case c : {Case{1200, 10, 10000, 2}, Case{1201, 10, 10000, 3}, Case{1201, 2, 10000, 2},
                       Case{1201, 10, 320, 2}, Case{0, 10, 10000, 0}, Case{600, 0, 10000, 0}}) {
    EXPECT_EQ(LargestUsefulCount(c.need, 600, 160, c.owned, c.gold, 0), c.expected) << c.need;
  }
  // What the other units cost comes first.
  EXPECT_EQ(LargestUsefulCount(1201, 600, 160, 10, 500, 200), 1);
}

TEST(LevelUpRulesTest, TheCountWindowPreviewsAndAppliesACountOfOneItem) {
  constexpr int kA = 13011;
  constexpr int kB = 13001;
  const std::vector<int> selection = {kA, kB, kA, kB, kA};
  struct Case {
    int value;
    std::vector<int> tentative;
    std::vector<int> applied;
  };
  const Case cases[] = {
      // Fewer: the preview keeps the first units, the OK takes the earliest away.
      {1, {kA, kB, kB}, {kB, kB, kA}},
      {2, {kA, kB, kA, kB}, {kB, kA, kB, kA}},
      {3, selection, selection},
      // More: appended at the end in both.
      {5, {kA, kB, kA, kB, kA, kA, kA}, {kA, kB, kA, kB, kA, kA, kA}},
      {0, {kB, kB}, {kB, kB}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TentativeSelection(selection, kA, c.value), c.tentative) << c.value;
    EXPECT_EQ(ApplyCount(selection, kA, c.value), c.applied) << c.value;
  }
  EXPECT_EQ(StepCount(0, 3, false), 0);
  EXPECT_EQ(StepCount(2, 3, true), 3);
  EXPECT_EQ(StepCount(3, 3, true), 3);
  EXPECT_EQ(StepCount(3, 3, false), 2);
}

TEST(LevelUpRulesTest, AFillIsNeverBeyondFull) {
  EXPECT_FLOAT_EQ(GaugeFill(500, 1000), 0.5F);
  EXPECT_FLOAT_EQ(GaugeFill(0, 0), 1.0F);
  // An answer at or past the requirement, which a climbing fill could never reach.
  EXPECT_FLOAT_EQ(GaugeFill(1200, 1000), 1.0F);
}

// Runs the gauge until it ends, counting frames, levels shown and marks.
struct Played {
  int frames = 0;
  int finalLevel = 0;
  int marks = 0;
  bool isLvup = false;
  bool voice = false;
  float fill = 0;
};
Played Play(GaugeRun run, int resultLevel, float afterFill, int tapAtFrame = -1) {
  Played played;
  while (!run.done && played.frames < 1000) {
    run = StepGauge(run, resultLevel, afterFill, played.frames == tapAtFrame);
    ++played.frames;
    if (run.mark) ++played.marks;
  }
  played.finalLevel = run.effectLevel;
  played.isLvup = run.isLvup;
  played.voice = run.playVoice;
  played.fill = run.fill;
  return played;
}

TEST(LevelUpRulesTest, TheGaugeTakesTenFramesALevelAndOneToRise) {
  // From empty, one level up to empty again: ten frames to fill, one to rise, one more to settle at 0.
  const Played one = Play({.effectLevel = 10, .fill = 0}, 11, 0);
  EXPECT_EQ(one.finalLevel, 11);
  EXPECT_EQ(one.frames, 12);
  EXPECT_EQ(one.marks, 1);
  EXPECT_TRUE(one.voice);
  // Three levels without a tap: three rises, three marks, her voice.
  const Played three = Play({.effectLevel = 10, .fill = 0}, 13, 0.5F);
  EXPECT_EQ(three.finalLevel, 13);
  EXPECT_EQ(three.marks, 3);
  EXPECT_EQ(three.frames, 3 * 11 + 5);
  EXPECT_FLOAT_EQ(three.fill, 0.5F);
  // Experience without a level: from 0.2 to 0.7 in five frames, no mark, no voice.
  const Played none = Play({.effectLevel = 10, .fill = 0.2F}, 10, 0.7F);
  EXPECT_EQ(none.marks, 0);
  EXPECT_FALSE(none.voice);
  EXPECT_FALSE(none.isLvup);
  EXPECT_FLOAT_EQ(none.fill, 0.7F);
  EXPECT_EQ(none.frames, 5);
}

TEST(LevelUpRulesTest, ATapJumpsToTheFinalLevelWithOneMarkAndNoVoice) {
  const Played tapped = Play({.effectLevel = 10, .fill = 0}, 13, 0.5F, 2);
  EXPECT_EQ(tapped.finalLevel, 13);
  EXPECT_EQ(tapped.marks, 1);
  EXPECT_TRUE(tapped.isLvup);
  EXPECT_FALSE(tapped.voice);
  EXPECT_FLOAT_EQ(tapped.fill, 0.5F);
}

TEST(LevelUpRulesTest, ATapIsTakenWhateverFrameItComesOn) {
  // From level 10, empty, to 13 at half a gauge: frames 0-9 fill the first level, frame 10 raises it.
  struct Case {
    int tapAtFrame;
    int marks;
    bool voice;
    int frames;
  };
  for (const Case c : {
           Case{2, 1, false, 5},   // before the first level: the jump, then on to half
           Case{9, 1, false, 10},  // the frame the gauge fills: the jump comes before the rise, set at half at once
           Case{10, 2, true, 16},  // the frame the level rises: the rise, then the jump on the next frame
           Case{11, 2, true, 16},  // the frame after it
       }) {
    const Played tapped = Play({.effectLevel = 10, .fill = 0}, 13, 0.5F, c.tapAtFrame);
    EXPECT_EQ(tapped.finalLevel, 13) << c.tapAtFrame;
    EXPECT_EQ(tapped.marks, c.marks) << c.tapAtFrame;
    EXPECT_EQ(tapped.voice, c.voice) << c.tapAtFrame;
    EXPECT_EQ(tapped.frames, c.frames) << c.tapAtFrame;
    EXPECT_FLOAT_EQ(tapped.fill, 0.5F) << c.tapAtFrame;
  }
}

TEST(LevelUpRulesTest, AnAnswerWithoutALevelSkipsTheGauge) {
  const Played failed = Play({.effectLevel = 10, .fill = 0.3F}, 0, 0);
  EXPECT_EQ(failed.frames, 1);
  EXPECT_EQ(failed.marks, 0);
}

TEST(LevelUpRulesTest, FedItemsColourTheBunsByAttributeAndRarity) {
  struct Case {
    int attribute;
    int rarity;
    const char* key;
  };
  for (const Case c :
       {Case{0, 1, "BROWN"}, Case{0, 2, "YELLOW"}, Case{0, 3, "RAINBOW"}, Case{1, 2, "FUNNY"}, Case{2, 2, "FRIENDLY"},
        Case{3, 2, "RELAX"}, Case{4, 2, "LOVELY"}, Case{5, 2, "ACTOVE"}, Case{6, 2, "MYPACE"}, Case{9, 2, "BROWN"}}) {
    EXPECT_EQ(ItemColourKey(c.attribute, c.rarity), c.key) << c.attribute << " " << c.rarity;
  }
  const FeedingKeys one = FeedingKeysOf({"FUNNY"});
  EXPECT_EQ(one.b[3], "FUNNY");
  EXPECT_EQ(one.c[2], "FUNNY");
  const FeedingKeys two = FeedingKeysOf({"FUNNY", "BROWN"});
  EXPECT_EQ(two.a[0], "FUNNY");
  EXPECT_EQ(two.b[0], "BROWN");
  EXPECT_EQ(two.c, (std::array<std::string, 3>{"FUNNY", "BROWN", "BROWN"}));
  const FeedingKeys four = FeedingKeysOf({"FUNNY", "BROWN", "RELAX", "MYPACE"});
  EXPECT_EQ(four.c, (std::array<std::string, 3>{"RELAX", "RELAX", "RELAX"}));
}

// A good or a great success feeds more than the preview told of: its banner says so in words of its own.
TEST(LevelUpRulesTest, TheBannerNamesHowWellTheFeedWent) {
  struct Case {
    int status;
    std::string_view key, sound, words;
  };
  for (const Case c : {Case{0, "RESULT_01", "prd_se_friends_levelup_auth", "成功"},
                       Case{1, "RESULT_02", "prd_se_friends_levelup_good_auth", "大成功"},
                       Case{2, "RESULT_03", "prd_se_friends_levelup_great_auth", "超成功"},
                       Case{3, "RESULT_01", "", "成功"}, Case{-1, "RESULT_01", "", "成功"}}) {
    const FeedBanner banner = FeedBannerOf(c.status);
    EXPECT_EQ(banner.key, c.key) << c.status;
    EXPECT_EQ(banner.sound, c.sound) << c.status;
    EXPECT_EQ(banner.words, c.words) << c.status;
  }
}

TEST(LevelUpRulesTest, TheCapIsReleasedOnlyAtTheTopRankAndHerCapWithAStepLeft) {
  EXPECT_TRUE(CanLevelLimitOver(6, 80, 80, 0));
  EXPECT_TRUE(CanLevelLimitOver(6, 86, 86, 2));
  EXPECT_FALSE(CanLevelLimitOver(6, 79, 80, 0));
  EXPECT_FALSE(CanLevelLimitOver(5, 70, 70, 0));
  EXPECT_FALSE(CanLevelLimitOver(6, 89, 89, 3));
}

}  // namespace
