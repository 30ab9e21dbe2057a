#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/event/event_data.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_mission.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/audio/mixer.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "mission/list/scene_mission.h"
#include "mission/list/sel_mission_ctrl.h"
#include "net/protocol/gacha.h"
#include "tests/mission/mission_events.h"
#include "tests/support/ui/shell_test.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

using enum MissionType;
using Place = MissionTabs::Place;
using testing::ElementsAre;

TEST(MissionTabs, EventsGetATabOfTheirOwnOnlyWhenTheButtonsRunOut) {
  const auto group = [](MissionType type, int eventId = 0) {
    return Share(UserMissionGroup(type, eventId, "", "", {}));
  };
  const MissionGroups kinds = {group(INVALID), group(DAILY),    group(WEEKLY),
                               group(TOTAL),   group(BEGINNER), group(SPECIAL)};
  const MissionGroups events = {group(EVENTTOTAL, 7), group(EVENTTOTAL, 8)};
  const auto opens = [&](MissionType type, int eventId) {
    const MissionOpenParam args(type, eventId);
    return MissionTabs::Arrange(kinds, events).FirstPlace(&args);
  };
  EXPECT_EQ(opens(EVENTDAILY, 8), (Place{0, 4}));
  EXPECT_EQ(opens(BEGINNER, 0), Place());

  kinds[4]->viewDataList.push_back(Share(UserMissionOne()));
  EXPECT_EQ(opens(EVENTTOTAL, 8), (Place{1, 1}));
  EXPECT_EQ(opens(BEGINNER, 0), (Place{0, 3}));
  EXPECT_EQ(opens(EVENTTOTAL, 9), Place());
  EXPECT_EQ(opens(EVENTTOTAL, 0), Place());
}

// A daily mission and a special one, each of two steps. The item has no kind, so no window lists it.
class MissionScreen : public ShellTest {
 protected:
  static constexpr int kDaily = 10;
  static constexpr int kSpecial = 50;

  MissionScreen() {
    for (const int id : {kDaily, kSpecial})
      AddRows<MstMissionData>({{.missionId = id,
                                .missionType = id / 10,
                                .denom = 2,
                                .rewardItemId = 1,
                                .rewardItemNum = 1,
                                .endTime = TimeInDays(1)}});
    BuildTables();
  }

  void Open(int clearedId) {
    server.Answer<MissionListCmd>({.missions = {{clearedId, 1, 2}}});
    DataManager::DmMission().RequestGetMissionList();
    ASSERT_TRUE(Answered());
    screen.Init();
    screen.Setup(nullptr);
    RunFrames(15);
  }
  Node& ClaimAll() const { return ClaimAllOf(screen); }
  static Node& ClaimAllOf(const SelMissionCtrl& shown) { return shown.GetNode().Child(0).At("Base/Btn_Get"_path); }
  // The mission scene entered from the home through the scene manager, as the game enters it, on the list that the
  // server answers each time: a refusal's window enters it anew.
  void EnterTheScene(int clearedId) {
    server.AlwaysAnswer<MissionListCmd>({.missions = {{clearedId, 1, 2}}});
    // The gachas' list, which the menu bar fetches for its campaign marks once a scene shows it.
    server.AlwaysAnswer<GachaCmd>();
    SceneTable::Current().Add<SceneMission, MissionOpenParam>(SceneName::SceneMission);
    Enter(SceneName::SceneHome);
    SceneManager::Instance()->SetNextScene(SceneName::SceneMission);
    ASSERT_TRUE(RunUntil([] {
      return !SceneManager::Instance()->IsSceneChange() &&
             SceneManager::Instance()->CurrentSceneName() == SceneName::SceneMission;
    }));
    RunFrames(15);
  }
  // The entered scene's controller.
  static SelMissionCtrl& Scene() {
    return SceneManager::Instance()
        ->GetBaseCanvas(SceneManager::CanvasType::FRONT)
        .FindDescendant("SceneMission"_path)
        ->Require<SelMissionCtrl>();
  }

  SelMissionCtrl& screen =
      SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelMissionCtrl>();
};

// With a weekly mission beside the daily one, the menu has a button for each group, the general one too.
class MissionMenuButtons : public MissionScreen {
 protected:
  static constexpr int kWeekly = 20;

  MissionMenuButtons() {
    AddRows<MstMissionData>({{.missionId = kWeekly,
                              .missionType = ToInt(WEEKLY),
                              .denom = 2,
                              .rewardItemId = 1,
                              .rewardItemNum = 1,
                              .endTime = TimeInDays(1)}});
    BuildTables();
  }
  // The group buttons on show, each with its name and whether it shows as the one pressed.
  std::vector<std::pair<std::string, bool>> Buttons() const {
    std::vector<std::pair<std::string, bool>> shown;
    for (const Ref<Node>& button : screen.GetNode().Child(0).At("Base/MenuAll/Grid"_path).Children()) {
      if (!button->Name().starts_with("Btn_Mission") || !button->IsActiveInHierarchy()) continue;
      shown.emplace_back(button->At<CguiTextCtrl>("BaseImage/Txt"_path).Text(),
                         button->Require<CguiToggleButtonCtrl>().GetToggleIndex() == 0);
    }
    return shown;
  }
};

