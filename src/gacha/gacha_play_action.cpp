// The gacha screen's sequences: the pull from its confirmation to its result, the box reset and the list's reload.
#include "core/scene/scene_upcalls.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "gacha/sel_gacha_ctrl.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/flow/ask.h"
#include "ui/missions/notice_hold.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace {

// The friend whom the tutorial's pull brings.
constexpr int kTutorialCharaId = 29;

void MaskOff() {
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  // The black mask's colour switches the sheets on, and they would swallow the presentation's touches.
  mask.SetBlackMask(false);
  mask.SetMaskEnable(false);
  mask.SetFrame(0, false);
  mask.SetFrame(1, false);
  mask.SetStickCursor(false);
}

bool PlayResultHoldsItems(const Shared<PlayResult>& result) { return result && !result->gachaResult.empty(); }

}  // namespace

Routine SelGachaCtrl::GachaPlayAction(int gachaId, int gachaType, int useItemId) {
  guiDataTop->Top->SetActive(false);
  if (guiDataResult) guiDataResult->Hide();
  MaskOff();
  // The top comes back whenever the pull ends without a result to show, so that the screen is never left empty.
  ScopeGuard backToTop([this] {
    // A restart of the game drops the sequence after the screen's nodes have gone.
    if (!leaving_ && guiDataTop && guiDataTop->Top && !IsDispGuiResult()) {
      guiDataTop->Top->SetActive(true);
      SetDisplayCmnMenu(true);
    }
  });
  const bool tutorial = IsTutorial();
  DataManagerGacha& gachas = DataManager::DmGacha();
  // The mission notices keep back while a pull is presented, until its result is set up; the hold goes with the
  // sequence however it ends.
  MissionNoticeHold hold;
  if (tutorial) {
    // Drawn by no gacha, as a present is: the presentation plays it without an opening.
    auto result = MakeShared<PlayResult>();
    result->gachaResult.push_back(
        {.charaId = kTutorialCharaId, .itemId = kTutorialCharaId, .itemNum = 1, .isNew = true});
    gachas.SetLastPlayGachaResultByTutorial(result);
  } else {
    // A refusal has shown its error, and the screen is about to be entered again: no pull goes out after it.
    if (Upcall<ScenePlayerData>::Get().FlushGachaNewMarks() && !co_await RequestsAnswered()) co_return;
    hold = MissionNoticeHold(NoticeHoldKind::PlayingGachaAuth);
    gachas.RequestActionPlayGacha(gachaId, gachaType, useItemId);
    if (!co_await RequestsAnswered()) co_return;
  }
  const Shared<PlayResult> result = gachas.GetLastPlayGachaResult();
  if (!PlayResultHoldsItems(result)) co_return;
  centerInfo_->HidePreview();
  ClearResultIconList();
  CanvasManager::HdlCmnMenu().SetupMenu(false);
  co_await PlayPresentation(result, tutorial);
  // The pull has landed and is shown whatever the list's answer; a refused list leaves the packs as they were.
  bool listFresh = true;
  if (!tutorial) {
    gachas.RequestGetGachaList();
    listFresh = co_await RequestsAnswered();
  }
  if (listFresh) RefreshGachaPackDataList(gachaId, false, false);
  SetupGachaResult(result);
  hold = {};
  if (tutorial) gotoNextStepByTutorial = true;
}

Routine SelGachaCtrl::BoxReset(int id) {
  DataManager::DmGacha().RequestActionGachaReset(id);
  // A refused switch has shown its error, and the box is as it was: nothing to tell.
  if (!co_await RequestsAnswered()) co_return;
  routines_.Start(window_, Tell("確認", "已切換BOX"));
  // Last: it takes this sequence's place in its slot.
  routines_.Start(RefreshGachaTop_, RefreshGachaTop(true));
}

Routine SelGachaCtrl::RefreshGachaTop(bool getServerdata) {
  if (getServerdata) {
    DataManager::DmGacha().RequestGetGachaList();
    if (!co_await RequestsAnswered()) co_return;
  }
  RefreshGachaPackDataList(currentGachaPackData ? currentGachaPackData->gachaId : 0, true, false);
}

Routine SelGachaCtrl::PopupInitialWaitSync() {
  co_await While([this] { return buttonLeft_->IsPlaying() || buttonRight_->IsPlaying(); });
  buttonLeft_->StartPlayPopup();
  buttonRight_->StartPlayPopup();
}
