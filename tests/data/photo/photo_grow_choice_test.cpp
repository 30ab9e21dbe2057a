// The choice by conditions on the player's photos: the shared rules with the growth preview as its stop.
#include "data/photo/photo_grow_choice.h"

#include <gmock/gmock.h>

#include "data/mst/mst_photo.h"

namespace {

using testing::ElementsAre;

// A card whose level limit is 3 at every level rank, and whose photos give 1000 experience a level as films.
Shared<PhotoStaticData> Card(int id, bool film) {
  auto card = MakeShared<PhotoStaticData>();
  card->baseData.id = id;
  card->baseData.rarity = ItemDef::Rarity::STAR1;
  card->baseData.expPhotoType = film ? PhotoDef::ExpPhotoType::Experience : PhotoDef::ExpPhotoType::Invalid;
  card->rarityData =
      MakeShared<const ORVFW::Mst::MstPhotoRarityData>(ORVFW::Mst::MstPhotoRarityData{.rarity = 1,
                                                                                      .levelLimit = 3,
                                                                                      .levelOverLimit00 = 3,
                                                                                      .levelOverLimit01 = 3,
                                                                                      .levelOverLimit02 = 3,
                                                                                      .levelOverLimit03 = 3,
                                                                                      .photoStrengBase = 100,
                                                                                      .expPhotoStrengBase = 1000});
  return card;
}

Shared<PhotoPackData> Photo(const Shared<PhotoStaticData>& card, std::int64_t id, bool locked = false) {
  auto photo = MakeShared<PhotoPackData>();
  photo->staticData = card;
  photo->dynamicData = {.dataId = id, .level = 1, .lockFlag = locked, .photoId = card->GetId()};
  return photo;
}

TEST(PhotoGrowChoiceTest, TheChoiceStopsOnceThePreviewStandsAtTheLevelLimit) {
  const auto film = Card(9003, true);
  const auto base = Photo(Card(2101, false), 1);
  // 1000 experience takes the base from one level to the next.
  const PhotoUtil::PhotoGrowTables tables{
      .bonusExp = [](ItemDef::Rarity) { return 0; },
      .expByNextLevel = [](int, int level, int) -> std::int64_t { return level < 3 ? 1000 : 0; }};
  const PhotoGrowChoice::PhotoList shown = {Photo(film, 14), Photo(film, 12, true), Photo(film, 13), Photo(film, 11),
                                            Photo(film, 10)};
  // 12 is locked and 10 in a party; 11 takes it to level 2, 13 to its limit, and 14 is not needed.
  const PhotoGrowChoice::PhotoList chosen = PhotoGrowChoice::AutoSelect(base, shown, {.rarities = {1}}, {10}, tables);
  EXPECT_THAT(Select(chosen, &PhotoPackData::dataId), ElementsAre(11, 13));
  EXPECT_TRUE(PhotoGrowChoice::AutoSelect(base, shown, {}, {10}, tables).empty());
}

}  // namespace
