// The PvP lobby at its edges: the special season's badge of its event's missions achieved and not received at none,
// one and the most, as the mission list answers them before the visit; its challenges in stock; and the party that each
// season's deck sends to battle, kept as that season's, while the other season keeps its own.
#include "chara/party/sel_chara_deck_ctrl.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/deck/data_manager_deck.h"
#include "data/event/event_data.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_mission.h"
#include "data/mst/mst_pvp.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/scene_args/scene_pvp_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas.h"
#include "net/protocol/deck.h"
#include "net/protocol/gacha.h"
#include "net/protocol/mission.h"
#include "net/protocol/player.h"
#include "net/protocol/pvp.h"
#include "net/protocol/shop.h"
#include "pvp/lobby/scene_pvp.h"
#include "pvp/lobby/scene_pvp_deck.h"
#include "tests/support/data/missions_achieved.h"
#include "tests/support/ui/count_edges.h"
#include "tests/support/ui/shell_test.h"

namespace {

constexpr int kSeason = 1001;
constexpr int kNormalSeason = 901;
constexpr int kEvent = 61;
constexpr int kMissions = 12;
// The most challenges that a season holds.
constexpr int kChallenges = 5;
// A daily mission, achieved too, that the season's badge does not count.
constexpr int kDaily = kMissions + 1;
// The visits to the lobby and to the special one, among the common flags.
constexpr int kPvpFirstFlag = 1;
constexpr int kSpecialPvpFirstFlag = 13;

// A normal season, and a special season of an event with missions of its own, whose lobbies have been visited before.
class PvpLobbyEdgesTest : public ShellTest {
 protected:
  PvpLobbyEdgesTest() {
    AddRows<MstAppConfig>({{.id = 1,
                            .pvpRecoveryTime = 3600,
                            .pvpLimit = kChallenges,
                            .pvpspecialRecoveryTime = 3600,
                            .pvpspecialLimit = kChallenges}});
    AddRows<MstPvpSeasonData>(
        {{.typeId = 1, .seasonId = kNormalSeason, .pvpId = 1, .seasonEndDatetime = TimeInDays(7)},
         {.typeId = 2, .seasonId = kSeason, .pvpId = 2, .seasonEndDatetime = TimeInDays(7), .eventId = kEvent}});
    AddRows<MstPvpData>({{.pvpId = 1, .pvpCategory = 1, .pvpName = "草原擂臺"},
                         {.pvpId = 2, .pvpCategory = 2, .pvpName = "星空擂臺", .specialMaxTurn = 10}});
    AddRows<MstPvpRankData>({{.pvpId = 1, .pvpRankId = 1, .pvpRankName = "1", .pvpPointMax = 999},
                             {.pvpId = 2, .pvpRankId = 1, .pvpRankName = "1", .pvpPointMax = 999}});
    AddRows<ORVFW::Mst::MstEventData>({{.eventId = kEvent,
                                        .eventCategory = ToInt(EventCategory::SpecialPvp),
                                        .eventMissionGroupId = kEvent,
                                        .startDatetime = TimeInDays(-1),
                                        .endDatetime = TimeInDays(7)}});
    AddRows(Missions(MissionType::EVENTTOTAL, kMissions, TimeInDays(7)));
    AddRows<ORVFW::Mst::MstMissionData>(
        {{.missionId = kDaily, .missionType = ToInt(MissionType::DAILY), .denom = 1, .endTime = TimeInDays(7)}});
    for (int mission = 1; mission <= kMissions; ++mission)
      AddRows<ORVFW::Mst::MstEventMissionData>({{kEvent, mission}});
    BuildTables();
    server.AlwaysAnswer<GachaCmd>();
    server.AlwaysAnswer<ShopListCmd>();
    server.AlwaysAnswer<NewFlgUpdateCmd>();
    server.AlwaysAnswer<OptionSetCmd>();
    AnswerSeasons(kChallenges);
    SceneTable::Current().Add<ScenePvp, ScenePvpArgs>(SceneName::ScenePvp);
    SceneTable::Current().Add<BaseScene>(SceneName::SceneHome);
    DataManager::DmGameStatus().UpdateUserFlagByServer(
        {{kPvpFirstFlag, ToInt(NewFlgCategory::COMMON), 1}, {kSpecialPvpFirstFlag, ToInt(NewFlgCategory::COMMON), 1}});
    DataManager::DmPvp().RequestGetPvpInfo(false, 0);
    EXPECT_TRUE(Answered());
  }

