/*
 * Checks how mission reports become groups, counts, notices and claims. The fixture builds the
 * master rows, and reports then arrive either as the answer to a list request or as part of any
 * asset update. Claims take their missions from the records held at that moment, so a test fetches
 * before it claims. Character missions go through a manager of their own but receive the same
 * asset updates.
 */
#include <gmock/gmock.h>

#include "data/chara_mission/data_manager_chara_mission.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_mission.h"
#include "tests/support/data/data_test.h"

namespace {

using enum MissionType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Reports = std::vector<Protocol::Mission>;

constexpr int kCoin = 30101;

// A mission's id is ten times its kind plus a digit. Each takes two steps and gives ten coins.
class MissionTest : public DataTest {
 protected:
  MissionTest() {
    // The negated sortNum puts higher ids first among missions of equal state. Only 60 is shown
    // without a report.
    for (const int id : {10, 11, 12, 13, 30, 31, 40, 41, 50, 51, 60, 70}) {
      AddRows<MstMissionData>({{.missionId = id,
                                .missionType = id / 10,
                                .alwaysDispFlg = id == 60,
                                .denom = 2,
                                .sortNum = -id,
                                .rewardItemId = kCoin,
                                .rewardItemNum = 10,
                                .endTime = TimeInDays(1)}});
    }
    AddRows<MstItemCommon>({{.id = kCoin}});
    AddRows<MstEventData>(
        {{.eventId = 1, .eventName = "栗祭", .eventMissionGroupId = 5, .endDatetime = TimeInDays(1)}});
    // Both missions belong to group 5, the group of event 1. Mission 41 is left out, so it has the
    // type of an event mission but no event.
    AddRows<MstEventMissionData>({{5, 40}, {5, 70}});
    AddRows<MstCharaMissionData>({{.missionId = 80, .charaId = 3, .denom = 2}});
    BuildTables();
  }

  static DataManagerMission& Missions() { return DataManager::DmMission(); }
  // The period defaults to 1, and a report with another period is another record of the same
  // mission.
  static Protocol::Mission Report(int id, int steps, int accepted = 0, std::int64_t period = 1) {
    return {id, period, steps, 0, accepted};
  }
  // Delivers reports the way any command's assets do, without a list request.
  static void Merge(const Reports& reports) { DataManager::UpdateUserAssetByAssets({.update_mission_list = reports}); }
  static std::vector<int> Shown(MissionType type) {
    return Select(Missions().FindGroup(type)->viewDataList, &UserMissionOne::missionId);
  }

