/*
 * Checks the decisions taken around a chapter change: what opens next, which animation plays,
 * which notices are still owed, how a line's end looks and which chapter follows. The rules take
 * plain facts and return values, so no scene, server or player data is needed. Most tests walk a
 * table of cases through one rule; the notice test also changes its flags midway, so its later
 * checks depend on the earlier lines. The last one builds the quest data by hand with a single
 * map.
 */
#include "quest/showings/chapter_change_rules.h"

#include <gmock/gmock.h>

#include "data/mst/mst_quest.h"

namespace {

using Category = QuestStaticChapter::Category;
using EndType = QuestStaticChapter::ChapterEndType;
using ModeCategory = ChapterChangeRules::ModeCategory;
using LockStatus = ChapterChangeRules::LockStatus;
using ChapterChangeRules::Opening;

TEST(ChapterChangeRules, AChapterStartNeedsANormalUnseenChapterWithAPlayableMap) {
  struct Case {
    ChapterChangeRules::OpeningFacts facts;
    Opening opening;
  };
  // Seen or hard decides first: either gives None, even where the next chapter exists and is
  // playable. Otherwise a chapter start needs both existence and a playable map, and lacking one
  // of them gives the mode end, so a chapter that exists without a playable map counts like none
  // at all. Facts that a case leaves out keep their defaults.
  for (const Case& c :
       std::vector<Case>{{{.nextExists = true, .nextHasPlayableMap = true}, Opening::ChapterStart},
                         {{.nextExists = true}, Opening::ModeEnd},
                         {{}, Opening::ModeEnd},
                         {{.nextSeen = true, .nextExists = true, .nextHasPlayableMap = true}, Opening::None},
                         {{.nextSeen = true}, Opening::None},
                         {{.currentIsHard = true, .nextExists = true, .nextHasPlayableMap = true}, Opening::None},
                         {{.nextIsHard = true}, Opening::None}}) {
    EXPECT_EQ(ChapterChangeRules::OpeningOf(c.facts), c.opening);
  }
}

TEST(ChapterChangeRules, TheChapterAddAnimationWrapsByTheLinesCount) {
  struct Case {
    Category category;
    int chapterId;
    int length;
    // Empty when there is no animation to choose, as for a length of 0, by which no remainder can
    // be taken.
    std::optional<int> index;
  };
  // STORY and MABRIN count from one: chapter 1011 gives (11 - 1) % 10 = 0, the first animation
  // again. STORY2 takes its number unshifted, so 1203 gives 3 and 1210 wraps to 0. Side story 6007
  // gives 0, not an index from its number.
  for (const Case& c : std::vector<Case>{{Category::STORY, 1001, 10, 0},
                                         {Category::STORY, 1010, 10, 9},
                                         {Category::STORY, 1011, 10, 0},
                                         // Chapter number 0: the remainder of -1 must not become an index of -1.
                                         {Category::STORY, 1000, 10, 9},
                                         {Category::MABRIN, 9000, 10, 9},
                                         {Category::STORY2, 1203, 10, 3},
                                         {Category::STORY2, 1210, 10, 0},
                                         {Category::SIDE_STORY, 6007, 10, 0},
                                         {Category::STORY, 1003, 0, std::nullopt}}) {
    EXPECT_EQ(ChapterChangeRules::ChapterAddIndex(c.category, c.chapterId, c.length), c.index) << c.chapterId;
  }
  // Unlike the index above, this one does not wrap: 9 is the last of ten, and 10 or -1 gives no
  // index.
  EXPECT_EQ(ChapterChangeRules::ChapterChangeAddIndex(9, 10), 9);
  EXPECT_EQ(ChapterChangeRules::ChapterChangeAddIndex(10, 10), std::nullopt);
  EXPECT_EQ(ChapterChangeRules::ChapterChangeAddIndex(-1, 10), std::nullopt);
}

TEST(ChapterChangeRules, WhichNoticesAClearStillOwes) {
  UserFlagData::ReleaseMode flags;
  // UnLocked marks a notice as done, while Released still owes it. The flags not set here keep
  // their defaults, with which the growth quest's notice is owed.
  flags.PvpMode = LockStatus::UnLocked;
  flags.Picnic = LockStatus::Released;
  struct Case {
    ModeCategory category;
    bool mabrinStarted, main2Started;
    bool owed;
  };
  // Mabrin and MainStory2 each look at their own started fact and ignore the other's, hence the
  // crossed pairs. The training mode and both Tavi categories owe nothing even with both lines
  // started.
  for (const Case& c : std::vector<Case>{{ModeCategory::GrowthQuest, false, false, true},
                                         {ModeCategory::PvpMode, false, false, false},
                                         {ModeCategory::Picnic, false, false, true},
                                         {ModeCategory::TrainingMode, true, true, false},
                                         {ModeCategory::TaviInactive, true, true, false},
                                         {ModeCategory::TaviReturns, true, true, false},
                                         {ModeCategory::Mabrin, false, true, false},
                                         {ModeCategory::Mabrin, true, false, true},
                                         {ModeCategory::MainStory2, true, false, false},
                                         {ModeCategory::MainStory2, false, true, true},
                                         {ModeCategory::TreeHouse, false, false, true},
                                         {ModeCategory::EtceteraQuest, false, false, true}}) {
    EXPECT_EQ(ChapterChangeRules::OwesNotice(c.category, flags, c.mabrinStarted, c.main2Started), c.owed)
        << EnumName(c.category);
  }
  // Once the flag is UnLocked, a started line no longer brings the notice back.
  flags.MabrinQuest = LockStatus::UnLocked;
  EXPECT_FALSE(ChapterChangeRules::OwesNotice(ModeCategory::Mabrin, flags, true, true));
  // The tree house has no flag to remember its notice, so a caller must expect null here.
  EXPECT_EQ(ChapterChangeRules::NoticeFlagOf(flags, ModeCategory::TreeHouse), nullptr);
  // Comparing addresses shows that the result points into the flags passed in, not to a copy; it
  // is valid only as long as they are.
  EXPECT_EQ(ChapterChangeRules::NoticeFlagOf(flags, ModeCategory::MainStory2), &flags.MainStory2);
}

TEST(ChapterChangeRules, AModeEndShowsTheEndPictureAndGoesHomeOnlyForItsLinesEnd) {
  const auto part1 = ChapterChangeRules::ModeEndLookOf(Category::STORY);
  EXPECT_EQ(ChapterChangeRules::ModeEndPicture(part1, EndType::mainStoryEnd),
            "Texture2D/QuestEnd/img_chibichara_tinsa_end");
  // The end picture is for the line's own end type: another line's end, or none, leaves part 1
  // with the ordinary picture.
  EXPECT_EQ(ChapterChangeRules::ModeEndPicture(part1, EndType::mabrinEnd), "Texture2D/QuestEnd/img_chibichara_tinsa");
  EXPECT_EQ(ChapterChangeRules::ModeEndPicture(part1, std::nullopt), "Texture2D/QuestEnd/img_chibichara_tinsa");
  const auto side = ChapterChangeRules::ModeEndLookOf(Category::SIDE_STORY);
  EXPECT_FALSE(side.mainText);
  EXPECT_FALSE(side.spriteIndex);
  EXPECT_EQ(ChapterChangeRules::ModeEndLookOf(Category::STORY2).spriteIndex, 2);

  EXPECT_TRUE(ChapterChangeRules::LeavesForHomeAfterModeEnd(Category::STORY, EndType::mainStoryEnd));
  EXPECT_TRUE(ChapterChangeRules::LeavesForHomeAfterModeEnd(Category::MABRIN, EndType::mabrinEnd));
  EXPECT_TRUE(ChapterChangeRules::LeavesForHomeAfterModeEnd(Category::SIDE_STORY, EndType::brisaDiaryEnd));
  // STORY2 is the exception: even its own end type does not lead home.
  EXPECT_FALSE(ChapterChangeRules::LeavesForHomeAfterModeEnd(Category::STORY2, EndType::mainStory2End));
  EXPECT_FALSE(ChapterChangeRules::LeavesForHomeAfterModeEnd(Category::STORY, EndType::mabrinEnd));
  EXPECT_FALSE(ChapterChangeRules::LeavesForHomeAfterModeEnd(Category::STORY, std::nullopt));
}

TEST(ChapterChangeRules, TheNextChapter) {
  QuestStaticData quests;
  // Only map 10021 is in the data, so the playable 10011 used below has no entry and must not
  // break the search.
  ORVFW::Mst::MstQuestMapData row{.mapId = 10021, .chapterId = 1002};
  quests.mapDataMap.emplace(10021, MakeShared<QuestStaticMap>(row));
  // Playable map 10021 leads to its chapter, 1002, whether the third argument is 1001 or 0. With
  // the last argument true, or without playable maps, the result stays at 1001.
  EXPECT_EQ(ChapterChangeRules::NextChapterId(quests, {10011, 10021}, 1001, 1001, false), 1002);
  EXPECT_EQ(ChapterChangeRules::NextChapterId(quests, {10011, 10021}, 0, 1001, false), 1002);
  EXPECT_EQ(ChapterChangeRules::NextChapterId(quests, {10011, 10021}, 0, 1001, true), 1001);
  EXPECT_EQ(ChapterChangeRules::NextChapterId(quests, {}, 0, 1001, false), 1001);
}

}  // namespace
