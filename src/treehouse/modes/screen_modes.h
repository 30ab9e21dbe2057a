// ScreenModes: which mode each of the tree house's two screens is in, and the transitions between modes. A transition
// sets the mode and names the animation state that the screen starts with it, so the picture and the logic agree.
#pragma once

#include <span>
#include <string_view>

#include "engine/base/enums.h"

namespace treehouse {

// The main screen shows the player's own room, the visit screen another player's.
NAMED_ENUM(Screen, kMain, kVisit);

// One mode of one screen. Top to CameraHide belong to the main screen, Other to OtherCameraHide to the visit screen.
NAMED_ENUM(Mode, Top, Chara, Edit, Furniture, Placement, Hide, Camera, CameraHide, Other, OtherInfo, OtherHide,
           OtherCamera, OtherCameraHide);

NAMED_ENUM(Transition, Top2Chara, Chara2Top, Top2Edit, Edit2Top, Edit2Furniture, Edit2Placement, Furniture2Edit,
           Furniture2Placement, Placement2Furniture, Placement2Edit, Top2Hide, Hide2Top, Top2Camera, Camera2Top,
           Camera2Hide, Hide2Camera, InfoVR, Other2Hide, Hide2Other, Other2Info, Info2Other, Info2Hide, Other2Camera,
           Camera2Other, OtherCamera2Hide, Hide2OtherCamera);

struct TransitionRow {
  Transition transition;
  Screen screen;
  std::string_view state;  // the animation state that the screen starts
};

// The 26 transitions, in their enumeration's order.
std::span<const TransitionRow> TransitionTable();
const TransitionRow& RowOf(Transition transition);

// The mode that a screen is in once it has started the state. False when no mode of that screen names it.
bool ModeOfState(Screen screen, std::string_view state, Mode& mode);

// The two screens' modes. The main screen rests in its last mode during a visit, but while the visit screen shows,
// every own-room predicate is false, and every visit predicate false while it is hidden.
class ScreenModes {
 public:
  // Entry: the main screen on its first state, the visit screen hidden.
  void Reset();
  // Sets the mode of the transition's screen; the caller plays the row's state.
  const TransitionRow& Apply(Transition transition);
  // The visit screen is shown stopped on the last frame of a state (the first visit's "START02"), or hidden.
  void ShowVisit(std::string_view state);
  void HideVisit() { visitShown_ = false; }

  bool VisitShown() const { return visitShown_; }
  bool Is(Mode mode) const;
  // The mode of the screen that shows.
  Mode Current() const { return visitShown_ ? visit_ : main_; }

  bool IsTop() const { return Is(Mode::Top); }
  bool IsChara() const { return Is(Mode::Chara); }
  bool IsEdit() const { return Is(Mode::Edit); }
  bool IsFurniture() const { return Is(Mode::Furniture); }
  bool IsPlacement() const { return Is(Mode::Placement); }
  bool IsHide() const { return Is(Mode::Hide); }
  bool IsCamera() const { return Is(Mode::Camera); }
  bool IsCameraHide() const { return Is(Mode::CameraHide); }
  bool IsOther() const { return Is(Mode::Other); }
  bool IsOtherInfo() const { return Is(Mode::OtherInfo); }
  bool IsOtherHide() const { return Is(Mode::OtherHide); }
  bool IsOtherCamera() const { return Is(Mode::OtherCamera); }
  bool IsOtherCameraHide() const { return Is(Mode::OtherCameraHide); }

 private:
  Mode main_ = Mode::Top;
  Mode visit_ = Mode::OtherHide;
  bool visitShown_ = false;
};

}  // namespace treehouse
