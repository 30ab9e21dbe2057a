/*
 * Drives the co-op event panel in a test shell, from master rows and canned server answers to the
 * labels, nodes and flags that a player would see. A test queues the answer first, then makes the
 * call that sends the request, then runs frames until the panel reports that it has finished. What
 * the panel fetched is also read back through the event data manager, and the map ids through a
 * static table of the controller. Two counters in the fixture stand in for the hub's callbacks and
 * show when the view was shown or a map was chosen.
 */
#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/time/time_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_quest.h"
#include "data/scene_args/scene_gacha_args.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/scroll_view.h"
#include "event/common/event_panel_parts.h"
#include "event/coop/sel_event_coop_ctrl.h"
#include "net/protocol/event.h"
#include "tests/quest/panels/panel_fixture.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"

namespace {

using ORVFW::Mst::MstEventData;

// A co-op event 7 on chapter 25 of seven maps, 251 to 257, each with one quest of its own that the player has.
class CoopPanelTest : public PanelWorld<ShellTest> {
 protected:
  // Event 7's master row carries this id, and the gacha test expects the same id in the arguments
  // of the opened scene.
  static constexpr int kEventGacha = 71;

  // The rows of all tables are added before BuildTables, and the player's quest progress is set
  // after it.
  CoopPanelTest() {
    // A second co-op event 8 on chapter 26, maps 261 to 267.
    AddRows<MstQuestChapterData>({{.chapterId = 25, .category = 5}, {.chapterId = 26, .category = 5}});
    std::vector<MstQuestMapData> maps;
    std::vector<MstQuestQuestgroupData> groups;
    std::vector<MstQuestQuestoneData> quests;
    std::vector<ORVFW::HttpRequest::Protocol::Quest> progress;
    // All ids derive from the map id. Map 251 gives chapter 25 by whole division, quest group 2511
    // and quest 25111, so a new map id must keep its chapter in the leading digits.
    for (const int map : {251, 252, 253, 254, 255, 256, 257, 261, 262, 263, 264, 265, 266, 267}) {
      maps.push_back({.mapId = map, .chapterId = map / 10, .mapName = "山丘" + std::to_string(map)});
      groups.push_back(
          {.questGroupId = map * 10 + 1, .mapId = map, .startDatetime = TimeInDays(-1), .endDatetime = TimeInDays(30)});
      quests.push_back({.questOneId = map * 100 + 11, .questGroupId = map * 10 + 1});
      progress.push_back({.quest_id = map * 100 + 11});
    }
    AddRows<MstQuestMapData>(maps);
    AddRows<MstQuestQuestgroupData>(groups);
    AddRows<MstQuestQuestoneData>(quests);
    AddRows<MstEventData>({{.eventId = 7,
                            .eventCategory = ToInt(EventCategory::Coop),
                            .eventChapterId = 25,
                            .eventGachaId = kEventGacha,
                            .eventCoinId = 30101,
                            .startDatetime = TimeInDays(-1),
                            .endDatetime = TimeInDays(20),
                            .resetTime = "04:00:00"},
                           {.eventId = 8,
                            .eventCategory = ToInt(EventCategory::Coop),
                            .eventChapterId = 26,
                            .startDatetime = TimeInDays(-1),
                            .endDatetime = TimeInDays(20)}});
    std::vector<ORVFW::Mst::MstEventCoopConditionData> conditions;
    // A point reward at 500, and the ReleaseReward at 1000 that clears the map.
    for (int map = 251; map <= 256; ++map) {
      // Maps 251 to 256 get both conditions and the bonus map 257 gets none. Tests that need a
      // cleared map therefore set 1000 points, and the 100 points that MapWithRankings gives stay
      // below either step.
      for (const auto& [points, type] : {std::pair{500, 2}, std::pair{1000, 3}}) {
        conditions.push_back({.eventId = 7,
                              .questMapId = map,
                              .level = 1,
                              .levelName = "初級",
                              .achieveCondition = points,
                              .type = type,
                              .itemId = 30101,
                              .itemNum = 10});
      }
    }
    AddRows(conditions);
    BuildTables();
    Progress(progress);
  }

