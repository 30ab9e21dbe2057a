// The placing aids of the own room, made from the stage locator where the stage brings none: the floor grid over the
// hexagonal floor, the wall grid of six faces turned in, and a board at each curtain rail. Each is hidden until a
// piece is placed; the floor grid's cells are 0.25 and the wall grid's 0.125.
#pragma once

#include <array>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace treehouse {

struct RoomGrids {
  Ref<Node> floorGrid;
  Ref<Node> wallGrid;
  std::vector<Ref<Node>> curtainBoard;
};

// Under `parent`, from the floor's corners (their walls standing between each two) and the rails' places.
RoomGrids MakeRoomGrids(Node& parent, const std::array<Vec3, 6>& floorCorners,
                        const std::vector<Ref<Node>>& curtainRails);

}  // namespace treehouse
