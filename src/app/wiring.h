// Wiring: each room has one file in app/wiring/, which fills the upcalls it answers and lists the scenes it has.
#pragma once

// Inside an unnamed namespace: `WIRE_ROOM() { SceneTable::Current().Add<SceneHome>(SceneName::SceneHome); }`. The body
// runs before any manager exists, and in no particular order. Its names are numbered, so that the wiring files of a
// batch of the unity build (cmake/targets.cmake) do not clash.
#define WIRE_ROOM() WIRE_ROOM_NUMBERED(__COUNTER__)
#define WIRE_ROOM_NUMBERED(number) WIRE_ROOM_NAMED(number)
#define WIRE_ROOM_NAMED(number)                                                    \
  void WireRoom##number();                                                         \
  [[maybe_unused]] const bool kIsWired##number = RegisterWiring(WireRoom##number); \
  void WireRoom##number()

bool RegisterWiring(void (*wire)());

// Wires every room in the current world.
void WireRooms();
