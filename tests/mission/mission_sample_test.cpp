// The missions of the sample world: each event's tab is headed by a banner and a menu icon of its own, since the
// banner names the event whose missions it heads, and their texts group the thousands of the amounts they name, as
// their counts do.
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mission/data_manager_mission.h"
#include "tests/support/data/sample_world.h"

namespace {

using MissionSample = SampleWorld;

TEST_F(MissionSample, EachEventWithMissionsHeadsThemWithPicturesOfItsOwn) {
  ASSERT_NO_FATAL_FAILURE(Enter("veteran"));
  std::map<std::string, std::string> bannerOwners;
  std::map<std::string, std::string> iconOwners;
  for (const Shared<EventData>& event : DataManager::DmEvent().GetEventDataList()) {
    if (event->missionIdList.empty() || event->missionBannerFilename.empty()) continue;
    SCOPED_TRACE(event->eventName);
    const auto [banner, newBanner] = bannerOwners.emplace(event->missionBannerFilename, event->eventName);
    EXPECT_TRUE(newBanner) << event->missionBannerFilename << " heads " << banner->second << "'s missions too";
    if (event->missionIconFilename.empty()) continue;
    const auto [icon, newIcon] = iconOwners.emplace(event->missionIconFilename, event->eventName);
    EXPECT_TRUE(newIcon) << event->missionIconFilename << " stands for " << icon->second << "'s missions too";
  }
  EXPECT_GE(bannerOwners.size(), 2U) << "the festival and the training both have missions";
}

// The notice and the mission screen show the text beside its count: "全體朋友的能力值合計達到80,000" over
// "11,529/80,000", never 80000.
TEST_F(MissionSample, EveryMissionsTextGroupsTheThousandsOfItsAmounts) {
  ASSERT_NO_FATAL_FAILURE(Enter("veteran"));
  const std::regex ungrouped("[0-9]{4,}");
  int texts = 0;
  for (const Shared<StaticMissionData>& mission : DataManager::DmMission().StaticMissionDataList()) {
    ++texts;
    EXPECT_FALSE(std::regex_search(mission->MissionContents, ungrouped))
        << mission->MissionId << ": " << mission->MissionContents;
  }
  EXPECT_GT(texts, 20);
}

}  // namespace
