// The filters and the sort of the photo lists and of the album, with the filters by a photo's ability.
#include <algorithm>

#include "core/time/time_manager.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_util.h"
#include "data/sort_filter/register_save_data.h"
#include "data/sort_filter/sort_passes.h"

namespace {

using SortFilterDefine::AndOrState;
using SortFilterDefine::FilterElementType;
using SortFilterDefine::SortType;
using PhotoList = RegisterSaveData::PhotoList;
using PhotoFilterList = RegisterSaveData::PhotoFilterList;
using Status = SortFilterDefine::PhotoAlbumRegistrationStatus;

// Static data is all that needs checking: a photo holds its dynamic data by value, unlike a
// character.
bool HasStatic(const Shared<PhotoPackData>& photo) { return photo && photo->staticData; }
// Without static data the rarity, like the type below, reads as the enum's zero value, so such a
// photo is still compared with the chosen values like any other.
ItemDef::Rarity RarityOf(const Shared<PhotoPackData>& photo) {
  return HasStatic(photo) ? photo->staticData->baseData.rarity : ItemDef::Rarity{};
}
PhotoDef::Type TypeOf(const Shared<PhotoPackData>& photo) {
  return HasStatic(photo) ? photo->staticData->baseData.type : PhotoDef::Type{};
}
int IdOf(const Shared<PhotoPackData>& photo) { return HasStatic(photo) ? photo->staticData->GetId() : 0; }
// Decided by expPhotoType and not by the photo's type, so a material may also match one of the
// ordinary types.
bool IsMaterial(const Shared<PhotoPackData>& photo) {
  return HasStatic(photo) && photo->staticData->baseData.expPhotoType != PhotoDef::ExpPhotoType::Invalid;
}

std::int64_t KeyOf(const PhotoPackData& photo, SortType key) {
  if (!photo.staticData) return 0;
  // The stats are worked out only when rarity data is present; without it the three stat keys
  // count as 0, while level, rarity and the others still work.
  const bool hasParams = static_cast<bool>(photo.staticData->rarityData);
  switch (key) {
    case SortType::LEVEL:
      return photo.dynamicData.level;
    case SortType::HP:
      return hasParams ? PrjUtil::CalcParamByPhoto(photo).hp : 0;
    case SortType::ATK:
      return hasParams ? PrjUtil::CalcParamByPhoto(photo).atk : 0;
    case SortType::DEF:
      return hasParams ? PrjUtil::CalcParamByPhoto(photo).def : 0;
    case SortType::RARITY:
      return ToInt(photo.staticData->baseData.rarity);
    case SortType::NEW:
      return photo.dynamicData.insertTime.ticks;
    case SortType::BREAKTHROUGH_LIMIT:
      return photo.dynamicData.levelRank;
    default:
      return 0;
  }
}

// Captures the key by value because the pass is used after this call has returned. A null photo
// counts as 0, the same as one without static data.
SortPass<Shared<PhotoPackData>> KeyPass(SortType key) {
  return {.key = [key](const Shared<PhotoPackData>& photo) { return photo ? KeyOf(*photo, key) : 0; }};
}

// The ability by which a photo is judged: the greater one once it is fully broken through.
Shared<CharaStaticAbility> GetPhotoAbilityData(const Shared<PhotoPackData>& ppd) {
  // The result can be null, either here or because the photo lacks that ability, so callers check
  // it before use.
  if (!HasStatic(ppd)) return nullptr;
  // At levelRank 3 the ordinary ability is still used; from 4 on the greater one replaces it and
  // the ordinary one is no longer looked at.
  return ppd->dynamicData.levelRank > 3 ? ppd->staticData->abilityDataMax : ppd->staticData->abilityData;
}

bool AnyEffect(const CharaStaticAbility& ability, const std::function<bool(const CharaBuffParamAbility&)>& test) {
  return std::ranges::any_of(ability.buffList, test);
}

// Whether one element of a condition entry is met by some effect of the ability.
bool MeetsCondition(const FilterElementOne& element, const CharaStaticAbility& ability) {
  using CharaDef::ConditionType;
  switch (element.FilterType) {
    case FilterElementType::Condition:
      // Stricter than the character filter, since the effect must name the same side as the
      // element. For an element with LOWER, a LOWER effect at rate 50 matches, a LOWER effect at
      // rate 100 does not, and neither does an UPPER effect at rate 50. An element with EQUAL
      // matches nothing.
      return AnyEffect(ability, [&](const CharaBuffParamAbility& effect) {
        if (effect.condition != element.Condition) return false;
        return (element.Condition == ConditionType::LOWER && effect.conditionHpRate != 100) ||
               (element.Condition == ConditionType::UPPER && effect.conditionHpRate != 0);
      });
    case FilterElementType::Terrain:
      return AnyEffect(ability, [&](const auto& effect) { return effect.traitsTerrain == element.Traits; });
    case FilterElementType::Night:
      return AnyEffect(ability,
                       [](const auto& effect) { return effect.traitsTimezone == CharaDef::AbilityTraits2::night; });
    default:
      return false;
  }
}

bool MeetsTarget(const FilterElementOne& element, const CharaStaticAbility& ability) {
  return AnyEffect(ability, [&](const auto& effect) { return effect.targetType == element.TargetType; });
}

bool MeetsEffect(const FilterElementOne& element, const CharaStaticAbility& ability) {
  // Guts effects are kept in a list of their own, so searching the buffs would miss them. Which
  // guts effect it is does not matter.
  if (element.FilterType == FilterElementType::Guts) return !ability.gutsList.empty();
  return AnyEffect(ability, [&](const auto& effect) { return effect.buffType == element.BuffType; });
}

// Pairs a test with the element types it understands. The walkers below skip an element of any
// other type, so a new case in a test function has no effect until its type is listed here too.
struct ElementTest {
  std::vector<FilterElementType> types;
  bool (*meets)(const FilterElementOne&, const CharaStaticAbility&);
};

const ElementTest kCondition{{FilterElementType::Condition, FilterElementType::Terrain, FilterElementType::Night},
                             &MeetsCondition};
const ElementTest kTarget{{FilterElementType::Target}, &MeetsTarget};
const ElementTest kEffect{{FilterElementType::Buff, FilterElementType::Guts}, &MeetsEffect};

// Kept or dropped at the first element of the test's types that decides; undecided is dropped.
bool KeptByAny(const Shared<PhotoPackData>& photo, const PhotoFilterList& entries, const ElementTest& test,
               DateTime now) {
  // Fetched once for each photo, since all elements are judged against the same ability.
  const Shared<CharaStaticAbility> ability = GetPhotoAbilityData(photo);
  for (const Shared<PhotoCharacteristicData>& entry : entries) {
    for (const FilterElementOne& element : entry->ElementList) {
      // An element that has not started yet is skipped as if it were not chosen. If that leaves no
      // element to judge, the photo is dropped, not kept.
      if (element.FilteringStartDatetime > now || !Contains(test.types, element.FilterType)) continue;
      // Without an ability no later element could match either, so the search can end here.
      if (!ability) return false;
      if (test.meets(element, *ability)) return true;
    }
  }
  return false;
}

// Whether one entry holds for the photo: its first element that matches, before one that meets no ability.
bool EntryHolds(const Shared<CharaStaticAbility>& ability, const PhotoCharacteristicData& entry,
                const ElementTest& test, DateTime now) {
  // The same walk as above but within one entry, so that And can ask it of each entry separately.
  // An entry whose elements have all yet to start does not hold.
  for (const FilterElementOne& element : entry.ElementList) {
    if (element.FilteringStartDatetime > now || !Contains(test.types, element.FilterType)) continue;
    if (!ability) return false;
    if (test.meets(element, *ability)) return true;
  }
  return false;
}

void KeepWhere(PhotoList& list, const std::function<bool(const Shared<PhotoPackData>&)>& keep) {
  std::erase_if(list, [&](const Shared<PhotoPackData>& photo) { return !keep(photo); });
}

// Keeps the photos that some chosen entry meets; nothing is chosen, nothing goes.
void KeepByAny(PhotoList& list, const PhotoFilterList& entries, const ElementTest& test) {
  if (entries.empty()) return;
  // Read once for the whole list, so that an element starting during the filtering cannot count
  // for some photos and not for others.
  const DateTime now = TimeManager::Now();
  KeepWhere(list, [&](const auto& photo) { return KeptByAny(photo, entries, test, now); });
}

}  // namespace

