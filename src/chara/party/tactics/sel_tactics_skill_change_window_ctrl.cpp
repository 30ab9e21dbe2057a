/*
 * Lets the player pick one of the tactics skills from a row of buttons and keeps the choice as a
 * type id counted from 1. Initialize binds the widgets once; each Open stores the caller's two
 * callbacks and the present type, redraws the buttons and shows the window. A click moves the mark
 * and the description at once, and the close button runs the closing callback.
 */
#include "chara/party/tactics/sel_tactics_skill_change_window_ctrl.h"

#include <utility>

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "ui/shell/canvas_manager.h"

REGISTER_COMPONENT(SelTacticsSkillChangeWindowCtrl);

SelTacticsSkillChangeWindowCtrl& CanvasManager::HdlOpenWindowTacticsSkillChange() {
  return Windows().Get<SelTacticsSkillChangeWindowCtrl>(
      WindowId::TacticsSkillChange,
      [](SelTacticsSkillChangeWindowCtrl& window) { window.Initialize(Windows().GetNode(WindowId::CharaDeckHolder)); });
}

// The click listeners are added here and not in Open, so reopening the window does not stack them
// up.
void SelTacticsSkillChangeWindowCtrl::Initialize(Node& holder) {
  baseObj_ = holder;
  guiData_.emplace(GetNode());
  for (const SkillButton& button : guiData_->skillButtonList) {
    button.btnCtrl->AddOnClickListener({this, &SelTacticsSkillChangeWindowCtrl::OnClickSkillButton},
                                       CguiButtonCtrl::SoundType::DEFAULT);
    button.CurrentObj->SetActive(false);
  }
}

void SelTacticsSkillChangeWindowCtrl::Open(const SetupParam& setupParam) {
  windowOpenEndCb_ = setupParam.openEndCb;
  windowCloseEndCb_ = setupParam.closeEndCb;
  currentPvpTacticsTypeId_ = setupParam.pvpTacticsTypeId;
  // Must follow the assignment of currentPvpTacticsTypeId_, which decides the button that is
  // marked.
  UpdateSkillButton();
  guiData_->owCtrl->Setup("作戰變更", "", CguiOpenWindowCtrl::ButtonList{}, true,
                          {this, &SelTacticsSkillChangeWindowCtrl::OnClickCloseButton});
  guiData_->owCtrl->Open();
  // The stored callback is emptied before it runs, so it fires once for each Open, even if it
  // opens the window again.
  std::exchange(windowOpenEndCb_, nullptr)();
}

// Also answers before Initialize, when there are no widgets yet: the window then counts as closed.
bool SelTacticsSkillChangeWindowCtrl::IsWindowOpen() const { return guiData_ && !guiData_->owCtrl->IsIdle(); }

void SelTacticsSkillChangeWindowCtrl::DismissWindow() {
  if (guiData_) guiData_->owCtrl->ForceClose();
}

void SelTacticsSkillChangeWindowCtrl::UpdateSkillButton() {
  const std::vector<Shared<TacticsStaticSkill>> skills = DataManager::DmChara().GetTacticsSkillStaticData();
  if (skills.empty()) return;
  // Buttons past the end of the skill list are hidden; skills past the last button are not shown.
  for (int i = 0; i < Count(guiData_->skillButtonList); ++i) {
    const SkillButton& button = guiData_->skillButtonList[i];
    const bool shown = i < Count(skills);
    button.baseObj->SetActive(shown);
    if (!shown) continue;
    button.Txt_SkillName->SetText(skills[i]->skillName);
    // Type ids start at 1 and indexes at 0: type 2 marks the button at index 1 and shows the text
    // of skills[1].
    const bool current = currentPvpTacticsTypeId_ == i + 1;
    button.CurrentObj->SetActive(current);
    if (current) guiData_->Txt_SkillInfo->SetText(skills[i]->skillInfo);
  }
}

// Walks all buttons so that the old mark goes out as the new one lights up. Touching the third
// button, index 2, stores type 3 and looks its text up by that id.
void SelTacticsSkillChangeWindowCtrl::OnClickSkillButton(CguiButtonCtrl& touched) {
  for (int i = 0; i < Count(guiData_->skillButtonList); ++i) {
    const SkillButton& button = guiData_->skillButtonList[i];
    const bool isTouched = button.btnCtrl.Get() == &touched;
    button.CurrentObj->SetActive(isTouched);
    if (!isTouched) continue;
    currentPvpTacticsTypeId_ = i + 1;
    guiData_->Txt_SkillInfo->SetText(
        DataManager::DmChara().GetTacticsSkillStaticData(currentPvpTacticsTypeId_)->skillInfo);
  }
}

bool SelTacticsSkillChangeWindowCtrl::OnClickCloseButton(int index) {
  // Other indexes leave the closing callback stored and return false.
  if (index != CguiOpenWindowCtrl::CLOSE_BUTTON_INDEX) return false;
  std::exchange(windowCloseEndCb_, nullptr)();
  return true;
}