  SelEventCoopCtrl& Build() {
    // The panel hangs under the hub, while its chapter object is the Left node. Both callbacks
    // only count, so a test can tell one call from two.
    auto& panel = Node::CreatePanel("SelEventCoop", hub).Add<SelEventCoopCtrl>();
    panel.Init({.reqNextSequenceCB = Unowned([this] { ++shown; }),
                .chapterObject = left,
                .reqChapterSelectCB = Unowned([this] { ++chosen; })},
               {.eventData = DataManager::DmEvent().GetEventData(7), .pickedOnQuestTop = true});
    return panel;
  }
  // The seen flag is stored already, so that no page opens.
  void SeenHelp() {
    // Call this before Build, since the panel looks at the stored record when it decides whether
    // to open the pages. The record goes through the normal update request, so the server's answer
    // has to be queued first.
    ReleaseEffects seen(DataManager::DmEvent().GetEventData(7));
    seen.TutorialPhase = 1;
    server.Answer<NewFlgUpdateCmd>();
    DataManager::DmEvent().RequestUpdateReleaseEffects({seen});
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on and
    // fails at a later check.
    ASSERT_TRUE(Answered());
    ASSERT_EQ(DataManager::DmEvent().GetReleaseEffects(7).value().TutorialPhase, 1);
  }

  // Map `map` with rankings taken at the given hours of one day, each of `players` players.
  static ORVFW::HttpRequest::Protocol::CoopMapInfo MapWithRankings(int map, std::vector<int> hours, int players) {
    ORVFW::HttpRequest::Protocol::CoopMapInfo info{.map_id = map, .level = 1, .total_point = 100};
    for (const int hour : hours) {
      // The player's points are set to the hour, so a ranking can be recognised after sorting: the
      // one with 18 points is the one of 18:00.
      ORVFW::HttpRequest::Protocol::CoopRanking ranking{
          .target_time = PrjUtil::ConvertTicksToTime(DateTime::Of(2026, 6, 20, hour).ticks), .mine_point = hour};
      for (int rank = 1; rank <= players; ++rank) ranking.ranked_user_list.push_back({.rank = rank, .user_name = "P"});
      info.ranking_list.push_back(ranking);
    }
    return info;
  }
  // Map 251 has three rankings out of order, 252 has one without players, and 253 to 256 have
  // none. The bonus map 257 is left out.
  static ORVFW::HttpRequest::Protocol::CoopInfoResponse AllMaps() {
    ORVFW::HttpRequest::Protocol::CoopInfoResponse info;
    info.map_info_list.push_back(MapWithRankings(251, {6, 18, 12}, 3));
    info.map_info_list.push_back(MapWithRankings(252, {12}, 0));
    for (int map = 253; map <= 256; ++map) info.map_info_list.push_back(MapWithRankings(map, {}, 0));
    return info;
  }
  // Built, its pages seen, and its map view filled from AllMaps.
  SelEventCoopCtrl& BuiltWithAllMaps() {
    // The order matters: the seen record is stored before the panel is built, and the info is
    // requested only after the view has been shown. EXPECT is used because ASSERT needs a function
    // that returns void.
    SeenHelp();
    SelEventCoopCtrl& panel = Build();
    EXPECT_TRUE(RunUntil([this] { return shown == 1; }));
    server.Answer<CoopInfoCmd>(AllMaps());
    panel.UpdateDecoration();
    EXPECT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
    return panel;
  }
  std::string Title(const SelEventCoopCtrl& panel) const {
    return panel.GuiData()->questSelect.left.Title->GetNode().Require<ui::Label>().Text();
  }

