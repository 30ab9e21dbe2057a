// The PvP lobby's counts at their edges, none, one and the most: the special season's badge of its event's missions
// achieved and not received, as the lobby's visit answers the mission list.
#include "tests/support/ui/count_edges.h"

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/event/event_data.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_mission.h"
#include "data/mst/mst_pvp.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/scene_args/scene_pvp_args.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas.h"
#include "net/protocol/gacha.h"
#include "net/protocol/mission.h"
#include "net/protocol/player.h"
#include "net/protocol/pvp.h"
#include "net/protocol/shop.h"
#include "pvp/lobby/scene_pvp.h"
#include "tests/support/data/missions_achieved.h"
#include "tests/support/ui/shell_test.h"

namespace {

constexpr int kSeason = 1001;
constexpr int kEvent = 61;
constexpr int kMissions = 12;
// A daily mission, achieved too, that the season's badge does not count.
constexpr int kDaily = kMissions + 1;
// The visits to the lobby and to the special one, among the common flags.
constexpr int kPvpFirstFlag = 1;
constexpr int kSpecialPvpFirstFlag = 13;

// A special season of an event with missions of its own, whose lobby has been visited before.
class PvpCountEdgesTest : public ShellTest {
 protected:
  PvpCountEdgesTest() {
    AddRows<MstAppConfig>({{.id = 1, .pvpspecialRecoveryTime = 3600, .pvpspecialLimit = 5}});
    AddRows<MstPvpSeasonData>(
        {{.typeId = 2, .seasonId = kSeason, .pvpId = 2, .seasonEndDatetime = TimeInDays(7), .eventId = kEvent}});
    AddRows<MstPvpData>({{.pvpId = 2, .pvpCategory = 2, .pvpName = "星空擂臺", .specialMaxTurn = 10}});
    AddRows<MstPvpRankData>({{.pvpId = 2, .pvpRankId = 1, .pvpRankName = "1", .pvpPointMax = 999}});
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
    server.AlwaysAnswer<PvPCmd>({.pvp_info_list = {{.pvp_type = 2,
                                                    .season_id = kSeason,
                                                    .pvp_id = 2,
                                                    .limit_chal_count = 5,
                                                    .last_chal_datetime = TimeInDays(0)}}});
    SceneTable::Current().Add<ScenePvp, ScenePvpArgs>(SceneName::ScenePvp);
    SceneTable::Current().Add<BaseScene>(SceneName::SceneHome);
    DataManager::DmGameStatus().UpdateUserFlagByServer(
        {{kPvpFirstFlag, ToInt(NewFlgCategory::COMMON), 1}, {kSpecialPvpFirstFlag, ToInt(NewFlgCategory::COMMON), 1}});
    DataManager::DmPvp().RequestGetPvpInfo(false, 0);
    EXPECT_TRUE(Answered());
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

TEST_F(PvpCountEdgesTest, TheSpecialSeasonsMissionBadgeShowsNoneOneAndTheMost) {
  ExpectCountEdges(
      "the event's missions achieved", kMissions, [&](int count) { Visit(count); }, [] { return Badge(); });
}

}  // namespace
