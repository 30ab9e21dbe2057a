// Mission events for the mission screen's fixtures: each named 祭典 and its id, with a mission group of the same id.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/event/event_data.h"
#include "data/mst/mst_event.h"

// The events of `ids`, each open from `start` to `end` (server times).
inline std::vector<ORVFW::Mst::MstEventData> MissionEvents(std::initializer_list<int> ids, std::int64_t start,
                                                           std::int64_t end) {
  std::vector<ORVFW::Mst::MstEventData> events;
  for (const int id : ids) {
    events.push_back({.eventId = id,
                      .eventName = "祭典" + std::to_string(id),
                      .eventCategory = ToInt(EventCategory::Mission),
                      .eventMissionGroupId = id,
                      .startDatetime = start,
                      .endDatetime = end});
  }
  return events;
}
