// The whole battle scene, entered through the scene manager and played on auto at double speed, against the same
// battle played at once by BattleDriver on the same stream of the rules: both must end with the same winner, after as
// many turns, with the same HP on every fighter, and the scene must never have found its shown state different from
// the one that was worked out.
#include <gmock/gmock.h>

#include "battle/flow/battle_setup.h"
#include "battle/flow/scene_battle.h"
#include "battle/rules/snapshot/restart_args.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/scene/scene_upcalls.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "core/upcall.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/quest/data_manager_quest.h"
#include "data/training/data_manager_training.h"
#include "data/training/training_pack_data.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/frame_time.h"
#include "engine/base/random.h"
#include "engine/base/routine_host.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/layers.h"
#include "engine/ui/hit_test.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"
#include "tests/support/battle/dojo_start.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/battle/selector_start.h"
#include "tests/support/data/sample_world.h"
#include "ui/shell/canvas_manager.h"

namespace battle {
namespace {

// How a battle ended, as far as the rules go.
struct Outcome {
  bool won = false;
  int turnCount = 0;
  int currentWave = 0;
  // The dojo's: how often its boss came back, and the damage dealt.
  int trainingRevive = 0;
  std::int64_t trainingScore = 0;
  // HP and MP of each fighter.
  std::vector<std::pair<int, int>> player;
  std::vector<std::pair<int, int>> enemies;
  std::vector<std::pair<int, int>> versus;
  bool operator==(const Outcome&) const = default;
};
void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << (outcome.won ? "won" : "lost") << " after " << outcome.turnCount << " turns in wave " << outcome.currentWave
       << ", " << outcome.trainingRevive << " revivals, score " << outcome.trainingScore << ", party "
       << testing::PrintToString(outcome.player) << ", enemies " << testing::PrintToString(outcome.enemies)
       << ", opponents " << testing::PrintToString(outcome.versus);
}

Outcome OutcomeOf(const Battle& b, bool won) {
  Outcome outcome{.won = won,
                  .turnCount = b.turnCount,
                  .currentWave = b.currentWave,
                  .trainingRevive = b.trainingRevive,
                  .trainingScore = b.trainingScore};
  for (const Friends* member : b.player) outcome.player.emplace_back(member->nowHp, member->nowKp);
  for (const Enemy* enemy : b.enemy) outcome.enemies.emplace_back(enemy->nowHp, enemy->nowKp);
  for (const Friends* member : b.versus) outcome.versus.emplace_back(member->nowHp, member->nowKp);
  return outcome;
}

// The battle scene as the game registers it (the scene manager keeps it from one visit to the next), but seeding the
// game's sources just before its enable, where it draws the seed of the battle's stream, and noting how the battle
// stood as its end step was entered (the clear then lifts the fallen for its pose) and when that step asked for the
// next scene.
// Where the watched scene keeps its watcher: a base before the battle scene's, so that the watcher outlives the scene's
// walks, which end its parts' routines as the scene goes.
struct WatcherPlace {
  std::unique_ptr<ScenePart> watcher;
};

class WatchedScene final : private WatcherPlace, public SceneBattle {
 public:
  // `seed` is read at each enable, and must outlive the scene.
  explicit WatchedScene(const std::uint64_t& seed) : seed_(seed) {}

  const Battle* Playing() const { return State().battle.get(); }

  bool decided = false;
  bool ended = false;
  // Frames of choosing or of the party's attacks in which an enemy that stands, and so may be aimed at, was not on the
  // field.
  int unseen = 0;
  // Frames of choosing in which a member's model stood elsewhere than its place, where the deck's cameras look.
  int misplaced = 0;
  // The field camera drew the whole field onto the screen as the battle was enabled, whatever the last battle had left
  // out, or the picture that the last one's result took of it.
  bool fieldDrawnAtEnable = false;
  SceneName next = SceneName::None;
  Outcome outcome;
  std::array<int, 3> errors{};
  // With `twoHuge`, the first two enemies of the wave are made a huge enemy's body and its first piece as the fade-in
  // starts, of which only the piece is to be drawn. Then the frames of the fade-out, and those in which the body's
  // meshes were hidden again after the watcher had shown them in the frame before; and whether they were hidden as
  // control began, before any frame.
  bool twoHuge = false;
  bool bodyHiddenAtControl = false;
  int fadeOutFrames = 0;
  int bodyHiddenInFadeOut = 0;

