#include "quest/hub/event_boxes.h"

namespace quest_hub {

EventBoxes EventBoxesOf(std::optional<EventCategory> inUse, bool bonusStage) {
  if (!inUse) return {};
  switch (*inUse) {
    case EventCategory::Scenario:
    case EventCategory::Large:
    case EventCategory::Tower:
      return {.namesChara = true};
    case EventCategory::Growth:
    case EventCategory::WildRelease:
      return {.hidesChara = true, .hidesLocations = true};
    case EventCategory::Coop:
      // The bonus stage shows its character; every co-op stage hides the location boxes.
      return {.hidesChara = !bonusStage, .hidesLocations = true};
    default:
      return {};
  }
}

}  // namespace quest_hub
