#include "home/scene_home.h"

#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/templates/resources.h"
#include "home/home_state.h"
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

// The home's screens: its panels on the front and system canvases, shown for the visit.
struct HomePanels {
  void Show(bool shown) const {
    for (const ScenePanel* panel : {&base, &windows, &viewPanel, &levelList, &uprightList}) (**panel).SetActive(shown);
  }

  ScenePanel base{CanvasType::FRONT, "SceneHome/GUI/Prefab/GUI_Home"};
  ScenePanel viewPanel{CanvasType::FRONT, "SelCmn/GUI/Prefab/GUI_CharaCamera", false};
  ScenePanel windows{CanvasType::SYSTEM, "SceneHome/GUI/Prefab/GUI_Home_Window"};
  ScenePanel levelList{CanvasType::SYSTEM, "SelCmn/GUI/Prefab/GUI_CharaCamera_Window_H"};
  ScenePanel uprightList{CanvasType::SYSTEM, "SelCmn/GUI/Prefab/GUI_CharaCamera_Window_V", false};
};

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

// The end of a visit: the panels hide, the stand-by character is saved, and the exit waits for what the parts saved
// and for the basic window to have closed.
class HomeExit final : public ScenePart {
 public:
  HomeExit(const HomeState& state, const HomePanels& panels) : state_(state), panels_(panels) {}

  void OnDisableScene() override {
    panels_.Show(false);
    SaveStayFriends();
    Conclude(AwaitSaved());
  }
  bool OnDisableSceneWait() override {
    CguiOpenWindowCtrl& basic = CanvasManager::HdlOpenWindowBasic();
    if (basic.FinishedClose()) return true;
    basic.ForceClose();
    return false;
  }

 private:
  void SaveStayFriends() const {
    UserOptionData options = DataManager::DmUserInfo().optionData->Clone();
    if (std::exchange(options.StayFriendsId, state_.stayFriends) != state_.stayFriends)
      DataManager::DmUserInfo().RequestActionUpdateUserOption(options);
  }
  static Routine AwaitSaved() {
    // A refusal has been told by the request gate; the player's choice stays as the server last had it.
    co_await RequestsAnswered();
  }

  const HomeState& state_;
  const HomePanels& panels_;
};

}  // namespace

// The state comes first, so that it outlives every part that shares it.
struct SceneHome::Parts {
  HomeState state;
  HomePanels panels;
  HomeRoom room{state, *panels.base, *panels.windows};
  HomeMenus menus{state, room, *panels.base};
  ViewPanel view{state, room, *panels.viewPanel, *panels.levelList, *panels.uprightList};
  HomeArrival arrival{state, menus, *panels.base, *panels.windows};
  MenuBarStep bar{state, arrival};
  HomeExit exit{state, panels};
};

SceneHome::SceneHome() = default;
SceneHome::~SceneHome() = default;

void SceneHome::CreateParts() {
  Parts& p = MakeParts<Parts>();
  parts_ = &p;
  // The visit: the presentations, whose entry waits for the home's check, then the room's field and parts, which
  // stand before the menus bring in the bar, and the view mode, which takes over the camera.
  // The frame, in the order of its steps: the presentations and the menus, the room's parts, the bar, the view mode.
  // The leave: the parts in the visit's order, the room's field after its parts, then the panels and the stand-by
  // character.
  PartWalk room;
  for (ScenePart* part : p.room.Walk()) room.emplace_back(*part);
  const auto joined = [](std::initializer_list<PartWalk> pieces) {
    PartWalk walk;
    for (const PartWalk& piece : pieces) walk.insert(walk.end(), piece.begin(), piece.end());
    return walk;
  };
  AddToWalk(ScenePhase::kVisit, joined({{p.arrival, p.room.Field()}, room, {p.menus, p.view}}));
  AddToWalk(ScenePhase::kFrame, joined({{p.arrival, p.menus}, room, {p.bar, p.view}}));
  AddToWalk(ScenePhase::kLeave, joined({{p.arrival}, room, {p.room.Field(), p.menus, p.view, p.exit}}));
}

void SceneHome::OnEnter(const Shared<SceneArgs>& args) {
  HomeState& state = parts_->state;
  state.args = args.As<Args>();
  state.viewChara = state.args ? state.args->charaPackData : nullptr;
  state.isQuestGuide = state.args && state.args->tutorialSequence == TutorialUtil::Sequence::QUEST_GUIDE;
  state.stayFriends = DataManager::DmUserInfo().optionData->StayFriendsId;
  state.hasControl = state.isPanelShown = state.hideView = false;
  state.onClick = HomeMode::kNone;

  CanvasManager::SetBgTexture("selbg_home_out");
  CanvasManager::HdlHelpWindowCtrl().SetCurrentOpenHelpId(kHelpPage);
  parts_->panels.Show(true);
}

void SceneHome::OnLeave() {
  parts_->state.viewChara = nullptr;
  parts_->state.args = nullptr;
}
