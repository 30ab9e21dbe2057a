/*
 * Shows one character's motions as situation tabs beside a list of rows. A tab press stores its
 * index in the shared TouchMotions, filters the motions for that situation and redraws both grids,
 * which ask for their cells by index. The level and the upright window refer to the same
 * TouchMotions, so the chosen situation carries over from one to the other.
 */
#include "home/view/motion_list_window.h"

#include "core/sound/sound_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "ui/icons/icon_item_ctrl.h"

namespace {

using Situation = CharaContactStatic::Situation;

const std::map<Situation, std::string> situationName = {
    {Situation::STAND_NEGLECT, "什麼都不做地看著"}, {Situation::STAND_TAP, "點點朋友"},
    {Situation::STAND_STROKING, "摸摸朋友"},        {Situation::SLEEP_TAP, "正在床上睡覺"},
    {Situation::SITDOWN_TAP, "坐在椅子上"},         {Situation::STAND_OUT_TAP, "點點朋友之外的地方"},
};

}  // namespace

TouchMotions TouchMotions::Of(const CharaPackData& chara) {
  TouchMotions all;
  for (const Shared<CharaContactStatic>& contact : DataManager::DmChara().GetContactByChara(chara.id)) {
    const bool isOwned = chara.dynamicData->haveContactItemIdList.contains(contact->GetId());
    // A motion that she lacks is listed only if its data asks to be displayed unowned.
    if (!isOwned && !contact->IsNotHaveDisp()) continue;
    all.motions.push_back({contact, isOwned});
    // Only listed motions add their situation, so a tab has at least one row.
    if (!Contains(all.contactSituationList, contact->SituationType()))
      all.contactSituationList.push_back(contact->SituationType());
  }
  SortByDescending(all.motions, &Motion::isOwned);
  // Puts the tabs in the order of the enum's values, whatever order the contacts came in.
  StableSort(all.contactSituationList);
  return all;
}

MotionListWindow::Row::Row(Node& node) : view(node), icon(IconItemCtrl::Create(*view.Icon_Item)) {}

MotionListWindow::MotionListWindow(TouchMotions& motions, Node& panel)
    : motions_(motions), view_(panel), window_(view_.Window_MotionList) {
  // The listener is added when a tab is made, because UpdateActList runs again on each refresh and
  // would add it repeatedly.
  tabs_.onCreate = {this, [this](SituationTabView& tab) {
                      tab.toggle->AddOnClickListener({this, &MotionListWindow::OnClickActList});
                    }};
  tabs_.Attach(*view_.ActionList, {this, &MotionListWindow::UpdateActList});
  rows_.Attach(*view_.MotionList, {this, &MotionListWindow::UpdateMotList});
}

void MotionListWindow::Open() {
  tabs_.Show(Count(motions_.contactSituationList));
  MakeMotList();
  window_->Setup(std::nullopt, std::nullopt, std::nullopt, true);
  window_->Open();
}

bool MotionListWindow::IsShown() const { return !window_->IsIdle(); }

void MotionListWindow::UpdateActList(SituationTabView& tab, int index) const {
  tab.toggle->SetToggleIndex(index == motions_.contactSituation);
  tab.Text->SetText(ValueOr(situationName, motions_.contactSituationList.at(index)));
}

bool MotionListWindow::OnClickActList(CguiToggleButtonCtrl& tab, int /*toggleIndex*/) {
  // A tab that the grid can't place yields the current index, so the next line sees no change and
  // leaves.
  const int index = tabs_.IndexOf(tab.GetNode()).value_or(motions_.contactSituation);
  if (std::exchange(motions_.contactSituation, index) == index) return false;
  SoundManager::Play(UiCue::kClick);
  tabs_.Refresh();
  MakeMotList();
  return false;
}

void MotionListWindow::MakeMotList() {
  // The index stays in range because a new character replaces the whole TouchMotions, which puts
  // contactSituation back to 0.
  const Situation situation = motions_.contactSituationList.at(motions_.contactSituation);
  dispContactPackList_ =
      Where(motions_.motions, [&](const auto& motion) { return motion.contact->SituationType() == situation; });
  // The filtered list must be in place first, since UpdateMotList reads it by row index.
  rows_.Show(Count(dispContactPackList_));
  view_.Txt_Info->SetText(ValueOr(situationName, situation));
}

void MotionListWindow::UpdateMotList(Row& row, int index) const {
  const auto& [contact, isOwned] = dispContactPackList_.at(index);
  row.view.Txt_ItemName->SetText(contact->GetName());
  // An unowned motion keeps its name and icon, but is covered by Disable and its icon is switched
  // off.
  row.view.Disable->SetActive(!isOwned);
  row.icon->Setup(contact, 0, {.useInfo = true, .viewItemCount = false});
  row.icon->SetActEnable(isOwned);
}