TEST_F(MissionMenuButtons, EachGroupHasANamedButtonAndThePressedOneShowsAsSelected) {
  Open(kDaily);
  EXPECT_THAT(Buttons(), ElementsAre(std::pair{"每日", true}, std::pair{"每週", false}, std::pair{"一般", false}));
  Tap(*screen.GetNode().Child(0).At("Base/MenuAll/Grid"_path).Children().at(1));
  EXPECT_THAT(Buttons(), ElementsAre(std::pair{"每日", false}, std::pair{"每週", true}, std::pair{"一般", false}));
}

// Three mission events besides: more groups than buttons, so the events have a page of their own.
class MissionMenuPages : public MissionMenuButtons {
 protected:
  MissionMenuPages() {
    AddRows(MissionEvents({7, 8, 9}, TimeInDays(-1), TimeInDays(10)));
    BuildTables();
  }
  Node& PageTab(int page) const {
    std::vector<Ref<Node>> tabs;
    for (const Ref<Node>& child : screen.GetNode().Child(0).At("Base/MenuAll"_path).Children()) {
      if (child->Name().starts_with("Btn_Page")) tabs.push_back(child);
    }
    return *tabs.at(page);
  }
};

// A tap on a page's tab shows that page's buttons; the list stays on the group shown until a button is pressed.
TEST_F(MissionMenuPages, EachPagesTabShowsItsButtons) {
  Open(kDaily);
  ASSERT_TRUE(PageTab(1).IsActiveInHierarchy());
  Tap(PageTab(1));
  EXPECT_THAT(Buttons(), ElementsAre(std::pair{"祭典7", false}, std::pair{"祭典8", false}, std::pair{"祭典9", false}));
  Tap(PageTab(0));
  EXPECT_THAT(Buttons(), ElementsAre(std::pair{"每日", true}, std::pair{"每週", false}, std::pair{"一般", false}));
}

// An event's or the beginners' banner heads the list inside the panel, clear of the panel's rounded top edge.
TEST_F(MissionScreen, TheBannerStandsInsideThePanel) {
  constexpr float kEdge = 8;
  Open(kDaily);
  Node& gui = screen.GetNode().Child(0);
  gui.At("Base/InfoBase_Event"_path).SetActive(true);
  RunFrames();
  const Rect panel = ui::ScreenRect(gui.At("Base"_path));
  const Rect banner = ui::ScreenRect(gui.At("Base/InfoBase_Event/Texture_Banner"_path));
  // Screen rectangles count upward.
  EXPECT_LE(banner.Max().y, panel.Max().y - kEdge);
  EXPECT_GE(banner.Min().y, ui::ScreenRect(gui.At("Base/EventList"_path)).Max().y);
}

// The heading's count of the group's missions left says what it counts; its words are part of it, and go with it.
TEST_F(MissionScreen, TheCountOfTheMissionsLeftSaysWhatItCounts) {
  // The daily mission under way, the special one achieved.
  server.Answer<MissionListCmd>({.missions = {{kDaily, 1, 1}, {kSpecial, 1, 2}}});
  DataManager::DmMission().RequestGetMissionList();
  ASSERT_TRUE(Answered());
  screen.Init();
  screen.Setup(nullptr);
  RunFrames(15);
  Node& heading = screen.GetNode().Child(0).At("Base/InfoBase_Normal"_path);
  Node& count = heading.At("Num_Clear"_path);
  ASSERT_TRUE(count.IsActiveInHierarchy());
  EXPECT_EQ(count.Require<CguiTextCtrl>().Text(), "還有1/2");
  const Node& caption = count.At("Caption"_path);
  EXPECT_TRUE(caption.IsActiveInHierarchy());
  EXPECT_EQ(caption.Require<ui::Label>().Text(), "未達成的任務");
  EXPECT_FALSE(heading.At("Mark_complete"_path).IsActiveInHierarchy());
}

// And only an answered one sounds its receive. On the mission scene, a refused claim is told by the gate's window,
// whose button enters the scene anew, which fetches the list again; the claim made there is answered.
TEST_F(MissionScreen, OnlyAnAnsweredClaimSaysThatItsRewardWentToThePresentBox) {
  std::vector<std::string> cues;
  audio::Mixer::Current().cuePlayed.Add(Unowned([&cues](const std::string& cue) { cues.push_back(cue); }));
  ASSERT_NO_FATAL_FAILURE(EnterTheScene(kDaily));
  const std::size_t lists = server.Requests<MissionListCmd>().size();
  server.Refuse<MissionBonusAcceptCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  Tap(ClaimAllOf(Scene()));
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  EXPECT_EQ(shell.requested, SceneName::SceneMission);
  ASSERT_TRUE(EnteredAnew(SceneName::SceneMission));
  RunFrames(15);
  EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle());
  EXPECT_THAT(cues, testing::Not(testing::Contains("prd_se_selector_receive")));
  EXPECT_EQ(server.Requests<MissionListCmd>().size(), lists + 1) << "the entry fetches the list";

  server.Answer<MissionBonusAcceptCmd>();
  Tap(ClaimAllOf(Scene()));
  Choose("ButtonC");
  EXPECT_EQ(Message(), "由於超出所持數上限\n獎勵已移動至禮物箱");
  EXPECT_THAT(cues, testing::Contains("prd_se_selector_receive"));
}

