// ReleaseEffects: which of an event's one-time presentations the player has seen.
#pragma once

#include <vector>

#include "data/event/event_data.h"
#include "engine/base/shared.h"
#include "net/protocol/player.h"

// A value: change a copy and send it with DataManagerEvent::RequestUpdateReleaseEffects.
struct ReleaseEffects {
  // A free slot.
  ReleaseEffects() = default;
  // Without an event, a free slot.
  explicit ReleaseEffects(const Shared<EventData>& event);

  // The copy of a slot whose event is no longer held is free, but keeps the phase and the ids.
  ReleaseEffects Clone() const;
  std::vector<Protocol::NewFlg> ServerData(int evCategory) const;
  // Takes one of the flags that ServerData makes. They have to come in its order.
  void Read(const Protocol::NewFlg& flag);
  // Scenario and tower events have two ids: for their hard and their extra quests.
  void PadReleaseIds();

  int EventId = 0;
  EventCategory Category{};
  int TutorialPhase = 0;  // Bits that each event panel defines.
  std::vector<int> ReleaseIdList;
};
