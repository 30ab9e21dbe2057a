/*
 * Shows a padlock over a feature and plays its opening when that is due. Setup stores the
 * parameters, puts the lock and the node it covers into their starting state, and then usually
 * starts a routine that decides between staying locked, opening and simply hiding. The ordinary
 * and the forced routine share one handle and the same Open step.
 */
#include "ui/ae/mark_lock_ctrl.h"

#include "core/sound/sound_manager.h"
#include "engine/base/diagnostics.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/flow/touch_block.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

REGISTER_COMPONENT(MarkLockCtrl);

using enum CguiAECtrl::AmimeType;

namespace {

// The padlock's text: the kit's, under its content, or one that a layout puts in its place beside it.
struct MarkLockView : View<MarkLockView> {
  static constexpr ViewPlace kPlaces[] = {
      {"SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Top", "All/MenuAll/Btn_Training/Mark_Lock"},
      {"SceneQuest/GUI/Prefab/QuestChapterChangeWindow", "Base/Window/Btn_Sel_Difficult/BaseImage/Mark_Lock"},
      {"SceneQuest/GUI/Prefab/ChapterSelect", "Right/Btn_Sel_Difficult/BaseImage/Mark_Lock"},
      {"SceneQuest/GUI/Prefab/Quest_ListBar_Chapter", "All/Mark_Lock"},
      {"SceneQuest/GUI/Prefab/Event_MapPoint", "Mark_Lock"},
      {"SceneQuest/GUI/Prefab/BrisaQuest_ListBar_ChapterChange", "Mark_Lock"},
      {"SceneQuest/GUI/Prefab/EtceteraQuest_ListBar_ChapterChange", "Mark_Lock"},
      {"SceneQuest/GUI/Prefab/PointSelect", "Right/Btn_Sel_Difficult/BaseImage/Mark_Lock"},
      {"SceneQuest/GUI/Prefab/QuestTop", "Btn_StoryQuest/Base/Mark_Lock"},
      {"SelCmn/GUI/Prefab/GUI_CharaInfo", "All/Btn_Scenario/Mark_Lock"}};
  using View::View;
  Ref<CguiTextCtrl> kitText = BindOptional<CguiTextCtrl>("Content/Txt_LockInfo");
  Ref<CguiTextCtrl> ownText = BindOptional<CguiTextCtrl>("Txt_LockInfo");
};

}  // namespace

void MarkLockCtrl::InitForce() {
  // Later calls end here, so the other methods can call this themselves and work even before
  // OnCreate.
  if (ae_) return;
  ae_ = GetNode().Require<CguiAECtrl>();
  const MarkLockView view(GetNode());
  // The kit's text wins when both are there.
  txt_ = view.kitText ? view.kitText : view.ownText;
  if (!txt_) GetNode().FailMissing("node \"Txt_LockInfo\"");
  ae_->PauseAnimation(START);
}

void MarkLockCtrl::Setup(SetupParam param, bool startAE) {
  setupParam_ = std::move(param);
  // This also runs InitForce, which SetActEnable relies on for `ae_`.
  SetText(setupParam_.text);
  SetActEnable();
  if (startAE) StartAE();
}

void MarkLockCtrl::SetText(std::string text) {
  InitForce();
  txt_->SetText(std::move(text));
}

const std::string& MarkLockCtrl::GetText() {
  InitForce();
  return txt_->Text();
}

void MarkLockCtrl::SetActive(bool sw) {
  InitForce();
  GetNode().SetActive(sw);
  ae_->PauseAnimation(START);
}

void MarkLockCtrl::StartAE() {
  // With the mark cleared, hiding the lock leaves the sequence in place to go on later.
  forced_ = false;
  SetBeforeUpdate(sequence_, AECtrl());
}

void MarkLockCtrl::StartAEForce() {
  SetActive(true);
  forced_ = true;
  SetBeforeUpdate(sequence_, AEForceCtrl());
}

// A hidden lock is not stepped, and would block touches for good.
void MarkLockCtrl::OnDisable() {
  // Stopping the routine releases the TouchBlock it holds. An ordinary opening holds none and is
  // left alone.
  if (std::exchange(forced_, false)) std::exchange(sequence_, {}).Stop();
}

void MarkLockCtrl::SetActEnable() {
  const bool coversButton = setupParam_.tagetObject && setupParam_.tagetObject->Get<CguiButtonCtrl>();
  // On a button the flag alone decides, so a feature that is available but not yet seen open
  // starts out locked and leaves the opening to AECtrl. Elsewhere the condition decides.
  const bool locked = coversButton ? !setupParam_.releaseFlag : !setupParam_.updateConditionCallback();
  GetNode().SetActive(locked);
  // A lock that has opened before would otherwise come back on its last, empty frame.
  if (!sequence_) ae_->PauseAnimation(START);
  ShowCovered(locked);
}

void MarkLockCtrl::ShowCovered(bool locked) const {
  const Ref<Node>& covered = setupParam_.tagetObject;
  if (!covered) return;
  if (auto* button = covered->Peek<CguiButtonCtrl>()) {
    button->SetActEnable(!locked, setupParam_.ignoreDisableColorChangeList, locked);
  } else {
    covered->SetActive(locked);
  }
}

Routine MarkLockCtrl::AECtrl() {
  SetActive(true);
  // While the condition fails, the lock stays. Once it holds, a lock already seen open is hidden
  // without the animation.
  if (setupParam_.updateConditionCallback()) {
    if (!setupParam_.releaseFlag) co_await Open();
    SetActive(false);
  }
  // Read after the branch above, so the covered node follows whichever way the lock went.
  ShowCovered(IsActive());
}

Routine MarkLockCtrl::AEForceCtrl() {
  // It lives as long as the routine, so touches stay blocked through the whole opening.
  const TouchBlock block;
  co_await Open();
  // Cleared before hiding, or OnDisable would stop this very routine from within.
  forced_ = false;
  SetActive(false);
  ShowCovered(false);
}

Routine MarkLockCtrl::Open() {
  SoundManager::Play("prd_se_scenario_unlock");
  co_await ae_->Play(START);
  co_await ae_->Play(END);
  // Reached after both animations, so an opening that is stopped halfway is not recorded as seen.
  setupParam_.updateUserFlagDataCallback();
}
