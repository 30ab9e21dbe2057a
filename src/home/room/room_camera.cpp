/*
 * Places the home's camera and turns one frame's drag, pinch and wheel into movement within
 * limits. Read takes the positions and limits from the locator and must run before OnEnableScene,
 * which picks the visit's mode: room positions, an orbit around a character, or a small pan when
 * the stage has no view positions. The buttons only raise flags; Update acts on them, then on the
 * drag, then on the zoom, and clears the frame's requests at the end. Furniture focus overrides
 * the room position while a place is chosen.
 */
#include "home/room/room_camera.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "engine/render/camera.h"
#include "home/chara/home_chara_ctrl.h"
#include "home/furniture/home_furniture_ctrl.h"
#include "home/home_state.h"
#include "home/room/room_locators.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_yaw.h"

namespace {

constexpr float kFocusFov = 50;
// A drag turns by field of view times pixels over this: 75 pixels turn 5 degrees at a field of 50,
// but 3 degrees at 30, so a zoomed-in view moves more finely.
constexpr float kDragScale = 750;
constexpr float kLeastDrag = 0.0001F;
constexpr float kDefaultDistance = 3;
constexpr float kDefaultEye = 0.95F;
// A view without view positions pans by a metre either way, within these fields of view.
constexpr float kPanReach = 1;
// Turns the drag's degrees into metres: 5 degrees pan 0.25 m.
constexpr float kPanSlowdown = 20;
constexpr Vec2 kPanFov{30, 70};

float Signed(float degrees) { return CharaYaw::Wrap(degrees); }

// Moves toward a target by at most a step, the short way round for an angle.
float Toward(float value, float target, float most, bool isAngle) {
  const float delta = isAngle ? CharaYaw::Delta(value, target) : target - value;
  // The step must not be negative, as std::clamp needs ordered bounds; callers pass absolute
  // values. From 18 toward 20 by at most 5 gives 20, not 23.
  return value + std::clamp(delta, -most, most);
}

Vec2 PitchYaw(const Node& node) {
  const Vec3 euler = node.LocalEuler();
  return {Signed(euler.x), Signed(euler.y)};
}

// The marker of the close view of a place, which the master data name.
std::string FocusMarkerName(const HomePlacementStatic& placement) { return "cam_" + placement.locatorName; }

}  // namespace

RoomCamera::RoomCamera(HomeState& state, gfx::Camera& camera, FieldCameraScaler& scaler, HomeFurnitureCtrl& furniture,
                       HomeCharaCtrl& characters)
    : state_(state), camera_(camera), scaler_(scaler), furniture_(furniture), characters_(characters) {
  // Flags rather than actions, so the camera moves only in Update; several clicks between two
  // frames count as one.
  state.onClickCamera.Add(this, [this] { clickCamera = true; });
  state.onNextViewPos.Add(this, [this] { viewChg = true; });
}

float RoomCamera::FieldOfView() const { return scaler_->fieldOfView(); }

void RoomCamera::SetFieldOfView(float fov) { scaler_->SetFieldOfView(fov); }

void RoomCamera::Read(Node& locator) {
  locator_ = locator;
  locators_ = NamedNodes(locator);
  // A later call renews only the locator and its names; reading again would append every position
  // twice.
  if (isRead_) return;
  isRead_ = true;
  const float fov = FieldOfView();
  for (const Ref<Node>& position : locators_.Lettered("cam_pos_")) {
    const Vec2 angles = PitchYaw(*position);
    const Vec3 rot{angles, fov};
    camPos.push_back(position->LocalPosition());
    camRot.push_back(rot);
    const Ref<Node> limit = locators_.Named(position->Name() + "_param");
    if (!limit) {
      // Equal limits hold the camera still: neither drag nor zoom can leave the position's own
      // values.
      camMin.push_back(rot);
      camMax.push_back(rot);
      continue;
    }
    const Vec3 p = limit->LocalPosition();
    const Vec2 e = PitchYaw(*limit);
    const Vec3 s = limit->LocalScale();
    // The limit node's transform is used as plain numbers: position x and y are pitch offsets,
    // rotation x and y are yaw offsets, and scale x and y are absolute fields of view. Either
    // order will do: pitch 10 with offsets 5 and -5 gives 5 to 15.
    camMin.push_back({rot.x + std::min(p.x, p.y), rot.y + std::min(e.x, e.y), std::min(s.x, s.y)});
    camMax.push_back({rot.x + std::max(p.x, p.y), rot.y + std::max(e.x, e.y), std::max(s.x, s.y)});
  }
  // The camera's present pose becomes the only position, so camNo 0 is always valid and the step
  // to the next position never divides by zero.
  if (camPos.empty()) {
    Node& eye = camera_->GetNode();
    const Vec3 rot{PitchYaw(eye), fov};
    camPos = {eye.LocalPosition()};
    camRot = camMin = camMax = {rot};
  }
  const RoomLocators markers(locators_);
  const std::vector<Ref<Node>> views = locators_.Lettered("cam_pos_view_");
  for (int letter = 0; letter < Count(views); ++letter) {
    const Ref<Node>& position = views[letter];
    const Ref<Node> limit = locators_.Named(position->Name() + "_param");
    if (!limit) continue;
    Ref<Node> chara = locators_.Named(position->Name() + "_char");
    // The letter counts from 0 over the whole list, including views skipped for lack of a limit,
    // so the fourth view falls back to the chair and the third to the bed.
    if (!chara && letter == 3) chara = markers.chair;
    if (!chara && letter == 2) chara = markers.bed;
    if (chara) viewPos.push_back({position, limit, chara});
  }
}

