// MissionsAchieved: the mission list's answer for missions 1 to `of`, the first `achieved` of them achieved and not yet
// received, the rest under way: the count that the mission badges show. Missions gives their master rows.
#pragma once

#include <cstdint>
#include <vector>

#include "data/mission/static_mission_data.h"
#include "data/mst/mst_mission.h"
#include "engine/base/enums.h"
#include "net/protocol/mission.h"

// Missions 1 to `of` of the kind, each done at one deed, ending then.
inline std::vector<ORVFW::Mst::MstMissionData> Missions(MissionType type, int of, std::int64_t end) {
  std::vector<ORVFW::Mst::MstMissionData> rows;
  for (int mission = 1; mission <= of; ++mission) {
    rows.push_back({.missionId = mission, .missionType = ToInt(type), .denom = 1, .endTime = end});
  }
  return rows;
}

inline Protocol::MissionListResponse MissionsAchieved(int achieved, int of) {
  Protocol::MissionListResponse list;
  for (int mission = 1; mission <= of; ++mission) {
    list.missions.push_back({.mission_id = mission, .mission_status = mission <= achieved ? 1 : 0});
  }
  return list;
}
