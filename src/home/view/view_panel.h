// ViewPanel: the controls of the view mode, in which one character is shown alone, level or upright.
#pragma once

#include "core/scene/scene_part.h"
#include "data/scene_args/scene_home_args.h"
#include "home/home_state.h"
#include "home/view/motion_list_window.h"
#include "home/view/view_panel_view.h"

class ExAnimator;
class HomeRoom;

class ViewPanel final : public ScenePart {
 public:
  // Where the view mode leads back to.
  static SceneRequest WayBack(const SceneHomeArgs& args);

  ViewPanel(HomeState& state, HomeRoom& room, Node& panel, Node& levelList, Node& uprightList);

  // Shows the panel when the state has a character to view.
  void Setup(Shared<SceneHomeArgs> args);
  // Shows the panel when the visit has a character to view.
  void OnEnableScene() override { Setup(state_.args); }
  bool Update() override;

 private:
  void BindButtons();
  bool IsListShown() const { return levelList_.IsShown() || uprightList_.IsShown(); }
  void HideControls();
  void ShowControls();
  void End();
  void UpdateOrientation();

  HomeState& state_;
  HomeRoom& room_;
  Ref<Node> panel_;
  ViewPanelView view_;
  TouchMotions motions_;
  MotionListWindow levelList_;
  MotionListWindow uprightList_;
  Shared<SceneHomeArgs> args_;
  bool vertView_ = false;
  bool viewEnd_ = false;
  // The white veil over a turn of the screen, and the seconds for which it still holds.
  float veil_ = 0;
  float vertViewChg_ = 0;
  float viewNameTim_ = 0;
};
