// RoomTouch: the touches on the room, past the UI: drags and pinches for the camera, strokes of the view character,
// and taps on the boom box, the lamp switches and the characters.
#pragma once

#include "core/scene/scene_part.h"
#include "core/touch/touch_manager.h"

class HomeCharaCtrl;
class HomeFurnitureCtrl;
class HomeStage;
class RoomCamera;
struct HomeState;

class RoomTouch final : public ScenePart {
 public:
  RoomTouch(HomeState& state, RoomCamera& camera, HomeStage& stage, HomeCharaCtrl& characters,
            HomeFurnitureCtrl& furniture);

  // The locator that holds the boom box and the lamp switches.
  void SetLocator(Ref<Node> locator) { locator_ = std::move(locator); }
  // Registers the handlers with the touch manager for the visit.
  void OnEnableScene() override { Register(); }
  // A held touch counts as the player's doing.
  bool Update() override;
  void OnDisableScene() override { Unregister(); }
  void Register();
  void Unregister();

  // A touch that began on the room is held.
  bool touchView = false;

 private:
  // What a tap on the room may hit before the characters.
  enum class Candidate { kNone = -1, kBoomBox, kSwitchA, kSwitchB };

  bool OnUiTap(Vec2 pos) const;
  // The room's part of the screen, in pixels.
  Vec2 Screen() const;
  void OnTouchStart(const ORVFW::Touch::Info& info);
  void OnTouchEnd(const ORVFW::Touch::Info& info);
  void OnTouchMove(const ORVFW::Touch::Info& info);
  void OnPinch(const ORVFW::Touch::Info& a, const ORVFW::Touch::Info& b, float distance, float rotation);
  void OnWheel(const ORVFW::Touch::Info& info, float distance);
  void OnTap(const ORVFW::Touch::Info& info);

  HomeState& state_;
  RoomCamera& camera_;
  HomeStage& stage_;
  HomeCharaCtrl& characters_;
  HomeFurnitureCtrl& furniture_;
  Ref<Node> locator_;
};
