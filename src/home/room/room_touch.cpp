/*
 * Turns the touch manager's callbacks into camera input, character strokes and taps on the room's
 * objects. A start that misses the UI sets touchView; moves and pinches need that flag, while the
 * wheel works only without it. camera_.stroke marks a drag that the characters have taken, and it
 * shuts out both pinch and wheel until they let go or the touch ends. Taps stand apart from the
 * flags and choose between the objects, the characters and bringing back hidden controls.
 */
#include "home/room/room_touch.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/hit_test.h"
#include "home/chara/home_chara_ctrl.h"
#include "home/furniture/home_furniture_ctrl.h"
#include "home/home_state.h"
#include "home/room/home_stage.h"
#include "home/room/room_camera.h"
#include "home/room/room_locators.h"
#include "render/camera/screen_span.h"

namespace {

constexpr float kPinchScale = 10;
constexpr float kWheelScale = 10;

}  // namespace

RoomTouch::RoomTouch(HomeState& state, RoomCamera& camera, HomeStage& stage, HomeCharaCtrl& characters,
                     HomeFurnitureCtrl& furniture)
    : state_(state), camera_(camera), stage_(stage), characters_(characters), furniture_(furniture) {}

bool RoomTouch::Update() {
  if (touchView) characters_.SetOpe();
  return true;
}

void RoomTouch::Register() {
  using Manager = ORVFW::Touch::Manager;
  // Register is public and also runs on scene entry, so handlers from an earlier call are taken
  // out before they go in again.
  Unregister();
  Manager::RegisterStart({this, &RoomTouch::OnTouchStart});
  Manager::RegisterRelease({this, &RoomTouch::OnTouchEnd});
  Manager::RegisterMove({this, &RoomTouch::OnTouchMove});
  Manager::RegisterPinch({this, &RoomTouch::OnPinch});
  Manager::RegisterMouseWheel({this, &RoomTouch::OnWheel});
  Manager::RegisterTap({this, &RoomTouch::OnTap});
  // A hold cut short by Unregister gets no OnTouchEnd, so its flags are cleared here.
  touchView = false;
  camera_.stroke = false;
}

void RoomTouch::Unregister() {
  using Manager = ORVFW::Touch::Manager;
  Manager::UnRegisterStart({this, &RoomTouch::OnTouchStart});
  Manager::UnRegisterRelease({this, &RoomTouch::OnTouchEnd});
  Manager::UnRegisterMove({this, &RoomTouch::OnTouchMove});
  Manager::UnRegisterPinch({this, &RoomTouch::OnPinch});
  Manager::UnRegisterMouseWheel({this, &RoomTouch::OnWheel});
  Manager::UnRegisterTap({this, &RoomTouch::OnTap});
}

Vec2 RoomTouch::Screen() const { return characters_.FieldCamera().ScreenRect().Size(); }

// A busy home counts as covered by UI, which blocks starts, pinches, wheel turns and taps, but not
// the moves or the end of a touch already held.
bool RoomTouch::OnUiTap(Vec2 pos) const { return state_.IsBusy() || ui::TopHitAt(pos); }

void RoomTouch::OnTouchStart(const ORVFW::Touch::Info& info) {
  if (OnUiTap(info.CurrentPosition)) return;
  touchView = true;
  camera_.stroke = characters_.OnTouchStart(info);
}

void RoomTouch::OnTouchMove(const ORVFW::Touch::Info& info) {
  if (!touchView) return;
  camera_.moveView = HomeCharaCtrl::deltaPosition(info.DeltaPosition, Screen());
  // Once the characters decline a move the stroke is over for this touch; only a new start can set
  // it again.
  if (camera_.stroke && !characters_.OnTouchMove(info)) camera_.stroke = false;
}

// There is no UI check here, since a finger lifted over a button must still end the hold.
void RoomTouch::OnTouchEnd(const ORVFW::Touch::Info& info) {
  touchView = false;
  characters_.OnTouchEnd(info);
  camera_.stroke = false;
}

void RoomTouch::OnPinch(const ORVFW::Touch::Info& a, const ORVFW::Touch::Info& b, float distance, float /*rotation*/) {
  if (!touchView || camera_.stroke || OnUiTap(a.CurrentPosition) || OnUiTap(b.CurrentPosition)) return;
  const Vec2 size = Screen();
  const float w = std::max(size.x, size.y);
  const float h = std::min(size.x, size.y);
  // Evens out pinches between screen sizes. At 2560 by 1440 the root is sqrt(0.5 * 0.5) = 0.5, so
  // a distance of 40 gives 2, as a distance of 20 does at 1280 by 720.
  camera_.pinchView = std::sqrt((720 / h) * (1280 / w)) * distance / kPinchScale;
}

void RoomTouch::OnWheel(const ORVFW::Touch::Info& info, float distance) {
  if (touchView || camera_.stroke || OnUiTap(info.CurrentPosition)) return;
  camera_.wheelView = distance * kWheelScale;
}

void RoomTouch::OnTap(const ORVFW::Touch::Info& info) {
  const Vec2 tap = info.CurrentPosition;
  if (OnUiTap(tap) || furniture_.isActive()) return;
  characters_.SetOpe();
  const gfx::Camera& camera = characters_.FieldCamera();
  Candidate hit = Candidate::kNone;
  float dist = std::numeric_limits<float>::max();
  // Without a locator all three nodes are null and the loop passes over them, which leaves the tap
  // to the characters.
  const std::optional<RoomLocators> markers =
      locator_ ? std::optional<RoomLocators>(std::in_place, *locator_) : std::nullopt;
  const std::array<std::pair<Candidate, Ref<Node>>, 3> candidates{
      {{Candidate::kBoomBox, markers ? markers->boomBox : nullptr},
       {Candidate::kSwitchA, markers ? markers->switchA : nullptr},
       {Candidate::kSwitchB, markers ? markers->switchB : nullptr}}};
  for (const auto& [candidate, node] : candidates) {
    // The boom box is out of reach in the view mode, and the switches count only on a stage with
    // lamps.
    if (candidate == Candidate::kBoomBox ? static_cast<bool>(state_.viewChara) : !stage_.HasLamps()) continue;
    if (!node) continue;
    const Vec3 at = node->Position();
    if (ChkScrDst(camera, at, tap) < kScreenSpanMiss) {
      hit = candidate;
      dist = glm::distance(camera.GetNode().Position(), at);
    }
  }
  // The characters are asked even when an object was hit, and are given its distance from the
  // camera. A nonzero answer beats the object.
  const int touched = characters_.OnTap(tap, dist, hit == Candidate::kNone && !state_.hideView);
  if (hit == Candidate::kNone || touched != 0) {
    // This also runs with 0, when the tap hit neither an object nor a character.
    state_.onTouchFriends(touched);
    hit = Candidate::kNone;
  }
  // onShowView is bound to ViewPanel::ShowControls, so a tap on nothing brings hidden controls
  // back.
  if (state_.hideView && hit == Candidate::kNone && touched == 0) return state_.onShowView();
  if (hit == Candidate::kSwitchA || hit == Candidate::kSwitchB) stage_.SwitchLamps();
  if (hit == Candidate::kBoomBox) state_.onTouchBoomBox();
}
