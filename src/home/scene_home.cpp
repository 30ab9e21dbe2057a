#include "home/scene_home.h"

#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/templates/resources.h"
#include "home/menus/home_menus.h"
#include "home/notices/home_arrival.h"
#include "home/room/home_room.h"
#include "home/view/view_panel.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/shell/scene_panel.h"

namespace {

using CanvasType = SceneManager::CanvasType;

constexpr int kHelpPage = 501;

// The menu bar's own step, which comes after the room's.
class MenuBarStep final : public ScenePart {
 public:
  MenuBarStep(const HomeState& state, const HomeArrival& arrival) : state_(state), arrival_(arrival) {}

  bool Update() override {
    CanvasManager::HdlCmnMenu().UpdateMenu(!state_.viewChara && !arrival_.IsPresenting());
    return true;
  }

 private:
  const HomeState& state_;
  const HomeArrival& arrival_;
};

}  // namespace

struct SceneHome::Parts {
  explicit Parts(HomeState& shared) : state(shared) {}

  void ShowPanels(bool shown) const {
    for (const ScenePanel* panel : {&base, &windows, &viewPanel, &levelList, &uprightList}) (**panel).SetActive(shown);
  }

  HomeState& state;
  ScenePanel base{CanvasType::FRONT, "SceneHome/GUI/Prefab/GUI_Home"};
  ScenePanel viewPanel{CanvasType::FRONT, "SelCmn/GUI/Prefab/GUI_CharaCamera", false};
  ScenePanel windows{CanvasType::SYSTEM, "SceneHome/GUI/Prefab/GUI_Home_Window"};
  ScenePanel levelList{CanvasType::SYSTEM, "SelCmn/GUI/Prefab/GUI_CharaCamera_Window_H"};
  ScenePanel uprightList{CanvasType::SYSTEM, "SelCmn/GUI/Prefab/GUI_CharaCamera_Window_V", false};
  HomeRoom room{state, *base, *windows};
  HomeMenus menus{state, room, *base};
  ViewPanel view{state, room, *viewPanel, *levelList, *uprightList};
  HomeArrival arrival{state, menus, *base, *windows};
  MenuBarStep bar{state, arrival};
  // The visit's hooks: the room stands before the menus bring in the bar, and the view mode takes over the camera.
  ScenePartList visit{&arrival, &room, &menus, &view, &bar};
  // The frame, in the order of its steps: the presentations and the menus, the room, the bar, the view mode.
  ScenePartList frame{&arrival, &menus, &room, &bar, &view};
};

SceneHome::SceneHome() = default;
SceneHome::~SceneHome() = default;

void SceneHome::OnCreateScene() { parts_ = std::make_unique<Parts>(state_); }
bool SceneHome::OnCreateSceneWait() { return parts_->visit.OnCreateSceneWait(); }

void SceneHome::OnEnableScene(const Shared<SceneArgs>& args) {
  state_.args = args.As<Args>();
  state_.viewChara = state_.args ? state_.args->charaPackData : nullptr;
  state_.isQuestGuide = state_.args && state_.args->tutorialSequence == TutorialUtil::Sequence::QUEST_GUIDE;
  state_.stayFriends = DataManager::DmUserInfo().optionData->StayFriendsId;
  state_.hasControl = state_.isPanelShown = state_.hideView = false;
  state_.onClick = HomeMode::kNone;

  CanvasManager::SetBgTexture("selbg_home_out");
  CanvasManager::HdlHelpWindowCtrl().SetCurrentOpenHelpId(kHelpPage);
  parts_->ShowPanels(true);
  parts_->visit.OnEnableScene();
}

bool SceneHome::OnEnableSceneWait() { return !DataManager::IsServerRequesting() && parts_->visit.OnEnableSceneWait(); }
void SceneHome::OnStartSceneFade() { parts_->visit.OnStartSceneFade(); }
void SceneHome::OnStartSceneFadeWait() { parts_->visit.OnStartSceneFadeWait(); }
void SceneHome::OnStartControl() { parts_->visit.OnStartControl(); }
void SceneHome::Update() { parts_->frame.Update(); }
void SceneHome::OnStopControl() { parts_->visit.OnStopControl(); }

void SceneHome::OnDisableScene() {
  parts_->visit.OnDisableScene();
  parts_->ShowPanels(false);
  SaveStayFriends();
  state_.viewChara = nullptr;
  state_.args = nullptr;
}

void SceneHome::SaveStayFriends() const {
  UserOptionData options = DataManager::DmUserInfo().optionData->Clone();
  if (std::exchange(options.StayFriendsId, state_.stayFriends) != state_.stayFriends)
    DataManager::DmUserInfo().RequestActionUpdateUserOption(options);
}

bool SceneHome::OnDisableSceneWait() {
  if (DataManager::IsServerRequesting() || !parts_->visit.OnDisableSceneWait()) return false;
  CguiOpenWindowCtrl& basic = CanvasManager::HdlOpenWindowBasic();
  if (basic.FinishedClose()) return true;
  basic.ForceClose();
  return false;
}

void SceneHome::OnDestroyScene() { parts_.reset(); }
