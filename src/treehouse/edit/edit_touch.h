// EditTouch: the gestures on the own room, past the UI: drags, two-finger drags, pinches and the wheel for the view,
// the piece in hand dragged over the floor or a wall, taps that pick a slot, a rail, a drop point, a piece to move or
// a light switch, a double tap that turns the piece, and a long press that takes one up.
#pragma once

#include "core/touch/touch_manager.h"
#include "engine/base/ref.h"
#include "treehouse/edit/furniture_edit.h"
#include "treehouse/modes/button_table.h"

namespace gfx {
class Camera;
}

namespace treehouse {

class EditTouch : public Tracked {
 public:
  // The taps ask `screen` for a button's action of the screens and for the room's switch under them.
  EditTouch(TreeHouseState& state, PlacementRoom& room, EditTarget& target, FurnitureEdit& edit, EditScreen& screen,
            gfx::Camera& camera);
  ~EditTouch();

  void Register();
  void Unregister();

  bool singleTap = false;
  bool doubleTap = false;

  void OnTouchStart(const ORVFW::Touch::Info& info);
  void OnTouchStart2(const ORVFW::Touch::Info& a, const ORVFW::Touch::Info& b, float distance, float rotation);
  void OnTouchEnd(const ORVFW::Touch::Info& info);
  void OnTouchMove(const ORVFW::Touch::Info& info);
  void OnTouchMove2(const ORVFW::Touch::Info& a, const ORVFW::Touch::Info& b, float distance, float rotation);
  void OnPinch(const ORVFW::Touch::Info& a, const ORVFW::Touch::Info& b, float distance, float rotation);
  void OnWheel(const ORVFW::Touch::Info& info, float delta);
  void OnTap(const ORVFW::Touch::Info& info);
  void OnDoubleTap(const ORVFW::Touch::Info& info);
  void OnLongTap(const ORVFW::Touch::Info& info);

  // Takes up the piece in hand: its heading split into the floor grid's turn and a turn on it, then the Placement mode.
  void SetMoveFurniture();

 private:
  bool OnUiTap(Vec2 pos) const;
  bool IsViewMode() const;
  bool IsZoomMode() const;
  Vec2 Screen() const;
  // The slot nearest the tap that the piece in hand may go to, or none.
  Ref<Node> NearestFreeSlot(Vec2 tap) const;
  void DropAt(Vec2 tap);

  TreeHouseState& state_;
  PlacementRoom& room_;
  EditTarget& target_;
  FurnitureEdit& edit_;
  EditScreen& screen_;
  gfx::Camera& camera_;
};

}  // namespace treehouse