  // The seasons' information, from now on: each season's challenges full but the special one's, which holds
  // `specialStock`, the last taken now.
  void AnswerSeasons(int specialStock) {
    server.AlwaysAnswer<PvPCmd>({.pvp_info_list = {{.pvp_type = 1,
                                                    .season_id = kNormalSeason,
                                                    .pvp_id = 1,
                                                    .limit_chal_count = kChallenges,
                                                    .last_chal_datetime = TimeInDays(0)},
                                                   {.pvp_type = 2,
                                                    .season_id = kSeason,
                                                    .pvp_id = 2,
                                                    .limit_chal_count = specialStock,
                                                    .last_chal_datetime = TimeInDays(0)}}});
  }
  // The mission list answered at the home, the first `achieved` of the event's missions achieved, then the season's
  // lobby.
  void Visit(int achieved) {
    ASSERT_TRUE(Reach(SceneName::SceneHome, nullptr));
    Protocol::MissionListResponse list = MissionsAchieved(achieved, kMissions);
    list.missions.push_back({.mission_id = kDaily, .mission_status = 1});
    server.Answer<MissionListCmd>(list);
    DataManager::DmMission().RequestGetMissionList();
    ASSERT_TRUE(Answered());
    auto season = MakeShared<ScenePvpArgs>();
    season->fastPvpSeasonId = kSeason;
    ASSERT_TRUE(Reach(SceneName::ScenePvp, season));
    RunFrames(30);
  }
  bool Reach(SceneName scene, const Shared<SceneArgs>& args) {
    SceneManager::Instance()->SetNextScene(scene, args);
    return RunUntil([scene] {
      return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == scene;
    });
  }
  static BadgeShown Badge() {
    const Ref<Node> special = CanvasManager::MainCanvasFront().GetNode().FindDescendant("InfoSpecial"_path);
    if (!special) return {};
    return BadgeAt(special->At("Btn_Mission/BaseImage/Badge"_path),
                   special->At<ui::Label>("Btn_Mission/BaseImage/Badge/Cmn_Badge/Num"_path));
  }
};

TEST_F(PvpLobbyEdgesTest, TheSpecialSeasonsMissionBadgeShowsNoneOneAndTheMost) {
  ExpectCountEdges(
      "the event's missions achieved", kMissions, [&](int count) { Visit(count); }, [] { return Badge(); });
}

// The special season's challenges in stock over the most it holds, as the seasons' information answers them, the last
// challenge taken now: the time to the next one shows below the most, and not at it.
TEST_F(PvpLobbyEdgesTest, TheSpecialSeasonsChallengesShowNoneOneAndTheMost) {
  const struct {
    int stock;
    std::string shown;
    bool next;
  } edges[] = {{0, "0/5", true}, {1, "1/5", true}, {4, "4/5", true}, {5, "5/5", false}};
  for (const auto& [stock, shown, next] : edges) {
    AnswerSeasons(stock);
    Visit(0);
    const Ref<Node> special = CanvasManager::MainCanvasFront().GetNode().FindDescendant("InfoSpecial"_path);
    ASSERT_TRUE(special && special->IsActiveInHierarchy()) << stock;
    EXPECT_EQ(special->At<ui::Label>("Stamina/Txt_Stamina"_path).Text(), shown) << stock << " in stock";
    EXPECT_EQ(!special->At<ui::Label>("Stamina/Num_Txt_StaminaRecovery"_path).Text().empty(), next)
        << stock << " in stock";
  }
}

// The deck's 決定 sends its party to the season, and stores it as that season's party; the other season's stays. Each
// season keeps a party of its own before, as a deck that the player holds: the lobby puts a party that is none of hers
// right.
TEST_F(PvpLobbyEdgesTest, ThePartySentFromEachSeasonsDeckIsThatSeasonsAndTheOtherKeepsItsOwn) {
  constexpr int kNormalParty = 101;
  constexpr int kSpecialParty = 102;
  SceneTable::Current().Add<ScenePvpDeck, ScenePvpDeckArgs>(SceneName::ScenePvpDeck);
  DataManager::DmDeck().UpdateUserDataByServer({{.deck_id = 101}, {.deck_id = 102}});
  server.AlwaysAnswer<PvPDeckSelectCmd>();
  server.AlwaysAnswer<DeckListCmd>();
  for (const bool special : {false, true}) {
    const int season = special ? kSeason : kNormalSeason;
    auto kept = MakeShared<UserOptionData>();
    kept->CurrentPvpParty = kNormalParty;
    kept->CurrentSpPvpParty = kSpecialParty;
    DataManager::DmUserInfo().optionData = kept;
    const int other = special ? kNormalParty : kSpecialParty;
    const auto sent = server.Requests<PvPDeckSelectCmd>().size();
    auto args = MakeShared<ScenePvpDeckArgs>();
    args->pvpSeasonId = season;
    ASSERT_TRUE(Reach(SceneName::ScenePvpDeck, args)) << season;
    RunFrames(10);
    const Ref<Node> toBattle =
        dynamic_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck()).GetNode().FindDescendant("Btn_ToBattle"_path);
    ASSERT_TRUE(toBattle && toBattle->IsActiveInHierarchy()) << season;
    Tap(*toBattle);
    ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::ScenePvp; }));
    ASSERT_TRUE(Answered());
    ASSERT_EQ(server.Requests<PvPDeckSelectCmd>().size(), sent + 1) << season;
    const auto request = server.Requests<PvPDeckSelectCmd>().back();
    EXPECT_EQ(request.season_id, season);
    ASSERT_NE(request.deck_id, other) << season << ": the deck opens on the season's own party";
    const UserOptionData& options = *DataManager::DmUserInfo().optionData;
    EXPECT_EQ(special ? options.CurrentSpPvpParty : options.CurrentPvpParty, request.deck_id) << season;
    EXPECT_EQ(special ? options.CurrentPvpParty : options.CurrentSpPvpParty, other) << season << ": the other's";
  }
}

}  // namespace
