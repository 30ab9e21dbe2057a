/*
 * Pins down the quest list's rules as plain functions from values to values, with no tables,
 * player data or scene behind them. They choose the map to show, decide whether a bar may open,
 * word its count and lock texts, pick its sprites and place the bars. A lock text is built by one
 * function and cut into its clauses by another, so the separator has to stay the same in both.
 */
#include "quest/chapters/quest_list_rules.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Category = QuestStaticChapter::Category;
using QuestListRules::CharaBar;

TEST(QuestListRules, TheListShowsTheSelectedMapOrElseTheHighestPlayableOne) {
  EXPECT_EQ(QuestListRules::ChooseMapId({11, 12, 13}, 12), 12);
  EXPECT_EQ(QuestListRules::ChooseMapId({11, 12, 13}, 99), 13);
  EXPECT_EQ(QuestListRules::ChooseMapId({11, 12, 13}, 0), 13);
  // With nothing playable the selected map 12 is not kept either; 0 stands for no map.
  EXPECT_EQ(QuestListRules::ChooseMapId({}, 12), 0);
}

TEST(QuestListRules, TheRestCountShowsOnlyUnderADailyLimit) {
  // -1 means no limit and gives no text, while 0 is a limit used up and is still shown.
  EXPECT_EQ(QuestListRules::RestCountText(-1), "");
  EXPECT_EQ(QuestListRules::RestCountText(0), "本日剩餘0次");
  EXPECT_EQ(QuestListRules::RestCountText(3), "本日剩餘3次");
}

TEST(QuestListRules, TheSpritesOfALineAndDifficulty) {
  // The side story is judged before the difficulty: with the hard flag set it still gets 3 and
  // Brisa.
  EXPECT_EQ(QuestListRules::BaseSpriteId(Category::SIDE_STORY, true), 3);
  EXPECT_EQ(QuestListRules::BaseSpriteId(Category::STORY, true), 2);
  EXPECT_EQ(QuestListRules::BaseSpriteId(Category::STORY, false), 1);
  EXPECT_EQ(QuestListRules::OutlineColorId(Category::SIDE_STORY, true), "Brisa");
  EXPECT_EQ(QuestListRules::OutlineColorId(Category::MABRIN, true), "Hard");
  EXPECT_EQ(QuestListRules::OutlineColorId(Category::GROW, false), "Normal");
}

TEST(QuestListRules, AttributeIconsFollowTheBitsInTheirOwnOrder) {
  // RED 1, GREEN 2, BLUE 4, PINK 8, LIME 16, AQUA 32.
  EXPECT_THAT(QuestListRules::AttributeSpriteIds(0), IsEmpty());
  EXPECT_THAT(QuestListRules::AttributeSpriteIds(63), ElementsAre(4, 2, 0, 5, 3, 1));
  // The ids follow the bits from the lowest up, however the mask is written: 1, 4 and 32 give 4, 0
  // and 1.
  EXPECT_THAT(QuestListRules::AttributeSpriteIds(32 | 4 | 1), ElementsAre(4, 0, 1));
  // A bit outside the six falls back to 0, which is also the id of BLUE.
  EXPECT_EQ(QuestListRules::GetAttrSpriteId(64), 0);
}