void RoomCamera::OnEnableScene() {
  const HomeState& state = state_;
  clickCamera = viewChg = false;
  const Vec3 l = locator_->Position();
  viewItr = {l.x, viewHeight, l.z};
  viewCam = {l.x, kDefaultEye, l.z - kDefaultDistance};
  viewLen = kDefaultDistance;
  viewRot = viewBas = Vec2(0);
  viewMin = viewMax = Vec3(0);
  moveView = Vec2(0);
  pinchView = wheelView = 0;
  stroke = false;
  pinchFov = FieldOfView();
  isView_ = static_cast<bool>(state.viewChara);
  isQuestGuide_ = state.isQuestGuide;
  camPlace = 0;
  if (isView_ && !viewPos.empty()) {
    viewNo = 0;
    TakeViewPos();
    // The visit opens halfway through the zoom range; limits of 30 and 50 give 40.
    SetFieldOfView((viewMin.z + viewMax.z) / 2);
  } else if (isView_) {
    camera_->GetNode().SetPosition(viewCam);
    camera_->GetNode().LookAt(viewItr);
    SetFieldOfView(kFocusFov);
  } else {
    camNo = 0;
    PlaceRoomCamera();
  }
}

void RoomCamera::PlaceRoomCamera() {
  Node& eye = camera_->GetNode();
  eye.SetLocalPosition(camPos.at(camNo));
  eye.SetLocalEuler({camRot.at(camNo).x, camRot.at(camNo).y, 0});
  SetFieldOfView(camRot.at(camNo).z);
}

void RoomCamera::TakeViewPos() {
  // Leaves the field of view to the caller: a new visit takes the middle of the range, while a
  // change of position keeps the current zoom as far as the new range allows.
  const ViewPos& at = viewPos.at(viewNo);
  characters_->SetViewPos(at.chara);
  viewCam = at.camera->Position();
  viewItr = at.chara->Position() + Vec3(0, viewHeight, 0);
  Node& eye = camera_->GetNode();
  eye.SetPosition(viewCam);
  eye.LookAt(viewItr);
  viewLen = glm::distance(viewCam, viewItr);
  const Vec3 euler = eye.Euler();
  viewBas = {Signed(euler.x), Signed(euler.y)};
  // The orbit is kept as an offset from viewBas, so zero is the marker's own view and the limits
  // are relative to it.
  viewRot = Vec2(0);
  const Vec3 s = at.limit->LocalScale();
  const Vec3 p = at.limit->LocalPosition();
  // Scale gives the lower limits and position the upper, with the angles negated but not the field
  // of view: scale x 20 and position x -20 allow pitch from -20 to 20. The data must keep scale z
  // at or below position z for the clamps.
  viewMin = {-s.x, -s.y, s.z};
  viewMax = {-p.x, -p.y, p.z};
}

