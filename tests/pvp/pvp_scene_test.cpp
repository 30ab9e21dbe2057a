// The PvP lobby in its scene: the special season's first visit, with the story of quest 10 and the pages, the
// special form that a later visit opens on with its card and reward tiers, the top screen after a season, and the
// party screen's choice, and the hostess of the special form answering a touch.
#include <gmock/gmock.h>

#include "chara/party/sel_chara_deck_ctrl.h"
#include "core/animation/ex_animator.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/deck/data_manager_deck.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_photo.h"
#include "data/mst/mst_pvp.h"
#include "data/mst/mst_quest.h"
#include "data/photo/data_manager_photo.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_pvp_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "engine/templates/bundle.h"
#include "engine/templates/resources.h"
#include "engine/templates/zip_archive.h"
#include "engine/ui/canvas.h"
#include "net/protocol/deck.h"
#include "net/protocol/gacha.h"
#include "net/protocol/mission.h"
#include "net/protocol/player.h"
#include "net/protocol/pvp.h"
#include "net/protocol/shop.h"
#include "pvp/lobby/scene_pvp.h"
#include "pvp/lobby/scene_pvp_deck.h"
#include "render/render_texture/render_texture_chara.h"
#include "tests/support/ui/games_shell.h"
#include "tests/support/ui/photo_growth.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

// Runs the lobby scene against a scripted server and hand-built tables, then checks the nodes on
// the canvases, the arguments handed to the next scene and the commands sent. The fixture's
// constructor sets up a running special season and fetches its state; a test then puts its own
// flags, options or answers in place, enters a scene and steps frames until the awaited state
// comes. Scenes that the lobby leads to are replaced by one recording class with a shared static
// slot. Tables, user data and scene registrations must be ready before the scene change begins,
// because the lobby decides on entry between story, pages, season and top screen.
constexpr int kSpecialSeason = 1001;
constexpr int kSpecialStoryQuest = 10;
// Their places among the common flags.
constexpr int kPvpFirstFlag = 1;
constexpr int kSpecialPvpFirstFlag = 13;
// The card's id in the photo table, as opposed to the id below, which names the one copy that the
// player holds. The growth test joins them by giving the held photo this card as its item_id.
constexpr int kPhotoCard = 2001;
constexpr std::int64_t kHeldPhoto = 7001;

// A scene that keeps the record that it was entered with.
class RecordingScene : public BaseScene {
 public:
  // The slot is static because the scene table is given the type, not an instance that a test
  // could hold. Every scene name registered with this class writes to the same slot, so after
  // several changes it holds the arguments of the scene entered last.
  void OnEnableScene(const Shared<SceneArgs>& args) override { received = args; }
  static inline Shared<SceneArgs> received;
};

