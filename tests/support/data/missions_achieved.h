// MissionsAchieved: the mission list's answer for missions 1 to `of`, the first `achieved` of them achieved and not yet
// received, the rest under way: the count that the mission badges show.
#pragma once

#include "net/protocol/mission.h"

inline Protocol::MissionListResponse MissionsAchieved(int achieved, int of) {
  Protocol::MissionListResponse list;
  for (int mission = 1; mission <= of; ++mission) {
    list.missions.push_back({.mission_id = mission, .mission_status = mission <= achieved ? 1 : 0});
  }
  return list;
}
