/*
 * Edits three ids, skill, condition and threshold, which Open copies in and GetEditResultData
 * hands out. A toggle click goes through TakeChoice, which clears the other toggles, and its
 * handler then stores the new id. The skill id changes when the change window reports its close,
 * and that can also move the condition. After each such change the toggles are redrawn from the
 * ids, so an id has to be set before its update method runs. Initialize must come before Open,
 * which uses the bound widgets unchecked.
 */
#include "chara/party/tactics/sel_tactics_skill_info_window_ctrl.h"

#include <utility>

#include "chara/party/tactics/sel_tactics_skill_change_window_ctrl.h"
#include "chara/party/tactics/tactics_rules.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "ui/shell/canvas_manager.h"

REGISTER_COMPONENT(SelTacticsSkillInfoWindowCtrl);

namespace {

using Row = TacticsParam::Tactics;

constexpr int kOff = 0;
constexpr int kOn = 1;

const std::vector<Row>& AllRows() { return DataManager::DmChara().GetTacticsParamData(); }

// The row of a terms type id; the character manager answers an unknown one with another row.
Row RowOf(int termsTypeId) { return DataManager::DmChara().GetTacticsParamData(static_cast<Row::Type>(termsTypeId)); }

// Clicking a toggle that is on changes nothing; otherwise the other shown toggles go off and it becomes the choice.
template <class Toggles>
std::optional<int> TakeChoice(const Toggles& toggles, const CguiToggleButtonCtrl& clicked, int toggleIndex) {
  // toggleIndex is the state at the click, so a second click on the current choice yields no
  // position and the handlers answer false.
  if (toggleIndex == kOn) return std::nullopt;
  // Stays empty if the clicked toggle is not in the list, which the handlers treat like a click
  // without effect.
  std::optional<int> position;
  for (int i = 0; i < Count(toggles); ++i) {
    const Ref<CguiToggleButtonCtrl>& toggle = toggles[i].toggle;
    if (toggle.Get() == &clicked) {
      // The clicked toggle's own index is not set here; the handler's true or false goes back to
      // the widget.
      position = i;
    } else if (toggle->GetNode().IsActive()) {
      toggle->SetToggleIndex(kOff);
    }
  }
  return position;
}

}  // namespace

SelTacticsSkillInfoWindowCtrl& CanvasManager::HdlOpenWindowTacticsSkillInfo() {
  return Windows().Get<SelTacticsSkillInfoWindowCtrl>(
      WindowId::TacticsSkillInfo,
      [](SelTacticsSkillInfoWindowCtrl& window) { window.Initialize(Windows().GetNode(WindowId::CharaDeckHolder)); });
}

// The holder is not used, as the widgets are bound from the window's own node. Listeners are
// attached here and not in Open, which runs again for every opening.
void SelTacticsSkillInfoWindowCtrl::Initialize(Node& /*holder*/) {
  guiData_.emplace(GetNode());
  guiData_->Btn_SkillChange->AddOnClickListener(
      Callback<>{this, &SelTacticsSkillInfoWindowCtrl::OnclickSkillChangeButton}, CguiButtonCtrl::SoundType::DISIDE);
  for (const TermsToggle& toggle : guiData_->tacticsTermsTypeButtonList)
    toggle.toggle->AddOnClickListener({this, &SelTacticsSkillInfoWindowCtrl::OnClickTacticsTermsTypeButton});
  for (const TermsToggle& toggle : guiData_->tacticsTermsValueIdButtonList)
    toggle.toggle->AddOnClickListener({this, &SelTacticsSkillInfoWindowCtrl::OnClickTacticsTermsValueButton});
}