  void Fetch(const Reports& reports) {
    server.Answer<MissionListCmd>({.missions = reports});
    Missions().RequestGetMissionList();
    ASSERT_TRUE(Answered());
  }
};

TEST_F(MissionTest, TheListIsGroupedOrderedAndCounted) {
  Merge({Report(10, 2)});
  // Before the first fetched list, merged reports do not count.
  EXPECT_EQ(Missions().GetUserClearMissionNum(), 0);

  Fetch({Report(10, 2), Report(11, 2), Report(12, 1), Report(13, 2, 1), Report(50, 0), Report(51, 2), Report(30, 2, 1),
         Report(40, 2), Report(41, 2), Report(70, 2), Report(999, 2)});
  EXPECT_THAT(Select(Missions().GetUserMissionGroupList(), &UserMissionGroup::type),
              ElementsAre(INVALID, DAILY, WEEKLY, TOTAL, BEGINNER, EVENTDAILY, EVENTTOTAL, SPECIAL));
  // Claimable missions come first, then unfinished ones, then received ones, each part with the
  // higher id first. The special missions 50 and 51 appear among the daily ones.
  EXPECT_THAT(Shown(DAILY), ElementsAre(51, 11, 10, 50, 12, 13));
  // Mission 30 is already received, and here that takes it off the list, unlike the daily 13.
  EXPECT_THAT(Shown(TOTAL), IsEmpty());
  EXPECT_THAT(Shown(BEGINNER), ElementsAre(60));
  EXPECT_EQ(Missions().GetEventMissionGroup(1)->infoName, "「栗祭」限定任務");
  EXPECT_EQ(Missions().GetUserClearEventMissionNum(1), 2);
  EXPECT_EQ(Missions().GetUserClearEventMissionNum(2), 0);
  EXPECT_EQ(Missions().GetUserClearAllSpecialMissionNum(), 1);
  // These are 10, 11, 51, 40 and 70. 13 and 30 are received, 12 and 50 unfinished, 41 has no
  // event, and 999 has no master row.
  EXPECT_EQ(Missions().GetUserClearMissionNum(), 5);
}

TEST_F(MissionTest, AMissionGetsOneRecordForEachPeriod) {
  Fetch({Report(10, 2), Report(30, 2, 1)});
  Merge({Report(10, 0, 0, 2), Report(60, 1)});
  // Mission 30 is repeated unchanged, so it must cause no notice below.
  Merge({Report(10, 1, 0, 2), Report(60, 2), Report(30, 2, 1)});

  // The new period does not overwrite the old one: the record with 2 steps can still be claimed
  // beside the one with 1.
  EXPECT_THAT(Select(Missions().FindGroup(DAILY)->viewDataList, &UserMissionOne::numerator), ElementsAre(2, 1));
  EXPECT_THAT(Shown(BEGINNER), ElementsAre(60));
  // Two records of 10, one of 30 and one of 60.
  EXPECT_EQ(Missions().UserMissionOneList().size(), 4U);
  EXPECT_THAT(Select(shell.missionProgress, &UserMissionOne::missionId), ElementsAre(10, 60, 10, 60));
}

TEST_F(MissionTest, AcceptingMarksTheMissionsAndComparesTheGain) {
  Fetch({Report(30, 2), Report(31, 2)});
  DataManager::DmItem().InsertUpdateUserMap(kCoin, 5);
  // The answer reports only one of the two itself.
  server.Answer<MissionBonusAcceptCmd>({.assets = {.update_item_list = std::vector<Protocol::Item>{{kCoin, 21}},
                                                   .update_mission_list = Reports{Report(30, 2, 1)}}});
  Missions().RequestActionMissionRewardAll(WEEKLY, false);  // Has nothing to send.
  Missions().RequestActionMissionRewardAll(TOTAL, false);
  ASSERT_TRUE(Answered());

  // The gain is the new total less the old one, 21 - 5. Two missions at ten coins promise 20, so
  // 16 is not everything.
  EXPECT_THAT(Missions().MissionBonusResultItemMap, ElementsAre(Pair(kCoin, 16)));
  EXPECT_FALSE(Missions().CompareResultItemAllReceived());
  Missions().MissionBonusResultItemMap[kCoin] = 20;
  EXPECT_TRUE(Missions().CompareResultItemAllReceived());
  // Mission 31 is not in the answer, so the claim itself must mark what it sent.
  EXPECT_THAT(Select(Missions().FindGroup(TOTAL)->receivedDataList, &UserMissionOne::Received),
              ElementsAre(true, true));
  EXPECT_EQ(Missions().GetUserClearMissionNum(), 0);
}

TEST_F(MissionTest, SpecialMissionsGoOneAtATimeAndEventsClaimOnlyTheirOwn) {
  Fetch({Report(50, 2), Report(51, 2), Report(40, 2), Report(41, 2)});
  server.Answer<MissionBonusSpecialAcceptCmd>({.gacha_result = {{.item_id = kCoin}}});
  Missions().RequestActionMissionRewardAll(DAILY, true);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Missions().MissionBonusSpecialResult.size(), 1U);
  // Only 51, the first in order, was claimed and moved to the end. 50 is still claimable.
  EXPECT_THAT(Shown(DAILY), ElementsAre(50, 51));

  server.Answer<MissionBonusAcceptCmd>();
  Missions().RequestActionMissionRewardEvent(1);
  ASSERT_TRUE(Answered());
  // The claim names a mission by id and period. 41 is finished too but does not belong to the
  // event.
  EXPECT_THAT(server.Requests<MissionBonusAcceptCmd>().at(0).accept_mission_list.value(),
              ElementsAre(testing::FieldsAre(40, 1)));
}

TEST_F(MissionTest, CharacterMissionsAreKeptByCharacterWithoutNotices) {
  DataManagerCharaMission& missions = DataManager::DmChMission();
  // Looks the record up anew on each call, so a replaced record is seen as well.
  const auto progress = [&missions] { return missions.GetDynamicCharaMissionData(3)->MissionMap.at(80); };
  server.Answer<MissionListCmd>({.missions = {Report(80, 1)}});
  missions.RequestGetMissionList();
  ASSERT_TRUE(Answered());
  EXPECT_THAT(server.Requests<MissionListCmd>().at(0).mission_types, ElementsAre(8));
  EXPECT_FALSE(progress()->CanReceive());
  Merge({Report(80, 2), Report(10, 2)});
  EXPECT_TRUE(progress()->CanReceive());

  server.Answer<MissionBonusAcceptCmd>({.assets = {.update_item_list = std::vector<Protocol::Item>{{kCoin, 4}}}});
  missions.RequestActionMissionRewardOne(*progress());
  ASSERT_TRUE(Answered());
  // The answer does not report mission 80, so the manager marks it as received by itself.
  EXPECT_FALSE(progress()->CanReceive());
  EXPECT_THAT(missions.LastResultItemMap, ElementsAre(Pair(kCoin, 4)));
  // A character without missions gets an empty record and not null.
  EXPECT_THAT(missions.GetStaticCharaMissionData(4)->MissionList, IsEmpty());
  EXPECT_THAT(shell.missionProgress, IsEmpty());
}

}  // namespace
