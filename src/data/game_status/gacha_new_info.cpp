/*
 * Keeps a set of shown gacha ids in step with the gachas that are on now, and converts it from and
 * to the server's slots. DisplayedIDList and RegisterIDs drop the ids that are no longer on, while
 * IsNew only compares. RegisterIDs changes this view alone: its result tells the caller whether to
 * send, and CreateServerData supplies the values.
 */
#include "data/game_status/gacha_new_info.h"

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/game_status/data_manager_game_status.h"

namespace {

// Nothing until the gacha list has come from the server.
std::optional<std::vector<int>> CurrentGachaIds() {
  const auto& packs = DataManager::DmGacha().GetGachaPackDataList();
  if (!packs) return std::nullopt;
  const auto isOn = [now = TimeManager::Now()](const auto& pack) {
    // Both ends must lie ahead, the overall one and the one for today's weekday; a gacha that ends
    // exactly now still counts.
    return pack->staticData->endDatetime >= now && pack->staticData->EndTimeOfDayOfWeek(now) >= now;
  };
  return Select(Where(*packs, isOn), &GachaPackData::gachaId);
}

void KeepOnly(OrderedSet<int>& ids, const std::vector<int>& current) {
  const std::vector<int> kept = Where(ids, [&](int id) { return Contains(current, id); });
  ids = OrderedSet<int>(kept.begin(), kept.end());
}

}  // namespace

GachaNewInfo::GachaNewInfo(const std::vector<int>& slots)
    : ListLength(Count(slots)), privateDisplayedIDList_(slots.begin(), slots.end()) {
  // The set folds all empty slots into one 0, but ListLength still counts them: {5, 0, 0} gives
  // the set {5} and the length 3.
  privateDisplayedIDList_.erase(0);
}

const OrderedSet<int>& GachaNewInfo::DisplayedIDList() {
  static const OrderedSet<int> none;
  const auto current = CurrentGachaIds();
  // Without the list every id would look ended, so the set is left untouched.
  if (!current) return none;
  KeepOnly(privateDisplayedIDList_, *current);
  return privateDisplayedIDList_;
}

bool GachaNewInfo::IsNew() const {
  const auto current = CurrentGachaIds();
  return current && std::ranges::any_of(*current, [this](int id) { return !privateDisplayedIDList_.contains(id); });
}

bool GachaNewInfo::RegisterIDs(const OrderedSet<int>& ids) {
  const auto current = CurrentGachaIds();
  // Compares with the manager's stored flags, not with this view, which may hold unsent changes.
  if (!current || DataManager::DmGameStatus().MakeUserFlagData().GachaNewInfoData.privateDisplayedIDList_ == ids) {
    return false;
  }
  privateDisplayedIDList_.insert(ids.begin(), ids.end());
  KeepOnly(privateDisplayedIDList_, *current);
  return true;
}

std::vector<int> GachaNewInfo::CreateServerData() const {
  std::vector<int> slots = privateDisplayedIDList_.values_container();
  // Ids 5 and 3 with three slots give 3, 5, 0, and the 0 overwrites what the freed slot held. With
  // no slot to spare the ids go out as the set holds them, and may need more slots than before.
  if (Count(slots) < ListLength) {
    StableSort(slots);
    slots.resize(ListLength);
  }
  return slots;
}