// Shared ground for the scene tests: a special season that runs for seven more days, with 20
// points already scored in it. GoogleTest builds a new fixture for each test, but the recording
// slot is static and has to be cleared by hand.
class PvpSceneTest : public PhotoGrowthTest {
 protected:
  PvpSceneTest() {
    AddRows<MstAppConfig>(
        {{.id = 1, .pvpRecoveryTime = 3600, .pvpLimit = 5, .pvpspecialRecoveryTime = 3600, .pvpspecialLimit = 5}});
    // The season, its PvP row, ranks and defence reward are joined by pvpId 2, and the type 2 here
    // agrees with pvp_type 2 in the server's answer. A start of 0 and an end seven days ahead put
    // the present inside the season.
    AddRows<MstPvpSeasonData>({{.typeId = 2,
                                .seasonId = kSpecialSeason,
                                .pvpId = 2,
                                .seasonStartDatetime = 0,
                                .seasonEndDatetime = TimeInDays(7)}});
    AddRows<MstPvpData>({{.pvpId = 2, .pvpCategory = 2, .pvpName = "星空擂臺", .specialMaxTurn = 10}});
    // The two ranges meet without a gap, at 59 and 60. The 20 points of the server's answer fall
    // in the first, which is why a later test reads rank "1" on the season's panel.
    AddRows<MstPvpRankData>({{.pvpId = 2, .pvpRankId = 1, .pvpRankName = "1", .pvpPointMax = 59},
                             {.pvpId = 2, .pvpRankId = 2, .pvpRankName = "2", .pvpPointMin = 60, .pvpPointMax = 999}});
    AddRows<MstPvpDefenseData>({{.pvpId = 2, .pvpDefenseId = 1, .winNum = 1, .itemId00 = 30201, .itemNum00 = 10}});
    // The story quest needs its whole chain: quest 10 belongs to group 9004011, the group to map
    // 900401 and the map to chapter 9004. The quest's scenarioBeforeId is the name that the story
    // scene is expected to receive.
    AddRows<MstQuestChapterData>({{.chapterId = 9004}});
    AddRows<MstPhotoData>({{.id = kPhotoCard, .rarity = 3, .name = "晨霧", .type = 1}});
    AddRows<MstPhotoRarityData>({{3, "", 20, 30, 40, 50, 60}});
    AddRows<MstQuestMapData>({{900401, 9004}});
    AddRows<MstQuestQuestgroupData>({{9004011, 900401}});
    AddRows<MstQuestQuestoneData>({{.questOneId = kSpecialStoryQuest,
                                    .questGroupId = 9004011,
                                    .scenarioBeforeId = "Main/Scenario_M_0010_1",
                                    .storyOnly = 1}});
    // Rows count once the tables are built, so this follows the last AddRows and comes before the
    // first request. A test that adds rows of its own has to build again.
    BuildTables();
    // Standing answers for commands that the scenes may send at any moment, so that no test has to
    // script them. The party list and the party selection are not among them; a test that reaches
    // those screens adds them itself.
    server.AlwaysAnswer<GachaCmd>();
    server.AlwaysAnswer<MissionListCmd>();
    server.AlwaysAnswer<ShopListCmd>();
    server.AlwaysAnswer<NewFlgUpdateCmd>();
    server.AlwaysAnswer<OptionSetCmd>();
    server.AlwaysAnswer<PvPCmd>({.pvp_info_list = {{.pvp_type = 2,
                                                    .season_id = kSpecialSeason,
                                                    .pvp_id = 2,
                                                    .pvp_point_now = 20,
                                                    .limit_chal_count = 5,
                                                    .last_chal_datetime = TimeInDays(0)}}});
    SceneTable::Current().Add<ScenePvp, ScenePvpArgs>(SceneName::ScenePvp);
    // The story scene is replaced so that a change to it ends there and leaves its arguments to be
    // inspected, without playing the scenario.
    SceneTable::Current().Add<RecordingScene, SceneScenarioArgs>(SceneName::SceneScenario);
    // Without this, arguments recorded by an earlier test would still be here, and the check that
    // no story was told could fail because of them.
    RecordingScene::received = nullptr;
    // The season's state is fetched before the test body runs, so the lobby opens on a pack that
    // is already held. The test of the ended season relies on this order: it moves the clock after
    // the fetch.
    DataManager::DmPvp().RequestGetPvpInfo(false, 0);
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // fetch is recorded here and the test body still runs.
    EXPECT_TRUE(Answered());
  }

