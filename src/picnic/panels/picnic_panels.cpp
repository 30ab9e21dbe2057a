#include "picnic/panels/picnic_panels.h"

#include "data/command_waits.h"
#include "data/data_manager.h"
#include "data/picnic/data_manager_picnic.h"
#include "engine/base/frame_time.h"
#include "engine/ui/hit_test.h"
#include "picnic/scene/picnic_screens.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace picnic {

namespace {

using ORVFW::Touch::Manager;

// A panel shows while the screen's animation has slid it in, and hides once its sliding out has ended.
void Follow(ExAnimator& base, Node& panel, ExCguiStatus in, ExCguiStatus out) {
  if (base.ExIsCurrent(in) && !panel.IsActive()) {
    panel.SetActive(true);
  } else if (base.ExIsCurrent(out) && panel.IsActive() && !base.ExIsPlaying()) {
    panel.SetActive(false);
  }
}

}  // namespace

PicnicPanels::PicnicPanels(PicnicState& state, PicnicScreens& screens)
    : state_(state),
      screens_(screens),
      chara_(state, screens, {this, &PicnicPanels::IsBusy}),
      play_(state, screens, {this, &PicnicPanels::IsBusy}) {
  chara_.onSent = {this, &PicnicPanels::WatchSent};
  play_.onSent = {this, &PicnicPanels::WatchSent};
  screens_.view().Btn_View->AddOnClickListener({this, &PicnicPanels::OnClickPicnicView});
  screens_.view().Btn_Hide->AddOnClickListener({this, &PicnicPanels::OnClickPicnicHide});
}

PicnicPanels::~PicnicPanels() {
  if (built_) Manager::UnRegisterTap({this, &PicnicPanels::OnTap});
}

bool PicnicPanels::OnEnableSceneWait() {
  if (built_) return true;
  chara_.Build();
  play_.Build();
  state_.hideMode = false;
  StayAtEntry();
  Manager::RegisterTap({this, &PicnicPanels::OnTap});
  built_ = true;
  return true;
}

void PicnicPanels::OnDisableScene() {
  if (built_) Manager::UnRegisterTap({this, &PicnicPanels::OnTap});
}

bool PicnicPanels::OnDisableSceneWait() {
  if (!built_) return true;
  chara_.Clear();
  play_.Clear();
  state_.chgChr = nullptr;
  state_.chgPly = nullptr;
  built_ = false;
  return true;
}

bool PicnicPanels::IsBusy() const {
  return state_.stageLoading || state_.itemGet != ItemGet::kIdle || state_.tutorial != Tutorial::kDone ||
         state_.foodBuy != 0 || state_.chargeIdx > 0 || state_.staminaBuyCharge.IsPending() ||
         !screens_.ItemGetClosed() || !screens_.StaminaChargeClosed() || !PicnicScreens::BasicClosed();
}

void PicnicPanels::WatchSent() { StartRoutine(FollowAnswer(DataManager::DmPicnic().PicnicDynamicData().AnswerNo + 1)); }

Routine PicnicPanels::FollowAnswer(int awaited) {
  // Once the command has ended, also while its error is shown: a refused change leaves the last answer in place, and
  // the slots go back to it rather than keep the refused choice. An error that offers a retry may still bring the
  // answer, which the server kept: the slots then follow it. The wait is not RequestsAnswered, which would last until
  // the player has answered the error.
  for (bool restored = false;;) {
    co_await CommandsEnded();
    const bool answered = DataManager::DmPicnic().PicnicDynamicData().AnswerNo >= awaited;
    if (answered == restored) {
      chara_.RestoreFromServer();
      play_.RestoreFromServer();
    }
    if (answered) co_return;
    restored = true;
    co_await CommandRuns();
  }
}

bool PicnicPanels::Update() {
  ShowPanels();
  return true;
}

void PicnicPanels::ShowPanels() const {
  Follow(screens_.basePanel(), screens_.charaSelect(), ExCguiStatus::START, ExCguiStatus::END);
  Follow(screens_.basePanel(), screens_.playSelect(), ExCguiStatus::START_SUB, ExCguiStatus::END_SUB);
}

void PicnicPanels::OnClickPicnicView() {
  if (IsBusy() || state_.chgChr || state_.chgPly) return;
  NextView();
}

void PicnicPanels::OnClickPicnicHide() {
  if (IsBusy() || state_.chgChr || state_.chgPly || state_.hideMode) return;
  state_.hideMode = true;
  hiddenFrame_ = FrameTime::Frame();
  screens_.basePanel().ExPlayAnimation(ExCguiStatus::LOOP);
  CanvasManager::HdlCmnMenu().SetActiveMenu(false);
}

void PicnicPanels::OnTap(const ORVFW::Touch::Info& info) {
  // The touch that pressed the hide button ends as a tap of its own, after the button has hidden what it pressed.
  if (!state_.hideMode || FrameTime::Frame() == hiddenFrame_ || OnUiTap(info.CurrentPosition)) return;
  state_.hideMode = false;
  screens_.basePanel().ExPlayAnimation(ExCguiStatus::LOOP_SUB);
  CanvasManager::HdlCmnMenu().SetActiveMenu(true);
}

bool PicnicPanels::OnUiTap(Vec2 pos) { return static_cast<bool>(ui::TopHitAt(pos)); }

}  // namespace picnic
