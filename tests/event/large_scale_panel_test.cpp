#include "core/scene/scene_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_quest.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "event/large_scale/sel_event_large_scale_ctrl.h"
#include "tests/quest/panels/panel_fixture.h"
#include "tests/support/ui/icon_test.h"
#include "tests/support/ui/shell_test.h"
#include "ui/ae/bezier_line.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"

namespace {

using ORVFW::Mst::MstEventData;
using ORVFW::Mst::MstEventLargeEventData;

// Two large events: event 8 of chapter 23 with a record of its own, two help pages and a gacha, event 9 of chapter 24
// without them. Neither has a map box, so the panel shows its side panel only.
class LargeScalePanelTest : public PanelWorld<ShellTest> {
 protected:
  static constexpr int kGacha = 5008;

  LargeScalePanelTest() {
    const auto event = [](int id, int chapter) {
      return MstEventData{.eventId = id,
                          .eventCategory = ToInt(EventCategory::Large),
                          .eventChapterId = chapter,
                          .eventGachaId = id == 8 ? kGacha : 0,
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
               {.eventData = DataManager::DmEvent().GetEventData(eventId), .pickedOnQuestTop = true});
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
  panel.Setup({.eventData = DataManager::DmEvent().GetEventData(9), .pickedOnQuestTop = true});
  EXPECT_EQ(SelEventLargeScaleCtrl::GetPathEventChapterId(), 24);
  EXPECT_EQ(panel.Settings().mapFilePath, "Gui/QuestMap/GUI_Map_Event_0001");
  EXPECT_EQ(panel.Settings().mapDirection, glm::ivec2(0, 1));
  ASSERT_TRUE(RunUntil([this] { return shown == 2; }));
  // Set up by the hub's restore, which has chosen the panel to show, it asks for nothing.
  server.Answer<NewFlgUpdateCmd>();
  panel.Setup({.eventData = DataManager::DmEvent().GetEventData(9)});
  RunFrames(5);
  EXPECT_EQ(shown, 2);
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
  panel.Setup({.eventData = DataManager::DmEvent().GetEventData(8), .pickedOnQuestTop = true});
  EXPECT_FALSE(HelpOpen());
  RunFrames(3);
  EXPECT_EQ(server.Requests<NewFlgUpdateCmd>().size(), 1U);
}

// The gacha's button shows for the event that has one, and leads to that gacha, which comes back to the event.
TEST_F(LargeScalePanelTest, TheGachaButtonShowsForAnEventWithAGachaAndOpensIt) {
  for (const int eventId : {9, 8}) {
    SCOPED_TRACE(eventId);
    if (eventId == 8) server.Answer<NewFlgUpdateCmd>();  // its first visit's help, as the first event's
    SelEventLargeScaleCtrl& panel = Build(eventId);
    ASSERT_TRUE(RunUntil([&panel] { return static_cast<bool>(panel.ViewRoot()); }));
    ASSERT_TRUE(Answered());
    CanvasManager::HdlCmnFeedPageWindowCtrl().Window().GetNode().SetActive(false);
    panel.ViewRoot()->SetActive(true);
    panel.UpdateDecoration();  // as the hub does once the panel shows
    RunFrames(3);
    Node& gacha = panel.GuiData()->pointSelect.Btn_Gacha->GetNode();
    ASSERT_EQ(gacha.IsActive(), eventId == 8);
    if (eventId == 9) {
      panel.GetNode().Destroy();
      RunFrames(1);
      continue;
    }
    Tap(gacha);
    EXPECT_EQ(SceneManager::Instance()->RequestNextScene(), SceneName::SceneGacha);
  }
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

namespace {

// A large event of chapter 25 over a map built in the test: group "Route3" holds point 03, group "Route12" points 01
// and 02, so the map visits Route12 first. Map 251 is open, 252 needs the event's paid key (30102), 253 is hidden
// until it opens tomorrow.
class LargeScaleMapTest : public PanelWorld<ShellTest> {
 protected:
  LargeScaleMapTest() {
    AddRows<MstEventData>({{.eventId = 8,
                            .eventCategory = ToInt(EventCategory::Large),
                            .eventChapterId = 25,
                            .startDatetime = TimeInDays(-1),
                            .endDatetime = TimeInDays(20),
                            .paidItemId = 30102}});
    AddRows<MstQuestChapterData>({{.chapterId = 25, .category = 5}});
    AddRows<MstQuestMapData>({{.mapId = 251, .chapterId = 25, .mapName = "碼頭", .mapObjName = "Isle_01"},
                              {.mapId = 252, .chapterId = 25, .mapName = "橋", .mapObjName = "Isle_02"},
                              {.mapId = 253,
                               .chapterId = 25,
                               .mapName = "洞窟",
                               .mapObjName = "Isle_03",
                               .startDatetime = TimeInDays(1),
                               .startHideFlag = 1}});
    AddRows<MstQuestQuestgroupData>({{.questGroupId = 2511, .mapId = 251},
                                     {.questGroupId = 2521, .mapId = 252},
                                     {.questGroupId = 2531, .mapId = 253, .startDatetime = TimeInDays(1)}});
    AddRows<MstQuestQuestoneData>(
        {{.questOneId = 25111, .questGroupId = 2511},
         {.questOneId = 25211, .questGroupId = 2521, .openKeyItemId = 30102, .openKeyItemNum = 1},
         {.questOneId = 25311, .questGroupId = 2531}});
    BuildTables();
    // The first two maps are playable: the player has their quests.
    for (const int quest : {25111, 25211}) DataManager::DmQuest().QuestDynamicData->Merge({.quest_id = quest});
    server.Answer<NewFlgUpdateCmd>();
    Node& group3 = Node::CreatePanel("Route3", point);
    Node& group12 = Node::CreatePanel("Route12", point);
    Node& anchor3 = Anchor("Isle_03", Node::CreatePanel("Tex", group3));
    Node& tex12 = Node::CreatePanel("Tex", group12);
    Node& anchor1 = Anchor("Isle_01", tex12);
    Node& anchor2 = Anchor("Isle_02", tex12);
    Line("Line01", Node::CreatePanel("Line", group12), anchor1, anchor2);
    Line("Line01", Node::CreatePanel("Line", group3), anchor2, anchor3);
  }
  static Node& Anchor(std::string name, Node& parent) {
    Node& node = Node::CreatePanel(std::move(name), parent);
    node.GetRect().SetSizeDelta({120, 120});
    return node;
  }
  static void Line(std::string name, Node& parent, Node& from, Node& to) {
    auto& line = Node::CreatePanel(std::move(name), parent).Add<BezierLine>();
    line.m_start = line.m_controll = from;
    line.m_end = to;
  }

  SelEventLargeScaleCtrl& Build() {
    auto& panel = Node::CreatePanel("SelEventLargeScaleCtrl", hub).Add<SelEventLargeScaleCtrl>();
    panel.Init({.pointTouchCB = Unowned([this](Node& area) { tapped = area.Name(); })},
               {.eventData = DataManager::DmEvent().GetEventData(8)});
    CanvasManager::HdlCmnFeedPageWindowCtrl().Window().GetNode().SetActive(false);
    panel.GuiData()->SetupMapData(map, IMapData::CreateCarObjList(map), 25);
    panel.SetupMapData(false, Unowned([this](Node& area) { tapped = area.Name(); }), 25, 0);
    return panel;
  }

  Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
  Node& map = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::BACK, "GUI_Map_Event");
  Node& point = Node::CreatePanel("Point", map);
  std::string tapped;
};

TEST_F(LargeScaleMapTest, PointsStandInTheirGroupsOrderWithTheirLocksLinesAndCar) {
  SelEventLargeScaleCtrl& panel = Build();
  const MapDataGUI& view = *panel.MapData();
  std::vector<std::string> names;
  for (const MapPointRouteGUI& route : view.mapPointRoutes) names.push_back(route.GetName());
  EXPECT_THAT(names, testing::ElementsAre("Isle_01", "Isle_02", "Isle_03"));

  const MapPointRouteGUI& open = view.mapPointRoutes.at(0);
  const MapPointRouteGUI& keyed = view.mapPointRoutes.at(1);
  const MapPointRouteGUI& hidden = view.mapPointRoutes.at(2);
  EXPECT_EQ(open.mapPoint.pointRtf->Name(), "251");
  EXPECT_EQ(open.mapPoint.Txt_MapName->Text(), "碼頭");
  EXPECT_FALSE(open.mapPoint.markLockCtrl->IsActive());
  EXPECT_FALSE(open.mapPoint.Mark_LockReason->GetNode().IsActive());
  EXPECT_TRUE(open.routeList.empty());

  // The paid key's sign on the keyed point; the line to it is its own.
  EXPECT_TRUE(keyed.mapPoint.markLockCtrl->IsActive());
  const CguiReplaceSpriteCtrl& reason = *keyed.mapPoint.Mark_LockReason;
  EXPECT_TRUE(reason.GetNode().IsActive());
  EXPECT_EQ(reason.GetNode().Require<ui::Image>().GetSprite(),
            reason.GetSpriteById(SelEventLargeScaleCtrl::LockByPaidKeyReplaceId));
  ASSERT_EQ(keyed.routeList.size(), 1U);
  EXPECT_EQ(keyed.routeList.front()->GetColor(), Color(1, 1, 1, 1)) << "its map is playable";

  // Hidden until it opens, with its line.
  EXPECT_FALSE(hidden.baseObj->IsActive());
  ASSERT_EQ(hidden.routeList.size(), 1U);
  EXPECT_FALSE(hidden.routeList.front()->GetNode().IsActive());

  // The first car stands on the first route's point.
  ASSERT_TRUE(view.mapCar);
  EXPECT_TRUE(view.carObjList.at(0)->IsActive());
  EXPECT_FALSE(view.carObjList.at(1)->IsActive());
  EXPECT_EQ(view.mapCar->GetNode().Position(), open.baseObj->Position());
}

// The map's layer of points shows once the map is set up, as a stored map may keep it hidden; a point whose map
// cannot be played yet is drawn in grey.
TEST_F(LargeScaleMapTest, ThePointsShowAndThoseNotPlayableAreGrey) {
  point.SetActive(false);
  SelEventLargeScaleCtrl& panel = Build();
  EXPECT_TRUE(point.IsActive());
  const std::vector<MapPointRouteGUI>& routes = panel.MapData()->mapPointRoutes;
  const auto grey = [&routes](int route) {
    return static_cast<bool>(routes.at(route).mapPoint.Tex->GetNode().Require<ui::Graphic>().material);
  };
  EXPECT_FALSE(grey(0)) << "its map is playable";
  EXPECT_TRUE(grey(2)) << "its map opens tomorrow";
}

// A panel that the hub puts away, as it does when it is left, keeps its map, which stays behind party selection; the
// hub's discard of its map lets it go with its points and cars.
TEST_F(LargeScaleMapTest, APanelPutAwayKeepsItsMapUntilTheHubLetsItGo) {
  SelEventLargeScaleCtrl& panel = Build();
  ASSERT_TRUE(panel.MapData());
  panel.Dest();
  EXPECT_FALSE(panel.IsShown());
  ASSERT_TRUE(panel.MapData());
  EXPECT_TRUE(panel.IsNotNullMapBaseObj());
  panel.DestroyMap();
  EXPECT_FALSE(panel.MapData());
}

TEST_F(LargeScaleMapTest, AKeySpentOpensThePointAndARefusedOneLeavesItsLock) {
  SelEventLargeScaleCtrl& panel = Build();
  const MapPointRouteGUI& keyed = panel.MapData()->mapPointRoutes.at(1);
  const auto locked = [&keyed] {
    return keyed.mapPoint.markLockCtrl->IsActive() && keyed.mapPoint.Mark_LockReason->GetNode().IsActive();
  };
  ASSERT_TRUE(locked());

  server.Refuse<QuestOpenCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  panel.RequestUseUnlockItem(252);
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  RunFrames(5);
  EXPECT_TRUE(locked()) << "the records are as they were";

  server.Answer<QuestOpenCmd>({.oepn_quest = {.quest_id = 25211, .open_key_flag = 1}});
  panel.RequestUseUnlockItem(252);
  ASSERT_TRUE(RunUntil([&] { return !keyed.mapPoint.markLockCtrl->IsActive() && Answered(); }));
  RunFrames(5);
  EXPECT_FALSE(keyed.mapPoint.Mark_LockReason->GetNode().IsActive());
  const auto sent = server.Requests<QuestOpenCmd>();
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(sent.back().quest_id, 25211);
  // A map without a point asks for nothing.
  panel.RequestUseUnlockItem(999);
  RunFrames(5);
  EXPECT_EQ(server.Requests<QuestOpenCmd>().size(), 2U);
}

// Spending a key holds the common touch mask until the answer. A map left meanwhile must not leave the next screen
// masked: every touch would be lost on it.
TEST_F(LargeScaleMapTest, LeavingWhileAKeyIsSpentTakesTheTouchMaskAway) {
  SelEventLargeScaleCtrl& panel = Build();
  const Ref<Node> mask = CanvasManager::SystemPanel().Find("CmnTouchMask(Clone)"_path);
  ASSERT_TRUE(mask);
  server.Script<QuestOpenCmd>({.withheld = true});
  panel.RequestUseUnlockItem(252);
  ASSERT_TRUE(RunUntil([this] { return !server.Requests<QuestOpenCmd>().empty(); }));
  ASSERT_TRUE(mask->IsActiveInHierarchy());
  panel.GetNode().Destroy();
  RunFrames(2);
  EXPECT_FALSE(mask->IsActiveInHierarchy());
}

}  // namespace

namespace {

// The sample's large event 雲上群島 (6), whose map is served with the sample's content, in a box of the hub's size.
class LargeScaleMapBoxTest : public IconTest {
 protected:
  // The map that the panel places in the box, once it is ready.
  Ref<Node> PlacedMap() {
    TimeManager::SetServerStartTime(ServerTime(Noon().AddDays(16)));
    box = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::BACK, "MapBox");
    Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
    panel = Node::CreatePanel("SelEventLargeScaleCtrl", hub).Add<SelEventLargeScaleCtrl>();
    panel->Init({.reqNextSequenceCB = Unowned([this] { ++asked; }), .mapBoxObject = box},
                {.eventData = DataManager::DmEvent().GetEventData(6), .pickedOnQuestTop = true});
    if (!RunUntil([this] { return asked > 0; }, 600)) return nullptr;
    return FirstWhere(box->Children(),
                      [](const Ref<Node>& child) { return child->Name().starts_with("GUI_Map_Event_0006"); });
  }

  Ref<Node> box;
  Ref<SelEventLargeScaleCtrl> panel;
  // How often the panel asked the hub for its view, its map there.
  int asked = 0;
};

// Set up again as the hub comes back from party selection, which kept the map behind it, the panel keeps that map and
// leaves the panel to show to the hub's restore; picked again on the quest top, it places its map anew and asks for
// its view once the map is there.
TEST_F(LargeScaleMapBoxTest, BackFromPartySelectionTheMapStaysAndTheRestoreChoosesThePanel) {
  const Ref<Node> placed = PlacedMap();
  ASSERT_TRUE(placed);
  ASSERT_EQ(asked, 1);
  panel->Dest();
  panel->Setup({.eventData = DataManager::DmEvent().GetEventData(6)});
  RunFrames(30);
  EXPECT_TRUE(placed) << "the same map";
  EXPECT_EQ(asked, 1);

  // The hub hides it behind another panel and shows it again.
  panel->SetActiveMap(false);
  EXPECT_FALSE(placed->IsActive());
  panel->SetActiveMap(true);
  EXPECT_TRUE(placed->IsActive());

  panel->Setup({.eventData = DataManager::DmEvent().GetEventData(6), .pickedOnQuestTop = true});
  ASSERT_TRUE(RunUntil([this] { return asked == 2; }, 600));
  EXPECT_FALSE(placed) << "placed anew";

  // Let go by party selection as a battle starts, the map is placed again at the restore after it, which has chosen
  // its panel already.
  const auto mapInBox = [this] {
    return FirstWhere(box->Children(),
                      [](const Ref<Node>& child) { return child->Name().starts_with("GUI_Map_Event_0006"); });
  };
  const Ref<Node> second = mapInBox();
  ASSERT_TRUE(second);
  panel->DestroyMap();
  RunFrames(2);
  EXPECT_FALSE(second);
  panel->Setup({.eventData = DataManager::DmEvent().GetEventData(6)});
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(mapInBox()); }, 600));
  RunFrames(5);
  EXPECT_EQ(asked, 2);
}

