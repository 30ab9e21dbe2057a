/*
 * Fills the heading and the rows for one group of missions. Show takes the group's missions,
 * writes title or banner, time left and progress, then lets the grid call OnUpdateMission for its
 * rows by index. A press on a row hands that row's mission to onGet_, and the claim itself is left
 * to the receiver.
 */
#include "mission/list/mission_info.h"

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mission/data_manager_mission.h"

namespace {

std::string BannerOf(const UserMissionGroup& group) {
  if (group.type == MissionType::BEGINNER) return "Texture2D/Mission/uDjjD9v4yxvvbt4ybmDvvbtg0xuJG2ITS";
  // Any type but BEGINNER needs an eventId with event data behind it.
  return "Texture2D/Mission/" + DataManager::DmEvent().GetEventData(group.eventId)->missionBannerFilename;
}

// Until the mission that it follows is cleared, a mission shows no progress.
bool IsUnlocked(const UserMissionOne& mission) {
  const DataManagerMission& missions = DataManager::DmMission();
  const auto master = FirstWhere(missions.StaticMissionDataList(),
                                 [&](const auto& row) { return row->MissionId == mission.missionId; });
  // A mission without a master row, or with a NeedMissionId of 0, follows no other and counts as
  // unlocked.
  if (!master || master->NeedMissionId == 0) return true;
  const auto needed = FirstWhere(missions.UserMissionOneList(),
                                 [&](const auto& one) { return one->missionId == master->NeedMissionId; });
  // A needed mission that is not in the user's list counts as not cleared, so the follower stays
  // locked.
  return needed && needed->isClear();
}

}  // namespace

MissionInfo::MissionInfo(MissionHeadingView heading, MissionListView list, OnGet onGet)
    : heading_(std::move(heading)), list_(std::move(list)), onGet_(std::move(onGet)) {
  Scroll_.onCreate = Unowned([](MissionBarCtrl& bar) { bar.Init(); });
  Scroll_.Attach(*list_.ScrollViewAll, {this, &MissionInfo::OnUpdateMission});
}

void MissionInfo::Show(const Shared<UserMissionGroup>& group) {
  heading_.root->SetActive(static_cast<bool>(group));
  list_.root->SetActive(static_cast<bool>(group));
  if (!group) return;

  missions_ = group->viewDataList;
  if (heading_.Txt_Title) heading_.Txt_Title->SetText(group->tabName + "任務");
  if (heading_.Texture_Banner) heading_.Texture_Banner->SetRawImage(BannerOf(*group));
  // A group without a limit writes an empty text, which wipes the time of the group shown before.
  heading_.Num_Tem->SetText(
      group->limitTime ? TimeManager::MakeTimeResidueText(TimeManager::Now(), *group->limitTime, false, true) : "");

  // Counts by isClear alone, whether or not the reward was received. With 3 of 5 cleared the text
  // ends in 2/5.
  const auto left = std::ranges::count_if(missions_, [](const auto& mission) { return !mission->isClear(); });
  heading_.Num_Clear->SetText(fmt::format("還有{}/{}", left, missions_.size()));
  // The count and the complete mark are never shown together; an empty group has 0 left and shows
  // the mark.
  heading_.Num_Clear->GetNode().SetActive(left != 0);
  heading_.Mark_complete->SetActive(left == 0);
  Scroll_.Show(Count(missions_));
}

// The click keeps its own hold on the mission, so it reports the one it was set up with even after
// missions_ has been replaced.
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
