// RoomTouch: the touches on the room, past the UI: drags and pinches for the camera, strokes of the view character,
// and taps on the boom box, the lamp switches and the characters.
#pragma once

#include "core/touch/touch_manager.h"

class HomeCharaCtrl;
class HomeFurnitureCtrl;
class HomeStage;
class RoomCamera;
struct HomeState;

class RoomTouch : public Tracked {
 public:
  RoomTouch(HomeState& state, RoomCamera& camera, HomeStage& stage, HomeCharaCtrl& characters,
            HomeFurnitureCtrl& furniture);

  void Register(Ref<Node> locator);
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