  // Members are initialised in the order they are declared, so the hub must stay above the
  // chapter, and the chapter above its two sides.
  Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
  Node& chapter = Node::CreatePanel("ChapterSelect", hub);
  Node& left = Node::CreatePanel("Left", chapter);
  Node& right = Node::CreatePanel("Right", chapter);
  int shown = 0;
  int chosen = 0;
};

// On the first visit the pages open once the co-op info is in; closed, they are recorded as seen for this event, and
// the record of another event stays as it was.
TEST_F(CoopPanelTest, ThePagesSeenOnTheFirstVisitAreRecordedForThisEventAlone) {
  // Event 8 gets a phase of 2 beforehand. If closing the pages of event 7 wrote to the wrong
  // record, this value would change.
  ReleaseEffects other(DataManager::DmEvent().GetEventData(8));
  other.TutorialPhase = 2;
  server.Answer<NewFlgUpdateCmd>();
  DataManager::DmEvent().RequestUpdateReleaseEffects({other});
  ASSERT_TRUE(Answered());

  // SeenHelp is left out here on purpose, so event 7 has no stored record and counts as a first
  // visit.
  SelEventCoopCtrl& panel = Build();
  ASSERT_TRUE(RunUntil([this] { return shown == 1; }));
  server.Answer<CoopInfoCmd>(AllMaps());
  panel.UpdateDecoration();
  CguiOpenWindowCtrl& pages = CanvasManager::HdlCmnFeedPageWindowCtrl().Window();
  ASSERT_TRUE(RunUntil([&pages] { return pages.FinishedOpen(); })) << "the pages of a first visit";
  // Closing the pages sends the record, so its answer has to be waiting before ForceClose.
  server.Answer<NewFlgUpdateCmd>();
  pages.ForceClose();
  ASSERT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
  ASSERT_TRUE(Answered());
  const std::optional<ReleaseEffects> mine = DataManager::DmEvent().GetReleaseEffects(7);
  ASSERT_TRUE(mine);
  EXPECT_NE(mine->TutorialPhase & EventPanelParts::kHelpSeenBit, 0);
  EXPECT_EQ(DataManager::DmEvent().GetReleaseEffects(8).value().TutorialPhase, 2);
}

// A tap on each map's point picks that map and hands the hub on.
TEST_F(CoopPanelTest, EachMapsPointTakesATapAndPicksItsMap) {
  SelEventCoopCtrl& panel = BuiltWithAllMaps();
  RunFrames(30);
  // The loop covers the coloured points only, where index 0 is map 251, index 1 is map 252 and so
  // on. The count is taken anew before each tap, so a tap that fires twice or not at all fails at
  // its own map.
  for (int map = 0; map < CoopMapIds::kColourMaps; ++map) {
    SCOPED_TRACE(map);
    const int before = chosen;
    Node& point = *panel.GuiData()->mapSelect.mapPoints.at(map).baseObj;
    ASSERT_TRUE(point.IsActiveInHierarchy());
    Tap(point);
    EXPECT_EQ(chosen, before + 1);
    EXPECT_EQ(panel.MapId(), 251 + map);
  }
}

TEST_F(CoopPanelTest, TheMapsOfTheChapterNameThePointsAndTheSeventhIsTheBonus) {
  SeenHelp();
  SelEventCoopCtrl& panel = Build();
  ASSERT_TRUE(RunUntil([this] { return shown == 1; }));
  EXPECT_EQ(SelEventCoopCtrl::MapIdPairs.at(CoopAttributeType::RED), 251);
  EXPECT_EQ(SelEventCoopCtrl::MapIdPairs.at(CoopAttributeType::BONUS), 257);
  EXPECT_TRUE(panel.IsBonus(257));
  EXPECT_FALSE(panel.IsBonus(256));
  EXPECT_EQ(panel.GuiData()->mapSelect.mapPoints.at(0).baseObj->Name(), "251");
  EXPECT_EQ(panel.GuiData()->mapSelect.bonusPoint.baseObj->Name(), "257");
  // Addresses are compared: the right side panel must sit under the Right node, although Build
  // hands over only the Left one.
  EXPECT_EQ(&*panel.GuiData()->questSelect.right.baseObj->Parent(), &right);

  // Opened again for another co-op event: its own maps, in the same points.
  panel.Setup({.eventData = DataManager::DmEvent().GetEventData(8)});
  // Setup refills the static id table, so 267 replaces 257 as the bonus map. Anything that kept an
  // id from the earlier event must read it again.
  EXPECT_EQ(SelEventCoopCtrl::MapIdPairs.at(CoopAttributeType::BONUS), 267);
  EXPECT_EQ(panel.GuiData()->mapSelect.mapPoints.at(0).baseObj->Name(), "261");
  EXPECT_TRUE(panel.IsBonus(267));
  EXPECT_FALSE(panel.IsBonus(257));
  // That a callback does not come can only be seen after some frames have run, so these five give
  // it the chance to.
  RunFrames(5);
  EXPECT_EQ(shown, 1) << "brought back from another scene, the hub shows the view that was left";

  panel.Setup({.eventData = DataManager::DmEvent().GetEventData(7), .pickedOnQuestTop = true});
  EXPECT_TRUE(RunUntil([this] { return shown == 2; })) << "picked on the quest top, the map opens";
}

TEST_F(CoopPanelTest, WithoutAnyCoopInfoTheSidePanelsShowNothingAndNothingThrows) {
  SeenHelp();
  SelEventCoopCtrl& panel = Build();
  ASSERT_TRUE(RunUntil([this] { return shown == 1; }));
  ASSERT_FALSE(DataManager::DmEvent().LastCoopInfo);
  EXPECT_FALSE(SelEventCoopCtrl::OpenedBonus());
  // No info was ever requested, so this call has no data for map 251. It must still end as
  // finished, without sending a request and with both side panels hidden.
  panel.SetupQuestSelect(251);
  ASSERT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
  EXPECT_TRUE(server.Requests<CoopInfoCmd>().empty());
  EXPECT_FALSE(panel.GuiData()->questSelect.left.baseObj->IsActive());
  EXPECT_FALSE(panel.GuiData()->questSelect.right.baseObj->IsActive());
  panel.SetActiveLRButton();
  // A step with no rankings leaves the index at 0 instead of moving it to -1 or 1.
  panel.OnClickLR(*panel.GuiData()->questSelect.left.Btn_Yaji_Left);
  EXPECT_EQ(panel.RankingIndex(), 0);
}

TEST_F(CoopPanelTest, RankingsAreReadNewestFirstAndTheIndexStartsAgainOnAnotherMapAndStaysWithinARefresh) {
  SelEventCoopCtrl& panel = BuiltWithAllMaps();
  ASSERT_TRUE(DataManager::DmEvent().LastCoopInfo);

  // The hours arrive as 6, 18, 12 and have to come out as 18, 12, 6, so index 0 is the newest.
  server.Answer<CoopInfoCmd>({.map_info_list = {MapWithRankings(251, {6, 18, 12}, 3)}});
  panel.SetupQuestSelect(251);
  ASSERT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
  const auto& rankings = DataManager::DmEvent().LastCoopInfo->MapInfoMap.at(251)->RankingInfoList;
  EXPECT_EQ(rankings.at(0).MyPoint, 18) << "sorted in place, newest first";
  EXPECT_EQ(Title(panel), "2026/06/20 18時 排行");
  const auto& sides = panel.GuiData()->questSelect.left;
  // The left arrow leads to older rankings. At the newest only the left one is shown, and two taps
  // go from 18:00 over 12:00 to 06:00.
  EXPECT_TRUE(sides.Btn_Yaji_Left->GetNode().IsActive());
  EXPECT_FALSE(sides.Btn_Yaji_Right->GetNode().IsActive());
  panel.OnClickLR(*sides.Btn_Yaji_Left);
  panel.OnClickLR(*sides.Btn_Yaji_Left);
  EXPECT_EQ(panel.RankingIndex(), 2);
  EXPECT_EQ(Title(panel), "2026/06/20 06時 排行");

  // A refresh that brings fewer rankings keeps the index within them.
  server.Answer<CoopInfoCmd>({.map_info_list = {MapWithRankings(251, {12}, 3)}});
  // The index was 2 and one ranking is left, so it is brought down to 0, the last valid place.
  panel.SetupQuestSelect(251);
  ASSERT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
  EXPECT_EQ(panel.RankingIndex(), 0);
  EXPECT_EQ(Title(panel), "2026/06/20 12時 排行");

  // Back at three rankings, the oldest chosen; then another map, of one ranking without players, starts anew.
  server.Answer<CoopInfoCmd>({.map_info_list = {MapWithRankings(251, {6, 18, 12}, 3)}});
  panel.SetupQuestSelect(251);
  ASSERT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
  // The right button is hidden at the newest ranking, yet its handler still takes the call and
  // wraps from 0 to 2.
  panel.OnClickLR(*sides.Btn_Yaji_Right);
  EXPECT_EQ(panel.RankingIndex(), 2) << "the right arrow from the newest wraps to the oldest";
  server.Answer<CoopInfoCmd>({.map_info_list = {MapWithRankings(252, {12}, 0)}});
  panel.SetupQuestSelect(252);
  // Checked before the wait: the index must be back at 0 when SetupQuestSelect returns, whether or
  // not the answer is in.
  EXPECT_EQ(panel.RankingIndex(), 0);
  ASSERT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
  // A ranking without players still has its title; only the rows give way to the blank notice.
  // With a single ranking there is nowhere to step, so both arrows are hidden.
  EXPECT_EQ(Title(panel), "2026/06/20 12時 排行");
  EXPECT_TRUE(sides.BlankRanking->IsActive());
  EXPECT_FALSE(sides.Btn_Yaji_Left->GetNode().IsActive());
  EXPECT_FALSE(sides.Btn_Yaji_Right->GetNode().IsActive());
}

TEST_F(CoopPanelTest, TheBonusMapShowsNoSidePanelsAndOpensOnlyWhileTheSixAreClear) {
  // AllMaps gives the six maps 100 points each, short of the 1000 that clears them, so the bonus
  // stays closed and the parent of its time limit is hidden.
  SelEventCoopCtrl& panel = BuiltWithAllMaps();
  EXPECT_FALSE(SelEventCoopCtrl::OpenedBonus());
  EXPECT_FALSE(panel.GuiData()->mapSelect.bonusPoint.Num->GetNode().Parent()->IsActive());
  // An empty answer is enough here, since the bonus map has neither rankings nor rewards to show
  // at its side.
  server.Answer<CoopInfoCmd>({});
  panel.SetupQuestSelect(257);
  ASSERT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
  EXPECT_FALSE(panel.GuiData()->questSelect.right.baseObj->IsActive());
  EXPECT_EQ(panel.GetOffsetPosY(), 0);
}

}  // namespace

