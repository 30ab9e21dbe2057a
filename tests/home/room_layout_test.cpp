#include <optional>

#include <gtest/gtest.h>

#include "data/chara/chara_pack_data.h"
#include "engine/render/camera.h"
#include "home/chara/chara_picking.h"
#include "home/chara/home_chara_ctrl.h"
#include "home/chara/room_routes.h"
#include "home/furniture/home_furniture_ctrl.h"
#include "home/home_state.h"
#include "home/room/room_camera.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_yaw.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using Category = HomeFurnitureStatic::Category;

class RoomLayout : public WorldTest {
 protected:
  Node& Child(std::string name, Vec3 position = {}, Vec3 euler = {}, Vec3 scale = Vec3(1)) {
    Node& node = Node::Create(std::move(name), stage);
    node.SetLocalPosition(position);
    node.SetLocalEuler(euler);
    node.SetLocalScale(scale);
    return node;
  }
  static std::vector<std::string> Names(const std::vector<Ref<Node>>& nodes) {
    std::vector<std::string> names;
    for (const Ref<Node>& node : nodes) names.push_back(node->Name());
    return names;
  }

  // A room camera on a field camera of that field of view, with the furniture and characters it asks, and the
  // stage read.
  struct CameraRig {
    explicit CameraRig(float fieldOfView) : camera(eye.Add<gfx::Camera>()), scaler(eye.Add<FieldCameraScaler>()) {
      camera.fieldOfView = fieldOfView;
    }
    RoomCamera& Read(Node& stage) {
      view.emplace(state, camera, scaler, furniture, characters);
      view->Read(stage);
      return *view;
    }

    Node& eye = Node::Create("Camera");
    gfx::Camera& camera;
    FieldCameraScaler& scaler;
    HomeState state;
    HomeFurnitureCtrl& furniture = Node::Create("furnitureCtrl").Add<HomeFurnitureCtrl>();
    HomeCharaCtrl& characters = Node::Create("CharaCtrl").Add<HomeCharaCtrl>();
    std::optional<RoomCamera> view;
  };

  Node& stage = Node::Create("st_room_locator_a");
};

TEST_F(RoomLayout, TheStagesNamesGiveSpotsPathsAndRoutes) {
  for (const char* name : {"root_stay_a", "root_stay_b_sit", "root_stay_d", "root_double_a", "root_fly_a_start",
                           "root_fly_a_end", "root_fly_b_a", "root_fly_b_b", "root_fly_d_a", "pos_desk", "root_desk_a",
                           "root_desk_b", "root_desk_d", "pos_bed", "pos_bed_a", "pos_chair_a"})
    Child(name);
  const std::vector places{Share(HomePlacementStatic{1, Category::DESK, "桌子", "pos_desk"}),
                           Share(HomePlacementStatic{5, Category::BED, "床", "pos_bed"}),
                           Share(HomePlacementStatic{9, Category::WINDOW, "窗戶", "pos_window"})};
  const RoomRoutes routes = RoomRoutes::Read(stage, places);

  // A letter that is missing ends each list.
  EXPECT_EQ(Names(routes.stayData), (std::vector<std::string>{"root_stay_a", "root_stay_b_sit"}));
  EXPECT_EQ(Names(routes.doubleData), (std::vector<std::string>{"root_double_a"}));
  ASSERT_EQ(routes.flyData.size(), 3U);
  EXPECT_EQ(Names(routes.flyData[0]), (std::vector<std::string>{"root_fly_a_start", "root_fly_a_end"}));
  EXPECT_EQ(Names(routes.flyData[1]), (std::vector<std::string>{"root_fly_a_end", "root_fly_a_start"}));
  EXPECT_EQ(Names(routes.flyData[2]), (std::vector<std::string>{"root_fly_b_a", "root_fly_b_b", "root_fly_b_a"}));
  EXPECT_EQ(Names(routes.rootData.at(1)), (std::vector<std::string>{"root_desk_a", "root_desk_b"}));
  // A place with a locator and no route still has its category; one without a locator has neither.
  EXPECT_FALSE(routes.rootData.contains(5));
  EXPECT_EQ(routes.CategoryOf(5), Category::BED);
  EXPECT_EQ(routes.CategoryOf(9), Category::INVALID);
  EXPECT_EQ(routes.posBed->Name(), "pos_bed_a");
  EXPECT_EQ(routes.posChr->Name(), "pos_chair_a");
}

