/*
 * Checks the event manager against small master tables and prepared server answers. A test adds
 * its rows, calls BuildTables, and then reads the joined objects; tests that talk to the server
 * prepare the answer, send the request and wait with Answered() before looking at the result.
 * Times are set relative to the test clock, so several rows sit exactly on the start or end of a
 * period.
 */
#include <gmock/gmock.h>

#include "data/event/data_manager_event.h"
#include "data/home/home_banner_data.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "tests/support/data/data_test.h"

namespace {

using enum EventCategory;
using testing::ElementsAre;
using testing::FieldsAre;

class EventTest : public DataTest {
 protected:
  // By default the event runs from yesterday to tomorrow. Its chapter has the same id as the
  // event, which the chapter test relies on when it adds chapters 1 and 2.
  static MstEventData Row(int id, EventCategory category, int fromDay = -1, int toDay = 1) {
    return {.eventId = id,
            .eventCategory = ToInt(category),
            .eventChapterId = id,
            .startDatetime = TimeInDays(fromDay),
            .endDatetime = TimeInDays(toDay)};
  }
  static DataManagerEvent& Events() { return DataManager::DmEvent(); }
};

TEST_F(EventTest, KeepsWhatHasNotEndedNewestFirst) {
  // Ends one step before the current moment, in contrast to event 2 below, which ends exactly now
  // and still counts.
  MstEventData justEnded = Row(9, Scenario, -1, 0);
  --justEnded.endDatetime;
  AddRows<MstEventData>(
      {Row(1, Tower), Row(3, Large, 0, 1), Row(2, Coop, -1, 0), Row(4, Mission), Row(5, Growth, 1, 2), justEnded});
  BuildTables();

  EXPECT_THAT(Select(Events().GetEventDataList(), &EventData::eventId), ElementsAre(5, 4, 3, 2, 1));
  // Event 3 starts exactly now and event 2 ends exactly now, and both are valid. Tower event 1 is
  // left out although it is running, and event 5 starts tomorrow.
  EXPECT_THAT(Events().GetValidEventIdListWithoutMissionEvent(), ElementsAre(3, 2));
  EXPECT_THAT(Events().GetValidMissionEventIdList(), ElementsAre(4));
  // The moment of the start is judged differently here: the list above already has event 3, but
  // IsEnableEvent still says no.
  EXPECT_FALSE(Events().GetEventData(3)->IsEnableEvent());
  EXPECT_TRUE(Events().GetEventData(1)->IsEnableEvent());
}

TEST_F(EventTest, ReadsOnlyAWholeTimeOfDayAsTheResetTime) {
  EXPECT_EQ(EventData({.resetTime = "5:00:00"}).ResetTime, DateTime::Of(2000, 1, 1, 5));
  // A text with a missing part, a part that is no number or an hour out of range gives the year
  // 1900 instead of an error.
  for (const char* text : {"", "5:00", "5:x:00", "25:00:00"}) {
    EXPECT_EQ(EventData({.resetTime = text}).ResetTime, DateTime::Of(1900, 1, 1)) << text;
  }
}

TEST_F(EventTest, ChaptersBannersAndTheGrowthPickFollowTheQuests) {
  MstEventData growth = Row(1, Growth);
  growth.growthSelcharaRatio = 30;
  growth.eventBannerId = 8;
  AddRows<MstEventData>({growth, Row(2, Scenario), Row(3, Scenario)});
  AddRows<MstQuestChapterData>({{.chapterId = 1}, {.chapterId = 2}});
  // Map id, then chapter id. Chapter 1 has map 11, and chapter 2 has maps 21 and 22, of which 22
  // gets no quest group. Event 3 has no chapter row at all.
  AddRows<MstQuestMapData>({{11, 1}, {21, 2}, {22, 2}});
  MstQuestQuestgroupData group{
      .questGroupId = 111, .mapId = 11, .startDatetime = TimeInDays(-1), .endDatetime = TimeInDays(1)};
  group.growthEventId = 1;
  AddRows<MstQuestQuestgroupData>(
      {group, {.questGroupId = 211, .mapId = 21, .startDatetime = TimeInDays(-1), .endDatetime = TimeInDays(1)}});
  AddRows<MstQuestQuestoneData>({{1111, 111}});
  // Quest 1111 switches the banners: 1 waits until it is cleared and 2 goes away once it is.
  // Banner 3 is for another platform and banner 4 ends exactly now, so neither shows up in either
  // check.
  AddRows<MstEventBannerData>({{.id = 1, .startQuestId = 1111, .endTime = TimeInDays(1)},
                               {.id = 2, .endQuestId = 1111, .endTime = TimeInDays(1)},
                               {.id = 3, .endTime = TimeInDays(1), .platform = 99},
                               {.id = 4, .endTime = TimeInDays(0)}});
  BuildTables();
  const auto event = Events().GetEventData(1);
  // A function rather than a value, because the list has to be read again after the quest is
  // cleared.
  const auto banners = [] { return Select(Events().GetEventBannerDataList(), &EventBannerData::BannerId); };

  EXPECT_TRUE(event->IsEnableChapter());
  // The home banner finds its event through the eventBannerId of 8 set on event 1.
  EXPECT_EQ(HomeBannerData({.id = 8}).eventId(), 1);
  EXPECT_FALSE(Events().GetEventData(2)->IsEnableChapter()) << "one of its maps has no group";
  EXPECT_FALSE(Events().GetEventData(3)->IsEnableChapter());
  EXPECT_THAT(event->GrowthQuestGroupList, ElementsAre(111));
  EXPECT_TRUE(event->GrowthCharaSelectEnabled());
  EXPECT_THAT(banners(), ElementsAre(2));

  server.Answer<SelectGrowthEventCharaIdCmd>({.event_id = 1, .chara_id = 7});
  Events().RequestSelectGrowthEventCharaId(1, 7);
  ASSERT_TRUE(Answered());
  // The character comes from the request and the 30 from growthSelcharaRatio of the event's row.
  // The event object fetched earlier shows the change, so it is updated in place.
  EXPECT_THAT(event->SelectGrowthCharaData.growthChara, FieldsAre(7, 30));
  EXPECT_EQ(event->SelectGrowthCharaData.charaSelectDatetime, DateTime::Of(2000, 1, 1));

  // 1111 is the one quest of growth group 111. Clearing it ends the character pick and swaps
  // banner 2 for banner 1.
  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 1111, .clear_num = 1}});
  EXPECT_FALSE(event->GrowthCharaSelectEnabled());
  EXPECT_THAT(banners(), ElementsAre(1));
}

