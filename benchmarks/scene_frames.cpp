// The screens that a player visits beside the modes, at 1280x720 on the sample world that the sandbox serves, as the
// veteran sees them, and the tutorial's first screen as a new player does: each scene is entered by the scene manager
// with the arguments that the menu bar or the screen before it hands over, and measured once its requests have been
// answered and its opening clips have ended. NAME/Frame draws a frame of it, with the samples that the display chooses,
// as Home/Frame/chosen does.
#include <benchmark/benchmark.h>

#include "account/bind/scene_bind.h"
#include "account/title/scene_title.h"
#include "account/transfer/scene_account_transfer.h"
#include "account/tutorial/scene_opening.h"
#include "account/tutorial/scene_tutorial_end.h"
#include "account/tutorial/scene_tutorial_first.h"
#include "app/scenes/scene_data_initialize.h"
#include "app/start_up/data_initialize_resolver.h"
#include "battle/selector/scene_battle_selector.h"
#include "benchmarks/frame_samples.h"
#include "benchmarks/shell_world.h"
#include "chara/edit/scene_chara_edit.h"
#include "chara/loan/loan_editing.h"
#include "chara/photo_album/scene_photo_album.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/scene_args/scene_photo_album_args.h"
#include "data/scene_args/scene_profile_args.h"
#include "data/scene_args/scene_pvp_args.h"
#include "data/scene_args/scene_ranking_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/scene_args/scene_story_view_args.h"
#include "data/scene_args/scene_tutorial_first_args.h"
#include "data/shop/data_manager_shop.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/waits.h"
#include "mission/list/scene_mission.h"
#include "mission/present/scene_present.h"
#include "net/commands_in_flight.h"
#include "net/manager.h"
#include "pvp/lobby/scene_pvp_deck.h"
#include "pvp/ranking/scene_ranking.h"
#include "shop/scene_shop.h"
#include "social/advertise/scene_advertise.h"
#include "social/follow/scene_friend.h"
#include "social/item_view/scene_item_view.h"
#include "social/options/scene_option.h"
#include "social/other_menu/scene_other_menu_top.h"
#include "social/profile/scene_profile.h"
#include "story/archive/scene_story_view.h"
#include "ui/shell/canvases.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

// A screen: its scene, how the game wires it, and the arguments that it is entered with.
struct Visit {
  const char* name;
  const char* player;
  SceneName scene;
  void (*wire)(SceneTable& scenes, SceneName name);
  Shared<SceneArgs> (*args)();
};

template <class Scene, class Args = void>
void Wire(SceneTable& scenes, SceneName name) {
  if constexpr (std::is_void_v<Args>) {
    scenes.Add<Scene>(name);
  } else {
    scenes.Add<Scene, Args>(name);
  }
}

// The title ends in nothing here: the benchmark stays on it.
void WireTitle(SceneTable& scenes, SceneName name) {
  scenes.Add(name, [] { return MakeShared<SceneTitle>(Callback<Routine()>()); });
}

// The profile's card shows the loan editing's panel too.
void WireProfile(SceneTable& scenes, SceneName name) {
  Upcall<LoanEditor>::Wire<PartyPanelLoanEditor>();
  Wire<SceneProfile, SceneProfileArgs>(scenes, name);
}

// The logos and the data initialisation stand on the canvas that the game makes as it starts, before the shell's.
void CreatePresetCanvas() { CreateCanvas(SceneManager::CanvasType::PRESET, "PresetCanvas", {0, -250}, Color::White()); }

template <class Scene>
void WireOnPreset(SceneTable& scenes, SceneName name) {
  CreatePresetCanvas();
  Wire<Scene>(scenes, name);
}

// The boot is on screen for two frames: it sets up the shell in the first and asks for the logos in the second. It
// draws nothing of its own, and the logos' first frame is not one of its, since it has their panel in place (blank for
// a second). Its frame is that of the shell with no scene on it, which a scene of nothing holds in its place.
void WireBoot(SceneTable& scenes, SceneName name) { WireOnPreset<BaseScene>(scenes, name); }