TEST_F(MissionScreen, ASecondClaimAllWhileTheFirstIsUnderWayClaimsNothingMore) {
  Open(kDaily);
  server.Answer<MissionBonusAcceptCmd>();
  Tap(ClaimAll(), 0);
  Tap(ClaimAll(), 0);
  Choose("ButtonC");
  RunFrames(30);
  EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle());
  EXPECT_THAT(server.Endpoints(), ElementsAre("MissionList.do", "MissionBonusAccept.do"));
}

TEST_F(MissionScreen, ClaimingOnlyTheSpecialMissionSendsOnlyTheDraw) {
  Open(kSpecial);
  server.Answer<MissionBonusSpecialAcceptCmd>({.gacha_result = {{.item_id = 1, .item_num = 3}}});
  Tap(ClaimAll());
  Node& touch = *CanvasManager::OverlayWindowPanel().FindDescendant("Txt_Touch"_path);
  ASSERT_TRUE(RunUntil([&touch] { return touch.IsActiveInHierarchy(); }));
  Tap(touch, 30);
  EXPECT_TRUE(touch.IsActiveInHierarchy()) << "a tap during the burst is ignored";
  Tap(touch);
  Choose("ButtonC");
  EXPECT_EQ(Message(), "已獲得「特別每日任務」的獎勵");
  EXPECT_THAT(server.Endpoints(), ElementsAre("MissionList.do", "MissionBonusSpecialAccept.do"));
}

class MissionProgress : public ShellTest {
 protected:
  MissionProgress() { BuildTables(); }

  void Push(int id, int steps, int of = 10) {
    UserMissionOne mission;
    mission.missionId = id;
    mission.numerator = steps;
    mission.denominator = of;
    banner.PushProgress(Share(mission));
  }
  // The counts that come up within ten seconds.
  std::vector<std::string> Watch() {
    std::vector<std::string> seen;
    for (int frame = 0; frame < 300; ++frame) {
      RunFrames();
      Node& root = banner.GetNode().Child(0);
      const std::string& count = TextAt(root, "MissionInfo/Num_Mission");
      if (root.IsActive() && !Contains(seen, count)) seen.push_back(count);
    }
    return seen;
  }

  SelMissionProgressCtrl& banner = CanvasManager::HdlMissionProgressCtrl();
};

TEST_F(MissionProgress, NoticesWaitOutABattleAndEachMissionShowsOnce) {
  Enter(SceneName::SceneBattle);
  Push(1, 1);
  Push(2, 5);
  Push(1, 2);
  EXPECT_THAT(Watch(), ElementsAre());
  Enter(SceneName::SceneHome);
  EXPECT_THAT(Watch(), ElementsAre("5/10", "2/10"));
}

// The stamp of a mission achieved comes with its notice only: the next notice, of a mission under way, shows none.
TEST_F(MissionProgress, OnlyTheNoticeOfAMissionAchievedWearsTheStamp) {
  Push(1, 10);
  Push(2, 3);
  Node& root = banner.GetNode().Child(0);
  const Node& stamp = root.At("MissionInfo/AEImage_Clear"_path);
  std::vector<std::pair<std::string, bool>> seen;
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    if (!root.IsActive()) continue;
    const std::pair shown{TextAt(root, "MissionInfo/Num_Mission"), stamp.IsActiveInHierarchy()};
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
  }
  EXPECT_THAT(seen, ElementsAre(std::pair{"10/10", false}, std::pair{"10/10", true}, std::pair{"3/10", false}));
}

TEST_F(MissionProgress, TheCountsGroupTheirThousands) {
  Push(1, 125303, 320000);
  EXPECT_THAT(Watch(), ElementsAre("125,303/320,000"));
}

TEST_F(MissionProgress, ThoseBehindANoticeThatEndsDuringAPresentationAreDropped) {
  Push(1, 1);
  Push(2, 2);
  RunFrames(3);
  MissionNoticeHold pull(NoticeHoldKind::PlayingGachaAuth);
  EXPECT_THAT(Watch(), ElementsAre("1/10"));
  pull = {};
  EXPECT_THAT(Watch(), ElementsAre());
}

TEST_F(MissionProgress, TheOptionKeepsAllButClearedMissionsQuiet) {
  DataManager::UpdateUserOption({});
  DataManager::DmUserInfo().optionData->MissionProgressNotify = 1;
  Push(1, 3);
  Push(2, 12);
  EXPECT_THAT(Watch(), ElementsAre("12/10"));
}

}  // namespace
