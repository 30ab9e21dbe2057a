// Filtering and sorting a long photo list has to fit in a third of a frame (11 ms for 5,000 photos).
#include <benchmark/benchmark.h>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/mst/mst_photo.h"
#include "data/sort_filter/register_save_data.h"
#include "engine/scene/world.h"

namespace {

// Sixty is a multiple of both 4 and 3, so each of the twelve pairs of rarity and type falls on
// exactly five cards. A count that 12 does not divide would make those shares uneven.
constexpr int kCards = 60;

// Cards of four rarities and three types, each with an ability of a few effects, and photos of them at every level.
std::vector<Shared<PhotoPackData>> Photos(int count) {
  std::vector<Shared<PhotoStaticData>> cards;
  for (int card = 0; card < kCards; ++card) {
    auto data = MakeShared<PhotoStaticData>();
    PhotoStaticBase& base = data->baseData;
    base.id = 2001 + card;
    base.rarity = static_cast<ItemDef::Rarity>(1 + card % 4);
    base.type = static_cast<PhotoDef::Type>(1 + card % 3);
    base.hpParamLv1 = 100 + card;
    base.hpParamLvMax = 900 + 7 * card;
    base.hpParamLvMiddle = 500;
    base.hpLvMiddleNum = 20;
    data->rarityData =
        MakeShared<const ORVFW::Mst::MstPhotoRarityData>(ORVFW::Mst::MstPhotoRarityData{.levelOverLimit03 = 60});
    auto ability = MakeShared<CharaStaticAbility>();
    for (int effect = 0; effect < 4; ++effect) {
      CharaBuffParamAbility buff;
      // Four neighbours in a ring of 1 to 20, so no card has the same effect twice: card 18 gets
      // 19, 20, 1 and 2.
      buff.buffType = static_cast<CharaDef::ActionBuffType>(1 + (card + effect) % 20);
      buff.condition = effect % 2 == 0 ? CharaDef::ConditionType::LOWER : CharaDef::ConditionType::UPPER;
      buff.conditionHpRate = card % 5 == 0 ? 100 : 50;
      ability->buffList.push_back(buff);
    }
    // Both fields point to one ability, so a change made through either shows in both.
    data->abilityData = ability;
    data->abilityDataMax = ability;
    cards.push_back(data);
  }
  std::vector<Shared<PhotoPackData>> photos;
  for (int k = 0; k < count; ++k) {
    auto photo = MakeShared<PhotoPackData>();
    // 7 shares no factor with 60, so the photos go through all the cards before one comes again:
    // 0, 7, 14 and on to 56, then 3.
    photo->staticData = cards[k * 7 % kCards];
    photo->dynamicData.dataId = 10'000 + k;
    photo->dynamicData.photoId = photo->staticData->GetId();
    // Levels run from 1 to 60, the limit given in rarityData. Card, level and rank all repeat
    // after 60 photos: photos 1 and 61 are both card 7 at level 14 with rank 1, and differ only in
    // dataId. The sort therefore meets many photos that tie.
    photo->dynamicData.level = 1 + k * 13 % 60;
    photo->dynamicData.levelRank = k % 5;
    photos.push_back(photo);
  }
  return photos;
}

// Three of four rarities, two types, a condition and an effect of the abilities, by HP, largest first.
void SortFilterPhotos(benchmark::State& state) {
  const World world;
  TimeManager::SetServerStartTime(PrjUtil::ConvertTicksToTime(DateTime::Of(2026, 6, 10, 12).ticks));
  const auto photos = Photos(static_cast<int>(state.range()));
  RegisterSaveData saved(UserFlagData(), SortFilterDefine::RegisterType::PHOTO_ALL);
  saved.sortType = SortFilterDefine::SortType::HP;
  // Rarity and type together let through half of the 60 cards, before the abilities are looked at.
  saved.includePhotoRarityList = {ItemDef::Rarity::STAR2, ItemDef::Rarity::STAR3, ItemDef::Rarity::STAR4};
  saved.includePhotoTypeList = {PhotoDef::Type::PARAMETER, PhotoDef::Type::ABILITY};
  saved.BuffConditionsList = {MakeShared<PhotoCharacteristicData>(
      ORVFW::Mst::MstPhotoCharacteristicData{.category = 1, .filterName = "LOWER", .labelText = "體力低"})};
  saved.BuffEffectList = {MakeShared<PhotoCharacteristicData>(ORVFW::Mst::MstPhotoCharacteristicData{
                              .category = 3, .filterName = "HEAL", .labelText = "回復"}),
                          MakeShared<PhotoCharacteristicData>(ORVFW::Mst::MstPhotoCharacteristicData{
                              .category = 3, .filterName = "AVOID", .labelText = "迴避"})};
  saved.AndORStatusEffect = SortFilterDefine::AndOrState::Or;
  std::size_t kept = 0;
  for (auto _ : state) {
    // The target is made anew from the const list, so each pass starts from all the photos in the
    // order they were built, not from the last pass's result. Making it counts in the measured
    // time.
    SortTarget target{.photoList = photos};
    saved.SolutionList(target);
    kept = target.photoList->size();
    benchmark::DoNotOptimize(kept);
  }
  state.counters["kept"] = static_cast<double>(kept);
}

// Every photo stays, so the whole list is sorted.
void SortPhotos(benchmark::State& state) {
  const World world;
  const auto photos = Photos(static_cast<int>(state.range()));
  RegisterSaveData saved(UserFlagData(), SortFilterDefine::RegisterType::PHOTO_ALL);
  saved.sortType = SortFilterDefine::SortType::HP;
  for (auto _ : state) {
    SortTarget target{.photoList = photos};
    saved.SolutionList(target);
    // front() needs a list that is not empty, which holds as long as the count is above zero and
    // no filter is set.
    benchmark::DoNotOptimize(target.photoList->front());
  }
}

BENCHMARK(SortFilterPhotos)->Name("SortFilter/Photos")->Arg(5'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortPhotos)->Name("SortFilter/PhotosUnfiltered")->Arg(5'000)->Unit(benchmark::kMillisecond);

}  // namespace