  // Marks the normal introduction as seen in every case, so that it cannot come before the special
  // one, and sets the special mark as asked. Call it before entering the lobby. A test that skips
  // it stands for a player who has seen neither.
  static void Visited(bool special) {
    DataManager::DmGameStatus().UpdateUserFlagByServer(
        {{kPvpFirstFlag, ToInt(NewFlgCategory::COMMON), 1},
         {kSpecialPvpFirstFlag, ToInt(NewFlgCategory::COMMON), special ? 1 : 0}});
  }
  // Always heads for the lobby; the scene parameter is where the journey must end. With
  // SceneScenario the lobby itself has to pass the player on to the story. Waiting for the change
  // to finish as well as for the name keeps a test from looking at a half-entered scene.
  bool Reach(SceneName scene, const Shared<SceneArgs>& args) {
    SceneManager::Instance()->SetNextScene(SceneName::ScenePvp, args);
    return RunUntil([scene] {
      return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == scene;
    });
  }
  // Arguments that open the lobby directly on the special season instead of the top screen. With
  // afterStory they equal those that the story hands back, so a test can begin at the return
  // without telling the story first.
  static Shared<ScenePvpArgs> Season(bool afterStory = false) {
    auto args = MakeShared<ScenePvpArgs>();
    args->fastPvpSeasonId = kSpecialSeason;
    args->isStartSpecialPvpTutorial = afterStory;
    return args;
  }
  // The same condition as in Reach, for scenes that are entered by another way than the lobby.
  static bool Entered(SceneName scene) {
    return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == scene;
  }
  static CmnFeedPageWindowCtrl& Pages() { return CanvasManager::HdlCmnFeedPageWindowCtrl(); }
  static const std::string& MenuTitle() {
    return CanvasManager::HdlCmnMenu().GetNode().At<ui::Label>("TitleBase/Txt_Title"_path).Text();
  }
  // Finds the node whether or not it is visible, so callers check IsActiveInHierarchy themselves.
  // The result is null while the screen that holds the node has not been built, hence the null
  // checks in the waiting conditions.
  static Ref<Node> Shown(std::string_view path) {
    return CanvasManager::MainCanvasFront().GetNode().FindDescendant(EnginePath(path));
  }
  // The place 13 counts only together with the COMMON category, since the same number may stand in
  // another one. The first match decides: sent with 0 it is not a stored visit, and a request
  // without the flag gives false.
  static bool FlagStored(const auto& sent) {
    for (const auto& flag : sent.new_flg_list) {
      if (flag.category == ToInt(NewFlgCategory::COMMON) && flag.any_id == kSpecialPvpFirstFlag) {
        return flag.new_mgmt_flg != 0;
      }
    }
    return false;
  }
};

// On a first visit the introduction story opens over the background of the normal season that the top screen would
// show, not the lobby's own.
TEST_F(PvpSceneTest, TheFirstVisitsStoryOpensOverTheRunningNormalSeasonsBackground) {
  // A normal season beside the fixture's special one. Its type, category and pvpId are 1, so none
  // of its rows mix with those of pvpId 2.
  constexpr int kNormalSeason = 901;
  constexpr std::string_view kMeadow = "PanelBg_PvpMeadow";
  AddRows<MstPvpSeasonData>({{.typeId = 1, .seasonId = kNormalSeason, .pvpId = 1, .seasonEndDatetime = TimeInDays(7)}});
  AddRows<MstPvpData>({{.pvpId = 1, .pvpCategory = 1, .pvpName = "草原擂臺", .bgFile = std::string(kMeadow)}});
  BuildTables();
  for (const std::string_view name : {kMeadow, std::string_view("PanelBg_PvP")}) {
    // Both backgrounds are mounted, the season's and the lobby's own, so that a wrong choice would
    // load too and be told by its name. Doubled braces are literal in fmt: for the meadow the
    // template reads {"name":"PanelBg_PvpMeadow","rect":{}}.
    Resources::Mount(MakeShared<Bundle>(ZipArchive::Write(
        {{fmt::format("GuiBg/Bg/{}.template", name), fmt::format(R"({{"name":"{}","rect":{{}}}})", name)}})));
  }
  // The precondition of the test: with this flag set the lobby would not tell the introduction.
  // The null arguments below name no season, so the lobby takes the way to its top screen.
  ASSERT_FALSE(DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag.PvpFirst);
  ASSERT_TRUE(Reach(SceneName::SceneScenario, nullptr));
  const auto story = RecordingScene::received.As<SceneScenarioArgs>();
  ASSERT_TRUE(story);
  EXPECT_EQ(story->questId, 21);
  RunFrames(2);
  std::string shown;
  for (const Ref<Node>& child : CanvasManager::MainCanvasBack().GetNode().At("BG_BOX"_path).Children()) {
    // If several backgrounds were active, the last child would win; if none were, the name stays
    // empty and the comparison fails.
    if (child->IsActive()) shown = child->Name();
  }
  EXPECT_EQ(shown, kMeadow);
}