namespace {

TEST_F(CoopPanelTest, AHardQuestAndAClearArePlayedOncePerChangeWhileThePanelLives) {
  SelEventCoopCtrl& panel = BuiltWithAllMaps();
  // The played flags live on the map point itself, so this reference shows how they carry over
  // from one refresh to the next.
  const Coop::MapPoint& red = panel.GuiData()->mapSelect.mapPoints.at(0);
  EXPECT_FALSE(red.AEimage_HardQuest->GetNode().IsActive());
  EXPECT_FALSE(red.PlayedPointClearAE);

  auto open = AllMaps();
  open.map_info_list.at(0).hard_quest_open_flg = 1;
  // 1000 is exactly the goal of the ReleaseReward, so reaching it already counts as clear.
  open.map_info_list.at(0).total_point = 1000;
  // The second round brings the same answer again. The flags must stay set, because a flag dropped
  // in between would let the animation start once more.
  for (int refresh = 0; refresh < 2; ++refresh) {
    server.Answer<CoopInfoCmd>(open);
    panel.UpdateDecoration();
    ASSERT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
    EXPECT_TRUE(red.AEimage_HardQuest->GetNode().IsActive());
    EXPECT_TRUE(red.FinishedHardQuest);
    EXPECT_TRUE(red.PlayedHardQuestAE);
    EXPECT_TRUE(red.PlayedPointClearAE);
    EXPECT_TRUE(red.Txt_Clear->GetNode().IsActive());
  }

  // The hard quest closes: its end plays and then it hides; the map falls below its goal and the clear is re-armed.
  auto closed = AllMaps();
  server.Answer<CoopInfoCmd>(closed);
  panel.UpdateDecoration();
  ASSERT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
  // The flags fall with the refresh, but the image stays active until its closing animation is
  // over, which is why the last check waits.
  EXPECT_FALSE(red.FinishedHardQuest);
  EXPECT_FALSE(red.PlayedHardQuestAE);
  EXPECT_FALSE(red.PlayedPointClearAE);
  EXPECT_TRUE(RunUntil([&red] { return !red.AEimage_HardQuest->GetNode().IsActive(); }));
}

}  // namespace

