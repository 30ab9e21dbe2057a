/*
 * Prepares accessory lists for the screens in two stages. SortFilteredAccessoryList takes the
 * player's accessories, applies the filter stored for the given register type and sorts what is
 * left. SplitForPurpose then takes such a sorted list and moves the entries that suit the purpose
 * to the front, without sorting again. Filter settings are shared through FilterStatusMap, one per
 * register type, so a change shows the next time a list is built.
 */
#include "data/sort_filter/accessory_sort_filter.h"

#include "data/accessory/accessory_util.h"
#include "data/data_manager.h"
#include "data/sort_filter/sort_passes.h"

namespace {

using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;
using AccessoryList = AccessorySortFilter::AccessoryList;

// An empty handle or one without master data counts as rarity 0, so filters and comparisons need
// no checks of their own.
int RarityOf(const Shared<OwnedAccessory>& acce) {
  return acce && acce->AccessoryData ? acce->AccessoryData->Rarity.Rarity : 0;
}
int LevelupNumOf(const Shared<OwnedAccessory>& acce) {
  return acce && acce->AccessoryData ? acce->AccessoryData->LevelupNum : 0;
}

// None for a key that accessories do not have.
std::function<std::int64_t(const Shared<OwnedAccessory>&)> KeyOf(SortType sortType) {
  using Key = std::int64_t (*)(const OwnedAccessory&);
  // The entries capture nothing, so plain function pointers will do, and the map is built once, on
  // first use.
  static const std::map<SortType, Key> kKeys{
      {SortType::LEVEL, [](const OwnedAccessory& a) -> std::int64_t { return a.Level; }},
      {SortType::HP, [](const OwnedAccessory& a) -> std::int64_t { return a.Param.Hp; }},
      {SortType::ATK, [](const OwnedAccessory& a) -> std::int64_t { return a.Param.Atk; }},
      {SortType::DEF, [](const OwnedAccessory& a) -> std::int64_t { return a.Param.Def; }},
      {SortType::RARITY,
       [](const OwnedAccessory& a) -> std::int64_t { return a.AccessoryData ? a.AccessoryData->Rarity.Rarity : 0; }},
      {SortType::NEW, [](const OwnedAccessory& a) -> std::int64_t { return a.GetTime.ticks; }},
      {SortType::AVOIDANCE, [](const OwnedAccessory& a) -> std::int64_t { return a.Param.Avoid; }},
      {SortType::BEAT_DAMAGE, [](const OwnedAccessory& a) -> std::int64_t { return a.Param.Beat; }},
      {SortType::ACTION_DAMAGE, [](const OwnedAccessory& a) -> std::int64_t { return a.Param.Action; }},
      {SortType::TRY_DAMAGE, [](const OwnedAccessory& a) -> std::int64_t { return a.Param.Try; }},
  };
  const auto found = kKeys.find(sortType);
  if (found == kKeys.end()) return nullptr;
  // Empty handles get key 0 instead of being dereferenced.
  return [key = found->second](const Shared<OwnedAccessory>& acce) { return acce ? key(*acce) : 0; };
}

}  // namespace

// Depends on the order of the enum: the accessory types must stay together between ACCESSORY_ALL
// and ACCESSORY_EQUIP.
bool AccessorySortFilter::IsAccessoryList(RegisterType type) {
  return type >= RegisterType::ACCESSORY_ALL && type <= RegisterType::ACCESSORY_EQUIP;
}

// A type asked for the first time gets a new status with nothing selected, which filters nothing
// out.
AccessorySortFilter::FilterStatus& AccessorySortFilter::GetFilterStatus(RegisterType registerType) {
  return FilterStatusMap[registerType];
}

void AccessorySortFilter::SetFilterStatus(RegisterType registerType, FilterStatus filterStatus) {
  FilterStatusMap[registerType] = std::move(filterStatus);
}