TEST_F(PvpSceneTest, TheSpecialSeasonsFirstVisitTellsQuest10sStoryAndComesBackToTheSeason) {
  Visited(false);
  ASSERT_TRUE(Reach(SceneName::SceneScenario, Season()));
  const auto story = RecordingScene::received.As<SceneScenarioArgs>();
  ASSERT_TRUE(story);
  EXPECT_EQ(story->questId, kSpecialStoryQuest);
  EXPECT_EQ(story->storyType, TellsStory::kBeforeQuest);
  EXPECT_EQ(story->scenarioName, "Main/Scenario_M_0010_1");
  EXPECT_EQ(story->nextSceneName, SceneName::ScenePvp);
  // The way back must carry both the season and the mark that the story was told. Without the mark
  // the lobby would find the flag still unset and tell the story again.
  const auto back = story->nextSceneArgs.As<ScenePvpArgs>();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->isStartSpecialPvpTutorial);
  EXPECT_EQ(back->fastPvpSeasonId, kSpecialSeason);
}

TEST_F(PvpSceneTest, BackFromTheStoryThePagesOpenOverTheSpecialFormAndClosingThemStoresTheVisit) {
  Visited(false);
  // The visit flag is still unset here, yet the lobby must stay: the mark in the arguments sends
  // it on to the pages instead of the story.
  ASSERT_TRUE(Reach(SceneName::ScenePvp, Season(true)));
  ASSERT_TRUE(RunUntil([] { return Pages().Window().FinishedOpen(); }));
  EXPECT_EQ(MenuTitle(), "特別訓練");
  ASSERT_TRUE(Shown("EnemySpecial"));
  EXPECT_TRUE(Shown("EnemySpecial")->IsActiveInHierarchy()) << "the pages lie over the special form";
  EXPECT_FALSE(Shown("EnemyNormal")->IsActiveInHierarchy());
  Node& frame = Pages().Window().GetNode().At("Base/Window"_path);
  EXPECT_EQ(TextAt(frame, "Num"), "1/5");
  // Looks through every flag request sent so far, because flags of other kinds travel by the same
  // command. It serves twice, first to show that nothing is stored while the pages are open and
  // then as the condition to wait for.
  const auto stored = [this] {
    const auto sent = server.Requests<NewFlgUpdateCmd>();
    return std::ranges::any_of(sent, [](const auto& request) { return FlagStored(request); });
  };
  EXPECT_FALSE(stored()) << "the visit is stored once the pages close";
  Tap(frame.At("BtnClose"_path));
  ASSERT_TRUE(RunUntil(stored));
  // The local flag data is read after the server has answered, since the request alone does not
  // prove that the client took the change over.
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag.SpecialPvpFirst);
}

TEST_F(PvpSceneTest, ALaterVisitOpensTheSpecialFormOnTheNormalTabWithoutStoryOrPages) {
  Visited(true);
  ASSERT_TRUE(Reach(SceneName::ScenePvp, Season()));
  RunFrames(30);
  // The slot was cleared in the constructor, so a null here means that no story scene received
  // arguments on the way.
  EXPECT_FALSE(RecordingScene::received);
  EXPECT_TRUE(Pages().FinishedClose());
  EXPECT_EQ(MenuTitle(), "特別訓練");
  // The season seen for the first time opens on 熱戰, the NORMAL tab.
  EXPECT_TRUE(Shown("ScrollView_Normal")->IsActiveInHierarchy());
  EXPECT_FALSE(Shown("ScrollView_Hard")->IsActiveInHierarchy());
  EXPECT_EQ(TextAt(*Shown("InfoSpecial"), "ClassBase/Num"), "1");
}