TEST_F(RoomLayout, TheCamerasLimitsComeFromTheParamNodes) {
  Child("cam_pos_a", {0, 1.7F, -5}, {10, 0, 0});
  Child("cam_pos_a_param", {5, -4, 0}, {12, -15, 0}, {44, 28, 1});
  Child("cam_pos_b", {3, 2, -4}, {15, -30, 0});
  Child("cam_pos_view_a", {0, 1.3F, -2.5F});
  Child("cam_pos_view_a_param", {-24, -40, 42}, {}, {12, 40, 22});
  Child("cam_pos_view_a_char", {0, 0, 0.3F});
  // Without its limits a view position is passed over.
  Child("cam_pos_view_b");
  CameraRig rig(36);
  RunFrames();
  RoomCamera& view = rig.Read(stage);
  Node& eye = rig.eye;
  HomeState& state = rig.state;
  ASSERT_EQ(view.CamPos().size(), 2U);

  // Dragging far to the right turns the yaw to its least; upward the pitch to its most.
  for (int frame = 0; frame < 200; ++frame) {
    view.moveView = {400, 400};
    view.Update();
  }
  EXPECT_NEAR(CharaYaw::Wrap(eye.LocalEuler().y), -15, 0.01);
  EXPECT_NEAR(eye.LocalEuler().x, 15, 0.01);

  // The camera button's event takes the camera to the next position at its next step, and once only.
  state.onClickCamera();
  EXPECT_EQ(view.camNo, 0);
  view.Update();
  EXPECT_EQ(view.camNo, 1);
  EXPECT_NEAR(eye.LocalPosition().x, 3, 1e-5);
  view.Update();
  EXPECT_EQ(view.camNo, 1);
}

// The view mode opens at the middle of its position's zoom range, whatever the room's camera had, and a later
// position keeps the zoom within its own range.
TEST_F(RoomLayout, TheViewModeOpensAtTheMiddleOfItsPositionsZoom) {
  Child("cam_pos_a", {0, 1.7F, -5}, {10, 0, 0});
  Child("cam_pos_view_a", {0, 1.3F, -2.5F});
  Child("cam_pos_view_a_param", {-24, -40, 42}, {}, {12, 40, 22});
  Child("cam_pos_view_a_char", {0, 0, 0.3F});
  Child("cam_pos_view_b", {1, 1.3F, -2.5F});
  Child("cam_pos_view_b_param", {-24, -40, 30}, {}, {12, 40, 26});
  Child("cam_pos_view_b_char", {1, 0, 0.3F});
  CameraRig rig(60);
  RunFrames();
  rig.state.viewChara = MakeShared<CharaPackData>();
  RoomCamera& view = rig.Read(stage);
  HomeState& state = rig.state;
  view.OnEnableScene();
  EXPECT_NEAR(view.FieldOfView(), 32, 1e-4) << "between 22 and 42";
  view.Update();
  EXPECT_NEAR(view.FieldOfView(), 32, 1e-4);
  state.onNextViewPos();
  view.Update();
  EXPECT_NEAR(view.FieldOfView(), 30, 1e-4) << "held within 26 to 30";
}

TEST_F(RoomLayout, AFigureIsTouchedWithinItsBoxAndNearerWins) {
  Node& eye = Node::Create("Camera");
  auto& camera = eye.Add<gfx::Camera>();
  camera.fieldOfView = 40;
  eye.SetPosition({0, 1, -5});
  RunFrames();
  const CharaPicking::Figure figure{{0, 0, 0}, {0, 1.1F, 0}};
  const Vec3 feet = camera.WorldToScreen(figure.position);
  const Vec3 chest = camera.WorldToScreen({0, 0.8F, 0});
  const Vec3 hit = CharaPicking::Check(camera, figure, {chest.x, chest.y});
  EXPECT_NEAR(hit.z, glm::distance(eye.Position(), Vec3(0, 0.75F, 0)), 0.01);
  EXPECT_NEAR(hit.y, 0.8F, 0.01);
  EXPECT_LT(CharaPicking::Check(camera, figure, {chest.x + 200, chest.y}).z, 0);
  EXPECT_LT(CharaPicking::Check(camera, figure, {feet.x, feet.y - 20}).z, 0);
  EXPECT_LT(CharaPicking::Check(camera, {figure.position, figure.head, 0.5F}, {chest.x, chest.y}).z, 0);
  // Behind the camera nothing is hit.
  EXPECT_LT(CharaPicking::Check(camera, {{0, 0, -8}, {0, 1.1F, -8}}, {chest.x, chest.y}).z, 0);
}

}  // namespace
