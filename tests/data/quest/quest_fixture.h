// QuestTest: a small tree of quests, with ids that tell the place: chapter 1, map 11, group 111, quest 1111.
#pragma once

#include <gmock/gmock.h>

#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "tests/support/data/data_test.h"

class QuestTest : public DataTest {
 protected:
  // Adds rows only. A test can add its own before the tables are built, so that both go into the
  // same tree.
  QuestTest() {
    // Chapters 3, 2 and 1 stand in falling order, and chapter 9, named as the hard one of chapter
    // 2, has no row.
    AddRows<MstQuestChapterData>({{.chapterId = 3, .category = 1},
                                  {.chapterId = 2, .category = 1, .hardChapterId = 9},
                                  {.chapterId = 1, .category = 1},
                                  {.chapterId = 4, .category = 12},
                                  {.chapterId = 5, .category = 8}});
    // Map 12 has no groups and serves as the empty case.
    AddRows<MstQuestMapData>({{11, 1}, {12, 1}, {21, 2}, {31, 3}, {41, 4}, {51, 5}});
    // Group 112 ends so far ahead that its map counts as endless.
    AddRows<MstQuestQuestgroupData>(
        {{.questGroupId = 111,
          .mapId = 11,
          .limitClearNum = 4,
          .startDatetime = TimeInDays(-2),
          .endDatetime = TimeInDays(9)},
         {.questGroupId = 112, .mapId = 11, .startDatetime = TimeInDays(-1), .endDatetime = TimeInDays(1000)},
         {211, 21},
         {311, 31},
         {411, 41},
         {511, 51, 101}});
    // 1111 appears twice, and its first row decides its place, under group 111 and not 511.
    AddRows<MstQuestQuestoneData>(
        {{.questOneId = 1111, .questGroupId = 111, .evalSetId = 1, .compItemId = 1, .limitClearNum = 3},
         {.questOneId = 1112, .questGroupId = 111, .rewardGroupId = 8},
         {.questOneId = 1121, .questGroupId = 112, .openKeyItemId = 90001},
         {2111, 211},
         {3111, 311},
         {4111, 411},
         {5111, 511},
         {1111, 511}});
  }

  static DataManagerQuest& Quests() { return DataManager::DmQuest(); }
  static QuestStaticData& Tree() { return *Quests().QuestStaticData; }
};
