/*
 * Keeps the missions of one tab in two lists, those in view and those put away after acceptance.
 * Retire moves a mission from the first to the second, and SortOneDataList restores the order
 * after progress or acceptance has changed. The missions are shared with the manager, so their
 * state can change without a call to the group.
 */
#include "data/mission/user_mission_group.h"

#include <map>
#include <tuple>
#include <utility>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "engine/base/collections.h"

namespace {

using enum MissionType;

std::string TabName(MissionType type) {
  static const std::map<MissionType, std::string> kNames = {
      {DAILY, "每日"}, {WEEKLY, "每週"}, {TOTAL, "一般"}, {BEGINNER, "新手"}};
  return PrjUtil::MakeMessage(ValueOr(kNames, type));
}

// Worked out once, when the group is made. A group that is kept past midnight keeps the old limit
// until the next list answer replaces it.
std::optional<DateTime> LimitOf(MissionType type) {
  if (type == DAILY) return TimeManager::GetTerminalTimeByDay(TimeManager::Now());
  if (type == WEEKLY) return TimeManager::GetTerminalTimeByWeek(TimeManager::Now());
  return std::nullopt;
}

// The kinds whose accepted missions stay in the view list.
bool ShowsReceived(MissionType type) {
  return type == DAILY || type == WEEKLY || type == EVENTTOTAL || type == EVENTDAILY;
}

}  // namespace

UserMissionGroup::UserMissionGroup() : limitTime(TimeManager::Now()) {}

UserMissionGroup::UserMissionGroup(MissionType inType)
    : type(inType), limitTime(LimitOf(inType)), tabName(TabName(inType)) {}

UserMissionGroup::UserMissionGroup(MissionType t, int evId, std::string name, std::string info,
                                   std::optional<DateTime> limit)
    : type(t), eventId(evId), limitTime(limit), tabName(std::move(name)), infoName(std::move(info)) {}

void UserMissionGroup::Retire(const Shared<UserMissionOne>& mission) {
  // The mission is added only if it was really taken out of the view list, so retiring it twice
  // does not list it twice.
  if (!ShowsReceived(type) && RemoveFirst(viewDataList, mission)) receivedDataList.push_back(mission);
}

void UserMissionGroup::SortOneDataList() {
  SortBy(viewDataList, [](const auto& mission) {
    // False sorts before true, hence the negations. A claimable mission starts with (false, true),
    // an unfinished one with (true, false) and a received one with (true, true).
    return std::tuple(!mission->IsClaimable(), mission->isClear(), !mission->IsSpecial, mission->sortNum);
  });
  // An update can put a mission's progress back below its goal; such a mission leaves this list.
  std::erase_if(receivedDataList, [](const auto& mission) { return !mission->isClear(); });
  SortBy(receivedDataList, [](const auto& mission) { return std::pair(!mission->IsSpecial, mission->sortNum); });
}

std::vector<Shared<UserMissionOne>> UserMissionGroup::Claimable() const {
  return Where(viewDataList, [](const auto& mission) { return mission->IsClaimable(); });
}

std::vector<Shared<UserMissionOne>> UserMissionGroup::Claimable(bool isSpecial) const {
  return Where(Claimable(), [isSpecial](const auto& mission) { return mission->IsSpecial == isSpecial; });
}