AccessoryList AccessorySortFilter::SortFilteredAccessoryList(RegisterType registerType, SortType sortType, bool order,
                                                             const AccessoryList& selectAccList) {
  AccessoryList list = DataManager::DmChAccessory().GetUserAccessoryList();
  // Selected accessories are taken out before the filters and put back after them. They thus stay
  // in the list even when a filter would drop them, and do not appear twice.
  std::erase_if(list, [&](const auto& acce) { return Contains(selectAccList, acce); });
  const FilterStatus& filter = GetFilterStatus(registerType);
  // An empty selection means no filter, not an empty result. The filters add up: with a rarity and
  // an owner status chosen, an accessory must match both.
  if (!filter.SelectRarityList.empty()) {
    std::erase_if(list, [&](const auto& acce) {
      return !filter.SelectRarityList.contains(static_cast<ItemDef::Rarity>(RarityOf(acce)));
    });
  }
  if (!filter.SelectDispTypeList.empty()) {
    std::erase_if(list, [&](const auto& acce) {
      // Without master data there is no display type to compare, so such entries go as soon as
      // this filter is in use.
      return !acce || !acce->AccessoryData || !filter.SelectDispTypeList.contains(acce->AccessoryData->DispType);
    });
  }
  if (!filter.SelectOwnerStatusList.empty()) {
    std::erase_if(list, [&](const auto& acce) {
      return !filter.SelectOwnerStatusList.contains(AccessoryUtil::IsDecidedOwner(acce));
    });
  }
  // Added before the sort, so the selected ones take their places among the others.
  Append(list, selectAccList);
  AccSort(list, sortType, order);
  return list;
}

void AccessorySortFilter::AccSort(AccessoryList& list, SortType sortType, bool order) {
  using Pass = SortPass<Shared<OwnedAccessory>>;
  // The id passes are there for every sort, so accessories with equal keys do not depend on the
  // order in which they came. With a sort type that KeyOf does not know, the ids alone decide.
  std::vector<Pass> passes{{.key = [](const auto& acce) { return acce ? acce->UniqId : 0; }},
                           {.key = [](const auto& acce) -> std::int64_t { return acce ? acce->ItemId : 0; }}};
  if (auto key = KeyOf(sortType)) passes.push_back({.key = std::move(key)});
  SortInPasses(list, passes, order);
}

AccessoryList SplitForPurpose(const AccessoryList& sorted, const AccessoryListPurpose& purpose) {
  std::function<bool(const Shared<OwnedAccessory>&)> first;
  AccessoryList list = sorted;
  switch (purpose.registerType) {
    case RegisterType::ACCESSORY_GROW_BASE:
      // In front come those that can still gain levels and have a LevelupNum of 0. One at its
      // level limit goes to the back but stays in the list.
      first = [](const auto& acce) {
        return acce && acce->AccessoryData && acce->Level < acce->AccessoryData->Rarity.LevelLimit &&
               acce->AccessoryData->LevelupNum == 0;
      };
      break;
    case RegisterType::ACCESSORY_GROW_MATERIAL: {
      const Shared<OwnedAccessory>& target = purpose.growTarget;
      const std::int64_t targetUniq = target ? target->UniqId : 0;
      const int targetItem = target ? target->ItemId : 0;
      const int targetRarity = RarityOf(target);
      // In front come unlocked accessories other than the target that are the same item, or that
      // have a LevelupNum of 1 or more and at least the target's rarity. For a target of rarity 3,
      // a different item of rarity 4 qualifies with LevelupNum 1 but not with 0. Without a target
      // the ids and the rarity are 0, so the rarity bars none. The capture must be by value, since
      // these locals are gone when the loop below calls the function.
      first = [=](const auto& acce) {
        return acce && !acce->IsLock && acce->UniqId != targetUniq &&
               (acce->ItemId == targetItem || (LevelupNumOf(acce) >= 1 && RarityOf(acce) >= targetRarity));
      };
      break;
    }
    case RegisterType::ACCESSORY_SELL:
      first = [](const auto& acce) { return acce && !acce->IsLock; };
      break;
    case RegisterType::ACCESSORY_EQUIP:
      // Only this purpose removes entries: those that cannot be equipped and those worn by another
      // character. CharaId 0 means worn by nobody, so after this a nonzero CharaId is the selected
      // character's, and what that character wears comes first.
      std::erase_if(list, [&](const auto& acce) {
        return !AccessoryUtil::CanEquipped(acce) || (acce->CharaId != 0 && acce->CharaId != purpose.selectCharaId);
      });
      first = [](const auto& acce) { return acce->CharaId != 0; };
      break;
    default:
      // Other register types get the list back in its sorted order.
      return list;
  }
  AccessoryList result;
  AccessoryList second;
  // Entries are visited in sorted order, so both groups keep it: from A, B, C, D with B and D
  // suitable comes B, D, A, C.
  for (const auto& acce : list) (first(acce) ? result : second).push_back(acce);
  Append(result, second);
  return result;
}