TEST_F(EventTest, APeriodBecomesTheLatestOnlyAfterItsStart) {
  // Of event 1's periods the one starting exactly now does not count yet, so yesterday's wins over
  // that of two days ago. Event 2 has just a future period and therefore no latest one.
  AddRows<MstEventPeriodData>({{1, TimeInDays(0)}, {1, TimeInDays(-1)}, {1, TimeInDays(-2)}, {2, TimeInDays(1)}});
  BuildTables();
  EXPECT_EQ(Events().GetLatestPeriodDataList(1).value().StartDatetime, Noon().AddDays(-1));
  EXPECT_FALSE(Events().GetLatestPeriodDataList(2));
}

TEST_F(EventTest, FlagsKeepTheirSlotAndThoseOfClosedEventsAreWiped) {
  AddRows<MstEventData>({Row(11, Scenario, 1, 2), Row(12, Tower)});
  BuildTables();
  // Each entry is id, category and value. A category is one event's slot: id 0 holds the event, 1
  // the tutorial phase, and 2 and 3 the release ids. So category 7 belongs to event 11 with phase
  // 4, and category 8 to event 12.
  DataManager::InsertNewList({{1, 7, 4}, {0, 8, 12}, {0, 7, 11}});
  ReleaseEffects tower = Events().GetReleaseEffects(12).value();
  EXPECT_THAT(tower.ReleaseIdList, ElementsAre(0, 0));
  tower.ReleaseIdList.front() = 1;

  server.Answer<NewFlgUpdateCmd>();
  // An empty list sends nothing, otherwise the first recorded request below would not be the one
  // with the changed tower flags.
  Events().RequestUpdateReleaseEffects({});
  Events().RequestUpdateReleaseEffects({tower, Events().GetReleaseEffects(11).value()});
  EXPECT_EQ(Events().GetReleaseEffects(11).value().TutorialPhase, 4) << "nothing changes before the answer";
  ASSERT_TRUE(Answered());

  // Event 11 starts tomorrow, so its four entries go out as 0 even though its effects were passed
  // in. The tower's changed release id is the 1 under id 2.
  EXPECT_THAT(server.Requests<NewFlgUpdateCmd>().at(0).new_flg_list,
              ElementsAre(FieldsAre(0, 7, 0), FieldsAre(1, 7, 0), FieldsAre(2, 7, 0), FieldsAre(3, 7, 0),
                          FieldsAre(0, 8, 12), FieldsAre(1, 8, 0), FieldsAre(2, 8, 1), FieldsAre(3, 8, 0)));
  EXPECT_FALSE(Events().GetReleaseEffects(11));
  // The tower stays at index 1 after slot 0 is emptied; the slots do not move up.
  EXPECT_THAT(Events().GetReleaseEffectsList().at(1).ReleaseIdList, ElementsAre(1, 0));
}