 protected:
  void CreateParts() override {
    SceneBattle::CreateParts();
    // After every part of the game's own, in the visit and in the frame. A frame that an overlay ends before its step
    // changes nothing that the watcher looks at.
    watcher = std::make_unique<Watcher>(*this);
    AddToWalk(ScenePhase::kVisit, {*watcher});
    AddToWalk(ScenePhase::kFrame, {*watcher});
  }
  void OnEnter(const Shared<SceneArgs>& args) override {
    SeedGameRandom(seed_);
    ended = decided = false;
    unseen = misplaced = 0;
    SceneBattle::OnEnter(args);
  }

 private:
  // Looks at the scene once every part has been enabled, and at the end of every frame.
  class Watcher final : public ScenePart {
   public:
    explicit Watcher(WatchedScene& scene) : scene_(scene) {}
    void OnEnableScene() override {
      const Ref<gfx::Camera> camera = scene_.FieldCamera();
      scene_.fieldDrawnAtEnable = camera && camera->CullingMask() == kWholeField && !camera->target;
    }
    void OnStartSceneFade() override {
      scene_.bodyHiddenAtControl = false;
      scene_.fadeOutFrames = scene_.bodyHiddenInFadeOut = 0;
      if (!scene_.twoHuge || scene_.State().b().emyWave.size() < 2) return;
      scene_.State().b().emyWave.at(0)->huge = 1;
      scene_.State().b().emyWave.at(1)->huge = 2;
    }
    void OnStartControl() override {
      if (scene_.twoHuge) scene_.bodyHiddenAtControl = scene_.BodyHidden();
    }
    // After the HUD's own choice at the stop of control, so that only the fade-out's can hide the body again.
    void OnStopControl() override { scene_.ShowBody(); }
    void OnStopControlFadeWait() override {
      if (!scene_.twoHuge) return;
      ++scene_.fadeOutFrames;
      if (scene_.BodyHidden()) ++scene_.bodyHiddenInFadeOut;
      scene_.ShowBody();
    }
    bool Update() override {
      scene_.AfterFrame();
      return true;
    }

   private:
    WatchedScene& scene_;
  };

  void AfterFrame() {
    const BattleSceneState& state = State();
    if (ended || !state.battle) return;
    const STEP step = state.machine.step;
    const SUBSTEP sub = state.machine.subStep;
    if ((step == STEP::CommandSelect && sub == SUBSTEP::Select) || (step == STEP::PlayerTurn && sub == SUBSTEP::Attack))
      CountUnseen(state);
    if (step == STEP::CommandSelect && sub == SUBSTEP::Select) CountMisplaced(state);
    if (!decided && (step == STEP::GameClear || step == STEP::GameLose || step == STEP::Retire)) {
      decided = true;
      outcome = OutcomeOf(state.b(), step == STEP::GameClear);
    }
    if (state.requestNextScene == SceneName::None) return;
    ended = true;
    next = state.requestNextScene;
    errors = {state.b().errPlayer, state.b().errEnemy, state.b().errVersus};
  }

 public:
  // The skinned meshes of the first enemy's model, once it has loaded.
  std::vector<Ref<Node>> BodyMeshes() const {
    const BattleSceneState& state = State();
    const FighterView* view =
        state.battle && !state.b().emyWave.empty() ? state.fighters.Find(*state.b().emyWave.front()) : nullptr;
    std::vector<Ref<Node>> meshes;
    if (!view || !view->model || !view->model->IsFinishInitialize()) return meshes;
    for (const Ref<Node>& node : view->model->GetNode().Subtree(Search::kAll))
      if (node->Get<gfx::SkinnedMeshRenderer>()) meshes.push_back(node);
    return meshes;
  }
  bool BodyHidden() const {
    const std::vector<Ref<Node>> meshes = BodyMeshes();
    return !meshes.empty() && std::ranges::none_of(meshes, [](const Ref<Node>& mesh) { return mesh->IsActive(); });
  }
  void ShowBody() const {
    for (const Ref<Node>& mesh : BodyMeshes()) mesh->SetActive(true);
  }

 private:
  void CountUnseen(const BattleSceneState& state) {
    for (const Enemy* enemy : state.b().emyWave) {
      const FighterView* view = enemy->hasModel && enemy->Stands(false) ? state.fighters.Find(*enemy) : nullptr;
      if (view && view->model && !view->model->IsModelActive()) ++unseen;
    }
  }

