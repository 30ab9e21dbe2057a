/*
 * Checks how the summary of one quest map is put together from the quest tables, the player's
 * progress, a given time and an optional event. The fixture fills the tables and builds them. Each
 * test then asks for the summary of map 51 or 52, and where progress matters it sends a server
 * record and asks again, because a summary is a value made at the time of the call.
 */
#include "data/quest/quest_ui_map_info.h"

#include <gmock/gmock.h>

#include "data/event/event_data.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "tests/support/data/data_test.h"

namespace {

// Map 51 opens with the key 90001 on its second quest and gives 30101 × 5 on its third; map 52 has neither and opens
// tomorrow.
class QuestUIMapInfoTest : public DataTest {
 protected:
  QuestUIMapInfoTest() {
    AddRows<MstQuestChapterData>({{.chapterId = 5, .category = 5}});
    // Map 51 starts at the same instant that Info passes as the current time, so it tests the
    // boundary; map 52 starts one day after it.
    AddRows<MstQuestMapData>({{.mapId = 51, .chapterId = 5, .startDatetime = ServerTime(Noon())},
                              {.mapId = 52, .chapterId = 5, .startDatetime = TimeInDays(1)}});
    AddRows<MstQuestQuestgroupData>({{511, 51}, {521, 52}});
    AddRows<MstQuestQuestoneData>(
        {{.questOneId = 5111, .questGroupId = 511},
         {.questOneId = 5112, .questGroupId = 511, .openKeyItemId = 90001, .openKeyItemNum = 2},
         {.questOneId = 5113, .questGroupId = 511, .rewardGroupId = 8},
         {.questOneId = 5211, .questGroupId = 521}});
    // The 8 ties this row to quest 5113 through its rewardGroupId, which is how the reward reaches
    // map 51.
    AddRows<MstQuestRewardgroupData>({{{{1, 8}}, 30101, 5}});
    BuildTables();
  }

  // The time is fixed at Noon(), so the lock by time follows from the start in the table. The
  // event may be null.
  static QuestUIMapInfo Info(int mapId, const EventData* event) {
    const DataManagerQuest& quests = DataManager::DmQuest();
    return QuestUIMapInfo::GetQuestUIMapInfo(*quests.QuestStaticData->mapDataMap.at(mapId), *quests.QuestDynamicData,
                                             Noon(), event);
  }

  EventData paidKey{MstEventData{.eventId = 1, .paidItemId = 90001}};
};

TEST_F(QuestUIMapInfoTest, AKeyMapStaysLockedUntilItsKeyQuestSaysItWasOpened) {
  QuestUIMapInfo info = Info(51, &paidKey);
  EXPECT_TRUE(info.isLockByItem);  // No progress record of the key quest yet.
  EXPECT_EQ(info.openItemData.id, 90001);
  EXPECT_EQ(info.openItemData.num, 2);
  EXPECT_TRUE(info.isPaidOpenItem);
  // The record has the key flag but no clear: the flag alone lifts the lock.
  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 5112, .open_key_flag = 1}});
  info = Info(51, nullptr);
  EXPECT_FALSE(info.isLockByItem);
  EXPECT_FALSE(info.isPaidOpenItem);  // Without the event nothing is paid.
}

TEST_F(QuestUIMapInfoTest, ThePickUpRewardCountsOnceItsQuestIsCleared) {
  QuestUIMapInfo info = Info(51, nullptr);
  EXPECT_EQ(info.pickupRewardItem.id, 30101);
  EXPECT_EQ(info.pickupRewardItem.num, 5);
  EXPECT_FALSE(info.isGetPickupRewardItem);
  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 5113, .play_num = 1}});
  // One play without a clear leaves the reward open.
  EXPECT_FALSE(Info(51, nullptr).isGetPickupRewardItem);
  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 5113, .clear_num = 1, .play_num = 1}});
  EXPECT_TRUE(Info(51, nullptr).isGetPickupRewardItem);
}

TEST_F(QuestUIMapInfoTest, AMapOpensAtItsStartTime) {
  const QuestUIMapInfo opening = Info(51, nullptr);
  EXPECT_FALSE(opening.isLockByTime);  // It starts at this very moment.
  EXPECT_FALSE(opening.openTime);
  const QuestUIMapInfo later = Info(52, nullptr);
  EXPECT_TRUE(later.isLockByTime);
  EXPECT_EQ(later.openTime, Noon().AddDays(1));
  EXPECT_FALSE(later.isLockByItem);
  EXPECT_EQ(later.pickupRewardItem.id, 0);
  EXPECT_EQ(later.mapId, 52);
}

}  // namespace
