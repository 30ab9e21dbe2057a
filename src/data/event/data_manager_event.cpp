// The event manager's look-ups.
#include "data/event/data_manager_event.h"

#include "core/time/time_manager.h"

namespace {

// As many as the menu bar and the filter windows have room for.
constexpr std::size_t kMostOpenEvents = 2;

// Asks each event at the time of the call and keeps the table's order, so the result can change as
// events open and close.
std::vector<int> OpenIds(const std::vector<Shared<EventData>>& events) {
  return Select(Where(events, [](const auto& event) { return event->IsOpen(); }), &EventData::eventId);
}

}  // namespace

std::vector<Shared<EventData>> DataManagerEvent::GetEventDataList(Category category) const {
  return Where(eventDataList_, [category](const auto& event) { return event->eventCategory == category; });
}

std::vector<Shared<EventData>> DataManagerEvent::GetEventDataListWithoutMissionEvent() const {
  return Where(eventDataList_, [](const auto& event) { return event->eventCategory != Category::Mission; });
}

// Null when no event has the id, so check the result before use.
Shared<EventData> DataManagerEvent::GetEventData(int evId) const {
  return FirstWhere(eventDataList_, [evId](const auto& event) { return event->eventId == evId; });
}

// Mission events are left out before the cut, so they don't take up a place. With three others
// open, the first two in table order remain.
std::vector<int> DataManagerEvent::GetValidEventIdListWithoutMissionEvent() const {
  std::vector<int> ids = OpenIds(GetEventDataListWithoutMissionEvent());
  if (ids.size() > kMostOpenEvents) ids.resize(kMostOpenEvents);
  return ids;
}

// Unlike the list above, this one is not cut to a maximum.
std::vector<int> DataManagerEvent::GetValidMissionEventIdList() const {
  return OpenIds(GetEventDataList(Category::Mission));
}

std::vector<Shared<EventBannerData>> DataManagerEvent::GetEventBannerDataList() const {
  return Where(eventBannerDataList_, [](const auto& banner) { return banner->IsShown(); });
}

Shared<LargeEventData> DataManagerEvent::GetLargeEventData(int eventId) const {
  return FirstWhere(largeEventDataList_, [eventId](const auto& large) { return large->EventID == eventId; });
}

std::vector<DataManagerEvent::PeriodData> DataManagerEvent::GetPeriodDataList(int evId) const {
  return Where(periodDataList_, [evId](const PeriodData& period) { return period.EventId == evId; });
}

// Gives the last period in table order that has begun, so it relies on ascending starts. With
// starts on days 1, 5 and 9, day 6 gives the second. The end is not looked at, so a finished
// period may be returned; before the first start there is none.
std::optional<DataManagerEvent::PeriodData> DataManagerEvent::GetLatestPeriodDataList(int evId) const {
  std::optional<PeriodData> latest;
  for (const PeriodData& period : GetPeriodDataList(evId)) {
    if (period.StartDatetime < TimeManager::Now()) latest = period;
  }
  return latest;
}