TEST_F(PvpSceneTest, TheSpecialFormShowsThePlayersOwnLevelAndName) {
  Visited(true);
  DataManager::DmUserInfo().level = 37;
  // The name holds square brackets in the shape of a markup tag. They belong to the name, so the
  // label's plain text must give them back unchanged.
  DataManager::DmUserInfo().userName = "阿[b]澄";
  ASSERT_TRUE(Reach(SceneName::ScenePvp, Season()));
  RunFrames(30);
  EXPECT_EQ(TextAt(*Shown("InfoSpecial"), "UserDeck/Num_Rank"), "Lv.37");
  EXPECT_EQ(Shown("InfoSpecial")->At<ui::Label>("UserDeck/Txt_FriendName"_path).PlainText(), "阿[b]澄");
}

// The special season counts its own points; its tiers name them so, and no reset date shows.
TEST_F(PvpSceneTest, TheSpecialSeasonsRewardTiersNameItsOwnPoints) {
  Visited(true);
  ASSERT_TRUE(Reach(SceneName::ScenePvp, Season()));
  RunFrames(30);
  Tap(Shown("InfoSpecial")->At("Btn_MoreInfo_Special"_path));
  RunFrames(20);
  // Counts over every root of the world, so it does not matter which canvas the reward window
  // hangs on. Inactive nodes are skipped, so a hidden label of the other season kind does not
  // count. The expected 2 matches the two rank rows of the fixture.
  const auto shown = [](std::string_view name) {
    int count = 0;
    for (const Ref<Node>& root : World::Current().Roots()) {
      for (const Ref<Node>& node : root->Subtree(Search::kActive)) count += node->Name() == name ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(shown("pointNameObjSpecial"), 2) << "one a tier";
  EXPECT_EQ(shown("pointNameObjNormal"), 0);
  EXPECT_EQ(shown("Num_Txt_ResetDate"), 0);
}

// Entered at its season the panel comes in with START_SUB and the special layer with START; the bar's return takes the
// panel away with END and brings the top screen in with START.
TEST_F(PvpSceneTest, TheSeasonPanelAndTheTopScreenComeAndGoWithTheirClips) {
  Visited(true);
  ASSERT_TRUE(Reach(SceneName::ScenePvp, Season()));
  RunFrames(30);
  // The layer and the panel around it have an animator each and play different clips at the same
  // time, so the parent is looked at separately.
  Node& season = *Shown("InfoSpecial")->Parent();
  EXPECT_TRUE(season.Require<ExAnimator>().ExIsCurrent(ExCguiStatus::START_SUB));
  EXPECT_TRUE(Shown("InfoSpecial")->Require<ExAnimator>().ExIsCurrent(ExCguiStatus::START));
  // Played to its end.
  ASSERT_TRUE(RunUntil([&season] { return !season.Require<ExAnimator>().ExIsPlaying(); }));

  // The tap has to wait for the clip to end, because the common touch mask is up while it plays
  // and would swallow the touch.
  Tap(CanvasManager::HdlCmnMenu().GetNode().At("TitleBase/Btn_Back"_path));
  RunFrames(2);
  EXPECT_TRUE(season.Require<ExAnimator>().ExIsCurrent(ExCguiStatus::END));
  ASSERT_TRUE(RunUntil([] { return Shown("Btn_Nomal") && Shown("Btn_Nomal")->IsActiveInHierarchy(); }));
  EXPECT_FALSE(season.IsActiveInHierarchy());
  ExAnimator& top = Shown("Btn_Nomal")->Parent()->Require<ExAnimator>();
  EXPECT_TRUE(top.ExIsCurrent(ExCguiStatus::START));
  ASSERT_TRUE(RunUntil([&top] { return !top.ExIsPlaying(); }));
  EXPECT_EQ(MenuTitle(), "比力氣");
}

// The scene is kept between visits: a visit to the top screen must not bring back the season that the last one left on.
TEST_F(PvpSceneTest, AVisitToTheTopScreenNeverShowsTheSeasonThatTheLastVisitLeftOn) {
  Visited(true);
  SceneTable::Current().Add<RecordingScene>(SceneName::SceneHome);
  ASSERT_TRUE(Reach(SceneName::ScenePvp, Season()));
  RunFrames(30);
  // Two levels up is the node around the animated panel. The reference is taken now and kept
  // across the trip to the home scene, so that the same node can be watched on the second visit.
  const Ref<Node> season = Shown("InfoSpecial")->Parent()->Parent();
  ASSERT_TRUE(season->IsActiveInHierarchy());
  SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
  ASSERT_TRUE(RunUntil([] {
    return !SceneManager::Instance()->IsSceneChange() &&
           SceneManager::Instance()->CurrentSceneName() == SceneName::SceneHome;
  }));
  server.AlwaysAnswer<DeckListCmd>();  // The top screen fetches the PvP parties.
  SceneManager::Instance()->SetNextScene(SceneName::ScenePvp);
  bool seasonShown = false;
  ASSERT_TRUE(RunUntil([&] {
    // Looked at on every poll and latched, because the season might flash up for a moment before
    // the top screen appears. A check after the wait would miss that.
    seasonShown = seasonShown || season->IsActiveInHierarchy();
    return Shown("Btn_Nomal") && Shown("Btn_Nomal")->IsActiveInHierarchy();
  }));
  EXPECT_FALSE(seasonShown);
}

// The party that goes to battle becomes the season's own: the lobby and the next visit open on it.
TEST_F(PvpSceneTest, ThePartyChosenForTheSpecialSeasonIsStoredAsItsPartyAndSentToTheSeason) {
  Visited(true);
  SceneTable::Current().Add<ScenePvpDeck, ScenePvpDeckArgs>(SceneName::ScenePvpDeck);
  // Fresh options, so the party found in them at the end can only have been put there during this
  // test.
  DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
  DataManager::DmDeck().UpdateUserDataByServer({{.deck_id = 101}, {.deck_id = 102}});
  server.AlwaysAnswer<PvPDeckSelectCmd>();
  server.AlwaysAnswer<DeckListCmd>();
  auto args = MakeShared<ScenePvpDeckArgs>();
  args->pvpSeasonId = kSpecialSeason;
  // Reach would head for the lobby, so the party screen is entered by hand here.
  SceneManager::Instance()->SetNextScene(SceneName::ScenePvpDeck, args);
  ASSERT_TRUE(RunUntil([] {
    return !SceneManager::Instance()->IsSceneChange() &&
           SceneManager::Instance()->CurrentSceneName() == SceneName::ScenePvpDeck;
  }));
  RunFrames(10);
  const Ref<Node> toBattle =
      dynamic_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck()).GetNode().FindDescendant("Btn_ToBattle"_path);
  ASSERT_TRUE(toBattle && toBattle->IsActiveInHierarchy());
  Tap(*toBattle);
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::ScenePvp; }));
  ASSERT_EQ(server.Requests<PvPDeckSelectCmd>().size(), 1U);
  // Which of the parties 101 and 102 is preselected is left open. What matters is that the party
  // sent to the season and the one kept in the options are the same.
  const int chosen = server.Requests<PvPDeckSelectCmd>()[0].deck_id;
  EXPECT_EQ(server.Requests<PvPDeckSelectCmd>()[0].season_id, kSpecialSeason);
  ASSERT_EQ(server.Requests<OptionSetCmd>().size(), 1U);
  EXPECT_EQ(DataManager::DmUserInfo().optionData->CurrentSpPvpParty, chosen);
}

