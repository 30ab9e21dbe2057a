// EventBoxesOf: what the chapter select shows beside the quest list of the event in use, by the event's kind: the
// character beside the list, her name in the event's location box, and the location boxes themselves.
#pragma once

#include <optional>

#include "data/event/event_data.h"

namespace quest_hub {

struct EventBoxes {
  // The character beside the list stays hidden.
  bool hidesChara = false;
  // The event's location box names her.
  bool namesChara = false;
  // Neither location box shows.
  bool hidesLocations = false;
  bool operator==(const EventBoxes&) const = default;
};

// `inUse` is the kind of the selected event whose panel the hub has made, none for a story line; `bonusStage` says
// whether a co-op event's selected map is its bonus stage.
EventBoxes EventBoxesOf(std::optional<EventCategory> inUse, bool bonusStage);

}  // namespace quest_hub
