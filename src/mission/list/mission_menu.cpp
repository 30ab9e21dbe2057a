/*
 * Lets the player pick a mission group in two steps, a page and then a button on it.
 * SelectTabIndex_ is the page being browsed and shown_ the group on display, and the two may
 * differ. A page press only redraws the menu, while a press on another group goes through Setup,
 * which moves both and calls onChosen_.
 */
#include "mission/list/mission_menu.h"

#include "core/sound/sound_manager.h"
#include "ui/widgets/meters.h"

namespace {

// A toggle's images: selected and not, then the same two for an event's group.
void ShowToggle(const MissionToggleView& toggle, bool isSelected, bool isEvent, int claimable) {
  // Gives 0 and 1 for a plain toggle, selected and not, and 2 and 3 for an event's; an unselected
  // event group is 2 + 1 = 3.
  toggle.toggle->SetToggleIndex((isEvent ? 2 : 0) + (isSelected ? 0 : 1));
  SetBadgeCount(toggle.Cmn_Badge, claimable);
}

int IndexOfToggle(const std::vector<MissionToggleView>& toggles, CguiToggleButtonCtrl& pressed) {
  return IndexWhere(toggles, [&](const MissionToggleView& toggle) { return toggle.toggle == Ref(pressed); });
}

}  // namespace

MissionMenu::MissionMenu(MissionMenuView view, Callback<> onChosen)
    : view_(std::move(view)), onChosen_(std::move(onChosen)) {
  for (const MissionToggleView& tab : view_.Btn_Page)
    tab.toggle->AddOnClickListener({this, &MissionMenu::OnClickMissionTabButton});
  for (const MissionToggleView& button : view_.Btn_Mission)
    button.toggle->AddOnClickListener({this, &MissionMenu::OnClickMissionButton});
}

void MissionMenu::Setup(MissionTabs tabs, MissionTabs::Place shown) {
  tabs_ = std::move(tabs);
  shown_ = shown;
  SelectTabIndex_ = shown.tab;
  Refresh();
  // Comes last, so that a receiver that asks for the shown group gets the new one.
  onChosen_();
}

void MissionMenu::UpdateMissionData(MissionTabs tabs) {
  const Shared<UserMissionGroup> before = Shown();
  // Must be read before tabs is moved into Setup.
  const Shared<UserMissionGroup> after = tabs.At(shown_);
  // The same place may hold another group after an update, so type and event are compared too. If
  // either differs, or a group is gone, the menu falls back to the default place.
  const bool stays = before && after && before->type == after->type && before->eventId == after->eventId;
  Setup(std::move(tabs), stays ? shown_ : MissionTabs::Place());
}

bool MissionMenu::OnClickMissionTabButton(CguiToggleButtonCtrl& toggleBtn, int /*toggleIndex*/) {
  const int tab = IndexOfToggle(view_.Btn_Page, toggleBtn);
  // The click sounds only when the page changes; shown_ and the displayed group stay as they are.
  if (std::exchange(SelectTabIndex_, tab) != tab) SoundManager::Play(UiCue::kClick);
  Refresh();
  return false;
}

bool MissionMenu::OnClickMissionButton(CguiToggleButtonCtrl& toggleBtn, int /*toggleIndex*/) {
  SoundManager::Play(UiCue::kClick);
  const MissionTabs::Place pressed{SelectTabIndex_, IndexOfToggle(view_.Btn_Mission, toggleBtn)};
  // The place includes the page, so the first button on another page counts as a new choice, while
  // pressing the shown group again only sounds.
  if (pressed != shown_) Setup(tabs_, pressed);
  return false;
}

void MissionMenu::Refresh() const {
  // With a single page there is nothing to switch, so the page tabs are hidden.
  const bool hasPages = Count(tabs_.missionGroupDataListList) > 1;
  for (int tab = 0; tab < Count(view_.Btn_Page); ++tab) {
    const MissionToggleView& toggle = view_.Btn_Page[tab];
    toggle.root->SetActive(hasPages);
    if (hasPages) ShowToggle(toggle, tab == SelectTabIndex_, false, tabs_.ClaimableIn(tab));
  }
  for (int button = 0; button < Count(view_.Btn_Mission); ++button) {
    const MissionTabs::Place place{SelectTabIndex_, button};
    const Shared<UserMissionGroup> group = tabs_.At(place);
    const MissionToggleView& toggle = view_.Btn_Mission[button];
    toggle.root->SetActive(static_cast<bool>(group));
    // A button with no group at its place stays hidden and needs no text or badge.
    if (!group) continue;
    toggle.Txt->SetText(group->tabName);
    // Both page and button must match, so no button is marked while another page than the shown
    // group's is browsed.
    ShowToggle(toggle, place == shown_, IsEventKind(group->type), Count(group->Claimable()));
  }
}