// The shell's photo window as the game wires it, opened from the season's party editor on a photo: its growth button
// leads to the growth screen, whose way back is the party editor of the same season with that window open on the photo.
TEST_F(PvpSceneTest, BackFromAPhotosGrowthTheSeasonsPartyEditorOpensWithThePhotoWindow) {
  Visited(true);
  UseTheGamesShells();
  SceneTable::Current().Add<RecordingScene, SceneCharaEditArgs>(SceneName::SceneCharaEdit);
  DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
  DataManager::DmDeck().UpdateUserDataByServer({{.deck_id = 101}, {.deck_id = 102}});
  server.AlwaysAnswer<DeckListCmd>();
  // The player's copy 7001 of card 2001, at level 1; the photo window is opened on this very copy.
  DataManager::DmPhoto().UpdateUserDataByServer({{.photo_id = kHeldPhoto, .item_id = kPhotoCard, .level = 1}});
  const Shared<PhotoPackData> photo = DataManager::DmPhoto().GetUserPhotoData(kHeldPhoto);
  ASSERT_TRUE(photo);
  auto args = MakeShared<ScenePvpDeckArgs>();
  args->pvpSeasonId = kSpecialSeason;
  SceneManager::Instance()->SetNextScene(SceneName::ScenePvpDeck, args);
  ASSERT_TRUE(RunUntil([] { return Entered(SceneName::ScenePvpDeck); }));
  RunFrames(10);
  Shared<SceneCharaEditArgs> growth;
  // A fatal failure inside a helper returns from the helper alone. The wrapper stops the test as
  // well, so that growth is not read when it was never filled.
  ASSERT_NO_FATAL_FAILURE(FollowTheGrowth(photo, RecordingScene::received, growth));
  ASSERT_EQ(growth->menuBackSceneName, SceneName::ScenePvpDeck);
  const auto back = growth->menuBackSceneArgs.As<ScenePvpDeckArgs>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pvpSeasonId, kSpecialSeason);

  ASSERT_NO_FATAL_FAILURE(GoBackFromTheGrowth(*growth, back, photo));
  // The battle button belongs to the party editor, so its being active shows that the photo window
  // came back over that screen.
  const Ref<Node> toBattle =
      dynamic_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck()).GetNode().FindDescendant("Btn_ToBattle"_path);
  EXPECT_TRUE(toBattle && toBattle->IsActiveInHierarchy()) << "over the party editor";
}

