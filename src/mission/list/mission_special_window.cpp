#include "mission/list/mission_special_window.h"

#include "assets/asset_manager.h"
#include "core/screen/safe_area_scaler.h"
#include "core/sound/sound_manager.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/flow/ask.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

GuiMissionSpecialWindow::GuiMissionSpecialWindow()
    : baseObj_(AssetManager::InstantiateAssetData("SceneMission/GUI/Prefab/GUI_Mission_Window",
                                                  CanvasManager::OverlayWindowPanel())) {
  baseObj_->Add<SafeAreaScaler>();
  Node& draw = baseObj_->At("AEImage_RandomItemGet");
  AEImageBackGround_ = draw.At<CguiAECtrl>("AEImage_Bg");
  AEImageItemGet_ = draw.At<CguiAECtrl>("AEImage");
  IconItem_ = draw.At<IconItemCtrl>("Icon_Item/Icon_Item");
  IconItemText_ = draw.At<CguiTextCtrl>("Txt_ItemName");
  draw.At<CguiButtonCtrl>("TouchPanel").AddOnClickListener({this, &GuiMissionSpecialWindow::OnClickTouchNext});
  baseObj_->SetActive(false);
}

GuiMissionSpecialWindow::~GuiMissionSpecialWindow() {
  if (baseObj_) baseObj_->Destroy();
}

Routine GuiMissionSpecialWindow::StartSpecialMissionResult(ItemData prize) {
  using enum CguiAECtrl::AmimeType;
  {
    baseObj_->SetActive(true);
    const ScopeGuard hide([window = baseObj_] {
      if (window) window->SetActive(false);
    });
    IconItem_->Setup(prize);
    IconItemText_->SetText(prize.staticData ? prize.staticData->GetName() : "");
    SoundManager::Play("prd_se_selector_special_mission_reward_get");
    AEImageBackGround_->PlayStartThenLoop();
    co_await AEImageItemGet_->Play(START);

    AEImageItemGet_->PlayAnimation(LOOP);
    isLoop_ = true;
    co_await While([this] { return isLoop_; });

    AEImageItemGet_->PlayAnimation(END);
    co_await AEImageBackGround_->Play(END);
  }
  co_await Tell("確認", "已獲得「特別每日任務」的獎勵");
}
