/*
 * Shows one or two answers and notes the number of the pressed one. InitialiseSelect has to run
 * first, since it builds the view and records the button places that SetSelectLabel lays the
 * answers out by.
 */
#include "story/player/scenario_gui_select.h"

REGISTER_COMPONENT(ScenarioGUISelect);

void ScenarioGUISelect::InitialiseSelect() {
  view_.emplace(GetNode());
  view_->animation->ExInit();
  view_->mSelectObj01->AddOnClickListener(Callback<>{this, [this] { mSelectedRow = 1; }});
  view_->mSelectObj02->AddOnClickListener(Callback<>{this, [this] { mSelectedRow = 2; }});
  doublePosOne = view_->mSelectObj01->GetNode().GetRect().AnchoredPosition();
  doublePosTwo = view_->mSelectObj02->GetNode().GetRect().AnchoredPosition();
  // Halfway between the two: places at y 60 and -20 put a lone answer at y 20.
  singlePos = (doublePosOne + doublePosTwo) * 0.5F;
}

void ScenarioGUISelect::SetSelectLabel(std::string label1, std::string label2, bool isSingle) {
  label01 = std::move(label1);
  label02 = std::move(label2);
  // An answer to the previous prompt must not count for this one.
  mSelectedRow = kNone;
  view_->mSelectLabel01->SetText(label01);
  view_->mSelectLabel02->SetText(label02);
  view_->mSelectObj02->GetNode().SetActive(!isSingle);
  view_->mSelectObj01->GetNode().GetRect().SetAnchoredPosition(isSingle ? singlePos : doublePosOne);
  view_->mSelectObj02->GetNode().GetRect().SetAnchoredPosition(doublePosTwo);
}

void ScenarioGUISelect::PlayStart(bool isSingle) {
  view_->animation->ExPlayAnimation(isSingle ? ExCguiStatus::LOOP : ExCguiStatus::START);
}
