// PanelWorld: a main-story chapter of three maps with its hard twin, a side chapter of five and an event chapter of
// three, whose ids tell the place: chapter 21, map 211, group 2111, quest 21111. PanelTest adds them to the quest
// tables' fixture, and a screen's test to the shell.
#pragma once

#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "tests/data/quest/quest_fixture.h"

// The tables are filled in this constructor, so the members and constructors of derived fixtures
// already find the quest data in place.
template <class Base>
class PanelWorld : public Base {
 protected:
  // The base is a template parameter, so a bare call of AddRows in this class would not be looked
  // up there; this forward and the one below make the names visible. Callers name the row type
  // themselves, because it cannot be deduced from a braced list.
  template <class Row>
  void AddRows(const std::vector<Row>& rows) {
    Base::AddRows(rows);
  }
  static std::int64_t TimeInDays(int days) { return Base::TimeInDays(days); }

  PanelWorld() {
    // Chapter 21's weather, 9, differs from the 1 to 3 of its maps, so a test can tell which of
    // them was taken. The link to chapter 24 is what gives the main story a hard mode.
    AddRows<MstQuestChapterData>({{.chapterId = 21,
                                   .category = 1,
                                   .chapterName = "1章",
                                   .chapterTitle = "起霧的草原",
                                   .mapPath = "MainStory_01",
                                   .hardChapterId = 24,
                                   .weatherType = 9},
                                  // The hard twin, opened by a clear of 21211.
                                  {.chapterId = 24, .category = 1, .chapterName = "1章"},
                                  {.chapterId = 22, .category = 6, .chapterName = "日記1"},
                                  {.chapterId = 23, .category = 5}});
    // The main story's maps carry the names of their point pictures. The other maps have none, so
    // a lookup by name finds nothing for them and falls back on the place.
    AddRows<MstQuestMapData>({{.mapId = 211, .chapterId = 21, .mapObjName = "1_001", .weatherType = 1},
                              {.mapId = 212, .chapterId = 21, .mapObjName = "2_002", .weatherType = 2},
                              {.mapId = 213, .chapterId = 21, .mapObjName = "3_003", .weatherType = 3},
                              // The side chapter's maps come in the table out of the order of their ids.
                              {.mapId = 225, .chapterId = 22},
                              {.mapId = 221, .chapterId = 22},
                              {.mapId = 222, .chapterId = 22},
                              {.mapId = 223, .chapterId = 22},
                              {.mapId = 224, .chapterId = 22},
                              {.mapId = 241, .chapterId = 24},
                              {.mapId = 231, .chapterId = 23, .mapName = "森林"},
                              {.mapId = 232, .chapterId = 23, .mapName = "山谷"},
                              {.mapId = 233, .chapterId = 23, .mapName = "雲海"}});
    // Rows with two bare values fill the first two fields, the group's id and its map's. Of the
    // event groups, the one of map 232 starts only tomorrow, between two that started yesterday,
    // so that chapter has a closed map in its middle. Group 2212 stands before 2211, so table
    // order and id order differ here too.
    AddRows<MstQuestQuestgroupData>(
        {{.questGroupId = 2111, .mapId = 211, .titleName = "1-1"},
         {.questGroupId = 2121, .mapId = 212, .titleName = "1-2"},
         {.questGroupId = 2131, .mapId = 213, .titleName = "1-3"},
         {.questGroupId = 2212, .mapId = 221, .titleName = "B", .storyName = "後篇"},
         {.questGroupId = 2211, .mapId = 221, .titleName = "A", .storyName = "前篇"},
         {2221, 222},
         {2231, 223},
         {2241, 224},
         {2411, 241},
         {2251, 225},
         {.questGroupId = 2311,
          .mapId = 231,
          .titleName = "第一話",
          .startDatetime = TimeInDays(-1),
          .endDatetime = TimeInDays(5)},
         {.questGroupId = 2321, .mapId = 232, .startDatetime = TimeInDays(1), .endDatetime = TimeInDays(30)},
         {.questGroupId = 2331, .mapId = 233, .startDatetime = TimeInDays(-1), .endDatetime = TimeInDays(30)}});
    // The release quests form a chain: 21211 opens 22111, which opens 22112 and 22211. Quest 21211
    // also opens 24111, the hard chapter's quest. No row has the id 77777, so 22311 waits for a
    // quest that the tables do not know. Changing a link here changes which maps the panel tests
    // find locked.
    AddRows<MstQuestQuestoneData>(
        {{.questOneId = 21111, .questGroupId = 2111},
         {.questOneId = 21112, .questGroupId = 2111},
         {.questOneId = 21211, .questGroupId = 2121, .questOneName = "啟程"},
         {.questOneId = 21311, .questGroupId = 2131},
         {.questOneId = 21312, .questGroupId = 2131},
         {.questOneId = 22112, .questGroupId = 2211, .relQuestId1 = 22111},
         {.questOneId = 22111, .questGroupId = 2211, .questOneName = "相遇", .relQuestId1 = 21211},
         {.questOneId = 22121, .questGroupId = 2212},
         {.questOneId = 22211, .questGroupId = 2221, .relQuestId1 = 22111},
         {.questOneId = 22311, .questGroupId = 2231, .relQuestId1 = 77777},
         {22411, 2241},
         {.questOneId = 24111, .questGroupId = 2411, .relQuestId1 = 21211},
         {22511, 2251},
         {.questOneId = 23111, .questGroupId = 2311, .questOneName = "開場"},
         {23211, 2321},
         {23311, 2331}});
    // This comes after the last rows, because the tables are built from what has been added by
    // then. The explicit this is needed to find a member of a base that depends on the template
    // parameter.
    this->BuildTables();
  }

  // The quest data belongs to the data manager, not to the fixture, so these helpers return
  // references into shared state.
  static DataManagerQuest& Quests() { return DataManager::DmQuest(); }
  // This gives the tree itself. A test that wants to alter a chapter or a map has to copy it
  // first.
  static QuestStaticData& Tree() { return *Quests().QuestStaticData; }
  // A quest is COMPLETE with all three missions, CLEAR with some, NEW when played without a clear.
  static Protocol::Quest Complete(int id) { return {.quest_id = id, .eval = 7, .clear_num = 1}; }
  static Protocol::Quest Cleared(int id) { return {.quest_id = id, .eval = 1, .clear_num = 1}; }
  static Protocol::Quest Fresh(int id) { return {.quest_id = id, .play_num = 0}; }
  // Progress goes in through the update for server data instead of being written into the records,
  // so a quest's state is worked out by the code under test.
  static void Progress(const std::vector<Protocol::Quest>& quests) { Quests().UpdateUserDataByServer(quests); }
  static const QuestDynamicData& Records() { return *Quests().QuestDynamicData; }
  static const QuestStaticChapter& Chapter(int id) { return *Tree().chapterDataMap.at(id); }
  static const QuestStaticMap& Map(int id) { return *Tree().mapDataMap.at(id); }
};

using PanelTest = PanelWorld<QuestTest>;
