// RoomLocatorView: the markers of the room's stage at which the home places what is not furniture. A stage may leave
// any of them out; the camera's numbered positions are read from the same locator by their numbers.
#pragma once

#include "engine/ui/view.h"

struct RoomLocatorView : View<RoomLocatorView> {
  using View::View;
  Ref<Node> boomBox = BindOptional("pos_boom_box_a");
  // Where the character of the third and the second view position stands, when the stage gives it no place of its own.
  Ref<Node> chair = BindOptional("pos_chair_a");
  Ref<Node> bed = BindOptional("pos_bed_a");
  // The switches of the time of day, on a stage that has lamps.
  Ref<Node> switchA = BindOptional("switching_timezone_a");
  Ref<Node> switchB = BindOptional("switching_timezone_b");
};
