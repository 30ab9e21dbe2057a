#include "home/scene_home.h"

#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/templates/resources.h"
#include "home/menus/home_menus.h"
#include "home/notices/home_notices.h"
#include "home/notices/quest_guide.h"
#include "home/room/home_room.h"
#include "home/view/view_panel.h"
#include "mission/login_bonus/sel_login_bonus.h"
#include "mission/roulette/sel_roulette_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

using CanvasType = SceneManager::CanvasType;

constexpr int kHelpPage = 501;
constexpr int kFirstQuest = 10010101;

// A template on one of the canvases, for as long as the scene lives.
class Panel {
 public:
  Panel(CanvasType canvas, std::string_view path, bool isFitted = true) : node_(Resources::Instantiate(path)) {
    node_->SetActive(false);
    SceneManager::AddPanelByBaseCanvas(canvas, *node_, isFitted);
    // The shell's own windows and its fade stay in front.
    if (canvas == CanvasType::SYSTEM) node_->SetParent(CanvasManager::SystemMiddleArea());
  }
  Panel(const Panel&) = delete;
  ~Panel() {
    if (node_) node_->Destroy();
  }

  Node& operator*() const { return *node_; }

 private:
  Ref<Node> node_;
};

void ShowQuestMarker(bool shown) { CanvasManager::HdlCmnMenu().GetQuestBtn().At("Icon_tutorial").SetActive(shown); }

}  // namespace

struct SceneHome::Parts {
  explicit Parts(HomeState& shared) : state(shared) {}

  void ShowPanels(bool shown) const {
    for (const Panel* panel : {&base, &windows, &viewPanel, &levelList, &uprightList}) (**panel).SetActive(shown);
  }

  HomeState& state;
  Panel base{CanvasType::FRONT, "SceneHome/GUI/Prefab/GUI_Home"};
  Panel viewPanel{CanvasType::FRONT, "SelCmn/GUI/Prefab/GUI_CharaCamera", false};
  Panel windows{CanvasType::SYSTEM, "SceneHome/GUI/Prefab/GUI_Home_Window"};
  Panel levelList{CanvasType::SYSTEM, "SelCmn/GUI/Prefab/GUI_CharaCamera_Window_H"};
  Panel uprightList{CanvasType::SYSTEM, "SelCmn/GUI/Prefab/GUI_CharaCamera_Window_V", false};
  HomeRoom room{state, *base, *windows};
  HomeMenus menus{state, room, *base};
  ViewPanel view{state, room, *viewPanel, *levelList, *uprightList};
  HomeNotices notices{*windows};
};

SceneHome::SceneHome() = default;
SceneHome::~SceneHome() = default;

void SceneHome::OnCreateScene() { parts_ = std::make_unique<Parts>(state_); }
bool SceneHome::OnCreateSceneWait() { return parts_->room.OnCreateSceneWait(); }

void SceneHome::OnEnableScene(const Shared<SceneArgs>& args) {
  const Shared<Args> entry = args.As<Args>();
  state_.viewChara = entry ? entry->charaPackData : nullptr;
  state_.isQuestGuide = entry && entry->tutorialSequence == TutorialUtil::Sequence::QUEST_GUIDE;
  state_.stayFriends = DataManager::DmUserInfo().optionData->StayFriendsId;
  state_.hasControl = state_.isPanelShown = state_.clickCamera = state_.viewChg = state_.hideView = false;
  state_.isNoticeShown = !state_.viewChara;
  state_.onClick = HomeMode::kNone;
  questNoClear_ = IsNormalEntry() && !DataManager::DmQuest().QuestDynamicData->IsClear(kFirstQuest);

  CanvasManager::SetBgTexture("selbg_home_out");
  CanvasManager::HdlHelpWindowCtrl().SetCurrentOpenHelpId(kHelpPage);
  parts_->ShowPanels(true);
  parts_->menus.OnEnableScene();
  parts_->room.OnEnableScene();
  parts_->view.Setup(entry);
  if (state_.isQuestGuide) {
    parts_->menus.SetupMenu();
    QuestGuide::Cover();
  }
  if (IsNormalEntry()) DataManager::DmHome().RequestCheckHome();
}

bool SceneHome::OnEnableSceneWait() { return !DataManager::IsServerRequesting() && parts_->room.OnEnableSceneWait(); }

void SceneHome::OnStartSceneFade() {
  if (state_.isQuestGuide) notices_ = QuestGuide::Run();
  if (IsNormalEntry()) {
    loginBonus_ = LoginBonus();
    notices_ = parts_->notices.Run(questNoClear_);
  }
  parts_->room.OnStartSceneFade();
  parts_->menus.OnStartSceneFade();
}

Routine SceneHome::LoginBonus() {
  co_await SelLoginBonus::ExeLoginBonus(*parts_->base);
  co_await SelRouletteCtrl::ExeRoulette(*parts_->base);
  parts_->menus.SetupMenu();
}

void SceneHome::OnStartSceneFadeWait() {
  loginBonus_.Step();
  parts_->room.OnStartSceneFadeWait();
}

void SceneHome::Update() {
  if (!loginBonus_.Step()) state_.isNoticeShown = notices_.Step();
  ShowQuestMarker(questNoClear_);
  parts_->menus.Update();
  parts_->room.Update();
  CanvasManager::HdlCmnMenu().UpdateMenu(!state_.viewChara && !loginBonus_);
  parts_->view.Update();
}

void SceneHome::OnStopControl() {
  state_.hasControl = false;
  parts_->notices.HideHelperPoints();
}

void SceneHome::OnDisableScene() {
  loginBonus_ = nullptr;
  notices_ = nullptr;
  parts_->room.OnDisableScene();
  parts_->menus.OnDisableScene();
  parts_->ShowPanels(false);
  ShowQuestMarker(false);
  QuestGuide::Uncover();
  SaveStayFriends();
  state_.viewChara = nullptr;
}

void SceneHome::SaveStayFriends() const {
  UserOptionData options = DataManager::DmUserInfo().optionData->Clone();
  if (std::exchange(options.StayFriendsId, state_.stayFriends) != state_.stayFriends)
    DataManager::DmUserInfo().RequestActionUpdateUserOption(options);
}

bool SceneHome::OnDisableSceneWait() {
  if (DataManager::IsServerRequesting() || !parts_->room.OnDisableSceneWait()) return false;
  CguiOpenWindowCtrl& basic = CanvasManager::HdlOpenWindowBasic();
  if (basic.FinishedClose()) return true;
  basic.ForceClose();
  return false;
}

void SceneHome::OnDestroyScene() {
  loginBonus_ = nullptr;
  notices_ = nullptr;
  parts_.reset();
}
