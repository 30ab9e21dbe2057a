/*
 * Binds the camera buttons of the own room's screen and of a visit's to the view from furniture
 * camera points and to the stereo view. The actions write the chosen point, base attitude and
 * offsets into the shared TreeHouseState and have TreeHouseScreens play the matching transition.
 * Enter picks the first point and ends in ResetGyro, which also runs on the reset and gyro
 * buttons; Leave clears the point. StartVR runs as a routine because it has to wait for the
 * window's answer, while EndVR switches back at once.
 */
#include "treehouse/stage/camera_mode.h"

#include "engine/base/waits.h"
#include "engine/platform/attitude.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

namespace {

using enum ButtonAction;

}  // namespace

// Finds `current` by its node, so no index has to be stored. With two points in piece A and one in
// piece B the order is A0, A1, B0, A0; a single piece with a single point gives that point again.
// If the following piece has no points the result is null.
Ref<Node> NextGyroCamera(std::span<const Shared<FurnitureCtrl>> pieces, const Node* current) {
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const std::vector<Ref<Node>>& cameras = pieces[index]->cam;
    for (std::size_t at = 0; at < cameras.size(); ++at) {
      if (cameras[at].Get() != current) continue;
      if (at + 1 < cameras.size()) return cameras[at + 1];
      const FurnitureCtrl& next = *pieces[(index + 1) % pieces.size()];
      return next.cam.empty() ? nullptr : next.cam.front();
    }
  }
  return nullptr;
}

// The visit's screen has transitions of its own, so entry and exit must both be asked with the
// screen that shows at that moment.
Transition StereoEntry(bool visitShown) { return visitShown ? Transition::OtherCamera2Hide : Transition::Camera2Hide; }
Transition StereoExit(bool visitShown) { return visitShown ? Transition::Hide2OtherCamera : Transition::Hide2Camera; }

TreeHouseCameraMode::TreeHouseCameraMode(TreeHouseState& state, TreeHouseScreens& screens)
    : FlowPart(state), state_(state), screens_(screens), winVR_(screens.Windows().Window_VR) {
  // The order counts: ResetGyro reads index 0 as the own room's marks and index 1 as the visit's.
  for (const Screen screen : {Screen::kMain, Screen::kVisit})
    gyroMarks_.emplace_back(screens_.Button(screen, ButtonField::btnGyro).GetNode());
  screens_.SetAction(kTop2Camera, {this, [this] { Enter(Transition::Top2Camera); }});
  screens_.SetAction(kOther2Camera, {this, [this] { Enter(Transition::Other2Camera); }});
  screens_.SetAction(kCamera2Top, {this, [this] { Leave(Transition::Camera2Top); }});
  screens_.SetAction(kCamera2Other, {this, [this] { Leave(Transition::Camera2Other); }});
  for (const auto [action, transition] :
       {std::pair{kCamera2Hide, Transition::Camera2Hide}, std::pair{kHide2Camera, Transition::Hide2Camera},
        std::pair{kOtherCamera2Hide, Transition::OtherCamera2Hide},
        std::pair{kHide2OtherCamera, Transition::Hide2OtherCamera}, std::pair{kInfoVR, Transition::InfoVR}}) {
    // The transition is captured by value, since the loop's variable is gone by the time a button
    // runs the action.
    screens_.SetAction(action, {this, [this, transition] { screens_.Play(transition); }});
  }
  screens_.SetAction(kNextGyrocam, {this, [this] {
                                      // Null means there is nowhere to go on to, and the view then
                                      // stays at its present point.
                                      if (const Ref<Node> next = NextGyroCamera(state_.gyroLst, state_.gyroCam.Get()))
                                        state_.gyroCam = next;
                                    }});
  screens_.SetAction(kResetGyro, {this, &TreeHouseCameraMode::ResetGyro});
  // The mode changes first, because ResetGyro draws the on and off marks and picks the base
  // attitude from it.
  screens_.SetAction(kToggleGyro, {this, [this] {
                                     TreeHouseState::gyroMode = ToggledGyroMode(TreeHouseState::gyroMode);
                                     ResetGyro();
                                   }});
  screens_.SetAction(kStartVR, {this, [this] {
                                  // While the stereo view shows, a further press must not open the
                                  // question again.
                                  if (!state_.eyes.Stereo()) StartRoutine(StartVR());
                                }});
  screens_.SetAction(kEndVR, {this, &TreeHouseCameraMode::EndVR});
}