// The season's clip holds the common touch mask while it plays. When the lobby is left meanwhile, as when the menu's
// home button was tapped just before the clip began, the next screen must not stay masked: every touch would be lost.
TEST_F(PvpSceneTest, LeavingWhileTheSeasonClipPlaysTakesItsTouchMaskAway) {
  Visited(true);
  SceneTable::Current().Add<RecordingScene>(SceneName::SceneHome);
  // Looked up before the lobby is entered and held by reference, so the same mask can be watched
  // through both scene changes.
  const Ref<Node> mask = CanvasManager::SystemPanel().Find("CmnTouchMask(Clone)"_path);
  ASSERT_TRUE(mask);
  SceneManager::Instance()->SetNextScene(SceneName::ScenePvp, Season());
  ASSERT_TRUE(RunUntil([&mask] { return mask->IsActiveInHierarchy(); }));
  // Leaves at the first moment the mask is seen, while the clip is still playing. Waiting for the
  // lobby to settle would let the clip take its own mask away and the case would not be met.
  SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
  ASSERT_TRUE(RunUntil([] {
    return !SceneManager::Instance()->IsSceneChange() &&
           SceneManager::Instance()->CurrentSceneName() == SceneName::SceneHome;
  }));
  EXPECT_FALSE(mask->IsActiveInHierarchy());
}