TEST_F(EventTest, CoopAnswersAreJoinedWithTheConditionsAndMergedByMap) {
  AddRows<MstEventCoopConditionData>({{1, 3, 1, "", 300, 2}, {1, 3, 1, "", 100, 1}, {1, 3, 1, "", 200, 3}});
  // The hard quest is found by its start time: 5000 in the first answer matches this row, 5001 in
  // the second does not.
  AddRows<MstEventCoopHardQuestData>({{1, 3, 5000}});
  BuildTables();
  Events().RequestGetCoopInfo(1, 3);  // Not sent yet.
  server.Answer<CoopInfoCmd>(
      {.map_info_list = {{.map_id = 3, .level = 1, .total_point = 100, .hard_quest_start_time = 5000}, {.map_id = 4}},
       .log_list = {{"阿栗", 3, 10}}});
  Events().RequestGetCoopInfo(1, 0);
  ASSERT_TRUE(Answered());
  // Kept across the second answer on purpose: the later checks on this same object show that new
  // data is merged into it.
  const auto coop = Events().LastCoopInfo;
  EXPECT_FLOAT_EQ(coop->MapInfoMap.at(3)->ProgressRate(), 0.5F);
  EXPECT_EQ(coop->MapInfoMap.at(3)->StaticNextCoopConditionData->AchievementCondition, 100);
  EXPECT_TRUE(coop->MapInfoMap.at(3)->StaticCoopHardQuestData);
  // Map 4 has no condition rows, and that must not read as cleared.
  EXPECT_FALSE(coop->MapInfoMap.at(4)->IsClear());

  server.Answer<CoopInfoCmd>(
      {.map_info_list = {{.map_id = 3, .level = 1, .total_point = 350, .hard_quest_start_time = 5001}},
       .get_info_time = 77});
  Events().RequestGetCoopInfo(1, 3);
  ASSERT_TRUE(Answered());
  // 350 points lie beyond the highest condition of 300, and the rate stays at 1.
  EXPECT_FLOAT_EQ(coop->MapInfoMap.at(3)->ProgressRate(), 1);
  EXPECT_EQ(coop->MapInfoMap.at(3)->StaticNextCoopConditionData->AchievementCondition, 300);
  EXPECT_FALSE(coop->MapInfoMap.at(3)->StaticCoopHardQuestData);
  // The second answer names neither map 4 nor a log entry, yet both remain from the first.
  EXPECT_EQ(coop->MapInfoMap.size(), 2U);
  EXPECT_EQ(coop->DispLogList.size(), 1U);

  server.Answer<CoopStartCmd>();
  DataManager::DmQuest().RequestCoopBattleStart(1, 1, {});
  ASSERT_TRUE(Answered());
  // The time of the last coop answer travels with the battle start, although that request is made
  // by the quest manager.
  EXPECT_EQ(server.Requests<CoopStartCmd>().at(0).get_info_time, 77);
}

}  // namespace