  void CountMisplaced(const BattleSceneState& state) {
    for (const Friends* member : state.b().player) {
      const FighterView* view = state.fighters.Find(*member);
      if (!view || !view->model) continue;
      const Vec3 at = view->model->GetNode().LocalPosition();
      if (std::abs(at.x - member->pos.x) > kNear || std::abs(at.z - member->pos.z) > kNear) ++misplaced;
    }
  }

  // The field's camera, found beside the party's models, which stand on the field.
  Ref<gfx::Camera> FieldCamera() const {
    const BattleSceneState& state = State();
    const FighterView* view =
        state.battle && !state.b().player.empty() ? state.fighters.Find(*state.b().player.front()) : nullptr;
    const Ref<Node> field = view && view->obj ? view->obj->Parent() : nullptr;
    const Ref<Node> camera = field ? field->Find("Camera"_path) : nullptr;
    return camera ? camera->Get<gfx::Camera>() : nullptr;
  }

  static constexpr LayerMask kWholeField = MaskOfLayer(GameLayer::kFieldStage) | MaskOfLayer(GameLayer::kFieldPlayer) |
                                           MaskOfLayer(GameLayer::kFieldEnemy) | MaskOfLayer(GameLayer::kFieldEffect) |
                                           MaskOfLayer(GameLayer::kFieldPlayerShadow) |
                                           MaskOfLayer(GameLayer::kFieldEnemyShadow);
  static constexpr float kNear = 0.01F;
  const std::uint64_t& seed_;
};

// A battle of fixed parties, and the seeds of the game on which it is played.
struct FixedCase {
  const char* name;
  Shared<SceneBattleArgs> args;
  std::vector<std::uint64_t> seeds;
};

class SceneOnAuto : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter(player));
    root.GetNode().Add<SoundManager>().Initialize();
    root.GetNode().Add<ORVFW::Touch::Manager>();
    root.GetNode().Add<CanvasManager>();
    root.GetNode().Add<EffectManager>();
    CanvasManager::Initialize();
    RunFrames();
    DataManager::DmUserInfo().RequestGetUserOption();
    ASSERT_TRUE(Answered());
    SceneTable& scenes = SceneTable::Current();
    scenes.Add<BaseScene>(SceneName::SceneHome);
    scenes.Add<SceneBattleArgs>(SceneName::SceneBattle, Unowned([this]() -> Shared<BaseScene> {
                                  auto scene = MakeShared<WatchedScene>(seed);
                                  scene_ = scene.Get();
                                  return scene;
                                }));
    SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
    ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  }

  // The seed that the scene draws for its battle from the rules' source.
  std::uint64_t RulesSeed() const {
    SeedGameRandom(seed);
    return static_cast<std::uint64_t>(RulesRandom().Range(0, 0x7fffffff));
  }

  // The battle of `args` played at once by the rules, from a set-up of its own.
  Outcome PlayedByTheRules(const Shared<SceneBattleArgs>& args, std::array<int, 3>& errors) {
    BattleSetup setup;
    EXPECT_THAT(setup.CreateScene(), testing::IsEmpty());
    RoutineHost loads;
    const RoutineHandle parameters = loads.Start(setup.LoadParameters());
    EXPECT_TRUE(RunUntil([&] { return !parameters && setup.SceneEffectsLoaded(); }));
    SeededRandom random(RulesSeed());
    Presenter silent;
    Battle b(random, silent);
    setup.ChooseArgs(args ? MakeShared<SceneBattleArgs>(*args) : nullptr);
    setup.Build(b);
    EXPECT_TRUE(RunUntil([&] { return setup.Loaded(); }));
    const SceneBattleArgs& start = *setup.battleArgs;
    const TurnLimits limits{.trainingTurn = b.trainingBattle ? start.trainingTurn : 0,
                            .pvpTraining = start.pvpTraining};
    BattleDriver driver(b, limits);
    const BattleEnd end = driver.PlayOut(200);
    EXPECT_NE(end, BattleEnd::kUnfinished);
    errors = {b.errPlayer, b.errEnemy, b.errVersus};
    return OutcomeOf(b, end == BattleEnd::kWon);
  }

  // Enters the scene with `args` (none: the fixed parties), switches it to double speed and auto once its deck opens,
  // and plays until an end step asks for the next scene.
  void PlayScene(const Shared<SceneBattleArgs>& args) {
    SceneManager::Instance()->SetNextScene(SceneName::SceneBattle, args);
    ASSERT_TRUE(RunUntil([this] {
      const SceneManager& scenes = *SceneManager::Instance();
      return scene_ && scene_->Playing() && scenes.CurrentSceneName() == SceneName::SceneBattle &&
             !scenes.IsSceneChange();
    }));
    for (int frame = 0; frame < 40000 && !scene_->ended; ++frame) {
      const Battle* b = scene_->Playing();
      if (b && scene_->State().machine.step == STEP::CommandSelect) {
        if (b->timeScale == 0) Tap("Btn_Fast");
        if (b->autoOrder == 0) Tap("Btn_Auto");
      }
      RunFrames();
    }
    const BattleSceneState& state = scene_->State();
    ASSERT_TRUE(scene_->ended) << "the scene played on without an end, in " << EnumName(state.machine.step) << " "
                               << EnumName(state.machine.subStep) << " of turn " << state.b().turnCount << ", auto "
                               << state.b().autoOrder;
  }

  // Home, asked for until the scene change that the end started is over.
  void GoHome() {
    ASSERT_TRUE(RunUntil([] {
      SceneManager& scenes = *SceneManager::Instance();
      if (scenes.IsSceneChange()) return false;
      if (scenes.CurrentSceneName() == SceneName::SceneHome) return true;
      scenes.SetNextScene(SceneName::SceneHome);
      return false;
    }));
  }

  // A touch on the button of the battle's menu, when it shows, and the frames that it takes to be heard.
  void Tap(std::string_view button) {
    const Ref<Node> menu =
        SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::FRONT).FindDescendant("MenuAll"_path);
    const Ref<Node> node = menu ? menu->Find(EnginePath(button)) : nullptr;
    if (!node || !node->IsActiveInHierarchy()) return;
    const Vec2 point = ui::ScreenRect(*node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(3);
  }

  // Whether a panel of the battle, or anything on it, is still there to be seen.
  static bool BattlePanelShows() {
    for (const SceneManager::CanvasType canvas : {SceneManager::CanvasType::FRONT, SceneManager::CanvasType::BACK}) {
      Node& base = SceneManager::Instance()->GetBaseCanvas(canvas);
      for (const char* name : {"GUI_BattleFront(Clone)", "GUI_BattleBack(Clone)"}) {
        const Ref<Node> panel = base.FindDescendant(EnginePath(name));
        if (panel && panel->IsActive()) return true;
      }
    }
    return false;
  }

  // Plays each of the case's seeds in the scene and by the rules, and compares their ends.
  void PlaysAsTheRules(const FixedCase& c);

  // The sandbox's player whose battles are played.
  std::string player = "starter";
  // The game's seed before the scene's enable.
  std::uint64_t seed = 20;
  WatchedScene* scene_ = nullptr;
};

