/*
 * Drives the tower event's page of the hub against a scripted server and checks its locks,
 * buttons, mission badge, picture and reuse. The fixture fills the master tables with two events
 * and then plays the hub's part: Build hands the page its callbacks, waits for the hand-over and
 * shows the page, and Redraw refreshes it and lets frames pass. The callbacks share `shown`,
 * `entered` and `picked` with the tests, which steer the page through the second and read the
 * other two. A server answer has to be scripted before the step that sends its request.
 */
#include "assets/ab/manager.h"
#include "core/scene/scene_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_mission.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/raw_image.h"
#include "event/tower/sel_event_tower_ctrl.h"
#include "tests/quest/panels/panel_fixture.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"

namespace {

// The tower event 7 of chapter 23 (maps 231, 232 and 233), whose hard mode opens with quest 23111 a day after noon;
// event 8 keeps the other slot of the stored records. The player entered the hub two days after noon.
class TowerPanelTest : public PanelWorld<ShellTest> {
 protected:
  static constexpr int kMission = 7001;

  TowerPanelTest() {
    const auto event = [](int id, EventCategory category) {
      return ORVFW::Mst::MstEventData{.eventId = id,
                                      .eventCategory = ToInt(category),
                                      .eventChapterId = 23,
                                      .hardopenQuestid = 23111,
                                      .eventMissionGroupId = id,
                                      .eventCoinId = 30101,
                                      .startDatetime = TimeInDays(-1),
                                      .endDatetime = TimeInDays(20)};
    };
    AddRows<ORVFW::Mst::MstEventData>({event(7, EventCategory::Tower), event(8, EventCategory::WildRelease)});
    // The tower's one mission, of two steps.
    AddRows<ORVFW::Mst::MstEventMissionData>({{.eventMissionGroupId = 7, .missionId = kMission}});
    AddRows<ORVFW::Mst::MstMissionData>({{.missionId = kMission,
                                          .missionType = ToInt(MissionType::EVENTTOTAL),
                                          .denom = 2,
                                          .rewardItemId = 1,
                                          .rewardItemNum = 1,
                                          .endTime = TimeInDays(20)}});
    BuildTables();
    // This clock stands past the hard mode's time, yet the mode's lock goes by `entered`, which
    // the page asks for through getTimeStampInSceneCB. A test that wants the mode locked by its
    // time changes `entered` and leaves the clock alone.
    TimeManager::SetServerStartTime(TimeInDays(2));
  }

  // Built as the hub does, which then shows the page.
  SelEventTowerCtrl& Build() {
    // The counter runs on through a whole test, so the wait below is for one hand-over more than
    // before, not for a fixed number. That lets a test build a second panel with the same helper.
    const int before = shown;
    auto& panel = Node::CreatePanel("SelEventTower", hub).Add<SelEventTowerCtrl>();
    panel.Init({.reqNextSequenceCB = Unowned([this] { ++shown; }),
                .getTimeStampInSceneCB = Unowned([this] { return entered; }),
                .reqChapterSelectCB = Unowned([this, &panel] { picked.push_back(panel.MapId()); })},
               {.eventData = DataManager::DmEvent().GetEventData(7)});
    // A fatal assertion needs a void function, and this one returns the panel. A wait that runs
    // out is therefore only recorded, and the next line has to cope with a page that was never
    // built.
    EXPECT_TRUE(RunUntil([this, before] { return shown == before + 1; }));
    if (panel.GuiData()) panel.GuiData()->eventSelect.baseObj->SetActive(true);
    return panel;
  }
  // The frames give what the refresh starts, such as the hard mode's unlock and its requests, time
  // to end before a test looks at the result.
  void Redraw(SelEventTowerCtrl& panel) {
    panel.UpdateDecoration();
    RunFrames(45);
  }
  // Built on a first visit, whose help is stored and closed, and drawn.
  SelEventTowerCtrl& BuiltAndShown() {
    // The first build sends the help's record by itself, so the answer must be in place before
    // Build; a test that calls this helper does not script it again.
    server.Answer<NewFlgUpdateCmd>();
    SelEventTowerCtrl& panel = Build();
    EXPECT_TRUE(Answered());
    CloseWindows();
    Redraw(panel);
    return panel;
  }
  static bool Locked(const Ref<MarkLockCtrl>& lock) { return lock->GetNode().IsActive(); }
  static void CloseWindows() {
    // Both windows are reached through the canvas, not the page, and destroying a page is no way
    // to close them. A later check that no help opened means something only once the earlier help
    // was hidden here.
    CanvasManager::HdlCmnFeedPageWindowCtrl().Window().GetNode().SetActive(false);
    CanvasManager::HdlCmnReleaseConditionWindowCtrl().Window().GetNode().SetActive(false);
  }
  // The stored record of the other event, as another panel wrote it since the tower's panel was built.
  void StoreOtherEventsHelp() {
    std::vector<ReleaseEffects> list = DataManager::DmEvent().GetReleaseEffectsList();
    ReleaseEffects other(DataManager::DmEvent().GetEventData(8));
    other.TutorialPhase = 1;
    for (ReleaseEffects& slot : list) {
      // The first slot that is free (EventId 0) or already event 8's is overwritten, and the loop
      // stops there. A slot of event 7 is passed over, so the tower's own record goes back to the
      // server unchanged.
      if (slot.EventId == 0 || slot.EventId == 8) {
        slot = other;
        break;
      }
    }
    server.Answer<NewFlgUpdateCmd>();
    DataManager::DmEvent().RequestUpdateReleaseEffects(list);
    ASSERT_TRUE(Answered());
  }

  Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
  // By the labels that the tests expect, noon is 6/10 12:00: the hard mode opens a day later, at
  // 6/11 12:00, and this entry is at 6/12 12:00, a day past it. The callback reads the field when
  // the page asks, so a test can still change it before it builds.
  DateTime entered = Noon().AddDays(2);
  int shown = 0;
  std::vector<int> picked;
};

TEST_F(TowerPanelTest, TheHardUnlockPlaysOnceKeepsWhatAnotherEventStoredAndIsNotPlayedByALaterBuild) {
  Progress({Cleared(23111)});
  server.Answer<NewFlgUpdateCmd>();
  SelEventTowerCtrl& panel = Build();
  ASSERT_TRUE(Answered()) << "the first build opens the help and stores it";
  CloseWindows();
  const auto& gui = panel.GuiData()->eventSelect;
  // The quest is cleared and the time has passed, but a built page keeps the lock up until its
  // first redraw, which plays the unlock. Until then the label names both conditions, one to a
  // line.
  EXPECT_TRUE(Locked(gui.Btn_HardMarkLockCtrl));
  EXPECT_EQ(gui.Btn_HardMarkLockCtrl->GetText(), "森林第一話通關\n6/11 12:00 以後");
  StoreOtherEventsHelp();

  server.Answer<QuestCmd>();
  server.Answer<NewFlgUpdateCmd>();
  Redraw(panel);
  ASSERT_TRUE(Answered());
  EXPECT_FALSE(Locked(gui.Btn_HardMarkLockCtrl));
  // The three sends are the help's record from the build, event 8's record from
  // StoreOtherEventsHelp and the unlock from the redraw above.
  ASSERT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 3U);
  EXPECT_EQ(DataManager::DmEvent().GetReleaseEffects(7).value().ReleaseIdList.at(0), 1);
  EXPECT_EQ(DataManager::DmEvent().GetReleaseEffects(8).value().TutorialPhase, 1)
      << "the unlock sent the list as it stands, not as it stood when the page was built";

