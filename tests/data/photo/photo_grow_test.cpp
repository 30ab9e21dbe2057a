/*
 * Checks what PhotoUtil::CalcPhotoGrow makes of a base photo and a list of materials: level,
 * left-over experience, level rank, limit and the rarities that brought a bonus. Photos are built
 * in memory, and the costs come from a fixed table instead of master data, so each expected value
 * can be worked out by hand. The table's limits are those of a STAR3 card, which is why each base
 * here is STAR3.
 */
#include <gmock/gmock.h>

#include "data/mst/mst_photo.h"
#include "data/photo/photo_util.h"

namespace {

using ItemDef::Rarity;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBase = 2004;
// A card other than the base, so feeding it brings experience but no rank, and the limit stays
// where it was.
constexpr int kOther = 2005;
constexpr std::int64_t kPerLevel = 1000;

// The limits rise by 5 a rank, from levelLimit at rank 0 to levelOverLimit03 at rank 4. For rarity
// 3 that is 35 to 55, which must agree with the limits in kTables.
Shared<const ORVFW::Mst::MstPhotoRarityData> RarityRecord(int rarity) {
  return MakeShared<const ORVFW::Mst::MstPhotoRarityData>(
      ORVFW::Mst::MstPhotoRarityData{.rarity = rarity,
                                     .levelLimit = 20 + 5 * rarity,
                                     .levelOverLimit00 = 25 + 5 * rarity,
                                     .levelOverLimit01 = 30 + 5 * rarity,
                                     .levelOverLimit02 = 35 + 5 * rarity,
                                     .levelOverLimit03 = 40 + 5 * rarity,
                                     .photoStrengBase = 100 * rarity,
                                     .expPhotoStrengBase = 1000 * rarity});
}

// Each photo gets its own static data, so a copy of the base can be known only by its card id, not
// by a shared pointer. All photos carry the same dataId, the base too, so no result here may
// depend on it.
Shared<PhotoPackData> Photo(int id, Rarity rarity, int level, int levelRank = 0,
                            PhotoDef::ExpPhotoType expType = PhotoDef::ExpPhotoType::Invalid) {
  auto photo = MakeShared<PhotoPackData>();
  photo->staticData = MakeShared<PhotoStaticData>();
  photo->staticData->baseData.id = id;
  photo->staticData->baseData.rarity = rarity;
  photo->staticData->baseData.expPhotoType = expType;
  photo->staticData->rarityData = RarityRecord(ToInt(rarity));
  photo->dynamicData = {.dataId = 77, .level = level, .levelRank = levelRank, .photoId = id};
  return photo;
}

std::vector<Shared<PhotoPackData>> Copies(int count, int id, Rarity rarity, int level) {
  std::vector<Shared<PhotoPackData>> list;
  for (int i = 0; i < count; ++i) list.push_back(Photo(id, rarity, level));
  return list;
}

// A thousand points a level up to the limit of the rank (35, 40, 45, 50, 55 for STAR3); a tenth STAR3 gives 15.
const PhotoUtil::PhotoGrowTables kTables{
    .bonusExp = [](Rarity rarity) { return rarity == Rarity::STAR5 ? 999 : 5 * ToInt(rarity); },
    .expByNextLevel = [](int, int level, int levelRank) -> std::int64_t {
      // A need of 0 means that there is no further level. At rank 1 the last step is from 39 to
      // 40, and ranks above 4 would keep the limit of 55.
      return level < 35 + 5 * std::min(levelRank, 4) ? kPerLevel : 0;
    }};

PhotoLevelupResult Grow(const PhotoPackData& base, const std::vector<Shared<PhotoPackData>>& feeds) {
  return PhotoUtil::CalcPhotoGrow(base, feeds, kTables);
}

TEST(PhotoGrowTest, EveryTenthLevelOneMaterialOfARarityBringsItsBonus) {
  const auto base = Photo(kBase, Rarity::STAR3, 1);
  const struct {
    int count;
    Rarity rarity;
    // Experience grows with the material's level, while only level 1 counts towards the ten.
    int materialLevel;
    int level;
    std::int64_t exp;
    std::vector<Rarity> bonuses;
  } cases[] = {
      {9, Rarity::STAR3, 1, 3, 700, {}},               // 2,700
      {10, Rarity::STAR3, 1, 4, 15, {Rarity::STAR3}},  // 3,000 + 15
      {20, Rarity::STAR3, 1, 7, 30, {Rarity::STAR3}},  // 6,000 + 2 × 15
      {10, Rarity::STAR5, 1, 6, 0, {}},                // 5,000: the top rarity never counts.
      {10, Rarity::STAR3, 2, 7, 0, {}},                // 6,000: a level-2 material never counts.
      {1, Rarity::STAR3, 5, 2, 500, {}},               // 5 × 300
  };
  for (const auto& [count, rarity, materialLevel, level, exp, bonuses] : cases) {
    const PhotoLevelupResult result = Grow(*base, Copies(count, kOther, rarity, materialLevel));
    EXPECT_EQ(result.level, level) << count << " " << ToInt(rarity) << " " << materialLevel;
    EXPECT_EQ(result.exp, exp) << count << " " << ToInt(rarity) << " " << materialLevel;
    EXPECT_EQ(result.BonusRrityList, bonuses) << count << " " << ToInt(rarity) << " " << materialLevel;
  }
}

TEST(PhotoGrowTest, BonusRaritiesAreListedOnceInAscendingOrder) {
  // STAR4 is fed first, so the expected order cannot come from the order of feeding.
  auto feeds = Copies(10, kOther, Rarity::STAR4, 1);
  const auto more = Copies(10, kOther, Rarity::STAR2, 1);
  feeds.insert(feeds.end(), more.begin(), more.end());
  EXPECT_THAT(Grow(*Photo(kBase, Rarity::STAR3, 1), feeds).BonusRrityList, ElementsAre(Rarity::STAR2, Rarity::STAR4));
}

TEST(PhotoGrowTest, ExperiencePhotosGiveTheirOwnBase) {
  const auto film = Photo(9001, Rarity::STAR3, 1, 0, PhotoDef::ExpPhotoType::Experience);
  // Only the Experience type uses expPhotoStrengBase. By that field this STAR4 photo would give
  // 4,000; it gives 100 × 4 from photoStrengBase.
  const auto rainbow = Photo(9002, Rarity::STAR4, 1, 0, PhotoDef::ExpPhotoType::LevelLimitOver);
  const PhotoLevelupResult result = Grow(*Photo(kBase, Rarity::STAR3, 1), {film, rainbow});
  // 3,000 for the film, and a limit-over photo gives the usual 400.
  EXPECT_EQ(result.level, 4);
  EXPECT_EQ(result.exp, 400);
}

TEST(PhotoGrowTest, CopiesOfTheCardAndLimitOverPhotosRaiseTheRankUpToFour) {
  const struct {
    int baseRank;
    std::vector<Shared<PhotoPackData>> feeds;
    int rank;
    int limit;
  } cases[] = {
      {0, {Photo(kOther, Rarity::STAR3, 1)}, 0, 35},
      {0, {Photo(kBase, Rarity::STAR3, 1)}, 1, 40},
      {1, {Photo(kBase, Rarity::STAR3, 1, 2)}, 4, 55},
      {3, {Photo(kBase, Rarity::STAR3, 1), Photo(kBase, Rarity::STAR3, 1)}, 4, 55},
      {0, {Photo(9002, Rarity::STAR4, 1, 2, PhotoDef::ExpPhotoType::LevelLimitOver)}, 3, 50},
  };
  // A material that raises the rank brings one plus its own rank: a copy of rank 2 takes a base
  // from 1 to 4. Two plain copies on rank 3 would make 5, which is cut to 4.
  for (const auto& [baseRank, feeds, rank, limit] : cases) {
    const PhotoLevelupResult result = Grow(*Photo(kBase, Rarity::STAR3, 1, baseRank), feeds);
    EXPECT_EQ(result.levelRank, rank) << baseRank << " " << feeds.size();
    EXPECT_EQ(result.limitLevel, limit) << baseRank << " " << feeds.size();
    EXPECT_EQ(result.befLevelRank, baseRank);
  }
}

TEST(PhotoGrowTest, AnExactNeedLevelsUpAndTheCapLosesTheRest) {
  auto base = Photo(kBase, Rarity::STAR3, 1);
  // 700 + 300 meets the need of 1,000 exactly, so the level rises and nothing is left over.
  base->dynamicData.exp = 700;
  PhotoLevelupResult result = Grow(*base, {Photo(kOther, Rarity::STAR3, 1)});
  EXPECT_EQ(std::pair(result.level, result.exp), std::pair(2, std::int64_t{0}));
  EXPECT_EQ(std::pair(result.befLevel, result.befExp), std::pair(1, std::int64_t{700}));
  EXPECT_EQ(base->dynamicData.exp, 700);

  // One level below the rank 0 limit of 35: the last step takes 1,000, and the other 500 are lost
  // instead of being kept as exp.
  base->dynamicData.level = 34;
  base->dynamicData.exp = 0;
  result = Grow(*base, Copies(5, kOther, Rarity::STAR3, 1));  // 1,500 for the last 1,000.
  EXPECT_EQ(std::pair(result.level, result.exp), std::pair(35, std::int64_t{0}));

  // The base still stands at 34, since the calculation before returned its result without writing
  // to the photo.
  result = Grow(*base, {});
  EXPECT_EQ(std::pair(result.level, result.exp), std::pair(34, std::int64_t{0}));
  EXPECT_THAT(result.BonusRrityList, IsEmpty());
}

}  // namespace