TEST(QuestListRules, CharacterStoryBars) {
  struct Case {
    CharaBar bar;
    bool playable;
    std::string lockText;
  };
  // Every bar needs a listed quest. Bar 0 also needs the friend and artsLevel at its target, 5
  // against 5; later bars compare kizunaLevel, 1 against 2 failing, but skip that for a friend not
  // owned. Bar 0 words its target level, while bars 1 and 2 say Lv3 and Lv2 whatever their target,
  // and the episode count falls from 3 to 1 with the index.
  for (const Case& c : std::vector<Case>{
           // The first episode needs the friend and her miracle level.
           {{.barIndex = 0, .listedQuests = 3, .owned = true, .artsLevel = 5, .targetCharaArtsLevel = 5},
            true,
            "沛卡奇蹟Lv5 ＆ 3話通關解鎖"},
           {{.barIndex = 0, .listedQuests = 3, .owned = false, .artsLevel = 9}, false, "沛卡奇蹟Lv0 ＆ 3話通關解鎖"},
           {{.barIndex = 0, .listedQuests = 0, .owned = true}, false, "沛卡奇蹟Lv0 ＆ 3話通關解鎖"},
           // A later one her bond, unless she has not joined.
           {{.barIndex = 1, .listedQuests = 1, .owned = true, .kizunaLevel = 1, .targetCharaKizunaLevel = 2},
            false,
            "友好值Lv3 ＆ 2話通關解鎖"},
           {{.barIndex = 1, .listedQuests = 1, .owned = false, .targetCharaKizunaLevel = 2},
            true,
            "友好值Lv3 ＆ 2話通關解鎖"},
           {{.barIndex = 2, .listedQuests = 1, .owned = false}, true, "朋友的加入& 友好值Lv2 ＆ 1話通關解鎖"},
           {{.barIndex = 2, .listedQuests = 1, .owned = true, .kizunaLevel = 3, .targetCharaKizunaLevel = 3},
            true,
            "友好值Lv2 ＆ 1話通關解鎖"},
           {{.barIndex = 2, .listedQuests = 0, .owned = true, .kizunaLevel = 3}, false, "友好值Lv2 ＆ 1話通關解鎖"}}) {
    EXPECT_EQ(QuestListRules::IsCharaBarPlayable(c.bar), c.playable) << c.lockText;
    EXPECT_EQ(QuestListRules::CharaBarLockText(c.bar), c.lockText);
  }
}

TEST(QuestListRules, ALockTextSplitsAtItsAmpersandsKeepingEmptyPieces) {
  EXPECT_THAT(QuestListRules::SplitLockText("友好值Lv3 ＆ 2話通關解鎖"), ElementsAre("友好值Lv3", "2話通關解鎖"));
  // The cut falls at the full-width ＆ together with its spaces; the ASCII & stays, so joining and
  // friendship remain one clause.
  EXPECT_THAT(QuestListRules::SplitLockText("朋友的加入& 友好值Lv2 ＆ 1話通關解鎖"),
              ElementsAre("朋友的加入& 友好值Lv2", "1話通關解鎖"));
  EXPECT_THAT(QuestListRules::SplitLockText(" ＆  ＆ "), ElementsAre("", "", ""));
  EXPECT_THAT(QuestListRules::SplitLockText(""), ElementsAre(""));
}

TEST(QuestListRules, AnEventGroupWithoutReleasedQuestsTakesABarOnlyWhenItMayOpen) {
  // One of the three arguments is enough: a released quest or either flag.
  EXPECT_TRUE(QuestListRules::TakesEventBar(1, false, false));
  EXPECT_TRUE(QuestListRules::TakesEventBar(0, true, false));
  EXPECT_TRUE(QuestListRules::TakesEventBar(0, false, true));
  EXPECT_FALSE(QuestListRules::TakesEventBar(0, false, false));
}

TEST(QuestListRules, BarsStackBelowTheOpenPanels) {
  // Three shown bars, the second open by 240, then two hidden ones.
  const std::vector<float> ys =
      QuestListRules::StackBars({{true, 0, 0}, {true, 240, -100}, {true, 0, -440}, {false, 0, -540}, {false, 0, 0}}, 0);
  // The third bar stands 340 below the second: the usual step of 100 plus the open panel's 240.
  // The answer has one value more than there are bars.
  EXPECT_THAT(ys, ElementsAre(0, -100, -440, -540, 540, 690));
  // A hidden first bar at 0 gives its place to the next.
  EXPECT_THAT(QuestListRules::StackBars({{false, 0, 0}, {true, 0, -300}}, 24), ElementsAre(0, 0, 174));
}

}  // namespace

namespace {

TEST(QuestListRules, NamesCarryIdsAndRemaindersStayPositive) {
  EXPECT_EQ(QuestListRules::IdOfName("10012"), 10012);
  // Digits after letters are not picked out, so a name that is no number gives 0.
  EXPECT_EQ(QuestListRules::IdOfName("child3"), 0);
  EXPECT_EQ(QuestListRules::IdOfName(""), 0);
  EXPECT_EQ(QuestListRules::PositiveModulo(-1, 3), 2);
  // The built-in -4 % 3 is -1 in C++; adding 3 brings it into the range 0 to 2.
  EXPECT_EQ(QuestListRules::PositiveModulo(-4, 3), 2);
  EXPECT_EQ(QuestListRules::PositiveModulo(4, 3), 1);
}

}  // namespace
