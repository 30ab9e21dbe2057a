#include "core/scene/scene_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_event.h"
#include "quest/panels/sel_event_scenario_ctrl.h"
#include "tests/quest/panels/panel_fixture.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"

namespace {

// The story event of chapter 23, whose hard mode opens with quest 23111 a day after noon. The player entered the
// hub two days after noon unless a test says otherwise.
class EventScenarioPanelTest : public PanelWorld<ShellTest> {
 protected:
  EventScenarioPanelTest() {
    AddRows<ORVFW::Mst::MstEventData>({{.eventId = 7,
                                        .eventCategory = ToInt(EventCategory::Scenario),
                                        .eventChapterId = 23,
                                        .hardopenQuestid = 23111,
                                        .startDatetime = TimeInDays(-1),
                                        .endDatetime = TimeInDays(20)}});
    BuildTables();
    TimeManager::SetServerStartTime(TimeInDays(2));
  }

  SelEventScenarioCtrl& Build() {
    auto& panel = Node::CreatePanel("SelEventScenario", hub).Add<SelEventScenarioCtrl>();
    panel.Init(
        {.getTimeStampInSceneCB = Unowned([this] { return entered; })},
        {.eventData = DataManager::DmEvent().GetEventData(7), .reqNextSequenceCB = Unowned([this] { ++shown; })});
    EXPECT_TRUE(RunUntil([this] { return shown == 1; }));
    return panel;
  }
  void Redraw(SelEventScenarioCtrl& panel) {
    panel.UpdateDecoration();
    RunFrames(45);
  }
  static bool Locked(const Ref<MarkLockCtrl>& lock) { return lock->GetNode().IsActive(); }

  Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
  DateTime entered = Noon().AddDays(2);
  int shown = 0;
};

TEST_F(EventScenarioPanelTest, TheHardModeOpensOnceAndIsNeitherPlayedNorSentAgainAtTheNextRedraw) {
  Progress({Cleared(23111)});
  SelEventScenarioCtrl& panel = Build();
  const auto& gui = panel.GuiData()->eventSelect;
  EXPECT_TRUE(Locked(gui.Btn_HardMarkLockCtrl));
  EXPECT_EQ(gui.Btn_HardMarkLockCtrl->GetText(), "森林第一話通關\n6/11 12:00 之後");

  server.Answer<QuestCmd>();
  server.Answer<NewFlgUpdateCmd>();
  Redraw(panel);
  ASSERT_TRUE(Answered());
  EXPECT_FALSE(Locked(gui.Btn_HardMarkLockCtrl));
  ASSERT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 1U);

  // No answer is scripted for a second send, which would fail the test.
  Redraw(panel);
  Redraw(panel);
  EXPECT_FALSE(Locked(gui.Btn_HardMarkLockCtrl));
  EXPECT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 1U);
  EXPECT_EQ(DataManager::DmEvent().GetReleaseEffects(7).value().ReleaseIdList.at(0), 1);
}

TEST_F(EventScenarioPanelTest, AHubEnteredBeforeTheHardModesTimeKeepsItLocked) {
  Progress({Cleared(23111), Fresh(23211)});
  entered = Noon().AddHours(23);
  SelEventScenarioCtrl& panel = Build();
  Redraw(panel);
  const auto& gui = panel.GuiData()->eventSelect;
  EXPECT_TRUE(Locked(gui.Btn_HardMarkLockCtrl));
  EXPECT_TRUE(Locked(gui.Btn_ExtraMarkLockCtrl)) << "the extra mode's quest is not in the tables";
  EXPECT_TRUE(server.Requests<NewFlgUpdateCmd>().empty());
  EXPECT_EQ(gui.Num_Txt_Day->Text(), "6/9 ～ 6/15 12:00 為止");

  Tap(gui.Btn_Hard->GetNode());
  EXPECT_EQ(panel.MapId(), 0) << "a locked mode explains itself";
  EXPECT_TRUE(RunUntil([] { return CanvasManager::HdlCmnReleaseConditionWindowCtrl().Window().FinishedOpen(); }));
}

TEST_F(EventScenarioPanelTest, TheMainModeTakesTheChaptersFirstMapOnlyWhenItIsPlayable) {
  SelEventScenarioCtrl& panel = Build();
  Redraw(panel);
  const auto& gui = panel.GuiData()->eventSelect;
  Tap(gui.Btn_Main->GetNode());
  EXPECT_EQ(panel.MapId(), 0) << "no quest of map 231 has been played";

  Progress({Fresh(23111)});
  int next = 0;
  // The hub reads the mode's map when the panel asks for the quest list.
  int mapAtRequest = 0;
  panel.Dest();
  Node& other = Node::CreatePanel("SelEventScenario2", hub);
  auto& again = other.Add<SelEventScenarioCtrl>();
  again.Init({.reqNextSequenceCB = Unowned([&next, &mapAtRequest, &again] {
                ++next;
                mapAtRequest = again.MapId();
              }),
              .getTimeStampInSceneCB = Unowned([this] { return entered; })},
             {.eventData = DataManager::DmEvent().GetEventData(7), .reqNextSequenceCB = Unowned([this] { ++shown; })});
  ASSERT_TRUE(RunUntil([this] { return shown == 2; }));
  Redraw(again);
  Tap(again.GuiData()->eventSelect.Btn_Main->GetNode());
  EXPECT_EQ(again.MapId(), 231);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(mapAtRequest, 231);
}

}  // namespace
