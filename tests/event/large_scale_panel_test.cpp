#include "core/scene/scene_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_event.h"
#include "event/large_scale/sel_event_large_scale_ctrl.h"
#include "tests/quest/panels/panel_fixture.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"

namespace {

using ORVFW::Mst::MstEventData;
using ORVFW::Mst::MstEventLargeEventData;

// Two large events: event 8 of chapter 23 with a record of its own and two help pages, event 9 of chapter 24 without
// one. Neither has a map box, so the panel shows its side panel only.
class LargeScalePanelTest : public PanelWorld<ShellTest> {
 protected:
  LargeScalePanelTest() {
    const auto event = [](int id, int chapter) {
      return MstEventData{.eventId = id,
                          .eventCategory = ToInt(EventCategory::Large),
                          .eventChapterId = chapter,
                          .eventCoinId = 30101,
                          .startDatetime = TimeInDays(-1),
                          .endDatetime = TimeInDays(20)};
    };
    AddRows<MstEventData>({event(8, 23), event(9, 24)});
    AddRows<MstEventLargeEventData>({{.eventId = 8,
                                      .mapMoveX = 1,
                                      .mapMoveY = 0,
                                      .mapRangeWidth = 2400,
                                      .mapRangeHeight = 720,
                                      .tipsFilepath01 = "Texture2D/Tutorial_Window/Event_Map/008/page_01",
                                      .tipsFilepath02 = "Texture2D/Tutorial_Window/Event_Map/008/page_02",
                                      .mapFilepath = "Gui/QuestMap/GUI_Map_Event_0008",
                                      .bgmFilepath = "prd_bgm0056"}});
    BuildTables();
    server.Answer<NewFlgUpdateCmd>();
  }

  SelEventLargeScaleCtrl& Build(int eventId) {
    auto& panel = Node::CreatePanel("SelEventLargeScaleCtrl", hub).Add<SelEventLargeScaleCtrl>();
    panel.Init({.reqNextSequenceCB = Unowned([this] { ++shown; }), .selectObjsCB = Unowned([this] { ++listed; })},
               {.eventData = DataManager::DmEvent().GetEventData(eventId)});
    return panel;
  }
  static bool HelpOpen() { return CanvasManager::HdlCmnFeedPageWindowCtrl().Window().GetNode().IsActiveInHierarchy(); }

  Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
  int shown = 0;
  int listed = 0;
};

TEST_F(LargeScalePanelTest, EachOpeningTakesItsEventsIconFolderAndSettings) {
  SelEventLargeScaleCtrl& panel = Build(8);
  EXPECT_EQ(SelEventLargeScaleCtrl::GetPathEventChapterId(), 23);
  EXPECT_EQ(panel.Settings().mapFilePath, "Gui/QuestMap/GUI_Map_Event_0008");
  EXPECT_EQ(panel.Settings().mapDirection, glm::ivec2(1, 0));
  ASSERT_TRUE(RunUntil([this] { return shown == 1; }));
  EXPECT_EQ(listed, 1) << "the side panel is one of the hub's views";
  ASSERT_TRUE(panel.ViewRoot());

  // A second large event loads its icons from its own chapter's folder, with the settings of an event without a
  // record.
  panel.Dest();
  panel.Setup({.eventData = DataManager::DmEvent().GetEventData(9)});
  EXPECT_EQ(SelEventLargeScaleCtrl::GetPathEventChapterId(), 24);
  EXPECT_EQ(panel.Settings().mapFilePath, "Gui/QuestMap/GUI_Map_Event_0001");
  EXPECT_EQ(panel.Settings().mapDirection, glm::ivec2(0, 1));
  ASSERT_TRUE(RunUntil([this] { return shown == 2; }));
}

TEST_F(LargeScalePanelTest, TheEventsOwnPagesOpenOnItsFirstVisitOnly) {
  SelEventLargeScaleCtrl& panel = Build(8);
  EXPECT_TRUE(HelpOpen());
  EXPECT_THAT(SelEventLargeScaleCtrl::GetTipsFilePath(8),
              testing::ElementsAre("Texture2D/Tutorial_Window/Event_Map/008/page_01",
                                   "Texture2D/Tutorial_Window/Event_Map/008/page_02"));
  EXPECT_EQ(SelEventLargeScaleCtrl::GetTipsFilePath(9).size(), 4U);
  ASSERT_TRUE(Answered());
  ASSERT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 1U);
  CanvasManager::HdlCmnFeedPageWindowCtrl().Window().GetNode().SetActive(false);

  // The hub sets the panel up again right after it is made: the help is recorded as seen by then.
  panel.Setup({.eventData = DataManager::DmEvent().GetEventData(8)});
  EXPECT_FALSE(HelpOpen());
  RunFrames(3);
  EXPECT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 1U);
}

}  // namespace

namespace {

// The marks of map 211 of the panel world, whose group holds quests 21111 and 21112.
class LargeScaleMarksTest : public PanelWorld<ShellTest> {
 protected:
  LargeScaleMarksTest() { BuildTables(); }
  static const QuestStaticMap& Map() { return *DataManager::DmQuest().QuestStaticData->mapDataMap.at(211); }
  // Each quest: 0 unplayed, 1 cleared, 2 cleared with every mission.
  static QuestDynamicData Progress(int first, int second) {
    QuestDynamicData progress;
    const auto add = [&progress](int id, int state) {
      progress.Merge({.quest_id = id, .eval = state == 2 ? 0b111 : 0b001, .clear_num = state > 0 ? 1 : 0});
    };
    add(21111, first);
    add(21112, second);
    return progress;
  }
};

TEST_F(LargeScaleMarksTest, TheNewMarkFollowsTheChaptersMarkerAndTheCompleteMarkEveryQuest) {
  using LargeScaleRules::MarksOf;
  struct Case {
    int first, second;
    bool open, early, last;
    std::optional<int> marker;
    std::string variant;
    bool newShown, complete;
  };
  const Case kCases[] = {
      // No chapter: the new mark while every quest is new.
      {0, 0, true, false, false, std::nullopt, "DEFAULT", true, false},
      {1, 0, true, false, false, std::nullopt, "DEFAULT", false, false},
      // A bare marker: only on an open map whose time has come.
      {0, 0, true, false, false, 1, "MUJI", true, false},
      {0, 0, false, false, false, 1, "MUJI", false, false},
      {0, 0, true, true, false, 1, "MUJI", false, false},
      // Any other marker: on the highest playable map only.
      {2, 2, true, false, true, 0, "DEFAULT", true, true},
      {0, 0, true, false, false, 0, "DEFAULT", false, false},
      {2, 1, true, false, false, 0, "DEFAULT", false, false},
  };
  for (const Case& c : kCases) {
    const LargeScaleRules::Marks marks = MarksOf(Map(), Progress(c.first, c.second), c.open, c.early, c.last, c.marker);
    EXPECT_EQ(marks.variant, c.variant) << c.first << c.second << c.open << c.early << c.last;
    EXPECT_EQ(marks.newShown, c.newShown) << c.first << c.second << c.open << c.early << c.last;
    EXPECT_EQ(marks.complete, c.complete) << c.first << c.second;
    EXPECT_TRUE(marks.visible);
  }
  // A map hidden from the start shows once it is open.
  QuestStaticMap hidden = Map();
  hidden.StartHideFlag = true;
  EXPECT_FALSE(MarksOf(hidden, Progress(0, 0), false, false, false, 0).visible);
  EXPECT_TRUE(MarksOf(hidden, Progress(0, 0), true, false, false, 0).visible);
}

}  // namespace