// The map hangs from its box's top-left corner, where its offset of nothing leaves it.
TEST_F(LargeScaleMapBoxTest, TheMapHangsFromItsBoxsTopLeftCorner) {
  const Ref<Node> placed = PlacedMap();
  ASSERT_TRUE(placed);
  const Rect map = ui::ScreenRect(*placed);
  const Rect shown = ui::ScreenRect(*box);
  EXPECT_GT(map.width, 0);
  EXPECT_NEAR(map.x, shown.x, 0.5F);
  EXPECT_NEAR(map.Max().y, shown.Max().y, 0.5F);
}

// Every route line is drawn before the points at its two ends, those of other route groups too, so that no line runs
// over a point's picture, lock or name.
TEST_F(LargeScaleMapBoxTest, TheRouteLinesLieUnderThePointsTheyJoin) {
  const Ref<Node> placed = PlacedMap();
  ASSERT_TRUE(placed);
  std::vector<const Node*> drawn;
  const auto walk = [&drawn](const auto& self, const Node& node) -> void {
    drawn.push_back(&node);
    for (const Node* child : node.RawChildren()) self(self, *child);
  };
  walk(walk, *placed);
  const auto order = [&drawn](const Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
  const std::vector<Ref<BezierLine>> lines = placed->GetAllInChildren<BezierLine>();
  ASSERT_FALSE(lines.empty());
  for (const Ref<BezierLine>& line : lines) {
    for (const Ref<Node>& end : {line->m_start, line->m_end}) {
      ASSERT_TRUE(end) << line->GetNode().Path();
      EXPECT_LT(order(&line->GetNode()), order(end.Get()))
          << line->GetNode().Path() << " is drawn over the point " << end->Path();
    }
  }
}

}  // namespace
