#include "treehouse/stage/camera_mode.h"

#include <gtest/gtest.h>

#include "tests/treehouse/placement_fixture.h"

namespace treehouse {
namespace {

class CameraModeTest : public PlacementTest {};

TEST_F(CameraModeTest, TheNextCameraPointIsTheNextOfItsPieceThenTheFirstOfTheNextPiece) {
  const Shared<FurnitureData> kind = Kind(Category::LARGE_FURNITURE, {2, 2, 2}, {0.5F, 1, 0.5F});
  FurnitureCtrl& first = Put(kind, {0, 0, 0});
  FurnitureCtrl& second = Put(kind, {2, 0, 0});
  for (const char* name : {"cam_pos_direction_a", "cam_pos_direction_b"})
    first.cam.push_back(Node::Create(name, first.obj));
  second.cam.push_back(Node::Create("cam_pos_direction_a", second.obj));
  const std::vector<Shared<FurnitureCtrl>>& pieces = room.furnitureList;
  EXPECT_EQ(NextGyroCamera(pieces, first.cam[0].Get()), first.cam[1]);
  EXPECT_EQ(NextGyroCamera(pieces, first.cam[1].Get()), second.cam[0]);
  EXPECT_EQ(NextGyroCamera(pieces, second.cam[0].Get()), first.cam[0]);  // after the last, the first
  const Node& stranger = Node::Create("elsewhere");
  EXPECT_FALSE(NextGyroCamera(pieces, &stranger));
  EXPECT_FALSE(NextGyroCamera(pieces, nullptr));
}

}  // namespace
}  // namespace treehouse
