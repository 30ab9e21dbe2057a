/*
 * Holds changed sort settings back and sends them in one request. UpdateSortFilterData parks a
 * change in the pending map, GetActiveSortTypeData looks there before it asks for the server's
 * copy, and RequestUpdateSortTypeData compares the two, empties the map and sends what differs.
 */
#include "data/sort_filter/sort_filter_manager.h"

#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"

namespace {

bool SameSetting(const UserFlagData::SortTypeData& a, const UserFlagData::SortTypeData& b) {
  return a.SortType() == b.SortType() && a.Order() == b.Order();
}

// For callers that cannot go on without the manager; GetActiveSortTypeData and
// RequestUpdateSortTypeData call Instance() themselves and treat a missing manager as one without
// changes.
SortFilterManager& Manager() {
  const Ref<SortFilterManager> manager = SortFilterManager::Instance();
  if (!manager) throw std::logic_error("SortFilterManager has not been made");
  return *manager;
}

}  // namespace

SortFilterManager::SortTypeData SortFilterManager::GetServerSortTypeData(SortFilterDefine::RegisterType registerType) {
  return DataManager::DmGameStatus().MakeUserFlagData().GetSortTypeData(registerType);
}

SortFilterManager::SortTypeData SortFilterManager::GetActiveSortTypeData(SortFilterDefine::RegisterType registerType) {
  if (const Ref<SortFilterManager> manager = Instance(); manager && manager->LatestSortTypeDataMap) {
    if (const auto found = manager->LatestSortTypeDataMap->find(registerType);
        found != manager->LatestSortTypeDataMap->end()) {
      return found->second;
    }
  }
  return GetServerSortTypeData(registerType);
}

void SortFilterManager::UpdateSortFilterData(SortFilterDefine::RegisterType registerType,
                                             const SortTypeData& sortFilterData) {
  auto& pending = Manager().LatestSortTypeDataMap;
  if (!pending) pending.emplace();
  pending->insert_or_assign(registerType, sortFilterData);
}

void SortFilterManager::RequestUpdateSortTypeData() {
  const Ref<SortFilterManager> manager = Instance();
  if (!manager || !manager->LatestSortTypeDataMap || manager->LatestSortTypeDataMap->empty()) return;
  std::vector<SortTypeData> changed;
  for (const auto& [registerType, setting] : *manager->LatestSortTypeDataMap) {
    // A list switched from LEVEL to HP and back to LEVEL in the same order equals the server's
    // copy again and is not sent.
    if (!SameSetting(setting, GetServerSortTypeData(registerType))) changed.push_back(setting);
  }
  // Emptied even when nothing differs; from here on GetActiveSortTypeData answers from the
  // server's copy.
  manager->LatestSortTypeDataMap->clear();
  if (!changed.empty()) DataManager::DmGameStatus().RequestActionUpdateSortType(changed);
}

AccessorySortFilter& SortFilterManager::Accessory() {
  SortFilterManager& manager = Manager();
  // Covers a call made before OnSingletonAwake has filled it.
  if (!manager.accessory_) manager.accessory_.emplace();
  return *manager.accessory_;
}
