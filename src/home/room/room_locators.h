// RoomLocators: the markers of the room's stage at which the home places what is not furniture, by the names that the
// stage's data gives them. A stage may leave any of them out; the camera's numbered positions are read from the same
// locator by their numbers.
#pragma once

#include "render/stage/named_nodes.h"

struct RoomLocators {
  explicit RoomLocators(Node& locator) : RoomLocators(NamedNodes(locator)) {}
  explicit RoomLocators(const NamedNodes& locator)
      : boomBox(locator.Named("pos_boom_box_a")),
        chair(locator.Named("pos_chair_a")),
        bed(locator.Named("pos_bed_a")),
        switchA(locator.Named("switching_timezone_a")),
        switchB(locator.Named("switching_timezone_b")) {}

  Ref<Node> boomBox;
  // Where the character of the third and the second view position stands, when the stage gives it no place of its own.
  Ref<Node> chair;
  Ref<Node> bed;
  // The switches of the time of day, on a stage that has lamps.
  Ref<Node> switchA;
  Ref<Node> switchB;
};
