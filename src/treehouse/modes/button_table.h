// The tree house's one table of buttons: for each button of the two screens, the modes in which it acts and what it
// does there. A button may have several rows; the first whose mode holds acts, and none acts outside its modes.
#pragma once

#include <span>
#include <string_view>

#include "treehouse/modes/screen_modes.h"

namespace treehouse {

NAMED_ENUM(ButtonAction, kTop2Edit, kOpenMyset, kShop, kGacha, kOpenSocial, kOpenCharge, kOpenMusic, kTop2Hide,
           kNextView, kTop2Camera, kFurniture2Edit, kEdit2Furniture, kToggleMove, kResetFurniture, kCancelEdit,
           kEdit2Top, kNextEditView, kNextPlaceView, kRotateRight, kRotateLeft, kRotateGrid, kNewFurniture,
           kDecideFurniture, kCancelFurniture, kTidFurniture, kFurnitureInfo, kNothing, kSortWindow, kNextDisplay,
           kCharaOk, kToggleTipsHand, kToggleTipsMouse, kNextGyrocam, kCamera2Hide, kCamera2Top, kResetGyro,
           kToggleGyro, kStartVR, kInfoVR, kEndVR, kEndVisit, kInfo2Hide, kOther2Hide, kNextOtherView, kFollowOther,
           kOther2Camera, kNextVisit, kInfo2Other, kOther2Info, kOtherCamera2Hide, kCamera2Other, kHide2Other,
           kHide2OtherCamera, kHide2Top, kHide2Camera, kLeaveHome);

// The buttons of the two screens by their records' names; a button of both screens has one name for both.
NAMED_ENUM(ButtonField, btnEdit, btnMyset, btnShop, btnGacha, btnSocial, btnCharge, btnPlacemennt, btnMove, btnReset,
           btnShopEdit, btnGachaEdit, btnCancelEdit, btnHide, btnView, btnMusic, btnCamera, btnOkEdit, btnViewEdit,
           btnViewPlace, btnRotR, btnRotL, btnRotG, btnOk, btnCancel, btnTid, btnClose, btnInfo, btnFilter, btnSort,
           btnDisp, btnOkChara, btnTipsHand, btnTipsMouse, btnReturn, btnHideCam, btnCancelCam, btnResetCam, btnGyro,
           btnVR, btnBack, btnFollow, btnNext);

// A set of modes.
using ModeSet = unsigned;
constexpr ModeSet Modes(std::initializer_list<Mode> modes) {
  ModeSet set = 0;
  for (const Mode mode : modes) set |= 1U << static_cast<unsigned>(mode);
  return set;
}
// A button that needs no mode (its own condition, such as a shown tips panel, is the action's).
inline constexpr ModeSet kAnyMode = ~0U;

struct ButtonRow {
  Screen screen;
  ButtonField field;
  std::string_view path;  // its node under the screen's root
  ModeSet modes;
  ButtonAction action;
};

std::span<const ButtonRow> ButtonTable();

// The action of the button (by its screen and field) in the mode, or false when none acts.
bool ActionOf(Screen screen, ButtonField field, const ScreenModes& modes, ButtonAction& action);

// What the back key does in the mode (false: nothing; in the Top and Chara modes it is the menu bar's), or the menu
// bar's return button, which also confirms a character change and leaves for the home from the Top mode. Either
// leaves the stereo view, whatever the mode.
NAMED_ENUM(ReturnKey, kBackKey, kMenuReturn);
bool ReturnActionOf(ReturnKey key, const ScreenModes& modes, bool charaChanged, bool stereo, ButtonAction& action);

}  // namespace treehouse