void SelTacticsSkillInfoWindowCtrl::Open(const SetupParam& setupParam) {
  windowOpenEndCb_ = setupParam.openEndCb;
  windowCloseEndCb_ = setupParam.closeEndCb;
  currentPvpTacticsTypeId_ = setupParam.pvpTacticsTypeId;
  currentPvpTacticsTermsTypeId_ = setupParam.pvpTacticsTermsTypeId;
  currentPvpTacticsTermsValueId_ = setupParam.pvpTacticsTermsValueId;

  const Shared<TacticsStaticSkill> skill = ShowSkill();
  // Has to precede the loop below, because it enables every shown toggle again and would undo the
  // locks.
  UpdateTacticsTermsTypeButton(AllRows());
  if (TacticsRules::FiresByTurnOnly(skill->type)) {
    // Bounded by both counts: a row beyond the last toggle has nothing to lock, and a toggle
    // without a row is already hidden.
    for (int i = 0; i < Count(AllRows()) && i < Count(guiData_->tacticsTermsTypeButtonList); ++i) {
      if (AllRows()[i].type != Row::Type::TURN_NUM) guiData_->tacticsTermsTypeButtonList[i].toggle->SetActEnable(false);
    }
  }
  if (!AllRows().empty()) UpdateTacticsTermsValueButton(RowOf(currentPvpTacticsTermsTypeId_));

  guiData_->owCtrl->Setup("作戰設定", "", CguiOpenWindowCtrl::ButtonList{}, true,
                          {this, &SelTacticsSkillInfoWindowCtrl::OnClickOwButton});
  guiData_->owCtrl->Open();
  // The member is emptied before the call, so the callback runs once per opening, and one that
  // opens the window again does not have its new callback wiped afterwards.
  std::exchange(windowOpenEndCb_, nullptr)();
}

SelTacticsSkillInfoWindowCtrl::EditResultData SelTacticsSkillInfoWindowCtrl::GetEditResultData() const {
  return {.pvpTacticsTypeId = currentPvpTacticsTypeId_,
          .pvpTacticsTermsTypeId = currentPvpTacticsTermsTypeId_,
          .pvpTacticsTermsValueId = currentPvpTacticsTermsValueId_};
}

// Before Initialize there are no widgets, and the window counts as closed.
bool SelTacticsSkillInfoWindowCtrl::IsWindowOpen() const { return guiData_ && !guiData_->owCtrl->IsIdle(); }

// Does not itself run windowCloseEndCb_; that happens in OnClickOwButton.
void SelTacticsSkillInfoWindowCtrl::DismissWindow() {
  if (guiData_) guiData_->owCtrl->ForceClose();
}

Shared<TacticsStaticSkill> SelTacticsSkillInfoWindowCtrl::ShowSkill() const {
  const Shared<TacticsStaticSkill> skill = DataManager::DmChara().GetTacticsSkillStaticData(currentPvpTacticsTypeId_);
  guiData_->Icon_TacticsSkillSprite->Replace(currentPvpTacticsTypeId_);
  guiData_->Txt_SkillName->SetText(skill->skillName);
  guiData_->Txt_SkillInfo->SetText(skill->skillInfo);
  return skill;
}

void SelTacticsSkillInfoWindowCtrl::UpdateTacticsTermsTypeButton(const std::vector<Row>& rows) const {
  if (rows.empty()) return;
  for (int i = 0; i < Count(guiData_->tacticsTermsTypeButtonList); ++i) {
    const TermsToggle& toggle = guiData_->tacticsTermsTypeButtonList[i];
    const bool shown = i < Count(rows);
    toggle.toggle->GetNode().SetActive(shown);
    if (!shown) {
      // TakeChoice passes over inactive toggles, so one hidden while on would keep that state.
      toggle.toggle->SetToggleIndex(kOff);
      continue;
    }
    // Lifts the lock that an earlier turn-only skill left on this toggle.
    if (!toggle.toggle->ActEnable()) toggle.toggle->SetActEnable(true);
    toggle.Num_Txt->SetText(rows[i].tacticsName);
    // Condition ids count from 1 in row order: id 2 lights the toggle at index 1. RowOf casts the
    // same id to a row type, so row order and type numbers have to agree.
    toggle.toggle->SetToggleIndex(currentPvpTacticsTermsTypeId_ == i + 1 ? kOn : kOff);
  }
}

