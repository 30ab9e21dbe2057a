/*
 * Keeps the mode of each screen in step with its animation states through two constant tables. A
 * transition leads to its row, the row's screen and state lead to a mode, and Apply stores that
 * mode and hands the row back so that the caller can play the state. Both screens hold a mode at
 * all times, and visitShown_ decides which of the two the queries see.
 */
#include "treehouse/modes/screen_modes.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace treehouse {

namespace {

using enum Screen;
using T = Transition;

// RowOf uses the transition's number as the index, so the rows must stand in the enumeration's
// order; a misplaced row would give another transition's screen and state. Each state also needs
// an entry in kStateModes for the same screen, or Apply throws.
constexpr std::array<TransitionRow, 26> kTransitions{{
    {T::Top2Chara, kMain, "START_SUB"},
    {T::Chara2Top, kMain, "END_SUB"},
    {T::Top2Edit, kMain, "LOOP"},
    {T::Edit2Top, kMain, "END03"},
    {T::Edit2Furniture, kMain, "LOOP_SUB"},
    {T::Edit2Placement, kMain, "LOOP_SUB02"},
    {T::Furniture2Edit, kMain, "END"},
    {T::Furniture2Placement, kMain, "LOOP_SUB02"},
    {T::Placement2Furniture, kMain, "LOOP_END02"},
    {T::Placement2Edit, kMain, "LOOP_END"},
    {T::Top2Hide, kMain, "END02"},
    {T::Hide2Top, kMain, "END04"},
    {T::Top2Camera, kMain, "CAMERA_START"},
    {T::Camera2Top, kMain, "CAMERA_END"},
    {T::Camera2Hide, kMain, "CAMERA_HIDE"},
    {T::Hide2Camera, kMain, "CAMERA_HIDE_END"},
    {T::InfoVR, kMain, "VR_POPUP"},
    {T::Other2Hide, kVisit, "START02"},
    {T::Hide2Other, kVisit, "END02"},
    {T::Other2Info, kVisit, "START_PROF"},
    {T::Info2Other, kVisit, "END_PROF"},
    {T::Info2Hide, kVisit, "ESC_PROF"},
    {T::Other2Camera, kVisit, "CAMERA_START"},
    {T::Camera2Other, kVisit, "CAMERA_END"},
    {T::OtherCamera2Hide, kVisit, "CAMERA_HIDE"},
    {T::Hide2OtherCamera, kVisit, "CAMERA_HIDE_END"},
}};

// The screen is part of the key: END02 is Hide on the main screen but Other on the visit screen.
struct StateMode {
  Screen screen;
  std::string_view state;
  Mode mode;
};

// The state names that read as each mode. The same name may mean other modes on the two screens.
constexpr std::array<StateMode, 27> kStateModes{{
    {kMain, "START", Mode::Top},
    {kMain, "END_SUB", Mode::Top},
    {kMain, "END03", Mode::Top},
    {kMain, "END04", Mode::Top},
    {kMain, "CAMERA_END", Mode::Top},
    {kMain, "START_SUB", Mode::Chara},
    {kMain, "LOOP", Mode::Edit},
    {kMain, "LOOP_END", Mode::Edit},
    {kMain, "END", Mode::Edit},
    {kMain, "LOOP_SUB", Mode::Furniture},
    {kMain, "LOOP_END02", Mode::Furniture},
    {kMain, "LOOP_SUB02", Mode::Placement},
    {kMain, "END02", Mode::Hide},
    {kMain, "CAMERA_START", Mode::Camera},
    {kMain, "CAMERA_HIDE_END", Mode::Camera},
    {kMain, "CAMERA_HIDE", Mode::CameraHide},
    {kMain, "VR_POPUP", Mode::CameraHide},
    {kVisit, "START", Mode::Other},
    {kVisit, "END02", Mode::Other},
    {kVisit, "END_PROF", Mode::Other},
    {kVisit, "CAMERA_END", Mode::Other},
    {kVisit, "START_PROF", Mode::OtherInfo},
    {kVisit, "START02", Mode::OtherHide},
    {kVisit, "ESC_PROF", Mode::OtherHide},
    {kVisit, "CAMERA_START", Mode::OtherCamera},
    {kVisit, "CAMERA_HIDE_END", Mode::OtherCamera},
    {kVisit, "CAMERA_HIDE", Mode::OtherCameraHide},
}};

// Relies on the order of Mode: a new mode of the main screen must stand before CameraHide or take
// its place here.
bool OnMainScreen(Mode mode) { return mode <= Mode::CameraHide; }

}  // namespace

std::span<const TransitionRow> TransitionTable() { return kTransitions; }

const TransitionRow& RowOf(Transition transition) { return kTransitions.at(static_cast<std::size_t>(transition)); }

// mode is left untouched when false is returned.
bool ModeOfState(Screen screen, std::string_view state, Mode& mode) {
  const auto* row = std::ranges::find_if(
      kStateModes, [&](const StateMode& entry) { return entry.screen == screen && entry.state == state; });
  if (row == kStateModes.end()) return false;
  mode = row->mode;
  return true;
}

void ScreenModes::Reset() {
  main_ = Mode::Top;
  visit_ = Mode::OtherHide;
  visitShown_ = false;
}

// Does not ask whether the transition fits the current mode, and leaves visitShown_ alone. The new
// mode is looked up before anything is stored, so a throw leaves both screens as they were.
const TransitionRow& ScreenModes::Apply(Transition transition) {
  const TransitionRow& row = RowOf(transition);
  Mode next{};
  if (!ModeOfState(row.screen, row.state, next)) throw std::logic_error("a transition's state names no mode");
  (row.screen == kMain ? main_ : visit_) = next;
  return row;
}

void ScreenModes::ShowVisit(std::string_view state) {
  Mode next{};
  if (!ModeOfState(kVisit, state, next)) throw std::logic_error("the visit screen has no such state");
  visit_ = next;
  visitShown_ = true;
}

bool ScreenModes::Is(Mode mode) const {
  // Holds when the mode's screen is not the one that shows: Edit during a visit compares true with
  // true, Other without a visit false with false.
  if (OnMainScreen(mode) == visitShown_) return false;
  return (visitShown_ ? visit_ : main_) == mode;
}

}  // namespace treehouse
