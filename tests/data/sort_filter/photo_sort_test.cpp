/*
 * Checks the sorting and filtering of photo lists: the general filter and sort, the album variant
 * and the filters on abilities. The tests build photos with MakePhoto, set the filter fields of a
 * RegisterSaveData directly, run one call on a copy of the list and compare the dataIds that
 * remain. A dataId names one copy and a photoId its card, so two copies of a card can be told
 * apart. Where a test is about filtering alone and the call also sorts, it mostly compares without
 * regard to order.
 */
#include "tests/data/sort_filter/sort_records.h"

namespace {

using PhotoDef::ExpPhotoType;
using PhotoDef::Type;
using SortFilterDefine::AndOrState;
using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;
using Status = SortFilterDefine::PhotoAlbumRegistrationStatus;
using ItemDef::Rarity;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Builders for the ability filters: Entry makes a filter choice, Ability and Effect make what a
// photo offers, and Kept runs the filter.
class PhotoSort : public DataTest {
 protected:
  // The first name becomes the head of the entry and the others follow as additional elements, so
  // names must not be empty: at(0) would throw. In ElementList the head has index 0 and names[1]
  // has index 1. One start time is given to the whole entry.
  static Shared<PhotoCharacteristicData> Entry(int category, std::vector<std::string> names, std::int64_t start = 0) {
    auto entry = MakeShared<PhotoCharacteristicData>(MstPhotoCharacteristicData{
        .category = category, .filterName = names.at(0), .labelText = names.at(0), .startTime = start});
    for (std::size_t k = 1; k < names.size(); ++k) {
      entry->AdditionalElement({.category = category, .filterName = names[k], .startTime = start});
    }
    return entry;
  }
  static Shared<CharaStaticAbility> Ability(std::vector<CharaBuffParamAbility> effects, int guts = 0) {
    auto ability = MakeShared<CharaStaticAbility>();
    ability->buffList = std::move(effects);
    // The guts entries are left at their defaults; one of them is enough for the name GUTS_LIST to
    // match.
    ability->gutsList.resize(guts);
    return ability;
  }
  static CharaBuffParamAbility Effect(CharaDef::ActionBuffType kind, CharaDef::ConditionType condition = {},
                                      int rate = 0) {
    CharaBuffParamAbility effect;
    effect.buffType = kind;
    effect.condition = condition;
    effect.conditionHpRate = rate;
    return effect;
  }
  // Works on a copy, so a test can change the state and filter the same photos again. The photos
  // that remain keep their relative order.
  static std::vector<std::int64_t> Kept(RegisterSaveData& state, const std::vector<Shared<PhotoPackData>>& photos) {
    auto list = photos;
    state.PhotoFilteringBuffStatus(list);
    return IdsOf(list);
  }
};

TEST_F(PhotoSort, EqualKeysGoByTypeAscendingThenByCardAndCopyInTheChosenDirection) {
  const std::vector photos{
      MakePhoto({.dataId = 2, .photoId = 2002, .type = Type::ABILITY, .level = 5}),
      MakePhoto({.dataId = 5, .photoId = 2001, .level = 5}),
      MakePhoto({.dataId = 7, .photoId = 2006, .level = 5}),
      MakePhoto({.dataId = 1, .photoId = 2001, .level = 5}),
      MakePhoto({.dataId = 8, .photoId = 2009, .level = 9}),
  };
  // Level 9 puts photo 8 at one end. Among those at level 5, PARAMETER comes before ABILITY in
  // both directions, so photo 2 follows 1, 5 and 7 each time. Those three go by photoId and then
  // dataId: 2001/1, 2001/5, 2006/7 when ascending, and the reverse when descending.
  const std::tuple<bool, std::vector<std::int64_t>> cases[] = {{true, {8, 7, 5, 1, 2}}, {false, {1, 5, 7, 2, 8}}};
  for (const auto& [order, expected] : cases) {
    RegisterSaveData state = SavedState(RegisterType::PHOTO_ALL, SortType::LEVEL, order);
    auto list = photos;
    state.FilteringSortTargetPhotoList(list, {}, {}, {}, nullptr);
    EXPECT_THAT(IdsOf(list), testing::ElementsAreArray(expected)) << order;
  }
}

TEST_F(PhotoSort, TheTypeFilterTakesTheExemptFirstAndAMaterialOnce) {
  const auto parameter = MakePhoto({.dataId = 1, .photoId = 2001});
  const auto ability = MakePhoto({.dataId = 2, .photoId = 2002, .type = Type::ABILITY});
  const auto otherMaterial =
      MakePhoto({.dataId = 3, .photoId = 2003, .type = Type::OTHER, .expType = ExpPhotoType::Experience});
  const auto parameterMaterial = MakePhoto({.dataId = 4, .photoId = 2004, .expType = ExpPhotoType::Experience});
  const auto otherPlain = MakePhoto({.dataId = 6, .photoId = 2005, .type = Type::OTHER});
  const std::vector all{parameter, ability, otherMaterial, parameterMaterial, otherPlain};
  // Each call starts from a new state and a new copy of the list, so no choice carries over into
  // the next check.
  const auto filtered = [&](std::vector<Type> types, const std::vector<Shared<PhotoPackData>>& ignore) {
    RegisterSaveData state = SavedState(RegisterType::PHOTO_ALL, SortType::LOGIN, false);
    state.includePhotoTypeList = std::move(types);
    auto list = all;
    state.FilteringSortTargetPhotoList(list, ignore, {}, {}, nullptr);
    return IdsOf(list);
  };
  // OTHER takes materials by expType whatever their own type is, hence photo 4, a PARAMETER photo.
  // Photo 6 has type OTHER but no expType and drops out. Photo 2 is there as the exempt one.
  EXPECT_THAT(filtered({Type::OTHER}, {ability}), UnorderedElementsAre(2, 3, 4));
  // Photo 4 fits both choices, PARAMETER by its type and OTHER as a material, and must still
  // appear once.
  EXPECT_THAT(filtered({Type::PARAMETER, Type::OTHER}, {}), UnorderedElementsAre(1, 3, 4));

  RegisterSaveData rarities = SavedState(RegisterType::PHOTO_ALL, SortType::LOGIN, false);
  // None of the photos has STAR3, since MakePhoto defaults to STAR1, so the exempt photo is the
  // only one that can remain.
  rarities.includePhotoRarityList = {Rarity::STAR3};
  auto list = all;
  rarities.FilteringSortTargetPhotoList(list, {otherPlain}, {}, {}, nullptr);
  EXPECT_THAT(IdsOf(list), ElementsAre(6));
}

TEST_F(PhotoSort, TheLimitBreakMaterialsFollowTheBasePhoto) {
  const auto same = MakePhoto({.dataId = 1, .photoId = 2001, .rarity = Rarity::STAR2});
  const auto breaker =
      MakePhoto({.dataId = 2, .photoId = 2090, .expType = ExpPhotoType::LevelLimitOver, .rarity = Rarity::STAR3});
  const auto lowBreaker = MakePhoto({.dataId = 3, .photoId = 2091, .expType = ExpPhotoType::LevelLimitOver});
  const auto other = MakePhoto({.dataId = 4, .photoId = 2002, .rarity = Rarity::STAR4});
  const std::vector all{same, breaker, lowBreaker, other};
  const auto filtered = [&](const Shared<PhotoPackData>& base) {
    RegisterSaveData state = SavedState(RegisterType::PHOTO_GROW_MAIN, SortType::LOGIN, false);
    state.includePhotoLimit = true;
    auto list = all;
    state.FilteringSortTargetPhotoList(list, {}, {}, {}, base);
    return IdsOf(list);
  };
  // Photo 1 is the same card as the base. Photo 2 is a LevelLimitOver material whose STAR3 suits
  // the STAR2 base, while the STAR1 of photo 3 does not. Photo 4 is another card, and its STAR4
  // does not help it.
  EXPECT_THAT(filtered(MakePhoto({.dataId = 9, .photoId = 2001, .rarity = Rarity::STAR2})), ElementsAre(1, 2));
  // A base with forbiddenDiscard takes no LevelLimitOver material, which leaves the copy of its
  // own card.
  EXPECT_THAT(filtered(MakePhoto({.dataId = 9, .photoId = 2001, .rarity = Rarity::STAR2, .forbiddenDiscard = true})),
              ElementsAre(1));
  // A base already at levelRank 4 takes nothing, not even photo 1 with the same photoId.
  EXPECT_THAT(filtered(MakePhoto({.dataId = 9, .photoId = 2001, .levelRank = 4})), IsEmpty());
  // Without a base photo nothing is taken away; the key is missing, so the card ids decide.
  EXPECT_THAT(filtered(nullptr), ElementsAre(1, 4, 2, 3));
}

TEST_F(PhotoSort, PhotosMovedToTheFrontWinOverThoseMovedToTheEnd) {
  std::vector list{MakePhoto({.dataId = 1, .photoId = 2001}), MakePhoto({.dataId = 2, .photoId = 2002}),
                   MakePhoto({.dataId = 3, .photoId = 2003}), MakePhoto({.dataId = 4, .photoId = 2004})};
  const auto all = list;
  RegisterSaveData state = SavedState(RegisterType::PHOTO_DECK, SortType::LOGIN, false);
  // The third argument lists the photos for the end, the fourth those for the front. Photo 3 is in
  // both and has to finish in front.
  state.FilteringSortTargetPhotoList(list, {}, {all[0], all[2]}, {all[2], all[3]}, nullptr);
  // After the move to the end the list is 2 4 1 3, and the front keeps that order: 4 before 3.
  EXPECT_THAT(IdsOf(list), ElementsAre(4, 3, 2, 1));
}

TEST_F(PhotoSort, TheAlbumKeepsTheStatusesThatAChosenOneIncludes) {
  const std::vector all{MakePhoto({.dataId = 1, .photoId = 2001}), MakePhoto({.dataId = 2, .photoId = 2002}),
                        MakePhoto({.dataId = 3, .photoId = 2003}), MakePhoto({.dataId = 4, .photoId = 2004})};
  // The map holds photoIds, not dataIds, and puts each card under a single status; the inclusion
  // between statuses has to come from the filter itself.
  const SortTarget::AlbumStatusMap statuses{{Status::Registered, {2001}},
                                            {Status::BreakthroughLimitMax, {2002}},
                                            {Status::GrowthMax, {2003}},
                                            {Status::Unregistered, {2004}}};
  const auto kept = [&](std::vector<Status> chosen, const SortTarget::AlbumStatusMap& map) {
    RegisterSaveData state = SavedState(RegisterType::PHOTO_ALBUM, SortType::RARITY, true);
    state.includePhotoAlbumRegistrationStatusList = std::move(chosen);
    auto list = all;
    state.SortAlbumPhotoList(list, map);
    return IdsOf(list);
  };
  // Registered also covers BreakthroughLimitMax and GrowthMax, and BreakthroughLimitMax covers
  // GrowthMax. Unregistered stands apart, so photo 4 needs its own choice.
  EXPECT_THAT(kept({Status::Registered}, statuses), UnorderedElementsAre(1, 2, 3));
  EXPECT_THAT(kept({Status::BreakthroughLimitMax}, statuses), UnorderedElementsAre(2, 3));
  EXPECT_THAT(kept({Status::Unregistered, Status::GrowthMax}, statuses), UnorderedElementsAre(3, 4));
  // With a status chosen, a card missing from the map is dropped; with none chosen the map does
  // not matter.
  EXPECT_THAT(kept({Status::Registered}, {}), IsEmpty());
  EXPECT_THAT(kept({}, {}), UnorderedElementsAre(1, 2, 3, 4));
}

TEST_F(PhotoSort, TheAbilityFiltersJudgeTheAbilityOfTheLimitBreakCount) {
  using CharaDef::ActionBuffType;
  using CharaDef::ConditionType;
  // Gives a photo two different abilities, so that the result reveals which of them was judged.
  const auto photo = [](std::int64_t id, int levelRank, Shared<CharaStaticAbility> normal,
                        Shared<CharaStaticAbility> max) {
    auto made = MakePhoto({.dataId = id, .photoId = 2000 + static_cast<int>(id), .levelRank = levelRank});
    made->staticData->abilityData = std::move(normal);
    made->staticData->abilityDataMax = std::move(max);
    return made;
  };
  const auto lowerFull = Ability({Effect(ActionBuffType::HEAL, ConditionType::LOWER, 100)});
  const auto lowerHalf = Ability({Effect(ActionBuffType::HEAL, ConditionType::LOWER, 50)});
  const auto upper = Ability({Effect(ActionBuffType::AVOID, ConditionType::UPPER, 80)}, 1);
  // Photo 1 at levelRank 3 is judged by abilityData and photo 2 at 4 by abilityDataMax. Photo 3
  // has the same ability in both places, and photo 4 has none.
  const std::vector photos{photo(1, 3, lowerFull, lowerHalf), photo(2, 4, lowerFull, lowerHalf),
                           photo(3, 0, upper, upper), photo(4, 0, nullptr, nullptr)};

  RegisterSaveData condition = SavedState(RegisterType::PHOTO_ALL, SortType::LEVEL, false);
  condition.BuffConditionsList = {Entry(1, {"LOWER"})};
  // A LOWER condition at a rate of 100 does not count as a condition. Photo 1 is judged by that
  // one and drops out, while photo 2 is judged by the rate of 50 and stays.
  EXPECT_THAT(Kept(condition, photos), ElementsAre(2));

  RegisterSaveData effects = SavedState(RegisterType::PHOTO_ALL, SortType::LEVEL, false);
  effects.BuffEffectList = {Entry(3, {"AVOID"}), Entry(3, {"GUTS_LIST"})};
  effects.AndORStatusEffect = AndOrState::And;
  EXPECT_THAT(Kept(effects, photos), ElementsAre(3));
  // No photo has both HEAL and guts, so And leaves nothing; under Or, photos 1 and 2 match by HEAL
  // and 3 by its guts.
  effects.BuffEffectList = {Entry(3, {"HEAL"}), Entry(3, {"GUTS_LIST"})};
  EXPECT_THAT(Kept(effects, photos), IsEmpty());
  effects.AndORStatusEffect = AndOrState::Or;
  EXPECT_THAT(Kept(effects, photos), ElementsAre(1, 2, 3));
  // Invalid switches the filter off although BuffEffectList is still filled, so even photo 4
  // without an ability returns.
  effects.AndORStatusEffect = AndOrState::Invalid;
  EXPECT_THAT(Kept(effects, photos), ElementsAre(1, 2, 3, 4));

  // An element that has not started takes no part; under And its entry is never met.
  RegisterSaveData later = SavedState(RegisterType::PHOTO_ALL, SortType::LEVEL, false);
  later.BuffEffectList = {Entry(3, {"HEAL"}, TimeInDays(1))};
  later.AndORStatusEffect = AndOrState::And;
  EXPECT_THAT(Kept(later, photos), IsEmpty());
  later.BuffEffectList = {Entry(3, {"AVOID", "HEAL"}, 0)};
  // Entry gives both names the same start, so HEAL is put off by hand. AVOID alone then decides,
  // which keeps photo 3 and leaves out the HEAL photos 1 and 2.
  later.BuffEffectList[0]->ElementList[1].FilteringStartDatetime = TimeManager::Now().AddDays(1);
  EXPECT_THAT(Kept(later, photos), ElementsAre(3));
}

TEST_F(PhotoSort, TheAilmentFilterComparesMasks) {
  CharaBuffParamAbility poison;
  poison.abnormalType = CharaDef::ActionAbnormalMask::POISON;
  CharaBuffParamAbility stun;
  stun.abnormalType = CharaDef::ActionAbnormalMask::STUN;
  const auto photo = [](std::int64_t id, Shared<CharaStaticAbility> ability) {
    auto made = MakePhoto({.dataId = id, .photoId = 2000 + static_cast<int>(id)});
    // Setting abilityData is enough, because levelRank stays at 0, below the 4 at which
    // abilityDataMax is judged.
    made->staticData->abilityData = std::move(ability);
    return made;
  };
  const std::vector photos{photo(1, Ability({poison, stun})), photo(2, Ability({poison})), photo(3, Ability({})),
                           photo(4, nullptr)};
  const auto kept = [&](std::vector<std::string> names, AndOrState state) {
    RegisterSaveData saved = SavedState(RegisterType::PHOTO_ALL, SortType::LEVEL, false);
    saved.BuffAbnormalEnablelList = {Entry(4, std::move(names))};
    saved.AndORStatusAbnormal = state;
    return Kept(saved, photos);
  };
  // The two ailments of photo 1 sit in separate effects, so And has to look at the masks of the
  // whole ability together; no single effect carries both.
  EXPECT_THAT(kept({"POISON", "STUN"}, AndOrState::And), ElementsAre(1));
  EXPECT_THAT(kept({"POISON", "STUN"}, AndOrState::Or), ElementsAre(1, 2));
  EXPECT_THAT(kept({"POISON"}, AndOrState::Invalid), ElementsAre(1, 2, 3, 4));
  // Without any ailment bits, And holds for every photo that has an ability.
  EXPECT_THAT(kept({"NOTHING"}, AndOrState::And), ElementsAre(1, 2, 3));
}

}  // namespace