// Starts each stay from the single view with no camera point chosen, whatever the last one left
// behind. The gyroscope mode is not reset here, so the player's choice carries over.
void TreeHouseCameraMode::OnEnableScene() {
  platform::DeviceAttitude().SetEnabled(true);
  state_.eyes.Show(false);
  state_.gyroCam = nullptr;
  state_.gyroBase = Quat(1, 0, 0, 0);
  state_.gyroAng = {0, 0};
  state_.gyroFov = 0;
  state_.gyroSpace = kGyroSpace;
}

void TreeHouseCameraMode::OnDisableScene() { platform::DeviceAttitude().SetEnabled(false); }

void TreeHouseCameraMode::Enter(Transition transition) {
  // Checked before anything plays: without a first point the screen stays as it is, and the
  // front() calls below would have nothing to return.
  if (state_.gyroLst.empty() || state_.gyroLst.front()->cam.empty()) return;
  screens_.Play(transition);
  // The own room's camera view has the whole screen.
  if (transition == Transition::Top2Camera) CanvasManager::HdlCmnMenu().SetActiveMenu(false);
  state_.gyroCam = state_.gyroLst.front()->cam.front();
  ResetGyro();
}

void TreeHouseCameraMode::Leave(Transition transition) {
  screens_.Play(transition);
  // Mirrors Enter: only the way in from the own room's top screen hid the menu, so only the way
  // back there shows it.
  if (transition == Transition::Camera2Top) CanvasManager::HdlCmnMenu().SetActiveMenu(true);
  state_.gyroCam = nullptr;
}

// Makes the present attitude the new straight ahead and brings the buttons of both screens in line
// with the mode. The zoom in gyroFov is left alone.
void TreeHouseCameraMode::ResetGyro() {
  for (const Screen screen : {Screen::kMain, Screen::kVisit}) {
    CguiButtonCtrl& gyro = screens_.Button(screen, ButtonField::btnGyro);
    gyro.GetNode().SetActive(true);
    gyro.SetActEnable(true);
    const GyroButtonView& marks = gyroMarks_.at(screen == Screen::kMain ? 0 : 1);
    marks.On->SetActive(TreeHouseState::gyroMode == GyroMode::kDevice);
    marks.Off->SetActive(TreeHouseState::gyroMode == GyroMode::kDrag);
    CguiButtonCtrl& vr = screens_.Button(screen, ButtonField::btnVR);
    vr.GetNode().SetActive(true);
    vr.SetActEnable(true);
  }
  // With the device's present attitude as base, the turn since the reset is none, so the view
  // starts along the point's own direction. In drag mode the identity does the same together with
  // the zero angles below.
  state_.gyroBase =
      TreeHouseState::gyroMode == GyroMode::kDevice ? platform::DeviceAttitude().Current() : Quat(1, 0, 0, 0);
  state_.gyroAng = {0, 0};
  // The camera group's opening shows its buttons anew: the next one only with a second piece to look from.
  screens_.EnableCameraButtons();
}

Routine TreeHouseCameraMode::StartVR() {
  screens_.ShowWindowPanel();
  // Cleared before each question, so that a window closed without a choice counts as a no and an
  // earlier yes is not reused.
  vrChosen_ = false;
  winVR_->SetupButtonOnly({this, [this](int index) {
                             // Index 0, the first button, declines; 1 or more accepts.
                             vrChosen_ = index > 0;
                             return true;
                           }});
  winVR_->Open();
  co_await Until([win = winVR_] { return win->FinishedOpen(); });
  // The choice is read only after the window has closed, so the cameras do not switch behind it.
  co_await Until([win = winVR_] { return win->FinishedClose(); });
  if (!vrChosen_) co_return;
  state_.eyes.Show(true);
  screens_.Play(StereoEntry(state_.modes.VisitShown()));
}

void TreeHouseCameraMode::EndVR() {
  state_.eyes.Show(false);
  screens_.Play(StereoExit(state_.modes.VisitShown()));
}

}  // namespace treehouse