  // No answer is scripted for another send, which would fail the test.
  Redraw(panel);
  Redraw(panel);
  EXPECT_FALSE(Locked(gui.Btn_HardMarkLockCtrl));
  EXPECT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 3U);

  // Another panel built after the flag was stored shows the mode open at once, with neither help nor unlock.
  panel.GetNode().Destroy();
  // From here on `panel` and `gui` refer to a destroyed page, so the checks below go through
  // `again`.
  RunFrames(1);
  SelEventTowerCtrl& again = Build();
  Redraw(again);
  EXPECT_FALSE(Locked(again.GuiData()->eventSelect.Btn_HardMarkLockCtrl));
  EXPECT_FALSE(CanvasManager::HdlCmnFeedPageWindowCtrl().Window().GetNode().IsActiveInHierarchy());
  EXPECT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 3U);
}

TEST_F(TowerPanelTest, ALockedModeTellsItsConditionsAndLeavesTheMapAsItWas) {
  Progress({Cleared(23111), Fresh(23211)});
  // This is 6/11 11:00, an hour short of the hard mode's time; with its quest cleared, the time
  // alone holds the lock. It is set before the helper runs, since the helper's redraw would
  // otherwise play the unlock.
  entered = Noon().AddHours(23);
  SelEventTowerCtrl& panel = BuiltAndShown();
  const auto& gui = panel.GuiData()->eventSelect;
  EXPECT_TRUE(Locked(gui.Btn_HardMarkLockCtrl)) << "the hub was entered before the hard mode's time";
  EXPECT_EQ(gui.Num_Txt_Day->Text(), "6/9 ～  6/15 12:00 為止");
  EXPECT_FALSE(gui.Txt_Mission_Num->GetNode().Parent()->IsActive()) << "no mission waits";
  EXPECT_TRUE(gui.eventInfo[0].baseObj->IsActive());
  EXPECT_FALSE(gui.eventInfo[1].baseObj->IsActive()) << "the event has one coin";

  Tap(gui.Btn_Main->GetNode());
  ASSERT_EQ(picked, std::vector<int>{231});
  // The locked button still takes the tap, but the tap opens the window of conditions instead of
  // reaching reqChapterSelectCB, so `picked` does not grow.
  Tap(gui.Btn_Hard->GetNode());
  EXPECT_EQ(panel.MapId(), 231) << "a locked mode keeps the map picked before";
  EXPECT_EQ(picked.size(), 1U);
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlCmnReleaseConditionWindowCtrl().Window().FinishedOpen(); }));
  Node& window = CanvasManager::HdlCmnReleaseConditionWindowCtrl().GetNode();
  EXPECT_EQ(TextAt(window, "Base/Window/Grid/OpenInfo_01/Txt_LockInfo"), "森林第一話通關");
  EXPECT_TRUE(window.At("Base/Window/Grid/OpenInfo_01/Mark_Clear"_path).IsActive()) << "its quest is cleared";
  EXPECT_EQ(TextAt(window, "Base/Window/Grid/OpenInfo_02/Txt_LockInfo"), "6/11 12:00 以後");
  EXPECT_FALSE(window.At("Base/Window/Grid/OpenInfo_02/Mark_Clear"_path).IsActive()) << "its time lies ahead";
}

