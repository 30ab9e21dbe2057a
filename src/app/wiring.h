// Wiring: each room has one file in app/wiring/, which fills the upcalls it answers and lists the scenes it has.
#pragma once

// Inside an unnamed namespace: `WIRE_ROOM() { SceneTable::Current().Add<SceneHome>(SceneName::SceneHome); }`. The body
// runs before any manager exists, and in no particular order.
#define WIRE_ROOM()                                                \
  void WireRoom();                                                 \
  [[maybe_unused]] const bool kIsWired = RegisterWiring(WireRoom); \
  void WireRoom()

bool RegisterWiring(void (*wire)());

// Wires every room in the current world.
void WireRooms();
