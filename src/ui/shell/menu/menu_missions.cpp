/*
 * Fills the mission badge and hands out the two shortcut buttons when the menu opens. Beginner
 * missions are offered first, then events by their end, and each accepted offer takes the next
 * free button. The ids kept in that order later tell ArgsOfShortcut what a pressed slot opens.
 */
#include "ui/shell/menu/menu_missions.h"

#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mission/data_manager_mission.h"
#include "data/scene_args/scene_mission_args.h"
#include "ui/widgets/meters.h"

namespace {

// A cleared mission whose reward has not been received still counts as unfinished. A null or empty
// group has nothing unfinished.
bool HasUnfinished(const Shared<UserMissionGroup>& group) {
  return group && std::ranges::any_of(group->viewDataList,
                                      [](const auto& mission) { return !mission->isClear() || !mission->Received; });
}

// The one that ends soonest comes first.
std::vector<Shared<EventData>> EventsForShortcuts() {
  auto events = Where(DataManager::DmEvent().GetEventDataList(), [](const Shared<EventData>& event) {
    return event->IsOpen() && event->eventMissionGroupId > 0 && event->homeDispFlg;
  });
  SortBy(events, [](const Shared<EventData>& event) { return event->endDatetime; });
  return events;
}

}  // namespace

MenuMissions::MenuMissions(const MenuGui& gui)
    : Mission_Badge_(gui.Mission_Badge), buttons_{&gui.MissionEvent1, &gui.MissionEvent2} {}

void MenuMissions::Reset() {
  for (const Ref<Node>& node : {Mission_Badge_.root, buttons_[0]->root, buttons_[1]->root}) node->SetActive(false);
  missionEventIds_.clear();
  isRead_ = false;
}

void MenuMissions::Update(bool isMenuOpen) {
  // The exchange stores the new state and returns the old one, so only the step from closed to
  // open gets past this line.
  if (std::exchange(isRead_, isMenuOpen) || !isMenuOpen) return;
  Reset();
  // Reset has just cleared the flag; without this the missions would be read again in every frame.
  isRead_ = true;
  const DataManagerMission& missions = DataManager::DmMission();
  // Only the present box stops counting at 99.
  SetBadgeCount(Mission_Badge_, missions.GetUserClearMissionNum(), false);

  const auto offer = [this](int eventId, const Shared<UserMissionGroup>& group, const std::string& banner,
                            const std::string& standard) {
    // The number of ids is also the next free slot. If the beginner missions are finished and
    // events 12 and 15 qualify, 12 takes slot 0 and 15 slot 1, and further offers are dropped.
    if (missionEventIds_.size() == buttons_.size() || !HasUnfinished(group)) return;
    const MenuIconButtonView& button = *buttons_[missionEventIds_.size()];
    missionEventIds_.push_back(eventId);
    button.root->SetActive(true);
    ShowIcon(*button.BaseImage, "Texture2D/Mission_Icon/", banner, standard);
    SetBadgeCount(button.Cmn_Badge, Count(group->Claimable()), false);
  };
  offer(0, missions.FindGroup(MissionType::BEGINNER), "", "icon_mission_beginner");
  for (const Shared<EventData>& event : EventsForShortcuts()) {
    offer(event->eventId, missions.GetEventMissionGroup(event->eventId), event->missionIconFilename,
          "icon_mission_eventcmn");
  }
}

Shared<SceneArgs> MenuMissions::ArgsOfShortcut(int slot) const {
  if (!HasIndex(missionEventIds_, slot)) return nullptr;
  const int eventId = missionEventIds_[slot];
  return MakeShared<MissionOpenParam>(eventId == 0 ? MissionType::BEGINNER : MissionType::EVENTTOTAL, eventId);
}
