/*
 * Turns touch gestures into view movement, drag targets and the choice of a piece to move. A start
 * that is off the UI while the state is idle sets `touchView`, which the move and pinch handlers
 * require and the release clears. The handlers do not place the piece themselves: they leave their
 * results in `state_`, `target_` and the piece's `movdep`, or call `screen_` and `edit_`.
 * `singleTap` and `doubleTap` carry over between the handlers, so that one touch does not act
 * twice.
 */
#include "treehouse/edit/edit_touch.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/hit_test.h"
#include "render/camera/screen_span.h"
#include "treehouse/edit/furniture_picking.h"
#include "treehouse/edit/placement_turns.h"
#include "treehouse/rules/placement_geometry.h"
#include "treehouse/rules/slot_rules.h"
#include "treehouse/stage/camera_views.h"

namespace treehouse {

namespace {

using Category = FurnitureCtrl::Category;
using Info = ORVFW::Touch::Info;
using Manager = ORVFW::Touch::Manager;

// A dragged piece moves by the finger's pixels times the field of view over this.
constexpr float kPieceDragDivisor = 5000;
// Two fingers turn the view only when they move alike: both at least this fast, this close in speed, this parallel.
constexpr float kLeastFingerMove = 0.1F;
// Compares the lengths of the two fingers' moves in pixels: 30 against 5 differs by 25 and is
// ignored.
constexpr float kMostSpeedGap = 20;
// The least cosine of the angle between the two moves, about 26 degrees apart.
constexpr float kLeastParallel = 0.9F;
constexpr float kPinchScale = 0.1F;
constexpr float kWheelScale = 10;
constexpr float kDesignWidth = 1280;
constexpr float kDesignHeight = 720;
// How far a tap's ray looks into the room.
constexpr float kTapReach = 30;
constexpr float kGridTurnStep = 60;

const std::string kSetSound = "prd_se_room_furniture_set";

bool IsFloorKind(const FurnitureCtrl& piece) { return piece.data->IsFloorFurniture(); }

// A ray's hit counts for a grid, a board or a rail when it is on that node or on a part of its model below it.
bool HitsOn(const gfx::RayHit& hit, const Node* target) {
  if (target == nullptr) return false;
  for (const Node* node = &hit.collider->GetNode(); node != nullptr; node = node->RawParent()) {
    if (node == target) return true;
  }
  return false;
}

}  // namespace

EditTouch::EditTouch(TreeHouseState& state, PlacementRoom& room, EditTarget& target, FurnitureEdit& edit,
                     EditScreen& screen, gfx::Camera& camera)
    : state_(state), room_(room), target_(target), edit_(edit), screen_(screen), camera_(camera) {}

// The registrations carry `this`, so they must go before the object does.
EditTouch::~EditTouch() { Unregister(); }

// Unregistering first keeps a second call from registering the handlers twice; it also clears the
// tap flags.
void EditTouch::Register() {
  Unregister();
  Manager::RegisterStart({this, &EditTouch::OnTouchStart});
  Manager::RegisterStartTwo({this, &EditTouch::OnTouchStart2});
  Manager::RegisterRelease({this, &EditTouch::OnTouchEnd});
  Manager::RegisterMove({this, &EditTouch::OnTouchMove});
  Manager::RegisterMoveTwo({this, &EditTouch::OnTouchMove2});
  Manager::RegisterPinch({this, &EditTouch::OnPinch});
  Manager::RegisterMouseWheel({this, &EditTouch::OnWheel});
  Manager::RegisterTap({this, &EditTouch::OnTap});
  Manager::RegisterDoubleTap({this, &EditTouch::OnDoubleTap});
  Manager::RegisterLongPress({this, &EditTouch::OnLongTap});
}

// The list mirrors `Register`: a gesture added there must be taken off here too. The flags are
// reset so that a touch under way does not live on into the next registration.
void EditTouch::Unregister() {
  Manager::UnRegisterStart({this, &EditTouch::OnTouchStart});
  Manager::UnRegisterStartTwo({this, &EditTouch::OnTouchStart2});
  Manager::UnRegisterRelease({this, &EditTouch::OnTouchEnd});
  Manager::UnRegisterMove({this, &EditTouch::OnTouchMove});
  Manager::UnRegisterMoveTwo({this, &EditTouch::OnTouchMove2});
  Manager::UnRegisterPinch({this, &EditTouch::OnPinch});
  Manager::UnRegisterMouseWheel({this, &EditTouch::OnWheel});
  Manager::UnRegisterTap({this, &EditTouch::OnTap});
  Manager::UnRegisterDoubleTap({this, &EditTouch::OnDoubleTap});
  Manager::UnRegisterLongPress({this, &EditTouch::OnLongTap});
  singleTap = doubleTap = false;
  target_.touchView = false;
}

bool EditTouch::OnUiTap(Vec2 pos) const { return static_cast<bool>(ui::TopHitAt(pos)); }

Vec2 EditTouch::Screen() const { return camera_.ScreenRect().Size(); }

bool EditTouch::IsViewMode() const {
  const ScreenModes& m = state_.modes;
  return m.IsTop() || m.IsHide() || m.IsCamera() || m.IsCameraHide() || m.IsOther() || m.IsOtherInfo() ||
         m.IsOtherHide() || m.IsOtherCamera() || m.IsOtherCameraHide();
}

// Adds the edit and placement modes, in which the view can still be zoomed and turned by two
// fingers.
bool EditTouch::IsZoomMode() const { return IsViewMode() || state_.modes.IsEdit() || state_.modes.IsPlacement(); }

void EditTouch::OnTouchStart(const Info& info) {
  // Cleared before the checks, so a touch that begins on the UI or while the state is busy cannot
  // end as a tap.
  singleTap = false;
  if (!state_.IsIdle() || OnUiTap(info.CurrentPosition)) return;
  singleTap = true;
  target_.touchView = true;
}

void EditTouch::OnTouchStart2(const Info& a, const Info& b, float /*distance*/, float /*rotation*/) {
  singleTap = false;
  if (!state_.IsIdle() || OnUiTap(a.CurrentPosition) || OnUiTap(b.CurrentPosition)) return;
  singleTap = true;
  target_.touchView = true;
}

// `singleTap` is left as it is, since `OnTap` still has to read it.
void EditTouch::OnTouchEnd(const Info& /*info*/) { target_.touchView = false; }

// One finger turns the view, except in placement with a piece in hand, where it drags that piece.
// Only wall hangings and floor furniture follow the finger; other kinds leave the drag target
// untouched.
void EditTouch::OnTouchMove(const Info& info) {
  if (!target_.touchView) return;
  FurnitureCtrl* moving = room_.furnitureMove;
  if (!state_.modes.IsPlacement() || moving == nullptr) {
    if (IsViewMode() || state_.modes.IsEdit()) state_.moveView = info.DeltaPosition;
    return;
  }
  // With a field of view of 50 a pixel is worth 50 / 5000 = 0.01, so a 30 pixel move shifts the
  // piece by 0.3; a narrower view gives a finer drag.
  const Vec2 d = info.DeltaPosition * (camera_.fieldOfView / kPieceDragDivisor);
  Node& obj = *moving->obj;
  if (moving->Is(Category::WALL_HANGINGS)) {
    if (const Node* slot = moving->movdep.Get()) {
      // A hanging in a door's slot stays put under a drag; only a tap can move it.
      if (FindSlot(room_.doorPstr, slot) != nullptr) return;
      for (const Shared<FurnitureCtrl>& piece : room_.furnitureList) {
        if (!piece->HasPosterSlot(slot)) continue;
        // In a piece's slot the drag goes on only if that piece is itself a wall hanging, does not
        // depend on another and has no depth. The first piece that owns the slot decides.
        if (!piece->Is(Category::WALL_HANGINGS) || piece->depend || piece->data->siz.z > 0) return;
        break;
      }
    }
    // The shift is taken in the piece's own axes, so it slides along its wall, and the normal is
    // its local -Z direction.
    target_.movePos = obj.TransformPoint({d.x, d.y, 0});
    target_.moveNrm = obj.Rotation() * Vec3(0, 0, -1);
  } else if (IsFloorKind(*moving)) {
    // Turning the finger's move by the camera makes an upward drag push the piece away from the
    // viewer. Only x and z are used below, so the piece keeps its height.
    const Vec3 v = camera_.GetNode().Rotation() * Vec3(d.x, 0, d.y);
    const Vec3 at = obj.Position();
    target_.movePos = {at.x + v.x, at.y, at.z + v.z};
    target_.moveNrm = kUp;
  }
}

void EditTouch::OnTouchMove2(const Info& a, const Info& b, float /*distance*/, float /*rotation*/) {
  if (!target_.touchView || OnUiTap(a.CurrentPosition) || OnUiTap(b.CurrentPosition) || !IsZoomMode()) return;
  const Vec2 da = a.DeltaPosition;
  const Vec2 db = b.DeltaPosition;
  const float la = glm::length(da);
  const float lb = glm::length(db);
  // The least length also keeps the division below from dividing by zero.
  if (la < kLeastFingerMove || lb < kLeastFingerMove || std::abs(la - lb) > kMostSpeedGap) return;
  // Moves of (10, 0) and (10, 4) give 100 / 10 / 10.77 = 0.93 and turn the view; (10, 0) and (10,
  // 5) give 0.89 and do not.
  if (glm::dot(da, db) / la / lb < kLeastParallel) return;
  // The first finger's move stands for both.
  state_.moveView = da;
}

void EditTouch::OnPinch(const Info& a, const Info& b, float distance, float /*rotation*/) {
  if (!target_.touchView || OnUiTap(a.CurrentPosition) || OnUiTap(b.CurrentPosition) || !IsZoomMode()) return;
  const Vec2 size = Screen();
  // Scales the distance to the design size, so that a pinch feels alike on other resolutions: at
  // 2560 x 1440 the root is 0.5, and a distance of 40 gives 0.5 * 40 * 0.1 = 2.
  state_.pinchView = std::sqrt((kDesignWidth / size.x) * (kDesignHeight / size.y)) * distance * kPinchScale;
}

void EditTouch::OnWheel(const Info& info, float delta) {
  // Unlike the pinch, the wheel works only while no touch holds the view.
  if (target_.touchView || !state_.IsIdle() || OnUiTap(info.CurrentPosition) || !IsZoomMode()) return;
  state_.wheelView = delta * kWheelScale;
}

// Measures on the screen, not in the room, which slot lies closest to the tap. General merchandise
// looks at the pieces' grid slots, posters at the free poster slots of doors and pieces; other
// kinds get null, and the tap goes on to the rails or grids. A piece must be in hand.
Ref<Node> EditTouch::NearestFreeSlot(Vec2 tap) const {
  const FurnitureCtrl* moving = room_.furnitureMove;
  Ref<Node> best;
  // The comparison is strict, so a slot whose distance is not below `kScreenSpanMiss` is not
  // chosen.
  float nearest = kScreenSpanMiss;
  const auto measure = [&](const FurnitureSlot& slot) {
    const float distance = ChkScrDst(camera_, SlotPlace(slot).Position(), tap);
    if (distance < nearest) {
      nearest = distance;
      best = slot.node;
    }
  };
  if (moving->Is(Category::GENERAL_MERCHANDISE)) {
    for (const Shared<FurnitureCtrl>& piece : room_.furnitureList) {
      for (const FurnitureSlot& slot : piece->grid) measure(slot);
    }
  } else if (moving->data->IsPoster()) {
    const auto free = [&](const FurnitureSlot& slot) {
      // The slot that the poster already depends on counts as free, so it can be put back there.
      return slot.node == moving->depend || !Taken(room_, slot.node.Get(), moving, Holding::DEPEND_OR_MOVDEP);
    };
    for (const FurnitureSlot& slot : room_.doorPstr) {
      if (free(slot)) measure(slot);
    }
    for (const Shared<FurnitureCtrl>& piece : room_.furnitureList) {
      for (const FurnitureSlot& slot : piece->pstr) {
        if (free(slot)) measure(slot);
      }
    }
  }
  return best;
}

// Sets the drag target where the tap's ray meets a shown grid, the floor before the wall. A
// piece's board on the ray blocks both, and the target then stays as it was.
void EditTouch::DropAt(Vec2 tap) {
  const FurnitureCtrl* moving = room_.furnitureMove;
  std::optional<gfx::RayHit> floorHit;
  std::optional<gfx::RayHit> wallHit;
  bool blocked = false;
  for (const gfx::RayHit& hit : gfx::RaycastAll(camera_.ScreenRay(tap), kEveryLayer, kTapReach)) {
    if (HitsOn(hit, room_.floorGrid.Get())) floorHit = hit;
    if (HitsOn(hit, room_.wallGrid.Get())) wallHit = hit;
    for (const Shared<FurnitureCtrl>& piece : room_.furnitureList) {
      // Rugs do not block, so a piece can be set down on the floor under them, nor do pieces with
      // a negative `no`.
      if (piece->no >= 0 && !piece->Is(Category::RUG) && HitsOn(hit, piece->board.Get())) blocked = true;
    }
  }
  // General merchandise ignores the boards of other pieces.
  if (moving->Is(Category::GENERAL_MERCHANDISE)) blocked = false;
  // A hit implies that its grid exists, since `HitsOn` refuses a null node; that is why the grid
  // is used here without a check.
  if (floorHit && room_.floorGrid->IsActive() && !blocked) {
    target_.movePos = floorHit->point;
    target_.moveNrm = floorHit->normal;
  } else if (wallHit && room_.wallGrid->IsActive() && !blocked) {
    target_.movePos = wallHit->point;
    target_.moveNrm = wallHit->normal;
  }
  SoundManager::Play(kSetSound);
}

// Tries the meanings of a tap in a fixed order and stops at the first that fits: stereo hint,
// light switch, leaving a hidden-UI mode, slot, curtain rail, taking up a piece, and last the drop
// on a grid.
void EditTouch::OnTap(const Info& info) {
  // A tap that comes after a double tap is swallowed once, and the flag is reset for the next
  // touch.
  if (!singleTap || doubleTap) {
    doubleTap = false;
    return;
  }
  singleTap = false;
  const Vec2 tap = info.CurrentPosition;
  if (!state_.IsIdle() || OnUiTap(tap)) return;
  // In the stereo view a tap only tells how to leave it.
  if (state_.eyes.Stereo()) {
    screen_.Perform(ButtonAction::kInfoVR);
    return;
  }
  FurnitureCtrl* moving = room_.furnitureMove;
  const Ref<Node> slot = moving != nullptr ? NearestFreeSlot(tap) : nullptr;
  // A switch reacts only with no piece in hand and outside the move mode, where the same tap would
  // pick up furniture.
  if (state_.isMove != EditMove::kMove && moving == nullptr && screen_.FlipSwitch(tap)) return;
  const ScreenModes& m = state_.modes;
  if (m.IsOtherHide()) return screen_.Perform(ButtonAction::kHide2Other);
  if (m.IsHide()) return screen_.Perform(ButtonAction::kHide2Top);
  if (m.IsCameraHide()) return screen_.Perform(ButtonAction::kHide2Camera);
  if (m.IsOtherCameraHide()) return screen_.Perform(ButtonAction::kHide2OtherCamera);
  if (slot) {
    // Only the wished slot is noted here; the piece itself is not moved.
    moving->movdep = slot;
    return;
  }
  if (moving != nullptr && moving->Is(Category::CURTAIN)) {
    Ref<Node> chosen;
    for (const gfx::RayHit& hit : gfx::RaycastAll(camera_.ScreenRay(tap), kEveryLayer, kTapReach)) {
      for (const Ref<Node>& rail : target_.curtainBoard) {
        // Taken rails are passed over; if several free ones lie on the ray, the last in the hit
        // list is chosen.
        if (HitsOn(hit, rail.Get()) && !RailTaken(room_, rail.Get())) chosen = rail;
      }
    }
    if (chosen) target_.moveCurtain = chosen;
    SoundManager::Play(kSetSound);
    return;
  }
  const bool gridShown =
      (room_.floorGrid && room_.floorGrid->IsActive()) || (room_.wallGrid && room_.wallGrid->IsActive());
  // Past this block a piece is in hand and at least one grid is shown, as `DropAt` needs.
  if (!gridShown || moving == nullptr) {
    if (state_.isMove == EditMove::kMove && moving == nullptr && m.IsEdit()) {
      room_.furnitureMove = ChkMoveFurniture(camera_, room_.furnitureList, tap);
      if (room_.furnitureMove != nullptr) SetMoveFurniture();
    }
    return;
  }
  DropAt(tap);
}

void EditTouch::OnDoubleTap(const Info& info) {
  singleTap = false;
  // Set before the checks, so the tap of the same gesture is ignored even when the double tap
  // itself does nothing.
  doubleTap = true;
  if (!state_.IsIdle() || OnUiTap(info.CurrentPosition)) return;
  if (state_.eyes.Stereo()) {
    screen_.Perform(ButtonAction::kEndVR);
    return;
  }
  if (state_.modes.IsPlacement() && room_.furnitureMove != nullptr && IsFloorKind(*room_.furnitureMove)) {
    screen_.Perform(ButtonAction::kRotateRight);
  }
}

void EditTouch::OnLongTap(const Info& info) {
  singleTap = false;
  if (!state_.IsIdle() || OnUiTap(info.CurrentPosition)) return;
  // In the stereo view it also centres the view where the head now looks.
  if (state_.eyes.Stereo()) {
    screen_.Perform(ButtonAction::kInfoVR);
    if (TreeHouseState::gyroMode == GyroMode::kDevice) screen_.Perform(ButtonAction::kResetGyro);
    return;
  }
  // A piece already in hand is not swapped for another.
  if (room_.furnitureMove != nullptr || !state_.modes.IsEdit()) return;
  room_.furnitureMove = ChkMoveFurniture(camera_, room_.furnitureList, info.CurrentPosition);
  if (room_.furnitureMove == nullptr) return;
  // Marks a piece taken up by a long press, as opposed to `kMove`, in which a plain tap picks one
  // up.
  state_.isMove = EditMove::kTakenUp;
  SetMoveFurniture();
}

// Carries the piece's present heading over into the edit target, so that taking it up does not
// turn it. Callers must have set `furnitureMove`.
void EditTouch::SetMoveFurniture() {
  FurnitureCtrl& moving = *room_.furnitureMove;
  const float yaw = moving.obj->Euler().y;
  if (moving.data->IsWallItem()) {
    target_.moveRot = Round30(WrapAngle(yaw));
  } else if (moving.data->IsPaper() || moving.Is(Category::CEIL_LIGHT)) {
    target_.moveRot = 0;
  } else {
    const GridTurn turn = GridTurnOf(yaw);
    target_.gridRot = turn.gridRot;
    target_.moveRot = turn.moveRot;
    // The shown grid turns with the piece's heading: a `gridRot` of 2 sets it to 2 * 60 = 120
    // degrees.
    if (room_.floorGrid) room_.floorGrid->SetLocalEuler({0, static_cast<float>(turn.gridRot) * kGridTurnStep, 0});
  }
  // Called once the headings are in the target, so the edit starts from this piece's values and
  // not those of the one before.
  edit_.TakeUp();
  SoundManager::Play(kSetSound);
}

}  // namespace treehouse
