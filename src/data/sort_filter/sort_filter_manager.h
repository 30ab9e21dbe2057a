// SortFilterManager: the accessory lists' filters, and their changed sort settings until the next scene change sends
// them.
#pragma once

#include <map>
#include <optional>

#include "core/singleton.h"
#include "data/game_status/user_flag_data.h"
#include "data/sort_filter/accessory_sort_filter.h"

class SortFilterManager : public ORVFW::Common::Singleton<SortFilterManager> {
 public:
  using SortTypeData = UserFlagData::SortTypeData;

  // The setting that the server keeps, or else the list's default key, largest first.
  static SortTypeData GetServerSortTypeData(SortFilterDefine::RegisterType registerType);
  // The one changed since the last sending, or else the server's.
  static SortTypeData GetActiveSortTypeData(SortFilterDefine::RegisterType registerType);
  // Replaces an earlier change of the same list.
  static void UpdateSortFilterData(SortFilterDefine::RegisterType registerType, const SortTypeData& sortFilterData);
  // Sends the changes that differ from the server's copy, and forgets them all.
  static void RequestUpdateSortTypeData();

  static AccessorySortFilter& Accessory();

  std::optional<std::map<SortFilterDefine::RegisterType, SortTypeData>> LatestSortTypeDataMap;

 protected:
  void OnSingletonAwake() override { accessory_.emplace(); }

 private:
  std::optional<AccessorySortFilter> accessory_;
};
