// PhotoLists/AutoSelect: the photo growth screen's choice by conditions over 5,000 owned photos, half of them locked
// and 200 in parties, for a ★4 base: the list as the rules see it, the choice, and the growth preview before each
// photo taken. It runs on a tap and must stay within a frame (16 ms).
#include <map>

#include <benchmark/benchmark.h>

#include "data/mst/mst_photo.h"
#include "data/photo/photo_grow_choice.h"

namespace {

constexpr int kPhotos = 5000;
constexpr int kInParties = 200;
constexpr int kCards = 60;
// Every tenth card is an experience film.
constexpr int kFilmEvery = 10;

// The level limits climb by 5 with each step: a card of rarity 4 gets 40, 45, 50, 55 and 60.
Shared<PhotoStaticData> Card(int id, int rarity, bool film) {
  auto card = MakeShared<PhotoStaticData>();
  card->baseData.id = id;
  card->baseData.rarity = static_cast<ItemDef::Rarity>(rarity);
  card->baseData.type = film ? PhotoDef::Type::OTHER : PhotoDef::Type::PARAMETER;
  card->baseData.expPhotoType = film ? PhotoDef::ExpPhotoType::Experience : PhotoDef::ExpPhotoType::Invalid;
  card->rarityData = MakeShared<const ORVFW::Mst::MstPhotoRarityData>(
      ORVFW::Mst::MstPhotoRarityData{.rarity = rarity,
                                     .levelLimit = 20 + 5 * rarity,
                                     .levelOverLimit00 = 25 + 5 * rarity,
                                     .levelOverLimit01 = 30 + 5 * rarity,
                                     .levelOverLimit02 = 35 + 5 * rarity,
                                     .levelOverLimit03 = 40 + 5 * rarity,
                                     .photoStrengBase = 100 * rarity,
                                     .expPhotoStrengBase = 1000 * rarity});
  return card;
}

struct GrowWorld {
  GrowWorld() {
    // Ids run from 2001 to 2060 and the rarities go round from 1 to 4. The films fall on k = 0,
    // 10, 20 and so on, which gives them rarity 1 or 3 only.
    for (int k = 0; k < kCards; ++k) cards[2001 + k] = Card(2001 + k, 1 + k % 4, k % kFilmEvery == 0);
    for (int k = 0; k < kPhotos; ++k) {
      auto photo = MakeShared<PhotoPackData>();
      // Photos of one card share its static data. The step of 7 spreads them over all 60 cards: k
      // = 6 takes card 2043, of rarity 3, and is itself at level 1 and unlocked.
      photo->staticData = cards.at(2001 + k * 7 % kCards);
      photo->dynamicData = {
          .dataId = 10'000 + k, .level = 1 + k % 3, .lockFlag = k % 2 == 1, .photoId = photo->staticData->GetId()};
      shown.push_back(photo);
      // 5000 / 200 is 25, so k = 0, 25, 50 and on are in use; the odd ones among them are locked
      // as well.
      if (k % (kPhotos / kInParties) == 0) inUse.push_back(photo->dataId());
    }
    // The base has data id 1, below the 10,000 where the others start, and is not in the shown
    // list.
    base = MakeShared<PhotoPackData>();
    base->staticData = Card(2999, 4, false);
    base->dynamicData = {.dataId = 1, .level = 1, .photoId = 2999};
    // The experience table looks cards up with at(), which throws on an unknown id, so the base's
    // card must be in the map too.
    cards[2999] = base->staticData;
    tables = {.bonusExp = [](ItemDef::Rarity rarity) { return 5 * ToInt(rarity); },
              .expByNextLevel = [this](int photoId, int level, int levelRank) -> std::int64_t {
                return level >= cards.at(photoId)->getLimitLevel(levelRank) ? 0 : 34 + 12 * level;
              }};
  }

  std::map<int, Shared<PhotoStaticData>> cards;
  PhotoGrowChoice::PhotoList shown;
  std::vector<std::int64_t> inUse;
  Shared<PhotoPackData> base;
  PhotoUtil::PhotoGrowTables tables;
};

void AutoSelect(benchmark::State& state) {
  const GrowWorld world;
  const PhotoGrowRules::AutoSelectConditions conditions{.rarities = {1, 2, 3}, .levelOneOnly = true};
  // Declared outside the loop so that the counter can report the last count; the world and
  // conditions are const, so each pass starts from the same input.
  std::size_t chosen = 0;
  for ([[maybe_unused]] auto iteration : state) {
    chosen = PhotoGrowChoice::AutoSelect(world.base, world.shown, conditions, world.inUse, world.tables).size();
    benchmark::DoNotOptimize(chosen);
  }
  state.counters["chosen"] = static_cast<double>(chosen);
}

BENCHMARK(AutoSelect)->Name("PhotoLists/AutoSelect")->Unit(benchmark::kMillisecond);

}  // namespace