namespace {

TEST_F(CoopPanelTest, WhileTheSixAreClearTheBonusPointIsInColourWithItsTimeLimit) {
  SelEventCoopCtrl& panel = BuiltWithAllMaps();
  const Coop::MapPointBonus& bonus = panel.GuiData()->mapSelect.bonusPoint;
  // The closed bonus point carries a material that takes its colour away. Opening it must remove
  // the material from the picture and from each attribute mark.
  EXPECT_TRUE(bonus.Tex->GetRawImage().material);
  auto clear = AllMaps();
  // AllMaps holds just the maps 251 to 256, so this loop clears the six that open the bonus.
  for (auto& map : clear.map_info_list) map.total_point = 1000;
  clear.get_info_time = PrjUtil::ConvertTicksToTime(TimeManager::Now().ticks);
  server.Answer<CoopInfoCmd>(clear);
  panel.UpdateDecoration();
  ASSERT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
  EXPECT_TRUE(SelEventCoopCtrl::OpenedBonus());
  EXPECT_FALSE(bonus.Tex->GetRawImage().material);
  for (const auto& [attribute, mark] : bonus.attrPairs) EXPECT_FALSE(mark->GetImage().material);
  EXPECT_TRUE(bonus.Num->GetNode().Parent()->IsActive());
  EXPECT_TRUE(bonus.PlayedBonusOpenAE);
  // The remaining time depends on the clock at the moment of the run, so only the fixed start of
  // the text is compared.
  EXPECT_THAT(bonus.Num->GetNode().Require<ui::Label>().Text(), testing::StartsWith("還有"));
}

// A scene that keeps the record that it was entered with.
class RecordingScene : public BaseScene {
 public:
  void OnEnableScene(const Shared<SceneArgs>& args) override { received = args; }
  // Static, because the test has no hold on the scene instance that gets entered and reads the
  // arguments from the class.
  static inline Shared<SceneArgs> received;
};

// The map's gacha button leads to the event's own gacha, whose way back is this map.
TEST_F(CoopPanelTest, TheGachaButtonOpensTheEventsGachaWithTheWayBackToTheMap) {
  // The scene name is bound to the recording scene before the tap, so the button's jump ends there
  // and not in a real gacha scene.
  SceneTable::Current().Add<RecordingScene, GachaOpenParam>(SceneName::SceneGacha);
  // The static outlives a test, so it is emptied first; otherwise arguments from an earlier run
  // could pass for this one's.
  RecordingScene::received = nullptr;
  SelEventCoopCtrl& panel = BuiltWithAllMaps();
  RunFrames(30);
  Tap(panel.GuiData()->mapSelect.eventInfo.Btn_Gacha->GetNode());
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneGacha; }));
  const auto args = RecordingScene::received.As<GachaOpenParam>();
  ASSERT_TRUE(args);
  EXPECT_EQ(args->gachaId, kEventGacha);
  EXPECT_EQ(args->resultNextSceneName, SceneName::SceneQuest);
  // Only the presence of the return arguments is checked, not the map they name.
  EXPECT_TRUE(args->resultNextSceneArgs);
}

