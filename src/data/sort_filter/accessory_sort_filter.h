// AccessorySortFilter: the filter of each accessory list, and the player's accessories as such a list shows them.
//
// Filters live in memory for the life of the process; they are never sent to the server.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "data/accessory/data_manager_accessory.h"
#include "data/sort_filter/sort_filter_define.h"

class AccessorySortFilter {
 public:
  using Accessory = DataManagerCharaAccessory::Accessory;
  using AccessoryList = DataManagerCharaAccessory::AccessoryList;

  // An empty set filters nothing; the values chosen in one set add up, and the sets narrow one another.
  struct FilterStatus {
    std::set<ItemDef::Rarity> SelectRarityList;
    std::set<DataManagerCharaAccessory::DispType> SelectDispTypeList;
    // True keeps those worn by a character, false those worn by nobody.
    std::set<bool> SelectOwnerStatusList;

    int Count() const {
      return static_cast<int>(SelectRarityList.size() + SelectDispTypeList.size() + SelectOwnerStatusList.size());
    }
    bool operator==(const FilterStatus&) const = default;
  };

  static bool IsAccessoryList(SortFilterDefine::RegisterType type);

  // Made empty on first use.
  FilterStatus& GetFilterStatus(SortFilterDefine::RegisterType registerType);
  void SetFilterStatus(SortFilterDefine::RegisterType registerType, FilterStatus filterStatus);

  // A new list of the player's accessories. Those picked stay, whatever the filter, sorted with the rest.
  AccessoryList SortFilteredAccessoryList(SortFilterDefine::RegisterType registerType,
                                          SortFilterDefine::SortType sortType, bool order,
                                          const AccessoryList& selectAccList);
  // By item id and unique id, then by the key; true puts the highest first.
  static void AccSort(AccessoryList& list, SortFilterDefine::SortType sortType, bool order);

  std::map<SortFilterDefine::RegisterType, FilterStatus> FilterStatusMap;
  SortFilterDefine::RegisterType LatestSortWindowRegisterType{};
  SortFilterDefine::SortType LatestSortWindowSortType{};
};

// What one accessory list shows first: the rest follows, both in the sorted order.
struct AccessoryListPurpose {
  SortFilterDefine::RegisterType registerType{};
  // The equip window's character.
  int selectCharaId = 0;
  // The accessory being grown, for the materials.
  Shared<OwnedAccessory> growTarget;
};
AccessorySortFilter::AccessoryList SplitForPurpose(const AccessorySortFilter::AccessoryList& sorted,
                                                   const AccessoryListPurpose& purpose);
