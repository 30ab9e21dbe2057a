// UserMissionGroup: the missions of one tab, which are those of one kind or of one event.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/mission/user_mission_one.h"

struct UserMissionGroup {
  // A placeholder, whose limit is now.
  UserMissionGroup();
  explicit UserMissionGroup(MissionType inType);
  UserMissionGroup(MissionType t, int evId, std::string name, std::string info, std::optional<DateTime> limit);

  // Moves an accepted mission to the received list, unless this kind goes on showing them.
  void Retire(const Shared<UserMissionOne>& mission);
  // Claimable, then unfinished, then received; in each the special missions first, then by sort number.
  void SortOneDataList();
  // In the order of the view list.
  std::vector<Shared<UserMissionOne>> Claimable() const;
  std::vector<Shared<UserMissionOne>> Claimable(bool isSpecial) const;

  MissionType type{};
  int eventId = 0;
  std::optional<DateTime> limitTime;
  std::string tabName;
  std::string infoName;
  std::vector<Shared<UserMissionOne>> viewDataList;
  std::vector<Shared<UserMissionOne>> receivedDataList;
};