// The main mode's button takes a tap once its map can be played, and the badge counts the event's missions whose reward
// waits.
TEST_F(TowerPanelTest, TheMainButtonOpensWithItsMapAndTheBadgeCountsTheRewardsWaiting) {
  SelEventTowerCtrl& panel = BuiltAndShown();
  const auto& gui = panel.GuiData()->eventSelect;
  EXPECT_FALSE(gui.Btn_Main->ActEnable()) << "no quest of the tower is open";
  EXPECT_FALSE(gui.Txt_Mission_Num->GetNode().Parent()->IsActive());

  // The panel is not built again: the same page has to pick up the new progress and the mission
  // list from a redraw. Event 7's group holds one mission, so 1 is the highest count the badge can
  // reach with these tables.
  Progress({Fresh(23111)});
  server.Answer<MissionListCmd>({.missions = {{kMission, 1, 2}}});
  DataManager::DmMission().RequestGetMissionList();
  ASSERT_TRUE(Answered());
  Redraw(panel);
  EXPECT_TRUE(gui.Btn_Main->ActEnable());
  EXPECT_TRUE(gui.Txt_Mission_Num->GetNode().Parent()->IsActive());
  EXPECT_EQ(gui.Txt_Mission_Num->Text(), "1");
}

// The main mode's button shows the event's story picture, as the content server hands it out beside the bundles.
TEST_F(TowerPanelTest, TheMainButtonShowsTheStorysPictureThatTheServerHandsOut) {
  // The sides differ and are unusually small, so the size check at the end tells this picture from
  // another one and would notice swapped sides. The string is declared before the server, whose
  // handler refers to it.
  const std::string picture = gfx::Picture::Filled({6, 4}, Color(1, 0, 0, 1)).EncodePng();
  LocalServer host([&picture](const LocalServer::Request& request) -> LocalServer::Answer {
    // The picture is asked for beside "/AssetBundles", not below it, and with a query after its
    // name, which is why the match ends in a question mark. Other requests get a 404.
    if (request.target.starts_with("/Texture2D/EventTopPhoto/eventtop_photo_0007.png?")) return {picture};
    return {.status = 404};
  });
  ORVFW::Ab::Manager::Initialize(host.Url("/AssetBundles"), "1", ORVFW::Ab::Define::Language::ja);
  // This writes to the event's row itself, through the pointer that Build passes on, so it has to
  // come before the build.
  DataManager::DmEvent().GetEventData(7)->storyFilename = "eventtop_photo_0007";
  SelEventTowerCtrl& panel = BuiltAndShown();
  const ui::RawImage& photo = panel.GuiData()->eventSelect.Tex_Photo->GetRawImage();
  ASSERT_TRUE(RunUntil([&photo] { return photo.GetTexture() != nullptr; }, 300));
  EXPECT_EQ(photo.GetTexture()->Size(), Vec2Int(6, 4));
}

TEST_F(TowerPanelTest, TheSameEventReusesItsPageAndAnotherLayoutBuildsItAnew) {
  server.Answer<NewFlgUpdateCmd>();
  SelEventTowerCtrl& panel = Build();
  ASSERT_TRUE(Answered());
  CloseWindows();
  // The reference turns false once its node is destroyed, which lets the test first compare the
  // page and later see it go.
  const Ref<Node> page = panel.GuiData()->eventSelect.baseObj;
  panel.Dest();
  panel.Setup({.eventData = DataManager::DmEvent().GetEventData(7)});
  EXPECT_EQ(shown, 2) << "a built page hands over in the same frame";
  EXPECT_EQ(panel.GuiData()->eventSelect.baseObj, page);

  // The event stays the same and only its layout changes, so the rebuild must come from comparing
  // layouts, not event ids. Unlike the reuse above, it needs frames before it hands over.
  DataManager::DmEvent().GetEventData(7)->modeUIType = 2;
  panel.Setup({.eventData = DataManager::DmEvent().GetEventData(7)});
  ASSERT_TRUE(RunUntil([this] { return shown == 3; }));
  RunFrames(1);
  EXPECT_FALSE(page) << "the page of the old layout is gone";
  EXPECT_EQ(panel.UIType(), 2);
  EXPECT_EQ(panel.LoadAssetPath(), SelEventTowerCtrl::kAssetPath);
}

}  // namespace