// The fixed parties that a start without a session plays: against the waves, against the fixed opponent, and the
// dojo's, whose turn limit comes from the fixed party too.
Shared<SceneBattleArgs> FixedPvp() {
  auto args = MakeShared<SceneBattleArgs>();
  args->oppUser = MakeShared<SceneBattleArgs::OppUser>();
  return args;
}
Shared<SceneBattleArgs> FixedTraining() {
  auto args = MakeShared<SceneBattleArgs>();
  args->trainingTurn = 1;
  return args;
}

void SceneOnAuto::PlaysAsTheRules(const FixedCase& c) {
  for (const std::uint64_t drawn : c.seeds) {
    seed = drawn;
    SCOPED_TRACE(fmt::format("{} on seed {}", c.name, seed));
    std::array<int, 3> ruleErrors{};
    const Outcome expected = PlayedByTheRules(c.args, ruleErrors);
    EXPECT_EQ(ruleErrors, (std::array<int, 3>{}));
    ASSERT_NO_FATAL_FAILURE(PlayScene(c.args));
    EXPECT_EQ(scene_->outcome, expected);
    EXPECT_EQ(scene_->unseen, 0);
    EXPECT_EQ(scene_->misplaced, 0);
    EXPECT_TRUE(scene_->fieldDrawnAtEnable);
    EXPECT_EQ(scene_->errors, (std::array<int, 3>{}));
    // The end asks for the result after a win, and for the quests after a loss, which the fixed battle leaves for
    // the same battle again.
    EXPECT_EQ(scene_->next, expected.won ? SceneName::SceneBattleResult : SceneName::SceneQuest);
    ASSERT_NO_FATAL_FAILURE(GoHome());
    EXPECT_FALSE(BattlePanelShows()) << "the battle's panels went with it";
    // A battle without a session reports nothing, and leaves no snapshot behind.
    EXPECT_FALSE(DataManager::DmQuest().LastQuestEndResponse);
    EXPECT_FALSE(DataManager::DmTraining().LastTrainingEndResponse);
    EXPECT_FALSE(IsRestart());
  }
}

