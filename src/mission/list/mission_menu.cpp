#include "mission/list/mission_menu.h"

#include "core/sound/sound_manager.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/meters.h"

namespace {

// A toggle's images: selected and not, then the same two for an event's group.
void ShowToggle(CguiToggleButtonCtrl& toggle, bool isSelected, bool isEvent, int claimable) {
  toggle.SetToggleIndex((isEvent ? 2 : 0) + (isSelected ? 0 : 1));
  SetBadgeCount(toggle.GetNode().At("BaseImage/Cmn_Badge"), claimable);
}

}  // namespace

MissionMenu::MissionMenu(Node& menuAll, Callback<> onChosen) : onChosen_(std::move(onChosen)) {
  for (int i = 1; i <= MissionTabs::kMostTabs; ++i) {
    MissionTabBtnList_.emplace_back(menuAll.At<CguiToggleButtonCtrl>(fmt::format("Btn_Page{:02}", i)))
        ->AddOnClickListener({this, &MissionMenu::OnClickMissionTabButton});
  }
  for (int i = 1; i <= MissionTabs::kButtons; ++i) {
    MissionBtnList_.emplace_back(menuAll.At<CguiToggleButtonCtrl>(fmt::format("Grid/Btn_Mission{:02}", i)))
        ->AddOnClickListener({this, &MissionMenu::OnClickMissionButton});
  }
}

void MissionMenu::Setup(MissionTabs tabs, MissionTabs::Place shown) {
  tabs_ = std::move(tabs);
  shown_ = shown;
  SelectTabIndex_ = shown.tab;
  Refresh();
  onChosen_();
}

void MissionMenu::UpdateMissionData(MissionTabs tabs) {
  const Shared<UserMissionGroup> before = Shown();
  const Shared<UserMissionGroup> after = tabs.At(shown_);
  const bool stays = before && after && before->type == after->type && before->eventId == after->eventId;
  Setup(std::move(tabs), stays ? shown_ : MissionTabs::Place());
}

bool MissionMenu::OnClickMissionTabButton(CguiToggleButtonCtrl& toggleBtn, int /*toggleIndex*/) {
  const int tab = IndexOf(MissionTabBtnList_, Ref(toggleBtn));
  if (std::exchange(SelectTabIndex_, tab) != tab) SoundManager::Play(UiCue::kClick);
  Refresh();
  return false;
}

bool MissionMenu::OnClickMissionButton(CguiToggleButtonCtrl& toggleBtn, int /*toggleIndex*/) {
  SoundManager::Play(UiCue::kClick);
  const MissionTabs::Place pressed{SelectTabIndex_, IndexOf(MissionBtnList_, Ref(toggleBtn))};
  if (pressed != shown_) Setup(tabs_, pressed);
  return false;
}

void MissionMenu::Refresh() const {
  const bool hasPages = Count(tabs_.missionGroupDataListList) > 1;
  for (int tab = 0; tab < MissionTabs::kMostTabs; ++tab) {
    MissionTabBtnList_[tab]->GetNode().SetActive(hasPages);
    if (hasPages) ShowToggle(*MissionTabBtnList_[tab], tab == SelectTabIndex_, false, tabs_.ClaimableIn(tab));
  }
  for (int button = 0; button < MissionTabs::kButtons; ++button) {
    const MissionTabs::Place place{SelectTabIndex_, button};
    const Shared<UserMissionGroup> group = tabs_.At(place);
    Node& node = MissionBtnList_[button]->GetNode();
    node.SetActive(static_cast<bool>(group));
    if (!group) continue;
    node.At<CguiTextCtrl>("BaseImage/Txt").SetText(group->tabName);
    ShowToggle(*MissionBtnList_[button], place == shown_, IsEventKind(group->type), Count(group->Claimable()));
  }
}
