// RoomCamera: where the home's camera stands and how the player turns and zooms it. The room's positions and their
// limits are not numbers of the program: they are the transforms of the locator's "cam_pos_" nodes. The view mode
// orbits one character at its view position instead.
#pragma once

#include <array>
#include <vector>

#include "core/scene/scene_part.h"
#include "engine/scene/node.h"
#include "render/stage/named_nodes.h"

class FieldCameraScaler;
class HomeCharaCtrl;
class HomeFurnitureCtrl;
struct HomeState;
namespace gfx {
class Camera;
}

class RoomCamera final : public ScenePart {
 public:
  static constexpr float viewHeight = 0.85F;

  // A view position: the camera's locator, its limits and where the character stands.
  struct ViewPos {
    Ref<Node> camera;
    Ref<Node> limit;
    Ref<Node> chara;
  };

  // Obeys the state's camera button and the view mode's button of the next position.
  RoomCamera(HomeState& state, gfx::Camera& camera, FieldCameraScaler& scaler, HomeFurnitureCtrl& furniture,
             HomeCharaCtrl& characters);

  // Reads the positions from the locator once, with the camera's present field of view.
  void Read(Node& locator);

  // Puts the camera where a visit begins, and the view character at the first view position.
  void OnEnableScene() override;
  // The camera step of a frame: focus on furniture, the camera button, the next view position, drag and zoom.
  bool Update() override;

  // What the touches of a frame asked for: a drag in reference pixels, a pinch and the mouse wheel.
  Vec2 moveView{0};
  float pinchView = 0;
  float wheelView = 0;
  bool stroke = false;

  float FieldOfView() const;
  const std::vector<Vec3>& CamPos() const { return camPos; }
  int camNo = 0;

 private:
  void PlaceRoomCamera();
  void TakeViewPos();
  void SetFieldOfView(float fov);
  void Orbit(float f, float g);

  HomeState& state_;
  Ref<gfx::Camera> camera_;
  Ref<FieldCameraScaler> scaler_;
  Ref<HomeFurnitureCtrl> furniture_;
  Ref<HomeCharaCtrl> characters_;
  // What the buttons asked for since the last camera step.
  bool clickCamera = false;
  bool viewChg = false;
  bool isRead_ = false;
  // (pitch, yaw, field of view) for each room position.
  std::vector<Vec3> camPos;
  std::vector<Vec3> camRot;
  std::vector<Vec3> camMin;
  std::vector<Vec3> camMax;
  int camPlace = 0;
  std::vector<ViewPos> viewPos;
  int viewNo = 0;
  Vec3 viewCam{0};
  Vec3 viewItr{0};
  float viewLen = 3;
  Vec2 viewBas{0};
  Vec2 viewRot{0};
  Vec3 viewMin{0};
  Vec3 viewMax{0};
  float pinchFov = 0;
  bool isView_ = false;
  bool isQuestGuide_ = false;
  Ref<Node> locator_;
  // The locator's markers, by name.
  NamedNodes locators_;
};
