// What the buttons of the gacha screen's top do, and the windows they open.
#include "core/upcall.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/detail_param_setting.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_pack_data.h"
#include "engine/base/diagnostics.h"
#include "engine/base/scope_guard.h"
#include "gacha/sel_gacha_ctrl.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/photo/photo_window_ctrl.h"

void SelGachaCtrl::OnClickGachaBtn(bool isLeftBtn) {
  if (IsSceneChanging()) return;
  // In the tutorial a click only raises the flag that Tutorial() waits on. That routine then opens
  // the confirmation itself, so going on here would open it a second time.
  if (IsTutorial()) {
    gotoNextStepByTutorial = true;
    return;
  }
  if (IsCarouselMoving() || IsPulling()) return;
  OpenExecuteGachaConfirmWindow(isLeftBtn, currentGachaPackData);
}

void SelGachaCtrl::OnClickReload() {
  if (IsSceneChanging()) return;
  if (IsTutorial()) {
    gotoNextStepByTutorial = true;
    return;
  }
  if (IsCarouselMoving()) return;
  // Passes the opposite of what is displayed: with the banner up it asks for the contents,
  // otherwise for the banner.
  ChangeCenterInfo(!CenterInfoDisplayedBanner());
}

void SelGachaCtrl::OnClickTouchPanel() {
  // Ignored while the banner is up. It passes false, so unlike the reload button it never asks for
  // the banner.
  if (IsSceneChanging() || IsCarouselMoving() || CenterInfoDisplayedBanner()) return;
  ChangeCenterInfo(false);
}

void SelGachaCtrl::OnClickDetailInfo() {
  if (IsSceneChanging()) return;
  if (IsTutorial()) {
    gotoNextStepByTutorial = true;
    return;
  }
  // The current pack is null from Setup() until the list has been taken in, so it is checked
  // before the id is read.
  if (IsCarouselMoving() || !currentGachaPackData) return;
  DataManager::DmGacha().RequestActionRateView(currentGachaPackData->gachaId);
  // Kept in window_, which Disable() stops, so the window's routine does not outlast the visit.
  routines_.Start(window_, WithRotationPaused(OpenDetailWindow(currentGachaPackData)));
}

void SelGachaCtrl::OnClickCharaInfo() {
  if (IsSceneChanging() || IsCarouselMoving() || !centerInfo_) return;
  // The friend as she first joins.
  const Shared<CharaPackData> chara = CharaPackData::MakeInitial(centerInfo_->CurrentId());
  if (!chara->staticData) return;
  Upcall<CharaDetailWindow>::Get().Open(chara, MakeShared<DetailParamSetting>(DetailParamSetting::Preset::DISPLAY));
}

void SelGachaCtrl::OnClickPhotoInfo() {
  if (IsSceneChanging() || IsCarouselMoving() || !centerInfo_) return;
  const int photoId = centerInfo_->CurrentId();
  // An id without static photo data ends here, before a maximum photo is made from it.
  if (!DataManager::DmPhoto().GetPhotoStaticData(photoId)) return;
  // The photo at its best: fully ranked, at its last level.
  CanvasManager::HdlPhotoWindowCtrl().Open({{.ppd = PhotoPackData::MakeMaximum(photoId, true, true), .dispMax = true}});
}

void SelGachaCtrl::OnClickFurnitureInfo() {
  if (IsSceneChanging() || IsCarouselMoving()) return;
  Unbuilt("TreeHouseFurnitureWindowCtrl");
}

void SelGachaCtrl::OnClickBoxCheckBtn() {
  if (IsSceneChanging() || IsCarouselMoving() || !currentGachaPackData) return;
  // Only a box gacha has contents to look into; for another category the click does nothing.
  if (currentGachaPackData->staticData->gachaCategory != GachaCategory::Box) return;
  DataManager::DmGacha().RequestActionRateView(currentGachaPackData->gachaId);
  routines_.Start(window_, WithRotationPaused(OpenBoxInfoWindow(currentGachaPackData->staticData)));
}

void SelGachaCtrl::OnClickItemBoard(int board) {
  if (IsSceneChanging()) return;
  if (IsTutorial()) {
    gotoNextStepByTutorial = true;
    return;
  }
  if (IsCarouselMoving()) return;
  const ItemBoardView& view = guiDataTop->GachaUseItemBtnList.at(static_cast<std::size_t>(board));
  // itemIds_ runs parallel to the boards, so one index reads both; at() throws on an index past
  // either end.
  const int itemId = itemIds_.at(static_cast<std::size_t>(board));
  if (itemId == 0 || !view.Base->IsActive()) return;
  CguiOpenWindowCtrl& info = CanvasManager::HdlOpenWindowItemInfo();
  info.SetupItemInfo(itemId);
  info.Open();
}

Routine SelGachaCtrl::WithRotationPaused(Routine window) {
  if (centerInfo_) centerInfo_->SetPause(true);
  // The guard runs however the routine ends, also when it is stopped halfway. It looks at
  // centerInfo_ again because Disable() may have cleared it since the pause.
  const ScopeGuard resume([this] {
    // The rotation does not simply resume: it stays paused if the banner is displayed by now and
    // runs on otherwise.
    if (centerInfo_) centerInfo_->SetPause(CenterInfoDisplayedBanner());
  });
  co_await std::move(window);
}