// Start-up's commands go on for as long as the benchmark draws the gauge. The sandbox's `hold` keeps an answer back
// only until the command's time runs out, and then the window that offers to retry covers the gauge.
Task<SceneRequest> StartUpGoingOn() {
  co_await Until([] { return false; });
  co_return SceneRequest{};
}

void WireDataInitialize(SceneTable& scenes, SceneName name) {
  CreatePresetCanvas();
  scenes.Add(name, [] { return MakeShared<SceneDataInitialize>(&StartUpGoingOn); });
}

// The player's own data come from the server as they do, and the step is not handed back: the benchmark stays on the
// frame that the player sees until the home.
Routine DataResetHeld() {
  co_await DataInitializeResolver::InitializeActionDataManager();
  co_await Until([] { return false; });
}

void WireTutorialEnd(SceneTable& scenes, SceneName name) {
  scenes.Add(name, [] { return MakeShared<SceneTutorialEnd>(&DataResetHeld); });
}

Shared<SceneArgs> NoArgs() { return nullptr; }

template <class Args>
Shared<SceneArgs> Plain() {
  return MakeShared<Args>();
}

// The first quest that the veteran has cleared, as the quest hub hands it over: entered without one, the selector
// has nothing to show.
Shared<SceneArgs> ClearedQuest() {
  auto args = MakeShared<SceneBattleSelectorArgs>();
  const std::vector<int> quests = DataManager::DmQuest().GetPlayableQuestIdList(true);
  if (!quests.empty()) args->selectQuestOneId = quests.front();
  return args;
}

Shared<SceneArgs> BeginnerMissions() { return MakeShared<MissionOpenParam>(MissionType::BEGINNER, 0); }
Shared<SceneArgs> AlbumFromHome() { return MakeShared<PhotoAlbumOpenParam>(SceneName::SceneHome, nullptr); }
const Visit kVisits[] = {
    {"Title", "veteran", SceneName::SceneTitle, &WireTitle, &NoArgs},
    {"Shop", "veteran", SceneName::SceneShop, &Wire<SceneShop, SceneShopArgs>, &Plain<SceneShopArgs>},
    {"Missions", "veteran", SceneName::SceneMission, &Wire<SceneMission, MissionOpenParam>, &BeginnerMissions},
    {"Options", "veteran", SceneName::SceneOption, &Wire<SceneOption>, &NoArgs},
    {"Profile", "veteran", SceneName::SceneProfile, &WireProfile, &Plain<SceneProfileArgs>},
    {"OtherMenu", "veteran", SceneName::SceneOtherMenuTop, &Wire<SceneOtherMenuTop>, &NoArgs},
    {"ItemView", "veteran", SceneName::SceneItemView, &Wire<SceneItemView>, &NoArgs},
    {"StoryArchive", "veteran", SceneName::SceneStoryView, &Wire<SceneStoryView, SceneStoryViewArgs>,
     &Plain<SceneStoryViewArgs>},
    {"PhotoAlbum", "veteran", SceneName::ScenePhotoAlbum, &Wire<ScenePhotoAlbum, PhotoAlbumOpenParam>, &AlbumFromHome},
    {"Rankings", "veteran", SceneName::SceneRanking, &Wire<SceneRanking, RankingOpenParam>, &Plain<RankingOpenParam>},
    {"Follows", "veteran", SceneName::SceneFriend, &Wire<SceneFriend>, &NoArgs},
    {"Presents", "veteran", SceneName::ScenePresent, &Wire<ScenePresent>, &NoArgs},
    {"BattleSelector", "veteran", SceneName::SceneBattleSelector, &Wire<SceneBattleSelector, SceneBattleSelectorArgs>,
     &ClearedQuest},
    {"CharaEdit", "veteran", SceneName::SceneCharaEdit, &Wire<SceneCharaEdit, SceneCharaEditArgs>,
     &Plain<SceneCharaEditArgs>},
    {"PvpDeck", "veteran", SceneName::ScenePvpDeck, &Wire<ScenePvpDeck, ScenePvpDeckArgs>, &Plain<ScenePvpDeckArgs>},
    {"AccountTransfer", "veteran", SceneName::SceneAccountTransfer, &Wire<SceneAccountTransfer>, &NoArgs},
    {"Bind", "veteran", SceneName::SceneBind, &Wire<SceneBind>, &NoArgs},
    {"Boot", "veteran", SceneName::SceneBoot, &WireBoot, &NoArgs},
    // The second logo, three seconds in.
    {"Advertise", "veteran", SceneName::SceneAdvertise, &WireOnPreset<SceneAdvertise>, &NoArgs},
    // The gauge of the master data, between the notice's tap and the title.
    {"DataInitialize", "veteran", SceneName::SceneDataInitialize, &WireDataInitialize, &NoArgs},
    // A new player's opening first asks to fetch its movie; the movie's own frame is Movie/Frame.
    {"Opening", "new", SceneName::SceneOpening, &Wire<SceneOpening>, &NoArgs},
    {"TutorialFirst", "new", SceneName::SceneTutorialFirst, &Wire<SceneTutorialFirst, SceneTutorialFirstArgs>,
     &Plain<SceneTutorialFirstArgs>},
    // The tutorial's last screen, once the player's own data have replaced its made-up ones.
    {"TutorialEnd", "new", SceneName::SceneTutorialEnd, &WireTutorialEnd, &NoArgs},
};

