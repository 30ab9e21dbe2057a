// The album's rules and the all-list's row counts, on cases worked out by hand.
#include "chara/photo_album/photo_album_rules.h"

#include <gtest/gtest.h>

#include "chara/photo_list/photo_all_rules.h"

namespace {

using PhotoAlbumRules::AlbumData;
using PhotoAlbumRules::Status;

// The level is looked at first: a photo at its top level is GrowthMax with four limit breaks or
// with none. Below the top level four breaks give BreakthroughLimitMax, and three are still just
// Registered.
TEST(PhotoAlbumRulesTest, TheTopLevelCountsBeforeTheLimitBreaks) {
  struct Case {
    // Without a value the photo has no record, which `StatusOf` receives as a null pointer.
    std::optional<AlbumData> record;
    Status status;
  };
  for (const Case& c : {
           Case{std::nullopt, Status::Unregistered},
           Case{AlbumData{.PhotoId = 1, .LimitOverNum = 4, .IsLevelMax = true}, Status::GrowthMax},
           Case{AlbumData{.PhotoId = 1, .LimitOverNum = 0, .IsLevelMax = true}, Status::GrowthMax},
           Case{AlbumData{.PhotoId = 1, .LimitOverNum = 4}, Status::BreakthroughLimitMax},
           Case{AlbumData{.PhotoId = 1, .LimitOverNum = 3}, Status::Registered},
           Case{AlbumData{.PhotoId = 1}, Status::Registered},
       }) {
    EXPECT_EQ(PhotoAlbumRules::StatusOf(c.record ? &*c.record : nullptr), c.status);
  }
  EXPECT_TRUE(PhotoAlbumRules::ShowsAtTopRank(Status::GrowthMax));
  EXPECT_TRUE(PhotoAlbumRules::ShowsAtTopRank(Status::BreakthroughLimitMax));
  EXPECT_FALSE(PhotoAlbumRules::ShowsAtTopRank(Status::Registered));
}

TEST(PhotoAlbumRulesTest, AnUnreleasedPhotoShowsOnlyOnceRegisteredAndTheFirstRecordCounts) {
  const DateTime now = DateTime::Of(2026, 6, 10, 12);
  const DateTime later = DateTime::Of(2030, 1, 1);
  // The start time itself already counts as released, so equal times are listed. Before it, being
  // registered decides.
  EXPECT_TRUE(PhotoAlbumRules::IsListed(now, now, false));
  EXPECT_FALSE(PhotoAlbumRules::IsListed(later, now, false));
  EXPECT_TRUE(PhotoAlbumRules::IsListed(later, now, true));
  // Two records share one id on purpose: the lookup must return the first, with 1 limit break and
  // not 4, and null for an id that is absent.
  const std::vector<AlbumData> records{{.PhotoId = 7, .LimitOverNum = 1}, {.PhotoId = 7, .LimitOverNum = 4}};
  EXPECT_EQ(PhotoAlbumRules::FindRecord(records, 7)->LimitOverNum, 1);
  EXPECT_EQ(PhotoAlbumRules::FindRecord(records, 8), nullptr);
  // Only an unregistered photo that must have been owned once is hidden from the window.
  EXPECT_TRUE(PhotoAlbumRules::IsHidden(PhotoDef::AlbumCategory::OverOnceHave, Status::Unregistered));
  EXPECT_FALSE(PhotoAlbumRules::IsHidden(PhotoDef::AlbumCategory::Invalid, Status::Unregistered));
  EXPECT_FALSE(PhotoAlbumRules::IsHidden(PhotoDef::AlbumCategory::OverOnceHave, Status::Registered));
}

TEST(PhotoAllRulesTest, TheFriendsNotOwnedBeginARowOfTheirOwn) {
  // Owned 7 and not owned 4: padded to 9, a total of 13, 13 / 3 + 2 rows; owned 6 and not owned 3: 9 / 3 + 1.
  EXPECT_EQ(PhotoAllRules::PaddedOwnedCount(7), 9);
  // 13 / 3 is 4 with one friend left over, who needs a further row; 9 divides evenly and adds
  // none.
  EXPECT_EQ(PhotoAllRules::CharaRows(9, 4), 6);
  EXPECT_EQ(PhotoAllRules::PaddedOwnedCount(6), 6);
  EXPECT_EQ(PhotoAllRules::CharaRows(6, 3), 4);
  // Nothing owned is not padded up to a row of 3, yet the count of rows is still 0 / 3 + 1, so an
  // empty list keeps one row.
  EXPECT_EQ(PhotoAllRules::PaddedOwnedCount(0), 0);
  EXPECT_EQ(PhotoAllRules::CharaRows(0, 0), 1);
}

}  // namespace