void RoomCamera::Orbit(float f, float g) {
  // A drag below the threshold targets the present angle, so that axis rests.
  const float yawTarget = f > kLeastDrag ? viewMax.y : f < -kLeastDrag ? viewMin.y : viewRot.y;
  const float pitchTarget = g > kLeastDrag ? viewMin.x : g < -kLeastDrag ? viewMax.x : viewRot.x;
  viewRot.y = Toward(viewRot.y, yawTarget, std::abs(f), false);
  viewRot.x = Toward(viewRot.x, pitchTarget, std::abs(g), false);
  Node& eye = camera_->GetNode();
  // The eye is set back from the character by the fixed viewLen along the turned direction, so
  // orbiting never changes the distance.
  eye.SetPosition(viewItr + FromEuler({viewRot.x + viewBas.x, viewRot.y + viewBas.y, 0}) * Vec3(0, 0, -viewLen));
  eye.LookAt(viewItr);
}

bool RoomCamera::Update() {
  Node& eye = camera_->GetNode();
  const int place = furniture_->GetPlaceId();
  if (place != camPlace) {
    camPlace = place;
    const Shared<HomePlacementStatic> placement = DataManager::DmHome().GetHomePlacementStaticData(place);
    const Ref<Node> focus = placement && locator_ ? locators_.Named(FocusMarkerName(*placement)) : nullptr;
    if (place != 0 && focus) {
      eye.SetLocalPosition(focus->LocalPosition());
      eye.SetLocalRotation(focus->LocalRotation());
      SetFieldOfView(kFocusFov);
    } else {
      // Reached when the focus ends or its marker is missing: the camera returns to the room
      // position last chosen.
      PlaceRoomCamera();
    }
  } else if (clickCamera) {
    // A click in the frame of a furniture change waits for the next step; one made during focus or
    // in the view mode is dropped.
    clickCamera = false;
    if (!isView_ && camPlace == 0) {
      camNo = (camNo + 1) % Count(camPos);
      PlaceRoomCamera();
    }
  }
  if (viewChg) {
    viewChg = false;
    if (!viewPos.empty()) {
      viewNo = (viewNo + 1) % Count(viewPos);
      TakeViewPos();
      SetFieldOfView(std::clamp(FieldOfView(), viewMin.z, viewMax.z));
    }
  }

  const float fov = FieldOfView();
  const float f = stroke ? 0 : fov * moveView.x / kDragScale;
  const float g = stroke ? 0 : fov * moveView.y / kDragScale;
  // Stays empty during furniture focus and the quest guide outside the view mode, which turns off
  // the zoom as well as the drag.
  std::optional<Vec2> range;
  if (isView_ && !viewPos.empty()) {
    Orbit(f, g);
    range = Vec2(viewMin.z, viewMax.z);
  } else if (isView_) {
    Vec3 at = eye.LocalPosition();
    // The reach is measured from viewCam, which panning leaves alone, so repeated drags cannot
    // creep beyond it.
    const float xTarget = f > kLeastDrag ? viewCam.x - kPanReach : f < -kLeastDrag ? viewCam.x + kPanReach : at.x;
    const float yTarget = g > kLeastDrag ? viewCam.y - kPanReach : g < -kLeastDrag ? viewCam.y + kPanReach : at.y;
    at.x = Toward(at.x, xTarget, std::abs(f) / kPanSlowdown, false);
    at.y = Toward(at.y, yTarget, std::abs(g) / kPanSlowdown, false);
    eye.SetLocalPosition(at);
    eye.LookAt(viewItr);
    range = kPanFov;
  } else if (camPlace == 0 && !isQuestGuide_) {
    const Vec3 least = camMin.at(camNo);
    const Vec3 most = camMax.at(camNo);
    Vec2 angles = PitchYaw(eye);
    if (std::abs(f) > kLeastDrag) angles.y = Toward(angles.y, f > 0 ? least.y : most.y, std::abs(f), true);
    if (std::abs(g) > kLeastDrag) angles.x = Toward(angles.x, g < 0 ? least.x : most.x, std::abs(g), true);
    eye.SetLocalEuler({angles, 0});
    range = Vec2(least.z, most.z);
  }
  if (range) {
    float base = fov;
    if (pinchView != 0) {
      // pinchFov stands still while a pinch lasts, so pinchView counts from the pinch's start:
      // from 50, values of 5 and then 8 give 45 and then 42, not 37. The wheel is a step from the
      // current field.
      base = pinchFov;
    } else {
      pinchFov = fov;
    }
    const float wanted = std::clamp(base - pinchView - wheelView, range->x, range->y);
    if (wanted != fov) SetFieldOfView(wanted);
  }
  // Requests last one frame, so the touches must write them before this step; stroke is not
  // cleared here.
  moveView = Vec2(0);
  pinchView = wheelView = 0;
  return true;
}