// Ascending by the chosen key only; the tie-breakers of the list sort are not applied here.
int RegisterSaveData::SortPhotoList(const PhotoPackData& a, const PhotoPackData& b) const {
  const std::int64_t difference = KeyOf(a, sortType) - KeyOf(b, sortType);
  return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

// Filters in place, then sorts, then moves the disabled photos. The exemption of ignoreList covers
// only the rarity and type filters; the bonus, limit and ability filters can still remove those
// photos. The base photo may be null, which turns the limit filter off.
void RegisterSaveData::FilteringSortTargetPhotoList(PhotoList& photoPackList, const PhotoList& ignoreList,
                                                    const PhotoList& disableListAfter,
                                                    const PhotoList& disableListbefore,
                                                    const Shared<PhotoPackData>& basePhoto) {
  PhotoList& list = photoPackList;
  if (!includePhotoRarityList.empty()) {
    KeepWhere(list, [&](const auto& photo) {
      return Contains(ignoreList, photo) || Contains(includePhotoRarityList, RarityOf(photo));
    });
  }
  if (!includePhotoTypeList.empty()) {
    // The list is rebuilt one chosen type at a time. The flags let a photo be taken only once,
    // which matters because the choices can overlap: a material whose own type is also chosen
    // passes both tests.
    PhotoList taken;
    std::vector<bool> used(list.size());
    const auto take = [&](const std::function<bool(const Shared<PhotoPackData>&)>& test) {
      for (std::size_t k = 0; k < list.size(); ++k) {
        if (used[k] || !test(list[k])) continue;
        used[k] = true;
        taken.push_back(list[k]);
      }
    };
    // Taken first, so the exempt photos are in whatever types follow.
    take([&](const auto& photo) { return Contains(ignoreList, photo); });
    for (const PhotoDef::Type type : includePhotoTypeList) {
      // OTHER stands for the materials here and is not compared with the photo's type.
      if (type == PhotoDef::Type::OTHER) {
        take(IsMaterial);
      } else {
        take([type](const auto& photo) { return TypeOf(photo) == type; });
      }
    }
    list = std::move(taken);
  }
  if (includePhotoBonus) {
    const OrderedSet<int> bonus = DataManager::DmPhoto().GetEnablePhotoBonusByTime(TimeManager::Now());
    // When no bonus runs at this moment the set is empty and the filter is passed over; otherwise
    // it would clear the list.
    if (!bonus.empty()) KeepWhere(list, [&](const auto& photo) { return bonus.contains(IdOf(photo)); });
  }
  // Leaves the photos that can be used on the base photo to raise its limit. The cases are tried
  // in order, and the first one that applies decides.
  if (includePhotoLimit && HasStatic(basePhoto)) {
    const int baseId = IdOf(basePhoto);
    // A base already at the highest rank has no use for any photo, so nothing is offered.
    if (basePhoto->dynamicData.levelRank == PhotoStaticBase::MAX_LEVEL_RANK) {
      // Cleared and not returned from, so the steps below run on an empty list.
      list.clear();
    } else if (basePhoto->staticData->baseData.forbiddenDiscardFlg) {
      // For a base with this flag only copies of the same photo remain, whatever their rarity.
      KeepWhere(list, [&](const auto& photo) { return IdOf(photo) == baseId; });
    } else {
      // Otherwise a photo needs at least the rarity of the base, and must also be a copy of it or
      // one that PhotoUtil accepts as a limit breaker. A limit breaker of lower rarity than the
      // base is therefore dropped.
      KeepWhere(list, [&](const auto& photo) { return RarityOf(photo) >= RarityOf(basePhoto); });
      KeepWhere(list, [&](const auto& photo) {
        return IdOf(photo) == baseId || PhotoUtil::IsLevelLimitOverPhoto(photo.Get());
      });
    }
  }
  PhotoFilteringBuffStatus(list);

  using Pass = SortPass<Shared<PhotoPackData>>;
  // The last pass weighs most: the chosen key decides, then the type, and the ids settle what is
  // still equal, so photos with the same key come out in a repeatable order.
  SortInPasses(
      list,
      std::vector<Pass>{{.key = [](const auto& photo) { return photo ? photo->dataId() : 0; }},
                        {.key = [](const auto& photo) { return photo ? photo->dynamicData.photoId : 0; }},
                        {.key = [](const auto& photo) { return ToInt(TypeOf(photo)); }, .descending = SortOrder},
                        KeyPass(sortType)},
      SortOrder);
  // Both moves have to come after the sort, which would otherwise scatter the disabled photos
  // through the list again.
  MoveToEnd(list, disableListAfter);
  MoveToEnd(list, disableListbefore, true);
}

void RegisterSaveData::SortAlbumPhotoList(PhotoList& photoPackList,
                                          const SortTarget::AlbumStatusMap& registeredPhotoStatusMap) const {
  // Each chosen status is widened to those that lie beyond it. Choosing Registered searches three
  // statuses and BreakthroughLimitMax two, so an id filed only under GrowthMax is found by either
  // choice. The set absorbs the overlap when several are chosen.
  std::set<Status> statuses;
  for (const Status status : includePhotoAlbumRegistrationStatusList) {
    switch (status) {
      case Status::Registered:
        statuses.insert({Status::Registered, Status::BreakthroughLimitMax, Status::GrowthMax});
        break;
      case Status::BreakthroughLimitMax:
        statuses.insert({Status::BreakthroughLimitMax, Status::GrowthMax});
        break;
      default:
        statuses.insert(status);
    }
  }
  std::set<int> chosenIds;
  for (const Status status : statuses) {
    // A status that is absent from the map adds no ids; it is looked up with find because the map
    // is const.
    if (const auto found = registeredPhotoStatusMap.find(status); found != registeredPhotoStatusMap.end()) {
      chosenIds.insert(found->second.begin(), found->second.end());
    }
  }
  PhotoList& list = photoPackList;
  if (!includePhotoRarityList.empty()) {
    KeepWhere(list, [&](const auto& photo) { return Contains(includePhotoRarityList, RarityOf(photo)); });
  }
  if (!includePhotoTypeList.empty()) {
    // Unlike the photo lists, the album compares the type directly, and OTHER gets no special
    // treatment as material.
    KeepWhere(list, [&](const auto& photo) { return Contains(includePhotoTypeList, TypeOf(photo)); });
  }
  // Asks whether a status was chosen, not whether ids were found. A chosen status that no photo
  // has must empty the list, whereas testing chosenIds would show everything.
  if (!includePhotoAlbumRegistrationStatusList.empty()) {
    KeepWhere(list, [&](const auto& photo) { return chosenIds.contains(IdOf(photo)); });
  }
  using Pass = SortPass<Shared<PhotoPackData>>;
  // Adapts a comparison of two photos to one of two handles. The wrapped function runs only when
  // both have static data; a photo without it counts as lower, and two without it are equal.
  const auto both = [](int (*compare)(const PhotoPackData&, const PhotoPackData&)) {
    return [compare](const Shared<PhotoPackData>& a, const Shared<PhotoPackData>& b) {
      if (!HasStatic(a) || !HasStatic(b)) return static_cast<int>(HasStatic(a)) - static_cast<int>(HasStatic(b));
      return compare(*a, *b);
    };
  };
  // The chosen key decides, photos equal by it are ordered by type, and those still equal by name.
  SortInPasses(list,
               std::vector<Pass>{{.compare = both(&DataManagerPhoto::ComparePhotoPackDataNyName)},
                                 {.compare = both(&DataManagerPhoto::ComparePhotoPackDataByType)},
                                 KeyPass(sortType)},
               SortOrder);
}

void RegisterSaveData::PhotoFilteringBuffStatus(PhotoList& photoPackList) const {
  BuffFilteringCondition(photoPackList);
  BuffFilteringTarget(photoPackList);
  // Any state other than Or and And leaves the effects unfiltered, while condition and target have
  // no such state and filter whenever something is chosen.
  if (AndORStatusEffect == AndOrState::Or) BuffFilteringEffectOr(photoPackList);
  if (AndORStatusEffect == AndOrState::And) BuffFilteringEffectAnd(photoPackList);
  // Passes its state on because one method handles both ways of combining; it checks for Invalid
  // itself.
  BuffFilteringAbnormal(photoPackList, AndORStatusAbnormal);
}

void RegisterSaveData::BuffFilteringCondition(PhotoList& photoPackList) const {
  // The test ignores elements of types other than condition, terrain and night, so an entry made
  // only of those others cannot keep a photo.
  KeepByAny(photoPackList, BuffConditionsList, kCondition);
}

void RegisterSaveData::BuffFilteringTarget(PhotoList& photoPackList) const {
  KeepByAny(photoPackList, BuffTargetList, kTarget);
}

void RegisterSaveData::BuffFilteringEffectOr(PhotoList& photoPackList) const {
  KeepByAny(photoPackList, BuffEffectList, kEffect);
}

void RegisterSaveData::BuffFilteringEffectAnd(PhotoList& photoPackList) const {
  if (BuffEffectList.empty()) return;
  const DateTime now = TimeManager::Now();
  KeepWhere(photoPackList, [&](const auto& photo) {
    const Shared<CharaStaticAbility> ability = GetPhotoAbilityData(photo);
    // Stops at the first entry that fails. With a buff entry and a guts entry chosen, the ability
    // must have that buff and also some guts effect; a photo with only one of them stays under Or
    // and goes here.
    return std::ranges::all_of(BuffEffectList,
                               [&](const auto& entry) { return EntryHolds(ability, *entry, kEffect, now); });
  });
}

void RegisterSaveData::BuffFilteringAbnormal(PhotoList& photoPackList, AndOrState state) const {
  // Either nothing chosen or an Invalid state leaves the list as it is, including photos without
  // an ability.
  if (BuffAbnormalEnablelList.empty() || state == AndOrState::Invalid) return;
  // The bits of all entries are put together once, before the photos are visited, since they are
  // the same for each photo.
  std::int64_t wanted = 0;
  for (const auto& entry : BuffAbnormalEnablelList) {
    for (const FilterElementOne& element : entry->ElementList) {
      wanted |= CharaDef::AbnormalMask(element.AbnormalMask, element.AbnormalMask2);
    }
  }
  KeepWhere(photoPackList, [&](const auto& photo) {
    const Shared<CharaStaticAbility> ability = GetPhotoAbilityData(photo);
    if (!ability) return false;
    std::int64_t mask = 0;
    // The effects are added up first, so two of them may together supply the bits that And asks
    // for.
    for (const CharaBuffParamAbility& effect : ability->buffList) mask |= effect.abTyp();
    // With wanted 0b101, effects of 0b100 and 0b010 give the mask 0b110 and share 0b100 with it:
    // Or keeps the photo, And drops it because the lowest bit is missing.
    return state == AndOrState::And ? (mask & wanted) == wanted : (mask & wanted) != 0;
  });
}
