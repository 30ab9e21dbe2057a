// The shared rules of photo growth: which photos may feed a base, the marks of their cells, the choice by
// conditions, and what a feed brings. Every expectation is worked out by hand from the rules.
#include "data/photo/photo_grow_rules.h"

#include <gmock/gmock.h>

namespace {

using namespace PhotoGrowRules;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBaseCard = 2004;

// A base at level 10, ★3 unless said.
GrowPhoto Base(int levelRank = 1, int rarity = 3) {
  return {.uniqueId = 1, .cardId = kBaseCard, .rarity = rarity, .level = 10, .levelRank = levelRank, .limitLevel = 40};
}

GrowPhoto Plain(std::int64_t id, int rarity = 2, int level = 1) {
  return {.uniqueId = id, .cardId = 2000 + static_cast<int>(id), .rarity = rarity, .level = level, .limitLevel = 30};
}
// A copy of the base, of the ★1 base that the choice by conditions is tried on.
GrowPhoto Copy(std::int64_t id, int level = 1, int levelRank = 0) {
  GrowPhoto photo = Plain(id, 1, level);
  photo.cardId = kBaseCard;
  photo.levelRank = levelRank;
  return photo;
}
GrowPhoto LimitOver(std::int64_t id, int rarity) {
  GrowPhoto photo = Plain(id, rarity);
  photo.cardId = 9000 + rarity;
  photo.isLimitOverPhoto = true;
  return photo;
}
GrowPhoto Film(std::int64_t id, int rarity, int level = 1) {
  GrowPhoto photo = Plain(id, rarity, level);
  photo.cardId = 9100 + rarity;
  photo.isExpPhoto = true;
  return photo;
}
GrowPhoto With(GrowPhoto photo, bool GrowPhoto::* flag) {
  photo.*flag = true;
  return photo;
}

TEST(PhotoGrowMaterialTest, LimitRaisingAndBarredMaterialsFollowTheBaseAndTheRarity) {
  const GrowPhoto base = Base();
  GrowPhoto forbidding = base;
  forbidding.forbidsLimitOverPhotos = true;
  GrowPhoto topRank = Base(4);
  struct Case {
    const char* what;
    GrowPhoto base;
    GrowPhoto photo;
    bool canRaise, unused, forbidden, unselectable;
  };
  for (const Case& c : {
           Case{"a copy", base, Copy(5), true, false, false, false},
           Case{"a limit-over photo of the base's rarity", base, LimitOver(5, 3), true, false, false, false},
           Case{"a higher limit-over photo", base, LimitOver(5, 4), true, false, false, false},
           Case{"a lower limit-over photo", base, LimitOver(5, 2), false, true, false, true},
           Case{"a plain photo", base, Plain(5), false, false, false, false},
           Case{"a locked plain photo", base, With(Plain(5), &GrowPhoto::locked), false, false, false, true},
           Case{"a limit-over photo for a base that forbids them", forbidding, LimitOver(5, 4), true, false, true,
                true},
           Case{"a copy at the top rank", topRank, Copy(5), false, false, false, false},
           Case{"a limit-over photo at the top rank", topRank, LimitOver(5, 4), false, false, false, true},
       }) {
    EXPECT_EQ(CanLevelLimitOver(&c.base, c.photo), c.canRaise) << c.what;
    EXPECT_EQ(UnuseLevelLimitOverPhoto(&c.base, c.photo), c.unused) << c.what;
    EXPECT_EQ(CheckPhotoForbiddenDiscard(&c.base, c.photo), c.forbidden) << c.what;
    EXPECT_EQ(IsUnselectableMaterial(&c.base, c.photo), c.unselectable) << c.what;
  }
  // Without a valid base nothing raises a limit, and a forbidden photo is foreign only when there is a base.
  const GrowPhoto invalid{};
  EXPECT_FALSE(CanLevelLimitOver(&invalid, Copy(5)));
  EXPECT_FALSE(CanLevelLimitOver(nullptr, LimitOver(5, 4)));
  const GrowPhoto keepsake = With(Plain(6), &GrowPhoto::forbiddenDiscard);
  EXPECT_FALSE(IsForeignForbidden(nullptr, keepsake));
  EXPECT_TRUE(IsForeignForbidden(&base, keepsake));
  GrowPhoto keepsakeBase = keepsake;
  keepsakeBase.uniqueId = 60;
  EXPECT_FALSE(IsForeignForbidden(&keepsakeBase, keepsake));  // A copy of the base may feed it.
  EXPECT_TRUE(CheckPhotoForbiddenDiscard(&keepsakeBase, LimitOver(7, 4)));
}

TEST(PhotoGrowMaterialTest, EachCellShowsTheFirstCaseThatAppliesAndThenThePreviewsLimits) {
  const GrowPhoto base = Base();
  GrowPhoto story = With(Plain(8), &GrowPhoto::forbiddenDiscard);
  story.cardId = 7001;
  const GrowPhoto keepsake = With(Plain(9), &GrowPhoto::forbiddenDiscard);
  const GrowPhoto inUse = With(Plain(10), &GrowPhoto::inUse);
  const GrowPhoto locked = With(Plain(11), &GrowPhoto::locked);
  struct Case {
    const char* what;
    GrowPhoto photo;
    bool isBase = false;
    bool selected = false;
    PreviewLimits limits{};
    CellMarks marks;
  };
  for (const Case& c : {
           Case{"the base, in use", With(base, &GrowPhoto::inUse), true, false, {}, {.grey = true, .party = true}},
           Case{"the base, in use and locked",
                With(With(base, &GrowPhoto::inUse), &GrowPhoto::locked),
                true,
                false,
                {},
                {.grey = true}},
           Case{"a story photo in use",
                With(story, &GrowPhoto::inUse),
                false,
                false,
                {},
                {.grey = true, .reason = kStoryPhotoText}},
           Case{"another keepsake in use",
                With(keepsake, &GrowPhoto::inUse),
                false,
                false,
                {},
                {.grey = true, .reason = kNoSelectedText}},
           Case{"locked and in use", With(inUse, &GrowPhoto::locked), false, false, {}, {.grey = true}},
           Case{"in use", inUse, false, false, {}, {.party = true}},
           Case{"locked", locked, false, false, {}, {.grey = true}},
           Case{"a story photo", story, false, false, {}, {.grey = true, .reason = kStoryPhotoText}},
           Case{"a lower limit-over photo",
                LimitOver(12, 2),
                false,
                false,
                {},
                {.grey = true, .reason = kNoStrengthenText}},
           Case{"a copy", Copy(13), false, false, {}, {.balloon = true}},
           Case{"a plain photo", Plain(14), false, false, {}, {}},
           // At the level limit only what raises it, and what is chosen, stays choosable.
           Case{"a plain photo at the level limit", Plain(14), false, false, {.levelMax = true}, {.grey = true}},
           Case{"a chosen plain photo at the level limit", Plain(14), false, true, {.levelMax = true}, {}},
           Case{"a copy at the level limit", Copy(13), false, false, {.levelMax = true}, {.balloon = true}},
           // At the top rank no further limit-over photo can be chosen.
           Case{"a limit-over photo at the top rank",
                LimitOver(15, 4),
                false,
                false,
                {.rankMax = true},
                {.grey = true, .reason = kNoSelectedText}},
           Case{"a chosen limit-over photo at the top rank",
                LimitOver(15, 4),
                false,
                true,
                {.rankMax = true},
                {.balloon = true}},
       }) {
    EXPECT_EQ(MaterialCellMarks(&base, c.photo, c.isBase, c.selected, c.limits), c.marks) << c.what;
  }
}

TEST(PhotoGrowMaterialTest, TheBaseListGreysWhatCannotBeABase) {
  GrowPhoto grown = Base(4);
  grown.level = grown.limitLevel;
  EXPECT_EQ(BaseCellMarks(grown), (CellMarks{.grey = true, .reason = "LvMAX"}));
  EXPECT_EQ(BaseCellMarks(With(Film(2, 3), &GrowPhoto::isOther)), (CellMarks{.grey = true, .reason = kNoSelectedText}));
  EXPECT_EQ(BaseCellMarks(With(Base(), &GrowPhoto::inUse)), (CellMarks{.party = true}));
  GrowPhoto atLimitBelowTopRank = Base(3);
  atLimitBelowTopRank.level = atLimitBelowTopRank.limitLevel;
  EXPECT_EQ(BaseCellMarks(atLimitBelowTopRank), CellMarks{});
}

// The selection reaches the limit once it holds `limit` photos.
auto ReachesAt(std::size_t limit) {
  return [limit](const std::vector<std::size_t>& selection) { return selection.size() >= limit; };
}

TEST(PhotoGrowAutoSelectTest, CopiesComeFirstThenEachRarityWithItsFilmsFirstByLevelAndId) {
  const GrowPhoto base = Base(1, 1);
  const std::vector<GrowPhoto> shown = {
      Plain(30, 2),                            // 0
      Film(31, 1),                             // 1
      Plain(32, 1, 3),                         // 2
      Copy(33, 5),                             // 3
      Plain(34, 1),                            // 4
      Film(35, 1, 2),                          // 5
      Copy(36, 1, 1),                          // 6: rank 1, counts 2
      Copy(37, 1),                             // 7: three ranks are reached already
      With(Plain(38, 1), &GrowPhoto::locked),  // 8
      With(Plain(39, 1), &GrowPhoto::inUse),   // 9
      LimitOver(40, 4),                        // 10
      Plain(41, 5),                            // 11: ★5 that is no copy
      Plain(29, 1),                            // 12: a lower id than 4
  };
  const AutoSelectConditions starOne{.rarities = {1}};
  // Copies by level: 6 and 7 at level 1 (as listed), then 3; 6 brings two ranks, 7 a third; 3 goes back among the
  // ★1 photos, where its level puts it last.
  EXPECT_THAT(AutoSelect(base, shown, starOne, ReachesAt(99)), ElementsAre(6, 7, 1, 5, 12, 4, 2, 3));
  // The walk stops before the photo with which the selection would be at the limit.
  EXPECT_THAT(AutoSelect(base, shown, starOne, ReachesAt(4)), ElementsAre(6, 7, 1, 5));
  // With ★1 and ★2, the ★2 photo follows every ★1 one; the ★5 one is never ordered in.
  EXPECT_THAT(AutoSelect(base, shown, {.rarities = {1, 2}}, ReachesAt(99)), ElementsAre(6, 7, 1, 5, 12, 4, 2, 3, 0));
  // Level 1 only, with no rarity chosen: every rarity stays, ★5 too, but it is never ordered in.
  EXPECT_THAT(AutoSelect(base, shown, {.levelOneOnly = true}, ReachesAt(99)), ElementsAre(6, 7, 1, 12, 4, 0));
  EXPECT_THAT(AutoSelect(base, shown, {.otherTypeOnly = true}, ReachesAt(99)), ElementsAre(1, 5));
  EXPECT_THAT(AutoSelect(base, shown, {}, ReachesAt(99)), IsEmpty());
}

TEST(PhotoGrowAutoSelectTest, AFiveStarCopyOfTheBaseIsTaken) {
  const GrowPhoto base = Base(0, 5);
  GrowPhoto copy = Copy(50);
  copy.rarity = 5;
  GrowPhoto other = Plain(51, 5);
  EXPECT_THAT(AutoSelect(base, {other, copy}, {.rarities = {1}}, ReachesAt(99)), ElementsAre(1));
}

TEST(PhotoGrowFeedTest, EveryTenthLevelOneMaterialOfARarityBringsItsBonus) {
  const auto bonus = [](int rarity) { return 5 * rarity; };
  std::vector<FeedPhoto> feed(10, FeedPhoto{.rarity = 1, .level = 1, .expPerLevel = 100});
  feed.push_back({.rarity = 3, .level = 2, .expPerLevel = 300, .raisesRank = true});
  feed.push_back({.rarity = 2, .level = 1, .levelRank = 2, .expPerLevel = 200, .raisesRank = true});
  const FeedTotal total = SumFeed(feed, bonus);
  EXPECT_EQ(total.exp, 10 * 100 + 5 + 600 + 200);
  EXPECT_EQ(total.rankGain, 1 + 3);
  EXPECT_THAT(total.bonusRarities, ElementsAre(1));
  // The top rarity counts no bonus.
  EXPECT_THAT(SumFeed(std::vector<FeedPhoto>(10, {.rarity = 5, .level = 1}), bonus).bonusRarities, IsEmpty());
}

TEST(PhotoGrowFeedTest, TheLevelWalkStopsAtTheLimitOfTheNewRankAndDropsTheRest) {
  // 100 experience a level; limits 5 + 5 × rank.
  const auto limitOf = [](int rank) { return 5 + 5 * rank; };
  const auto toNext = [&](int level, int rank) -> std::int64_t { return level >= limitOf(rank) ? 0 : 100; };
  struct Case {
    GrowOutcome before;
    FeedTotal total;
    GrowOutcome after;
  };
  for (const Case& c : {
           Case{{1, 50, 0}, {.exp = 30}, {1, 80, 0, 5}},
           Case{{1, 50, 0}, {.exp = 260}, {4, 10, 0, 5}},
           Case{{1, 50, 0}, {.exp = 900}, {5, 0, 0, 5}},
           Case{{5, 0, 0}, {.exp = 250, .rankGain = 1}, {7, 50, 1, 10}},
           Case{{9, 0, 3}, {.exp = 5000, .rankGain = 3}, {25, 0, 4, 25}},
       }) {
    EXPECT_EQ(WalkLevels(c.before, c.total, limitOf, toNext), c.after) << c.before.level << "+" << c.total.exp;
  }
}

}  // namespace
