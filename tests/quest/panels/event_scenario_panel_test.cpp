/*
 * Checks how the story event's panel locks and opens its modes, which map a mode chooses, and what
 * way back it hands to the shop and mission scenes. A test first sets the player's progress and,
 * if needed, `entered`, then calls Build, which waits until the panel reports itself shown; Redraw
 * then stands for the hub's call that refreshes the panel. Taps and scripted server answers drive
 * the rest, and the results are read from the panel's own nodes, its MapId and the requests sent.
 */
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_event.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/scene_args/scene_shop_args.h"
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
    // Day two lies within the event's span from day -1 to day 20, and past the hard mode's
    // opening.
    TimeManager::SetServerStartTime(TimeInDays(2));
  }

  // `shown` counts over all panels of a test, so waiting for 1 fits the first panel only; a second
  // one has to wait for 2. The callback reads `entered` whenever the panel asks, not once at
  // Build.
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
  // Quest and time are both fulfilled here, yet the lock still shows after Build: it goes only
  // with the redraw below, which also sends the flag.
  EXPECT_TRUE(Locked(gui.Btn_HardMarkLockCtrl));
  // The time shown is a day after noon, so Noon() is 6/10 12:00 and the default `entered` is 6/12
  // 12:00, a full day past the opening.
  EXPECT_EQ(gui.Btn_HardMarkLockCtrl->GetText(), "森林第一話通關\n6/11 12:00 之後");

  // Both answers are scripted before Redraw, since the requests go out while it runs.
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
  // The hard mode's quest is cleared, so the time alone keeps that mode locked.
  Progress({Cleared(23111), Fresh(23211)});
  // 23 hours after noon is 6/11 11:00, one hour short of the opening. The server's clock stands at
  // day two all the same, so the lock has to follow the moment the hub was entered and not the
  // present time.
  entered = Noon().AddHours(23);
  SelEventScenarioCtrl& panel = Build();
  Redraw(panel);
  const auto& gui = panel.GuiData()->eventSelect;
  EXPECT_TRUE(Locked(gui.Btn_HardMarkLockCtrl));
  EXPECT_TRUE(Locked(gui.Btn_ExtraMarkLockCtrl)) << "the extra mode's quest is not in the tables";
  // As no mode opened, there is no release to tell the server of.
  EXPECT_TRUE(server.Requests<NewFlgUpdateCmd>().empty());
  EXPECT_EQ(gui.Num_Txt_Day->Text(), "6/9 ～ 6/15 12:00 為止");

  Tap(gui.Btn_Hard->GetNode());
  EXPECT_EQ(panel.MapId(), 0) << "a locked mode explains itself";
  EXPECT_TRUE(RunUntil([] { return CanvasManager::HdlCmnReleaseConditionWindowCtrl().Window().FinishedOpen(); }));
}

TEST_F(EventScenarioPanelTest, TheMainModeTakesTheChaptersFirstMapOnlyWhenItIsPlayable) {
  // No progress is set before this first panel, so the tap on the main mode has to leave MapId at
  // 0, which means no map chosen.
  SelEventScenarioCtrl& panel = Build();
  Redraw(panel);
  const auto& gui = panel.GuiData()->eventSelect;
  Tap(gui.Btn_Main->GetNode());
  EXPECT_EQ(panel.MapId(), 0) << "no quest of map 231 has been played";

  Progress({Fresh(23111)});
  int next = 0;
  // The hub reads the mode's map when the panel asks for the quest list.
  int mapAtRequest = 0;
  // The first panel is closed before another is built on the same event with the new progress.
  panel.Dest();
  Node& other = Node::CreatePanel("SelEventScenario2", hub);
  auto& again = other.Add<SelEventScenarioCtrl>();
  // This callback asks the hub for the next panel, while the one of the same name in the second
  // argument only counts `shown`. MapId is read inside it, because a map set after the request
  // would still pass the check on MapId but leave `mapAtRequest` at 0.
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

// Stands in for the shop and the mission scene alike and keeps the arguments it was opened with.
// They are static, so the test can read them without holding the scene itself.
class RecordingScene : public BaseScene {
 public:
  void OnEnableScene(const Shared<SceneArgs>& args) override { received = args; }
  static inline Shared<SceneArgs> received;
};

// The shop and the missions come back to the event's page: the way back names the page's root, which the hub shows,
// and not the panel's own object, which it knows as no view of its own.
TEST_F(EventScenarioPanelTest, TheShopAndTheMissionsComeBackToTheEventsPage) {
  SceneTable::Current().Add<RecordingScene, SceneShopArgs>(SceneName::SceneShop);
  SceneTable::Current().Add<RecordingScene, MissionOpenParam>(SceneName::SceneMission);
  SelEventScenarioCtrl& panel = Build();
  Redraw(panel);
  const auto& gui = panel.GuiData()->eventSelect;
  for (const auto& [scene, button] :
       {std::pair{SceneName::SceneShop, gui.Btn_Shop}, std::pair{SceneName::SceneMission, gui.Btn_Mission}}) {
    SCOPED_TRACE(ToInt(scene));
    // The static outlasts each round; cleared here, it cannot pass off the shop's arguments as
    // those of the missions.
    RecordingScene::received = nullptr;
    Tap(button->GetNode());
    ASSERT_TRUE(RunUntil([scene] { return SceneManager::Instance()->CurrentSceneName() == scene; }));
    Shared<SceneArgs> back;
    // Only the cast that fits the opened scene yields arguments. If neither does, `back` stays
    // null and the check on `page` fails.
    if (const auto shop = RecordingScene::received.As<SceneShopArgs>()) back = shop->resultNextSceneArgs;
    if (const auto missions = RecordingScene::received.As<MissionOpenParam>()) {
      EXPECT_EQ(missions->eventId, 7);
      back = missions->resultNextSceneArgs;
    }
    const auto page = back.As<SceneQuestArgs>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->selectEventId, 7);
    EXPECT_EQ(page->backSequenceGameObject.Get(), gui.baseObj.Get()) << "the way back names the page";
  }
}

}  // namespace
