/*
 * Answers two questions for the screens: what a button does in the current mode, and what a way
 * back does there. Both answers come from a linear search over constant tables built at compile
 * time. ActionOf matches the screen, the field and the mode; ReturnActionOf matches the mode alone
 * and handles the stereo view, a character change and the leave for the home around its table.
 * Neither carries the action out: it goes to the caller through the last parameter, and false
 * means that nothing acts.
 */
#include "treehouse/modes/button_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace treehouse {

namespace {

using enum Screen;
using enum ButtonAction;
using M = Mode;
using F = ButtonField;

// One bit per mode, so a row can name several modes and testing the current one is a single AND.
constexpr ModeSet kCamera = Modes({M::Camera});
constexpr ModeSet kOtherCamera = Modes({M::OtherCamera});
// With the modes counted from 0, Other is 8 and OtherInfo 9, so this set is 256 + 512 = 768.
constexpr ModeSet kOtherOrInfo = Modes({M::Other, M::OtherInfo});

// The camera bar's six buttons, alike on both screens but for its modes, its hiding and its way back.
constexpr std::array<ButtonRow, 6> CameraRows(Screen screen, ModeSet camera, ButtonAction hide, ButtonAction back) {
  // Btn_Return does not leave the camera but steps to the next one; the way back is on Btn_Cancel.
  return {{{screen, F::btnReturn, "RightBtn_Camera/Btn_Return", camera, kNextGyrocam},
           {screen, F::btnHideCam, "RightBtn_Camera/Btn_Hide", camera, hide},
           {screen, F::btnCancelCam, "TopBtn_CameraEnd/Btn_Cancel", camera, back},
           {screen, F::btnResetCam, "TopBtn_Camera/Btn_Reset", camera, kResetGyro},
           {screen, F::btnGyro, "TopBtn_Camera/Btn_Gyro", camera, kToggleGyro},
           {screen, F::btnVR, "TopBtn_Camera/Btn_VR", camera, kStartVR}}};
}

// Lays the parts end to end in one array whose size is the sum of theirs. The tables below give 36
// + 6 + 10 + 6 = 58 rows, with the parts starting at 0, 36, 42 and 52.
template <std::size_t... Sizes>
constexpr std::array<ButtonRow, (Sizes + ...)> Joined(const std::array<ButtonRow, Sizes>&... parts) {
  std::array<ButtonRow, (Sizes + ...)> rows{};
  // The comma fold runs from left to right and copies a part before next moves past it, so the
  // parts keep the order in which they are given.
  std::size_t next = 0;
  ((std::ranges::copy(parts, rows.begin() + next), next += Sizes), ...);
  return rows;
}

// The main screen's 39 buttons and the visit screen's 14, by their records' names and nodes.
constexpr auto kMainButtons = std::to_array<ButtonRow>({
    {kMain, F::btnEdit, "TopBtn/Btn_Edit", Modes({M::Top}), kTop2Edit},
    {kMain, F::btnMyset, "TopBtn/Btn_Myset", Modes({M::Top}), kOpenMyset},
    {kMain, F::btnShop, "TopBtn/Btn_Shop", Modes({M::Top}), kShop},
    {kMain, F::btnGacha, "TopBtn/Btn_Gacha", Modes({M::Top}), kGacha},
    {kMain, F::btnSocial, "TopBtn/Btn_Social", Modes({M::Top}), kOpenSocial},
    {kMain, F::btnCharge, "TopBtn/Btn_Charge", Modes({M::Top}), kOpenCharge},
    {kMain, F::btnPlacemennt, "TopBtn_Edit/Btn_Placement", Modes({M::Furniture}), kFurniture2Edit},
    {kMain, F::btnPlacemennt, "TopBtn_Edit/Btn_Placement", Modes({M::Edit}), kEdit2Furniture},
    {kMain, F::btnMove, "TopBtn_Edit/Btn_Move", Modes({M::Edit, M::Furniture}), kToggleMove},
    {kMain, F::btnReset, "TopBtn_Edit/Btn_Reset", Modes({M::Edit}), kResetFurniture},
    {kMain, F::btnShopEdit, "TopBtn_Edit/Btn_Shop", Modes({M::Edit}), kShop},
    {kMain, F::btnGachaEdit, "TopBtn_Edit/Btn_Gacha", Modes({M::Edit}), kGacha},
    {kMain, F::btnCancelEdit, "TopBtn_Cancel/Btn_Cancel", Modes({M::Edit}), kCancelEdit},
    {kMain, F::btnHide, "RightBtn/Btn_Hide", Modes({M::Top}), kTop2Hide},
    {kMain, F::btnView, "RightBtn/Btn_View", Modes({M::Top}), kNextView},
    {kMain, F::btnMusic, "RightBtn/Btn_Music", Modes({M::Top}), kOpenMusic},
    {kMain, F::btnCamera, "RightBtn/Btn_Camera", Modes({M::Top}), kTop2Camera},
    {kMain, F::btnOkEdit, "RightBtn_Edit/Btn_OK", Modes({M::Edit}), kEdit2Top},
    {kMain, F::btnViewEdit, "RightBtn_Edit/Btn_View", Modes({M::Edit}), kNextEditView},
    {kMain, F::btnViewPlace, "TopBtn_Placement/Btn_View", Modes({M::Placement}), kNextPlaceView},
    {kMain, F::btnRotR, "TopBtn_Placement/Btn_RightRotation", Modes({M::Placement}), kRotateRight},
    {kMain, F::btnRotL, "TopBtn_Placement/Btn_LeftRotation", Modes({M::Placement}), kRotateLeft},
    {kMain, F::btnRotG, "TopBtn_Placement/Btn_GridRotation", Modes({M::Placement}), kRotateGrid},
    {kMain, F::btnOk, "RightBtn_Placement/Btn_OK", Modes({M::Furniture}), kNewFurniture},
    {kMain, F::btnOk, "RightBtn_Placement/Btn_OK", Modes({M::Placement}), kDecideFurniture},
    {kMain, F::btnCancel, "RightBtn_Placement/Btn_Cancel", Modes({M::Furniture}), kFurniture2Edit},
    {kMain, F::btnCancel, "RightBtn_Placement/Btn_Cancel", Modes({M::Placement}), kCancelFurniture},
    {kMain, F::btnTid, "RightBtn_Placement/Btn_Tid", Modes({M::Placement}), kTidFurniture},
    {kMain, F::btnClose, "FurnitureList/BtnClose", Modes({M::Furniture}), kFurniture2Edit},
    {kMain, F::btnInfo, "FurnitureList/Furniture_BtnList/Img_Line/Btn_Question", Modes({M::Furniture}), kFurnitureInfo},
    {kMain, F::btnFilter, "FurnitureList/Furniture_IconList/Btn_FilterOnOff", 0, kNothing},
    {kMain, F::btnSort, "FurnitureList/Furniture_IconList/Btn_Sort", Modes({M::Furniture}), kSortWindow},
    {kMain, F::btnDisp, "FurnitureList/Furniture_IconList/Btn_DisplayChange", Modes({M::Furniture}), kNextDisplay},
    {kMain, F::btnOkChara, "CharaSelect/Btn_OK", kAnyMode, kCharaOk},
    {kMain, F::btnTipsHand, "Tips_All/Tips_Hand/Btn_CheckBox", kAnyMode, kToggleTipsHand},
    {kMain, F::btnTipsMouse, "Tips_All/Tips_Mouse/Btn_CheckBox", kAnyMode, kToggleTipsMouse},
});
// Btn_Hide and OtherUserName have one row for Other and one for OtherInfo, since each mode needs
// its own action. The sets of such a pair do not overlap, so its order is free.
constexpr auto kVisitButtons = std::to_array<ButtonRow>({
    {kVisit, F::btnBack, "RightBtn/Btn_Back", kOtherOrInfo, kEndVisit},
    {kVisit, F::btnHide, "RightBtn/Btn_Hide", Modes({M::OtherInfo}), kInfo2Hide},
    {kVisit, F::btnHide, "RightBtn/Btn_Hide", Modes({M::Other}), kOther2Hide},
    {kVisit, F::btnView, "RightBtn/Btn_View", kOtherOrInfo, kNextOtherView},
    {kVisit, F::btnFollow, "RightBtn/Btn_Follow", kOtherOrInfo, kFollowOther},
    {kVisit, F::btnCamera, "RightBtn/Btn_Camera", kOtherOrInfo, kOther2Camera},
    {kVisit, F::btnSocial, "LeftBtn/Btn_Social", Modes({M::Other}), kOpenSocial},
    {kVisit, F::btnNext, "LeftBtn/Btn_Next", Modes({M::Other}), kNextVisit},
    {kVisit, F::btnInfo, "OtherUserName", Modes({M::OtherInfo}), kInfo2Other},
    {kVisit, F::btnInfo, "OtherUserName", Modes({M::Other}), kOther2Info},
});
// The two sets of camera rows share their fields and paths, so only the screen keeps them apart in
// a search.
constexpr auto kButtons = Joined(kMainButtons, CameraRows(kMain, kCamera, kCamera2Hide, kCamera2Top), kVisitButtons,
                                 CameraRows(kVisit, kOtherCamera, kOtherCamera2Hide, kCamera2Other));

// Needs no screen, since each mode belongs to one screen alone.
struct ReturnRow {
  Mode mode;
  ButtonAction action;
};

// In this order; the menu return adds the character change before the Edit mode, and the home after all.
constexpr auto kReturns = std::to_array<ReturnRow>({
    {M::OtherHide, kHide2Other},
    {M::OtherCameraHide, kHide2OtherCamera},
    {M::OtherCamera, kCamera2Other},
    {M::Other, kEndVisit},
    {M::OtherInfo, kEndVisit},
    {M::Hide, kHide2Top},
    {M::CameraHide, kHide2Camera},
    {M::Camera, kCamera2Top},
    {M::Edit, kEdit2Top},
    {M::Furniture, kFurniture2Edit},
    {M::Placement, kCancelFurniture},
});

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const ButtonRow> ButtonTable() { return kButtons; }

// A click on btnOk in Placement passes over the Furniture row, whose set lacks the mode, and takes
// kDecideFurniture from the next. action is written only when true is returned.
bool ActionOf(Screen screen, ButtonField field, const ScreenModes& modes, ButtonAction& action) {
  for (const ButtonRow& row : kButtons) {
    if (row.screen != screen || row.field != field) continue;
    // A row with kAnyMode passes in every mode, while the empty set of btnFilter passes in none,
    // so that button finds no action.
    if ((row.modes & Modes({modes.Current()})) == 0) continue;
    action = row.action;
    return true;
  }
  return false;
}

// Only one mode is current, so at most one row matches, and the order matters only for the
// character check placed before Edit. action keeps its value when false is returned.
bool ReturnActionOf(ReturnKey key, const ScreenModes& modes, bool charaChanged, bool stereo, ButtonAction& action) {
  if (stereo) {
    action = kEndVR;
    return true;
  }
  const bool menu = key == ReturnKey::kMenuReturn;
  for (const ReturnRow& row : kReturns) {
    // The visit, hidden and camera rows come earlier and win: in Hide with a changed character,
    // the menu return first gives kHide2Top. From Top, Chara, Edit, Furniture or Placement the
    // loop gets this far, so a pending change is confirmed before the edit or the room is left.
    if (menu && row.mode == M::Edit && (modes.IsChara() || charaChanged)) {
      action = kCharaOk;
      return true;
    }
    if (!modes.Is(row.mode)) continue;
    action = row.action;
    return true;
  }
  // On the main screen only Top and Chara have no row. The back key gets false for both; for the
  // menu return Chara was answered in the loop, so only Top leaves for the home.
  if (!menu || modes.VisitShown()) return false;
  action = kLeaveHome;
  return true;
}

}  // namespace treehouse