// Each fixed party is a case of its own, so that the three play beside each other where the tests run in parts.
class FixedPartyOnAuto : public SceneOnAuto, public testing::WithParamInterface<std::string_view> {};

TEST_P(FixedPartyOnAuto, EndsWhereTheRulesEndOnTheSameStream) {
  // On seed 4 the party falls to the opponent's commands in its sixth turn, after which that turn ticks nothing.
  const std::vector<std::uint64_t> seeds{20, 1, 2, 3, 4, 5, 6, 7, 8};
  const std::string_view kind = GetParam();
  const Shared<SceneBattleArgs> args = kind == "opponent" ? FixedPvp()
                                       : kind == "dojo"   ? FixedTraining()
                                                          : Shared<SceneBattleArgs>(nullptr);
  PlaysAsTheRules(FixedCase{kind.data(), args, seeds});
}

INSTANTIATE_TEST_SUITE_P(SceneOnAuto, FixedPartyOnAuto, testing::Values("waves", "opponent", "dojo"),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

TEST_F(SceneOnAuto, AQuestStartedAsTheSelectorStartsItEndsWhereTheRulesEndAndIsGrantedOnce) {
  constexpr int kFirstQuest = 10010101;
  constexpr int kDeck = 1;
  DataManager::DmQuest().RequestActionNormalBattleStart(kFirstQuest, kDeck, {}, false);
  ASSERT_TRUE(Answered());
  const Shared<SceneBattleArgs> args = StartRecordOf(kFirstQuest, kDeck);
  ASSERT_NE(args->hash_id, 0);
  const int coins = DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_T_COIN).num;
  std::array<int, 3> ruleErrors{};
  const Outcome expected = PlayedByTheRules(args, ruleErrors);
  ASSERT_TRUE(expected.won);
  ASSERT_NO_FATAL_FAILURE(PlayScene(MakeShared<SceneBattleArgs>(*args)));
  EXPECT_EQ(scene_->outcome, expected);
  EXPECT_EQ(scene_->errors, (std::array<int, 3>{}));
  EXPECT_EQ(scene_->next, SceneName::SceneBattleResult);
  ASSERT_NO_FATAL_FAILURE(GoHome());
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  // The clear was reported once: 200 + 60 gold for the first quest, and the coins that its enemies dropped.
  ASSERT_TRUE(DataManager::DmQuest().LastQuestEndResponse);
  EXPECT_EQ(DataManager::DmQuest().LastQuestEndResponse->QuestResult, 1);
  int dropped = 0;
  for (const DrewItem& drop : args->dropItemList)
    dropped += drop.item_id == ItemDef::ITEM_ID_T_COIN ? drop.item_num : 0;
  EXPECT_EQ(DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_T_COIN).num - coins, 260 + dropped);
  EXPECT_FALSE(IsRestart());
}

// A fade that covers the screen for some frames, as the canvas shell's wipes do.
class SlowFade final : public SceneShell {
 public:
  void RequestFade(FadeType /*type*/) override { until_ = FrameTime::Frame() + kFrames; }
  void RestartFade() override { until_ = FrameTime::Frame() + kFrames; }
  bool IsFinishFadeAction() override { return FrameTime::Frame() >= until_; }

 private:
  static constexpr int kFrames = 6;
  std::int64_t until_ = 0;
};

// A wave with a huge enemy draws one of its models: the choice is made as control starts, before the first frame,
// and again in every frame of the fade-out, after the frames have stopped.
TEST_F(SceneOnAuto, TheHugeEnemysChoiceOfModelRunsAtTheStartOfControlAndThroughTheFadeOut) {
  Upcall<SceneShell>::Wire<SlowFade>();
  ASSERT_TRUE(scene_ == nullptr);
  SceneManager::Instance()->SetNextScene(SceneName::SceneBattle, nullptr);
  ASSERT_TRUE(RunUntil([this] { return scene_ != nullptr; }));
  scene_->twoHuge = true;
  ASSERT_TRUE(RunUntil([this] {
    const SceneManager& scenes = *SceneManager::Instance();
    return scene_->Playing() && scenes.CurrentSceneName() == SceneName::SceneBattle && !scenes.IsSceneChange();
  }));
  ASSERT_FALSE(scene_->BodyMeshes().empty()) << "the case needs an enemy model with skinned meshes";
  EXPECT_TRUE(scene_->bodyHiddenAtControl) << "only the piece is drawn from the start of control";
  ASSERT_NO_FATAL_FAILURE(GoHome());
  EXPECT_GT(scene_->fadeOutFrames, 1);
  EXPECT_EQ(scene_->bodyHiddenInFadeOut, scene_->fadeOutFrames) << "the choice went on in each frame of the fade-out";
}

