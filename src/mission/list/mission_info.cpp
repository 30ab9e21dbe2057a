#include "mission/list/mission_info.h"

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mission/data_manager_mission.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

std::string BannerOf(const UserMissionGroup& group) {
  if (group.type == MissionType::BEGINNER) return "Texture2D/Mission/uDjjD9v4yxvvbt4ybmDvvbtg0xuJG2ITS";
  return "Texture2D/Mission/" + DataManager::DmEvent().GetEventData(group.eventId)->missionBannerFilename;
}

// Until the mission that it follows is cleared, a mission shows no progress.
bool IsUnlocked(const UserMissionOne& mission) {
  const DataManagerMission& missions = DataManager::DmMission();
  const auto master = FirstWhere(missions.StaticMissionDataList(),
                                 [&](const auto& row) { return row->MissionId == mission.missionId; });
  if (!master || master->NeedMissionId == 0) return true;
  const auto needed = FirstWhere(missions.UserMissionOneList(),
                                 [&](const auto& one) { return one->missionId == master->NeedMissionId; });
  return needed && needed->isClear();
}

}  // namespace

MissionInfo::MissionInfo(Node& heading, Node& list, OnGet onGet)
    : BaseObj_(heading),
      listObj_(list),
      TitleText_(heading.Find<CguiTextCtrl>("Txt_Title")),
      Banner_(heading.Find<CguiRawImageCtrl>("Texture_Banner")),
      LimitText_(heading.At<CguiTextCtrl>("Num_Tem")),
      ClearCount_(heading.At<CguiTextCtrl>("Num_Clear")),
      MarkComplete_(heading.At("Mark_complete")),
      onGet_(std::move(onGet)) {
  Scroll_.onCreate = Unowned([](MissionBarCtrl& bar) { bar.Init(); });
  Scroll_.Attach(list.At("ScrollViewAll"), {this, &MissionInfo::OnUpdateMission});
}

void MissionInfo::Show(const Shared<UserMissionGroup>& group) {
  BaseObj_->SetActive(static_cast<bool>(group));
  listObj_->SetActive(static_cast<bool>(group));
  if (!group) return;

  missions_ = group->viewDataList;
  if (TitleText_) TitleText_->SetText(group->tabName + "任務");
  if (Banner_) Banner_->SetRawImage(BannerOf(*group));
  LimitText_->SetText(
      group->limitTime ? TimeManager::MakeTimeResidueText(TimeManager::Now(), *group->limitTime, false, true) : "");

  const auto left = std::ranges::count_if(missions_, [](const auto& mission) { return !mission->isClear(); });
  ClearCount_->SetText(fmt::format("還有{}/{}", left, missions_.size()));
  ClearCount_->GetNode().SetActive(left != 0);
  MarkComplete_->SetActive(left == 0);
  Scroll_.Show(Count(missions_));
}

void MissionInfo::OnUpdateMission(MissionBarCtrl& bar, int barIndex) const {
  const Shared<UserMissionOne>& mission = missions_.at(barIndex);
  bar.SetupMission({.missionContents = mission->missionContents,
                    .isClear = mission->isClear(),
                    .numerator = mission->numerator,
                    .denominator = mission->denominator,
                    .received = mission->Received,
                    .isSpecial = mission->IsSpecial,
                    .itemData = mission->GetRewardItemData(),
                    .onClick = {this, [this, mission] { onGet_(mission); }},
                    .gageDisp = IsUnlocked(*mission)});
}
