/*
 * Checks how animator states decide the screen mode, and how the mode decides what a button or
 * return key does. A transition puts its screen into a named state, and the mode is read back from
 * that state together with the screen it belongs to. While the visit screen shows, its state
 * counts and the main screen's is left resting underneath. The button tests bring a ScreenModes
 * into a mode by applying transitions, then ask the tables for an action. Reset comes first in
 * each of them, as it gives the Top mode they start from.
 */
#include "treehouse/modes/screen_modes.h"

#include <gtest/gtest.h>

#include "treehouse/modes/button_table.h"

namespace {

using treehouse::ButtonAction;
using treehouse::ButtonField;
using treehouse::Mode;
using treehouse::ReturnKey;
using treehouse::Screen;
using treehouse::ScreenModes;
using treehouse::Transition;

// Each transition, the state it starts and the mode that reads from it, worked out from the two tables by hand.
TEST(ScreenModes, EveryTransitionLeavesItsScreenInTheModeOfItsState) {
  const struct {
    Transition transition;
    const char* state;
    Mode mode;
  } cases[] = {
      {Transition::Top2Chara, "START_SUB", Mode::Chara},
      {Transition::Chara2Top, "END_SUB", Mode::Top},
      {Transition::Top2Edit, "LOOP", Mode::Edit},
      {Transition::Edit2Top, "END03", Mode::Top},
      {Transition::Edit2Furniture, "LOOP_SUB", Mode::Furniture},
      {Transition::Edit2Placement, "LOOP_SUB02", Mode::Placement},
      {Transition::Furniture2Edit, "END", Mode::Edit},
      {Transition::Furniture2Placement, "LOOP_SUB02", Mode::Placement},
      {Transition::Placement2Furniture, "LOOP_END02", Mode::Furniture},
      {Transition::Placement2Edit, "LOOP_END", Mode::Edit},
      {Transition::Top2Hide, "END02", Mode::Hide},
      {Transition::Hide2Top, "END04", Mode::Top},
      {Transition::Top2Camera, "CAMERA_START", Mode::Camera},
      {Transition::Camera2Top, "CAMERA_END", Mode::Top},
      {Transition::Camera2Hide, "CAMERA_HIDE", Mode::CameraHide},
      {Transition::Hide2Camera, "CAMERA_HIDE_END", Mode::Camera},
      {Transition::InfoVR, "VR_POPUP", Mode::CameraHide},
      {Transition::Other2Hide, "START02", Mode::OtherHide},
      {Transition::Hide2Other, "END02", Mode::Other},
      {Transition::Other2Info, "START_PROF", Mode::OtherInfo},
      {Transition::Info2Other, "END_PROF", Mode::Other},
      {Transition::Info2Hide, "ESC_PROF", Mode::OtherHide},
      {Transition::Other2Camera, "CAMERA_START", Mode::OtherCamera},
      {Transition::Camera2Other, "CAMERA_END", Mode::Other},
      {Transition::OtherCamera2Hide, "CAMERA_HIDE", Mode::OtherCameraHide},
      {Transition::Hide2OtherCamera, "CAMERA_HIDE_END", Mode::OtherCamera},
  };
  // Ties the cases to the table's length, so a transition added to the table fails here until it
  // has a case.
  ASSERT_EQ(std::size(cases), treehouse::TransitionTable().size());
  for (const auto& [transition, state, mode] : cases) {
    ScreenModes modes;
    modes.Reset();
    // Relies on Mode listing the visit's modes from Other onwards. These need the visit screen
    // shown before the transition, since the visit's modes are not read while it is hidden.
    const bool visit = mode >= Mode::Other;
    if (visit) modes.ShowVisit("START02");
    // Each transition is applied straight after the reset, even one such as Placement2Edit that
    // normally starts elsewhere: the resulting state depends on the transition, not on the mode
    // before it.
    EXPECT_EQ(modes.Apply(transition).state, state) << EnumName(transition);
    EXPECT_TRUE(modes.Is(mode)) << EnumName(transition);
    EXPECT_EQ(modes.Current(), mode) << EnumName(transition);
  }
}

TEST(ScreenModes, OneStateNameIsAnotherModeOnTheOtherScreen) {
  Mode mode{};
  // The lookup takes the screen as well as the name, because "END02" alone would be ambiguous. A
  // name that the given screen lacks returns false, as "LOOP" does for the visit.
  ASSERT_TRUE(treehouse::ModeOfState(Screen::kMain, "END02", mode));
  EXPECT_EQ(mode, Mode::Hide);
  ASSERT_TRUE(treehouse::ModeOfState(Screen::kVisit, "END02", mode));
  EXPECT_EQ(mode, Mode::Other);
  EXPECT_FALSE(treehouse::ModeOfState(Screen::kVisit, "LOOP", mode));
  EXPECT_FALSE(treehouse::ModeOfState(Screen::kMain, "START_PROF", mode));
}

TEST(ScreenModes, WhileTheVisitShowsEveryOwnRoomModeIsFalse) {
  ScreenModes modes;
  modes.Reset();
  EXPECT_TRUE(modes.IsTop());
  EXPECT_FALSE(modes.IsOtherHide());
  // Leaves the main screen on "END02" before the visit covers it. The visit's own transitions do
  // not disturb that state, so it is what is read again at the end.
  modes.Apply(Transition::Top2Hide);
  modes.ShowVisit("START02");
  EXPECT_FALSE(modes.IsHide());
  EXPECT_FALSE(modes.IsTop());
  EXPECT_TRUE(modes.IsOtherHide());
  modes.Apply(Transition::Hide2Other);
  EXPECT_TRUE(modes.IsOther());
  // The visit's end: the main screen rests on "END02", which reads as the Hide mode once the visit screen is gone.
  modes.Apply(Transition::Other2Hide);
  modes.HideVisit();
  EXPECT_TRUE(modes.IsHide());
  EXPECT_FALSE(modes.IsOtherHide());
}

// A button acts only in its modes; a button of two rows acts by the first whose mode holds.
TEST(ButtonTable, AButtonActsOnlyInItsModes) {
  // Rows that do not act leave the action empty, and the loop compares it only where the button
  // acts. The btnOk rows show one button with two meanings: new furniture in the list, a decision
  // in the placement.
  const struct {
    Screen screen;
    ButtonField field;
    Transition reach;  // from the Top mode (Hide2Top leaves it in the Top mode)
    bool acts;
    ButtonAction action;
  } cases[] = {
      {Screen::kMain, ButtonField::btnEdit, Transition::Hide2Top, true, ButtonAction::kTop2Edit},
      {Screen::kMain, ButtonField::btnEdit, Transition::Top2Edit, false, {}},
      {Screen::kMain, ButtonField::btnPlacemennt, Transition::Top2Edit, true, ButtonAction::kEdit2Furniture},
      {Screen::kMain, ButtonField::btnPlacemennt, Transition::Edit2Furniture, true, ButtonAction::kFurniture2Edit},
      {Screen::kMain, ButtonField::btnOk, Transition::Edit2Furniture, true, ButtonAction::kNewFurniture},
      {Screen::kMain, ButtonField::btnOk, Transition::Edit2Placement, true, ButtonAction::kDecideFurniture},
      {Screen::kMain, ButtonField::btnCancel, Transition::Edit2Furniture, true, ButtonAction::kFurniture2Edit},
      {Screen::kMain, ButtonField::btnCancel, Transition::Edit2Placement, true, ButtonAction::kCancelFurniture},
      {Screen::kMain, ButtonField::btnMove, Transition::Edit2Furniture, true, ButtonAction::kToggleMove},
      {Screen::kMain, ButtonField::btnMove, Transition::Hide2Top, false, {}},
      {Screen::kMain, ButtonField::btnShopEdit, Transition::Top2Edit, true, ButtonAction::kShop},
      {Screen::kMain, ButtonField::btnViewEdit, Transition::Top2Edit, true, ButtonAction::kNextEditView},
      {Screen::kMain, ButtonField::btnView, Transition::Top2Hide, false, {}},
      {Screen::kMain, ButtonField::btnFilter, Transition::Edit2Furniture, false, {}},
      {Screen::kMain, ButtonField::btnHideCam, Transition::Top2Camera, true, ButtonAction::kCamera2Hide},
      {Screen::kMain, ButtonField::btnHideCam, Transition::Camera2Hide, false, {}},
  };
  for (const auto& [screen, field, reach, acts, action] : cases) {
    ScreenModes modes;
    modes.Reset();
    // Furniture and Placement are entered from Edit, and the hidden camera from Camera, so those
    // steps are applied before the transition under test.
    if (reach == Transition::Edit2Furniture || reach == Transition::Edit2Placement) modes.Apply(Transition::Top2Edit);
    if (reach == Transition::Camera2Hide) modes.Apply(Transition::Top2Camera);
    modes.Apply(reach);
    ButtonAction found{};
    EXPECT_EQ(treehouse::ActionOf(screen, field, modes, found), acts)
        << EnumName(field) << " after " << EnumName(reach);
    if (acts) EXPECT_EQ(found, action) << EnumName(field) << " after " << EnumName(reach);
  }
}

TEST(ButtonTable, AMainScreenButtonDoesNothingDuringAVisit) {
  ScreenModes modes;
  modes.Reset();
  modes.Apply(Transition::Top2Hide);
  modes.ShowVisit("START02");
  modes.Apply(Transition::Hide2Other);
  ButtonAction action{};
  // Neither main screen button acts, though the visit has a btnHide of its own that does; the
  // screen passed in tells the two apart.
  EXPECT_FALSE(treehouse::ActionOf(Screen::kMain, ButtonField::btnEdit, modes, action));
  EXPECT_FALSE(treehouse::ActionOf(Screen::kMain, ButtonField::btnHide, modes, action));
  ASSERT_TRUE(treehouse::ActionOf(Screen::kVisit, ButtonField::btnHide, modes, action));
  EXPECT_EQ(action, ButtonAction::kOther2Hide);
  // With the info open the same button gives another action, so its meaning follows the visit's
  // mode and not only the field.
  modes.Apply(Transition::Other2Info);
  ASSERT_TRUE(treehouse::ActionOf(Screen::kVisit, ButtonField::btnHide, modes, action));
  EXPECT_EQ(action, ButtonAction::kInfo2Hide);
}

TEST(ButtonTable, EveryButtonOfBothScreensIsInTheTable) {
  // A set, because a button with several modes has several rows: btnOk has one for the list and
  // one for the placement, yet counts once.
  std::set<std::pair<Screen, ButtonField>> fields;
  for (const treehouse::ButtonRow& row : treehouse::ButtonTable()) fields.emplace(row.screen, row.field);
  EXPECT_EQ(std::ranges::count_if(fields, [](const auto& field) { return field.first == Screen::kMain; }), 39);
  EXPECT_EQ(std::ranges::count_if(fields, [](const auto& field) { return field.first == Screen::kVisit; }), 14);
}

// The back key and the menu bar's return, mode by mode; in the stereo view either leaves it.
TEST(ButtonTable, TheBackKeyAndTheMenuReturn) {
  // The back key may do nothing, which backActs tells, while the menu's return has an action in
  // every case. In the Top mode that is leaving for home, or confirming the characters if they
  // were changed. The two Camera2Hide rows differ only in the stereo flag, which turns
  // kHide2Camera into kEndVR for both keys.
  const struct {
    Transition reach;
    bool charaChanged;
    bool stereo;
    bool backActs;
    ButtonAction back;
    ButtonAction menu;
  } cases[] = {
      {Transition::Hide2Top, false, false, false, {}, ButtonAction::kLeaveHome},
      {Transition::Top2Chara, false, false, false, {}, ButtonAction::kCharaOk},
      {Transition::Hide2Top, true, false, false, {}, ButtonAction::kCharaOk},
      {Transition::Top2Hide, false, false, true, ButtonAction::kHide2Top, ButtonAction::kHide2Top},
      {Transition::Top2Edit, false, false, true, ButtonAction::kEdit2Top, ButtonAction::kEdit2Top},
      {Transition::Edit2Furniture, false, false, true, ButtonAction::kFurniture2Edit, ButtonAction::kFurniture2Edit},
      {Transition::Edit2Placement, false, false, true, ButtonAction::kCancelFurniture, ButtonAction::kCancelFurniture},
      {Transition::Top2Camera, false, false, true, ButtonAction::kCamera2Top, ButtonAction::kCamera2Top},
      {Transition::Camera2Hide, false, false, true, ButtonAction::kHide2Camera, ButtonAction::kHide2Camera},
      {Transition::Camera2Hide, false, true, true, ButtonAction::kEndVR, ButtonAction::kEndVR},
      {Transition::InfoVR, false, true, true, ButtonAction::kEndVR, ButtonAction::kEndVR},
      {Transition::OtherCamera2Hide, false, true, true, ButtonAction::kEndVR, ButtonAction::kEndVR},
  };
  for (const auto& [reach, charaChanged, stereo, backActs, back, menu] : cases) {
    ScreenModes modes;
    modes.Reset();
    if (reach == Transition::Edit2Furniture || reach == Transition::Edit2Placement) modes.Apply(Transition::Top2Edit);
    // The table row tells which screen the transition belongs to. "CAMERA_START" on the visit
    // screen reads as OtherCamera, the mode from which OtherCamera2Hide leaves.
    if (RowOf(reach).screen == Screen::kVisit) modes.ShowVisit("CAMERA_START");
    modes.Apply(reach);
    ButtonAction action{};
    EXPECT_EQ(treehouse::ReturnActionOf(ReturnKey::kBackKey, modes, charaChanged, stereo, action), backActs)
        << EnumName(reach);
    // Compared before the menu's lookup, which writes its answer into the same variable.
    if (backActs) EXPECT_EQ(action, back) << EnumName(reach);
    ASSERT_TRUE(treehouse::ReturnActionOf(ReturnKey::kMenuReturn, modes, charaChanged, stereo, action))
        << EnumName(reach);
    EXPECT_EQ(action, menu) << EnumName(reach);
  }
}

}  // namespace
