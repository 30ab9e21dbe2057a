// TreeHouseScreens: the tree house's main screen, visit screen and window panel; it binds their buttons from the one
// button table, plays each transition's animation state, and answers buttons, the back key and the menu bar's return.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/scene/scene_part.h"
#include "engine/base/callback.h"
#include "treehouse/modes/button_table.h"
#include "treehouse/scene/tree_house_state.h"

class CguiButtonCtrl;
class ExAnimator;

namespace treehouse {

struct TreeHouseMainView;
struct TreeHouseWindowsView;

class TreeHouseScreens final : public ScenePart {
 public:
  explicit TreeHouseScreens(TreeHouseState& state);
  ~TreeHouseScreens() override;

  void OnEnableScene() override;
  void OnStartControl() override;
  // The back key and the window backdrop: the first two steps of the frame.
  bool Update() override;
  void OnDisableScene() override;

  // The transition's state starts on its screen, and the mode is the state's at once.
  void Play(Transition transition);
  // The menu bar's return button.
  void OnClickButtonMenuRetrun();
  // Whether the back key is left to the menu bar's return: only where the screens' own back step has nothing to do,
  // since the bar shows over a visit too, and one press must not go back two steps.
  bool LeavesBackKeyToMenu() const;
  bool WindowsShown() const;
  // The backdrop of the scene's windows; whoever opens one shows it, and it hides itself once every window has closed.
  Node& WindowPanel() const;
  void ShowWindowPanel() const;
  // Holds list rows and icons while no list shows them.
  Node& HidePanel() const;
  // The part that owns a button's action answers it here; an action that nobody answers is unbuilt.
  void SetAction(ButtonAction action, Callback<> answer);
  // Does what the button's action does, as a gesture on the room may ask.
  void Perform(ButtonAction action) { Act(action); }

  // The menu bar shows over the Top mode and hides over the edit's and the hidden screen's.
  void SetMenuShown(bool shown) const;
  // The camera buttons follow the pieces with camera points (the state's gyroLst): at once, and as a step of the frame
  // after the room's pieces, whenever their count has changed.
  void EnableCameraButtons();
  bool FollowCameraPieces();
  CguiButtonCtrl& MainButton(ButtonField field) const { return Button(Screen::kMain, field); }

  Node& MainRoot() const;
  // The nodes of the main screen and of the window layer that the parts use, bound once.
  const TreeHouseMainView& MainView() const;
  const TreeHouseWindowsView& Windows() const;
  Node& VisitRoot() const;
  ExAnimator& VisitAnimator() const;
  // The screen's button; a button that the screen does not have is a fault that names it.
  CguiButtonCtrl& Button(Screen screen, ButtonField field) const;

 private:
  struct Panels;

  void OnClickButton(CguiButtonCtrl& button);
  void Act(ButtonAction action);
  // The shop, or the gacha, returning to the room.
  void LeaveForShop(bool shop);

  TreeHouseState& state_;
  std::unique_ptr<Panels> panels_;
  std::vector<std::pair<ButtonAction, Callback<>>> answers_;
  // The count of pieces with camera points that the camera buttons show.
  int shownCameras_ = 0;
  // The screens acted on the back key in this frame.
  bool tookBackKey_ = false;
};

}  // namespace treehouse