// A quest chosen on the hub's map leaves the hub's map box on the back canvas behind the party selection; the back
// canvas draws over the field, so the battle puts the box away as it plays.
TEST_F(SceneOnAuto, TheHubsMapBoxLeftOnTheBackCanvasIsPutAwayAsTheBattlePlays) {
  Node& mapBox = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::BACK, "MAP_BOX");
  SceneManager::Instance()->SetNextScene(SceneName::SceneBattle, nullptr);
  ASSERT_TRUE(RunUntil([this] {
    const SceneManager& scenes = *SceneManager::Instance();
    return scene_ && scene_->Playing() && scenes.CurrentSceneName() == SceneName::SceneBattle &&
           !scenes.IsSceneChange();
  }));
  EXPECT_FALSE(mapBox.IsActive());
  ASSERT_NO_FATAL_FAILURE(GoHome());
  mapBox.DestroyNow();
}

// The veteran in the dojo, whose day (the sandbox's clock stands on a Wednesday) is fought by the day's party.
class DojoOnAuto : public SceneOnAuto {
 protected:
  DojoOnAuto() { player = "veteran"; }

  Shared<SceneBattleArgs> StartToday() {
    return StartDojoToday([this] { return Answered(); });
  }
};

// The day's boss falls within the turn limit and comes back as often as it falls: with the day's ratios, and as
// strong as before over a longer day, in which it falls again and again. The field shows it each time, the battle
// plays on to its limit and ends in the result with the damage dealt as its score, reported once.
TEST_F(DojoOnAuto, TheBossComesBackAsOftenAsItFallsAndTheBattleEndsAtItsTurnLimitInTheResult) {
  for (const bool longDay : {false, true}) {
    SCOPED_TRACE(longDay ? "the boss as strong each time, over 24 turns" : "the day's ratios");
    const Shared<SceneBattleArgs> args = StartToday();
    ASSERT_TRUE(args);
    ASSERT_NE(args->hash_id, 0);
    if (longDay) {
      args->trainingTurn = 24;
      args->trainingHp = args->trainingAtk = args->trainingDef = 1000;
      SetRestart(*args);
    }
    std::array<int, 3> ruleErrors{};
    const Outcome expected = PlayedByTheRules(args, ruleErrors);
    EXPECT_EQ(ruleErrors, (std::array<int, 3>{}));
    ASSERT_TRUE(expected.won);
    ASSERT_EQ(expected.turnCount, args->trainingTurn);
    ASSERT_GE(expected.trainingRevive, longDay ? 2 : 1) << "the boss must fall for the case to mean anything";

    ASSERT_NO_FATAL_FAILURE(PlayScene(MakeShared<SceneBattleArgs>(*args)));
    EXPECT_EQ(scene_->outcome, expected);
    EXPECT_EQ(scene_->unseen, 0) << "the boss stood unseen while the party chose or attacked";
    EXPECT_TRUE(scene_->fieldDrawnAtEnable) << "the party walks in on the field, after a dojo battle too";
    EXPECT_EQ(scene_->errors, (std::array<int, 3>{}));
    EXPECT_EQ(scene_->next, SceneName::SceneBattleResult);
    ASSERT_NO_FATAL_FAILURE(GoHome());
    ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
    EXPECT_TRUE(DataManager::DmTraining().LastTrainingEndResponse);
    EXPECT_FALSE(IsRestart());
    // The day's best is this battle's damage when it beats the best so far, never the two added together.
    DataManager::DmTraining().RequestGetTrainingInfo();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(DataManager::DmTraining().GetTrainingPackData()->dynamicData->hiScore,
              std::max(args->trainingScore, expected.trainingScore));
    // A play more for the next case, bought with the veteran's recovery items.
    const TrainingPackData& pack = *DataManager::DmTraining().GetTrainingPackData();
    DataManager::DmTraining().RequestActionRecoveryPlayNum(pack.staticData->SeasonId(),
                                                           pack.dynamicData->currentDayOfWeek);
    ASSERT_TRUE(Answered());
  }
}

}  // namespace
}  // namespace battle
