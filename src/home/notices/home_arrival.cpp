#include "home/notices/home_arrival.h"

#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/waits.h"
#include "engine/ui/view.h"
#include "home/menus/home_menus.h"
#include "home/notices/quest_guide.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/login_bonus_shows.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

constexpr int kFirstQuest = 10010101;

// The quest button of the menu bar, with its marker, which the bar keeps for as long as it lives.
struct QuestButtonView : View<QuestButtonView> {
  static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_CmnMenu", "FooterMenu/Btn_01"}};
  using View::View;

  Ref<Node> Icon_tutorial = Bind("Icon_tutorial");
};

Ref<Node> QuestMarker() { return QuestButtonView(CanvasManager::HdlCmnMenu().GetQuestBtn()).Icon_tutorial; }

}  // namespace

HomeArrival::HomeArrival(HomeState& state, HomeMenus& menus, Node& basePanel, Node& windowPanel)
    : state_(state), menus_(menus), base_(basePanel), notices_(windowPanel) {}

void HomeArrival::OnEnableScene() {
  state_.isNoticeShown = !state_.viewChara;
  isPresenting_ = false;
  questNoClear_ = IsNormalEntry() && !DataManager::DmQuest().QuestDynamicData->IsClear(kFirstQuest);
  questMarker_ = QuestMarker();
  if (state_.isQuestGuide) QuestGuide::Cover();
  if (IsNormalEntry()) DataManager::DmHome().RequestCheckHome();
  Prepare(AwaitCheck());
}

Routine HomeArrival::AwaitCheck() {
  // A refusal has been told by the request gate, which reloads the scene; until then the home shows what it holds.
  co_await RequestsAnswered();
}

void HomeArrival::OnStartSceneFade() {
  if (state_.viewChara) return;
  isPresenting_ = IsNormalEntry();
  StartRoutine(Arrive());
}

Routine HomeArrival::Arrive() {
  if (isPresenting_) {
    LoginBonusShows& shows = Upcall<LoginBonusShows>::Get();
    co_await shows.ExeLoginBonus(base_);
    co_await shows.ExeRoulette(base_);
    menus_.SetupMenu();
    isPresenting_ = false;
  }
  // The notices and the guide belong to the home's own frames, from the start of control.
  co_await Until([this] { return state_.hasControl; });
  co_await (
      state_.isQuestGuide
          ? QuestGuide::Run()
          : notices_.Run(questNoClear_, {.isEditingFurniture = {this, [this] { return menus_.IsEditingFurniture(); }},
                                         .holdTaps = {this, [this](bool hold) { state_.isNoticeShown = hold; }}}));
  state_.isNoticeShown = false;
}

bool HomeArrival::Update() {
  if (questMarker_) questMarker_->SetActive(questNoClear_);
  return true;
}

void HomeArrival::OnStopControl() {
  state_.hasControl = false;
  notices_.HideHelperPoints();
}

void HomeArrival::OnDisableScene() {
  isPresenting_ = false;
  if (questMarker_) questMarker_->SetActive(false);
  QuestGuide::Uncover();
}