class VisitWorld final : public ShellWorld {
 public:
  // False, with a reason in `failure`, when the scene does not come to rest.
  bool Open(const Visit& visit) {
    if (!StartShell(visit.player, true)) return false;
    // What the game asks for once the title has been passed, and the sort window that it then sets up.
    DataManager::DmUserInfo().RequestGetLoanPackList();
    DataManager::DmUserInfo().RequestGetUserOption();
    DataManager::DmQuest().RequestGetUserQuestInfo();
    DataManager::DmMission().RequestGetMissionList();
    DataManager::DmItem().RequestGetNewFlag();
    DataManager::DmShop().RequestGetShopList();
    if (!Until([] { return !ORVFW::Http::IsCmdProcessing(); }) || !DataManager::DmUserInfo().optionData) {
      return Fails("the player's data does not come");
    }
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    SceneTable& scenes = SceneTable::Current();
    visit.wire(scenes, visit.scene);
    // Where the screens' back buttons lead.
    for (const SceneName back : {SceneName::SceneHome, SceneName::SceneQuest}) {
      if (back != visit.scene) scenes.Add<BaseScene>(back);
    }
    SceneManager::Instance()->SetNextScene(visit.scene, visit.args());
    if (!Until([&] { return Rests(visit.scene); })) {
      const SceneManager& scenes = *SceneManager::Instance();
      return Fails(fmt::format("the scene does not come to rest: in {}, changing {}, asking {}",
                               EnumName(scenes.CurrentSceneName()), scenes.IsSceneChange(),
                               ORVFW::Http::IsCmdProcessing()));
    }
    // The opening clips end and the shaders compile in the first frames.
    for (int i = 0; i < kSettlingFrames; ++i) Frame();
    return Rests(visit.scene) || Fails("the scene was left");
  }

  static bool Rests(SceneName scene) {
    const SceneManager& scenes = *SceneManager::Instance();
    return scenes.CurrentSceneName() == scene && !scenes.IsSceneChange() && !ORVFW::Http::IsCmdProcessing();
  }

 private:
  static constexpr int kSettlingFrames = 90;
};

void VisitFrame(benchmark::State& state, const Visit& visit) {
  VisitWorld world;
  AimDisplay(state, FrameSamples::kChosen);
  if (!world.Open(visit)) return state.SkipWithError(world.failure.c_str());
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  if (!VisitWorld::Rests(visit.scene)) state.SkipWithError("the scene was left");
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Visit& visit : kVisits) {
    benchmark::RegisterBenchmark(fmt::format("{}/Frame", visit.name).c_str(), &VisitFrame, visit)->Apply(TimedFrame);
  }
  return true;
}();

}  // namespace