TEST_F(PvpSceneTest, ASeasonThatEndedWhileItsPackWasHeldSaysSoAndGoesHome) {
  Visited(true);
  SceneTable::Current().Add<RecordingScene>(SceneName::SceneHome);
  // The pack was fetched before the end: the season has been over for an hour when the lobby opens on it.
  clock.Advance(TimeSpan::FromDays(7) + TimeSpan::FromHours(1));
  ASSERT_TRUE(Reach(SceneName::ScenePvp, Season()));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(Message(), "賽季已結束");
  EXPECT_FALSE(CanvasManager::HdlOpenWindowBasic().m_BtnCloseObj->IsActiveInHierarchy()) << "its OK alone closes it";
  Choose("ButtonC");
  ASSERT_TRUE(RunUntil([] {
    return !SceneManager::Instance()->IsSceneChange() &&
           SceneManager::Instance()->CurrentSceneName() == SceneName::SceneHome;
  }));
  EXPECT_TRUE(server.Requests<PvPStartCmd>().empty());
}

TEST_F(PvpSceneTest, ASpecialSeasonTellsItsDefenceDaysButNoNewSeason) {
  Visited(true);
  // The answer on entering the season: a reset reported on the special season, and one defence won yesterday.
  server.AlwaysAnswer<PvPCmd>(
      {.pvp_info_list = {{.pvp_type = 2,
                          .season_id = kSpecialSeason,
                          .pvp_id = 2,
                          .before_season_id = kSpecialSeason - 1,
                          .pvp_point_now = 20,
                          .limit_chal_count = 5,
                          .last_chal_datetime = TimeInDays(0),
                          .pvp_defense_result = {{.pvp_id = 2, .battle_datetime = TimeInDays(-1), .decision = 1}}}}});
  ASSERT_TRUE(Reach(SceneName::ScenePvp, Season()));
  ASSERT_TRUE(RunUntil([] {
    const Ref<Node> results = CanvasManager::SystemMiddleArea().FindDescendant("Num_Results"_path);
    return results && results->IsActiveInHierarchy();
  }));
  RunFrames(30);
  EXPECT_EQ(TextAt(*CanvasManager::SystemMiddleArea().FindDescendant("Num_Results"_path)->Parent(), "Num_Results"),
            "1勝");
  // The button lies beside the day list, so it is reached through their common parent. Closing
  // this window is the moment when a new-season window would follow, and the 60 frames give it
  // time to appear.
  Tap(CanvasManager::SystemMiddleArea().FindDescendant("Base_Day_Item"_path)->Parent()->At("ButtonC"_path));
  RunFrames(60);
  EXPECT_FALSE(CanvasManager::SystemMiddleArea().FindDescendant("Info_01"_path)) << "no new-season window";
  EXPECT_TRUE(Shown("EnemySpecial")->IsActiveInHierarchy());
}

TEST_F(PvpSceneTest, TheHostessJumpsAtATouchOnceSheHasComeInAndThenTakesUpHerPoseAgain) {
  using ActKey = RenderTextureChara::ActKey;
  Visited(true);
  ASSERT_TRUE(Reach(SceneName::ScenePvp, Season()));
  ASSERT_TRUE(RunUntil([] { return Shown("InfoSpecial").Get() != nullptr; }));
  const Ref<Node> base = Shown("InfoSpecial")->Find("RenderChara_Left"_path);
  ASSERT_TRUE(base);
  // The view that draws her is made some time after the layer, so both are waited for in turn
  // before her animation can be read.
  ASSERT_TRUE(RunUntil([&] { return base->GetInChildren<RenderTextureChara>().Get() != nullptr; }));
  const Ref<RenderTextureChara> hostess = base->GetInChildren<RenderTextureChara>();
  ASSERT_TRUE(RunUntil([&] { return hostess->IsCurrentAnimation(ActKey::SPECIAL); }));
  // Her picture is drawn at the base's place, whatever the place of the view that makes it.
  Tap(*base, 1);
  // Checked without running further frames, since the jump gives way to the pose again. The wait
  // below then proves that she returns to it by herself.
  EXPECT_TRUE(hostess->IsCurrentAnimation(ActKey::BIRD_OUT));
  ASSERT_TRUE(RunUntil([&] { return hostess->IsCurrentAnimation(ActKey::SPECIAL); }));
}

}  // namespace