// Shows one toggle per threshold of the row. With three values and five toggles, the last two are
// hidden and turned off, and threshold id 3 lights index 2.
void SelTacticsSkillInfoWindowCtrl::UpdateTacticsTermsValueButton(const Row& row) const {
  for (int i = 0; i < Count(guiData_->tacticsTermsValueIdButtonList); ++i) {
    const TermsToggle& toggle = guiData_->tacticsTermsValueIdButtonList[i];
    const bool shown = i < Count(row.param);
    toggle.toggle->GetNode().SetActive(shown);
    if (!shown) {
      toggle.toggle->SetToggleIndex(kOff);
      continue;
    }
    toggle.Num_Txt->SetText(TacticsRules::ThresholdLabel(row.paramInfo, row.param[i]));
    toggle.toggle->SetToggleIndex(currentPvpTacticsTermsValueId_ == i + 1 ? kOn : kOff);
  }
}

bool SelTacticsSkillInfoWindowCtrl::OnClickTacticsTermsTypeButton(CguiToggleButtonCtrl& button, int toggleIndex) {
  const std::optional<int> position = TakeChoice(guiData_->tacticsTermsTypeButtonList, button, toggleIndex);
  if (!position) return false;
  currentPvpTacticsTermsTypeId_ = *position + 1;
  // The old threshold id belonged to the other condition's list, which may be longer. It is reset
  // before the update, which lights the toggle by this id.
  currentPvpTacticsTermsValueId_ = 1;
  UpdateTacticsTermsValueButton(RowOf(currentPvpTacticsTermsTypeId_));
  return true;
}

// Needs no redraw, since the labels stay the same and TakeChoice has turned the others off.
bool SelTacticsSkillInfoWindowCtrl::OnClickTacticsTermsValueButton(CguiToggleButtonCtrl& button, int toggleIndex) {
  const std::optional<int> position = TakeChoice(guiData_->tacticsTermsValueIdButtonList, button, toggleIndex);
  if (!position) return false;
  currentPvpTacticsTermsValueId_ = *position + 1;
  return true;
}

void SelTacticsSkillInfoWindowCtrl::OnclickSkillChangeButton() {
  CanvasManager::HdlOpenWindowTacticsSkillChange().Open(
      {.closeEndCb = {this, &SelTacticsSkillInfoWindowCtrl::OnCloseSkillChangeWindow},
       .pvpTacticsTypeId = currentPvpTacticsTypeId_});
}

void SelTacticsSkillInfoWindowCtrl::OnCloseSkillChangeWindow() {
  currentPvpTacticsTypeId_ = CanvasManager::HdlOpenWindowTacticsSkillChange().GetEditResultData().pvpTacticsTypeId;
  const Shared<TacticsStaticSkill> skill = ShowSkill();
  const std::vector<Row>& rows = AllRows();
  UpdateTacticsTermsTypeButton(rows);
  // Any other skill keeps the condition and threshold chosen before.
  if (!TacticsRules::FiresByTurnOnly(skill->type)) return;
  for (int i = 0; i < Count(rows) && i < Count(guiData_->tacticsTermsTypeButtonList); ++i) {
    const Ref<CguiToggleButtonCtrl>& toggle = guiData_->tacticsTermsTypeButtonList[i].toggle;
    if (rows[i].type != Row::Type::TURN_NUM) {
      toggle->SetActEnable(false);
      toggle->SetToggleIndex(kOff);
    } else if (currentPvpTacticsTermsTypeId_ != i + 1) {
      // Moves the choice to the turn number. If that row is at index 1 and the id was 3, the id
      // becomes 2 and the threshold 1; if the id was 2 already, the threshold is kept.
      currentPvpTacticsTermsTypeId_ = i + 1;
      toggle->SetToggleIndex(kOn);
      currentPvpTacticsTermsValueId_ = 1;
      UpdateTacticsTermsValueButton(rows[i]);
    }
  }
}

bool SelTacticsSkillInfoWindowCtrl::OnClickOwButton(int index) {
  if (index != CguiOpenWindowCtrl::CLOSE_BUTTON_INDEX) return false;
  // The ids stay in the members after this, so the callback can read them with GetEditResultData.
  std::exchange(windowCloseEndCb_, nullptr)();
  return true;
}
