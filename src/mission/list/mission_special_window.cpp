/*
 * Plays a prize in three steps: an opening animation, a loop that holds until the player taps, and
 * a closing one. The window is made once and stays inactive between draws; the routine and the tap
 * listener meet only in isLoop_.
 */
#include "mission/list/mission_special_window.h"

#include "assets/asset_manager.h"
#include "core/screen/safe_area_scaler.h"
#include "core/sound/sound_manager.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"

GuiMissionSpecialWindow::GuiMissionSpecialWindow()
    : baseObj_(AssetManager::InstantiateAssetData("SceneMission/GUI/Prefab/GUI_Mission_Window",
                                                  CanvasManager::OverlayWindowPanel())),
      view_(WindowView::PlaceIn(*baseObj_)) {
  baseObj_->Add<SafeAreaScaler>();
  view_.TouchPanel->AddOnClickListener({this, &GuiMissionSpecialWindow::OnClickTouchNext});
  baseObj_->SetActive(false);
}

GuiMissionSpecialWindow::~GuiMissionSpecialWindow() {
  if (baseObj_) baseObj_->Destroy();
}

Routine GuiMissionSpecialWindow::StartSpecialMissionResult(ItemData prize) {
  using enum CguiAECtrl::AmimeType;
  {
    baseObj_->SetActive(true);
    // Runs however the block is left, so the window is hidden before the message opens, and also
    // if the routine is destroyed midway.
    const ScopeGuard hide([window = baseObj_] {
      if (window) window->SetActive(false);
    });
    view_.Icon_Item->Setup(prize);
    view_.Txt_ItemName->SetText(prize.staticData ? prize.staticData->GetName() : "");
    SoundManager::Play("prd_se_selector_special_mission_reward_get");
    view_.AEImage_Bg->PlayStartThenLoop();
    co_await view_.AEImage->Play(START);

    view_.AEImage->PlayAnimation(LOOP);
    // Raised only after the opening has played: an earlier tap clears a flag that is already
    // false, so it can't skip the prize.
    isLoop_ = true;
    co_await While([this] { return isLoop_; });

    view_.AEImage->PlayAnimation(END);
    co_await view_.AEImage_Bg->Play(END);
  }
  co_await Tell("確認", "已獲得「特別每日任務」的獎勵");
}