// Each row of a ranking shows its rank: a badge of its own for the first three, the number on the badge of its group
// past them.
TEST_F(CoopPanelTest, TheRankingsRowsShowTheirRanks) {
  SelEventCoopCtrl& panel = BuiltWithAllMaps();
  // Twelve players fill the three single badges, the whole group of 4 to 10 and the first two
  // places of the next.
  server.Answer<CoopInfoCmd>({.map_info_list = {MapWithRankings(251, {12}, 12)}});
  panel.SetupQuestSelect(251);
  ASSERT_TRUE(RunUntil([&panel] { return panel.FinishedRequest(); }));
  RunFrames(5);
  // This local map hides the fixture's counter of the same name for the rest of the test.
  std::map<std::string, std::vector<std::string>> shown;
  // The walk calls itself, which a lambda held in auto cannot do by name, hence std::function.
  // Inactive branches are skipped, so a row counts only with the badge that it really shows.
  const std::function<void(Node&)> visit = [&](Node& node) {
    if (!node.IsActiveInHierarchy()) return;
    if (node.Name().starts_with("Rank_") && node.Parent() && node.Parent()->Name() == "Num_Rank") {
      // A badge without a Num child is entered with an empty text, so it is still counted.
      const Ref<Node> number = node.Find("Num"_path);
      shown[std::string(node.Name())].push_back(number ? number->Require<ui::Label>().Text() : "");
    }
    for (const Ref<Node>& child : node.Children()) visit(*child);
  };
  Node& left = *panel.GuiData()->questSelect.left.baseObj;
  visit(left);
  // Indexing with a missing key adds an empty list, so an absent badge shows up as size 0 and not
  // as an exception.
  EXPECT_EQ(shown["Rank_1"].size(), 1U);
  EXPECT_THAT(shown["Rank_4_10"], testing::Contains("4"));
  // The list's end, scrolled to.
  for (const Ref<ui::ScrollView>& scroll : left.GetAllInChildren<ui::ScrollView>()) {
    scroll->SetNormalizedPosition(ui::kVertical, 0);
  }
  RunFrames(5);
  // The ranks gathered at the top are dropped, so that 10, 11 and 12 must come from the rows at
  // the end of the list.
  shown.clear();
  visit(left);
  EXPECT_THAT(shown["Rank_4_10"], testing::Contains("10"));
  EXPECT_THAT(shown["Rank_11_20"], testing::UnorderedElementsAre("11", "12"));
}

}  // namespace
