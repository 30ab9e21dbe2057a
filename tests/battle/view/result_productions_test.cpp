// The PvP and training result productions, played in the field on the sample world's production assets: the parties
// on their markers, the mascots on the free ones, the camera on the production's rig and the dojo's hosts. With
// QUORREL_PICTURES set to a folder it keeps a picture of each.
#include "battle/view/production/result_productions.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/flow/endings/opening_steps.h"
#include "battle/flow/setup_rules.h"
#include "battle/flow/step_machine.h"
#include "battle/rules/cards/cards.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/production/cut_in_productions.h"
#include "battle/view/production/result_rules.h"
#include "battle/view/production/training_score.h"
#include "battle/view/voice/battle_voice.h"
#include "core/animation/ex_animator.h"
#include "core/upcall.h"
#include "data/battle/debug_party.h"
#include "data/data_manager.h"
#include "data/parameter_assets.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/pvp/pvp_pack_data.h"
#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/label.h"
#include "render/chara/chara_model_handle.h"
#include "render/layers/game_layers.h"
#include "tests/support/battle/field_world.h"
#include "tests/support/engine/audio/silent_sheet.h"
#include "ui/ae/ae_image.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace battle {
namespace {

using ::testing::ElementsAre;

class ResultProductionsTest : public FieldWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(FieldWorld::SetUp());
    if (pictures_) gfx::Display::Get().SetTarget({1280, 720});
    hud_.emplace(state, setup, camera);
    results_.emplace(state, ResultScreen{slots, voice, camera, *hud_, upkeep, entry.field, entry.stage});
    slots.SetSource(setup.pvpAuthName, entry.field);
    state.productions = &slots;
  }
  void TearDown() override {
    slots.OnDisableScene();
    FieldWorld::TearDown();
  }

  // The battle as it opens, with every model loaded.
  void Start(Shared<SceneBattleArgs> args) {
    Enable(std::move(args));
    ASSERT_TRUE(WaitReady());
    state.resultArgs = MakeShared<SceneBattleResultArgs>();
    hud_->OnEnableScene();
    entry.OnStartSceneFade();
    slots.OnStartSceneFade();
  }
  // Frames of the presentation: the models' upkeep, the markers, the camera.
  void Present(int frames) {
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      upkeep.UpdateEffect();
      slots.Update();
      camera.SetCamera();
    }
  }
  bool Loaded(const std::map<int, Ref<CharaModelHandle>>& models) {
    return RunUntil([&] {
      return std::ranges::all_of(models, [](const auto& entry) { return entry.second->IsFinishInitialize(); });
    });
  }
  void Keep(const std::string& name) {
    if (!pictures_) return;
    RunFrames();
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", pictures_, name));
  }
  std::vector<int> Markers(const std::map<int, Ref<CharaModelHandle>>& models) const {
    std::vector<int> markers;
    for (const auto& [k, model] : models) markers.push_back(k);
    return markers;
  }
  Vec3 MarkerPlace(int k) const { return slots.pvpAuthPos.at(k)->Position(); }

  CutInProductions slots{state, camera, upkeep};
  BattleVoice voice{state, upkeep.combiVoice};
  // Made once the shell's canvases stand.
  std::optional<BattleHud> hud_;
  std::optional<ResultProductions> results_;
  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

Shared<SceneBattleArgs> FixedPvp() {
  auto args = MakeShared<SceneBattleArgs>();
  args->oppUser = MakeShared<SceneBattleArgs::OppUser>();
  return args;
}

// A training battle of one turn on the fixed party.
Shared<SceneBattleArgs> FixedTraining() {
  auto args = MakeShared<SceneBattleArgs>();
  args->trainingTurn = 1;
  return args;
}

TEST_F(ResultProductionsTest, APvpResultPlacesBothPartiesAndFillsTheRestWithMascots) {
  ASSERT_NO_FATAL_FAILURE(Start(FixedPvp()));
  ASSERT_TRUE(b().pvpBattle);
  ASSERT_EQ(slots.pvpAuthObj.size(), 3);
  results_->SetupPvpResultAuth(true);
  EXPECT_TRUE(slots.IsPlayingPvpAuth());
  EXPECT_EQ(slots.GetPvpAuthTime(), 0);
  // Every marker of the production, and its camera rig.
  EXPECT_THAT(
      Markers(slots.pvpAuthChr).size() + slots.pvpAuthQpy.size(),
      b().player.size() + b().versus.size() + std::min<std::size_t>(4, 10 - b().player.size() - b().versus.size()));
  EXPECT_EQ(slots.pvpAuthPos.size(), 10);
  ASSERT_TRUE(camera.pvpAuthCamera);
  EXPECT_TRUE(camera.pvpAuthCamera->camera && camera.pvpAuthCamera->aim && camera.pvpAuthCamera->focal);
  for (std::size_t k = 0; k < b().player.size(); ++k) {
    EXPECT_EQ(slots.pvpAuthChr.at(static_cast<int>(2 * k + 1)), ViewOf(*b().player[k]).model) << k;
  }
  // The banner shows its defeat clip after a win as well: "WIN" is the quest's.
  EXPECT_TRUE(hud_->guiData().banners.ResultAE->GetNode().IsActive());

  ASSERT_TRUE(Loaded(slots.pvpAuthQpy));
  Present(40);
  for (const auto& [k, model] : slots.pvpAuthChr) {
    EXPECT_LT(glm::distance(model->GetNode().Position(), MarkerPlace(k)), 1e-3F) << "marker " << k;
    EXPECT_TRUE(model->IsCurrentAnimation(ResultMotionOf(k)) || !model->IsFinishInitialize()) << "marker " << k;
  }
  for (const auto& [k, model] : slots.pvpAuthQpy) {
    EXPECT_LT(glm::distance(model->GetNode().Position(), MarkerPlace(k)), 1e-3F) << "mascot " << k;
  }
  // The camera stands where the production's camera stands.
  EXPECT_LT(glm::distance(camera.cameraPosNow, camera.pvpAuthCamera->camera->Position()), 1e-3F);
  Keep("production-pvp-result");

  // Past its end the production holds its last pose, and the runners of the ended battle walk on.
  Present(160);
  EXPECT_FALSE(slots.IsPlayingPvpAuth());
  ASSERT_TRUE(camera.pvpAuthCamera);
  state.machine.step = STEP::GameClear;
  Present(1);
  for (const auto& [k, model] : slots.pvpAuthChr) {
    const float ahead = glm::distance(model->GetNode().Position(), MarkerPlace(k));
    if (k >= 9) {
      EXPECT_NEAR(ahead, slots.GetPvpAuthTime(), 1e-3F) << "marker " << k;
    } else {
      EXPECT_LT(ahead, 1e-3F) << "marker " << k;
    }
  }

  slots.StopPvpAuth();
  EXPECT_FALSE(camera.pvpAuthCamera);
  EXPECT_EQ(slots.GetPvpAuthTime(), 0);
  for (const auto& [k, model] : slots.pvpAuthQpy) EXPECT_FALSE(model->IsModelActive()) << "mascot " << k;
  for (const Shared<EffectData>& eff : upkeep.effectPvp) {
    if (eff && eff->effectObject) EXPECT_EQ(eff->effectObject->Parent(), upkeep.effect);
  }
}

TEST_F(ResultProductionsTest, ATrainingResultCheersWithTheHostsWhoSpeakOneAfterTheOther) {
  ASSERT_NO_FATAL_FAILURE(Start(FixedTraining()));
  ASSERT_TRUE(b().trainingBattle);
  ASSERT_THAT(Markers(slots.pvpAuthQpy), ElementsAre(6, 7));
  ASSERT_TRUE(Loaded(slots.pvpAuthQpy));
  // The opening's end stops its production and hides the hosts until the result.
  slots.StopPvpAuth();
  EXPECT_FALSE(slots.pvpAuthQpy.at(6)->IsModelActive());

  results_->SetupTrainingResultAuth();
  EXPECT_TRUE(slots.IsPlayingPvpAuth());
  for (const auto& [k, host] : slots.pvpAuthQpy) EXPECT_TRUE(host->IsModelActive()) << k;
  ASSERT_EQ(upkeep.combiVoice.size(), 2);
  EXPECT_EQ(upkeep.combiVoice[0].voice, "prd_cv_dojo_tamberlo_right_battle_end");
  EXPECT_FLOAT_EQ(upkeep.combiVoice[0].delay, 0.3F);
  EXPECT_EQ(upkeep.combiVoice[1].voice, "prd_cv_dojo_tamberlo_lefty_battle_end");
  // The left host waits for the right one: BattleVoiceTest works out by how long.
  EXPECT_GE(upkeep.combiVoice[1].delay, 0.3F);

  Present(45);
  for (std::size_t k = 0; k < b().player.size(); ++k) {
    const int marker = static_cast<int>(k) + 1;
    EXPECT_LT(glm::distance(ViewOf(*b().player[k]).model->GetNode().Position(), MarkerPlace(marker)), 1e-3F) << k;
  }
  for (const auto& [k, host] : slots.pvpAuthQpy) {
    EXPECT_LT(glm::distance(host->GetNode().Position(), MarkerPlace(k)), 1e-3F) << "host " << k;
  }
  Keep("production-training-result");
}

TEST_F(ResultProductionsTest, TheTrainingScoreGrowsItsNumberAndCheersTheFirstNewBestOnce) {
  ASSERT_NO_FATAL_FAILURE(Start(FixedTraining()));
  TrainingScore score{state, *hud_, voice};
  score.OnEnableScene();
  state.resultArgs->battleArgs.trainingScore = 60'000;
  const GUI& gui = hud_->guiData();
  std::vector<std::string> sounds;
  audio::Mixer::Current().cuePlayed.Add(Unowned([&sounds](const std::string& cue) { sounds.push_back(cue); }));
  const auto shown = [](const std::vector<Ref<CguiTextCtrl>>& numbers) {
    std::vector<std::string> texts;
    for (const Ref<CguiTextCtrl>& number : numbers) {
      if (number->GetNode().IsActive()) texts.push_back(number->GetNode().Require<ui::Label>().PlainText());
    }
    return texts;
  };
  const Ref<Node> markL = gui.training.TrainingScoreL->GetNode().Parent()->Find("AEImage_NewRecord"_path);

  b().trainingScore = 0;
  score.SetTrainingScore(true);
  EXPECT_THAT(shown(gui.training.TrainingScoreDigitsL), ElementsAre("0"));
  EXPECT_FALSE(markL->IsActive());
  // Each display says what its number is, beside it.
  for (const Ref<ui::HorizontalLayout>& display : {gui.training.TrainingScoreL, gui.training.TrainingScoreR}) {
    std::vector<std::string> said;
    for (const Ref<ui::Label>& label : display->GetNode().GetAllInChildren<ui::Label>()) {
      if (!label->GetNode().Name().starts_with("Num_Score")) said.push_back(label->PlainText());
    }
    EXPECT_THAT(said, ElementsAre("分數")) << display->GetNode().Path();
  }
  // Below the best, then past it: the mark shows, the hosts cheer and the sound plays, once.
  for (const std::int64_t total : {49'999, 59'999, 60'001, 120'000}) {
    b().trainingScore = total;
    score.ShowTrainingScore();
  }
  // Its thousands grouped, as every amount that the game shows.
  EXPECT_THAT(shown(gui.training.TrainingScoreDigitsL), ElementsAre("120,000"));
  EXPECT_THAT(shown(gui.training.TrainingScoreDigitsR), ElementsAre("120,000"));
  EXPECT_EQ(gui.training.TrainingScoreDigitsL.at(2)->GetNode().IsActive(), true) << "120,000 is of the third size";
  EXPECT_TRUE(markL->IsActive());
  EXPECT_TRUE(score.trainingScoreNR);
  ASSERT_EQ(upkeep.combiVoice.size(), 2);
  EXPECT_EQ(upkeep.combiVoice[0].voice, "prd_cv_dojo_tamberlo_right_highscore");
  EXPECT_EQ(upkeep.combiVoice[0].delay, 0);
  RunFrames();
  EXPECT_EQ(std::ranges::count(sounds, TrainingScore::kNewRecordSe), 1);

  // A resumed battle already past its best shows the mark at once, silently.
  TrainingScore resumed{state, *hud_, voice};
  upkeep.combiVoice.clear();
  sounds.clear();
  b().trainingScore = 12'345'678;
  resumed.SetTrainingScore(true);
  RunFrames();
  EXPECT_THAT(shown(gui.training.TrainingScoreDigitsL), ElementsAre("12,345,678"));
  EXPECT_TRUE(resumed.trainingScoreNR);
  EXPECT_TRUE(upkeep.combiVoice.empty());
  EXPECT_EQ(std::ranges::count(sounds, TrainingScore::kNewRecordSe), 0);

  gui.training.TrainingScoreL->GetNode().Parent()->SetActive(true);
  gui.training.TrainingScoreR->GetNode().Parent()->SetActive(true);
  Present(30);
  Keep("training-score");
}

// The opening of a versus or training battle, frame by frame until the start is over: what each frame's row did.
class EntryProductionsTest : public ResultProductionsTest {
 protected:
  struct Opening {
    // The flags in the order in which their rows ran, with the production's time then.
    std::vector<std::pair<int, float>> rows;
    std::vector<std::string> sounds;
    // The production's time in the frame in which the start finished.
    float finishedAt = -1;
    // The first opponent's motion in the frame after each row.
    std::vector<std::string> versusMotions;
  };
  // With pictures kept, one is taken in frame `pictureAt` under `picture`.
  Opening Play(int frames, int pictureAt = -1, const std::string& picture = {}) {
    Opening seen;
    audio::Mixer::Current().cuePlayed.Add(Unowned([&seen](const std::string& cue) { seen.sounds.push_back(cue); }));
    state.machine.Enter(STEP::GameStart);
    for (int i = 0; i < frames && state.machine.step == STEP::GameStart; ++i) {
      const int flag = opening().pvpAuthFlg;
      const float t = slots.GetPvpAuthTime();
      opening().RunStep(STEP::GameStart);
      if (opening().pvpAuthFlg != flag) seen.rows.emplace_back(flag, t);
      if (state.machine.step != STEP::GameStart) seen.finishedAt = t;
      Present(1);
      if (i == pictureAt && pictures_) {
        // In the scene the deck's slot camera draws the party over the field; it is not made here.
        const LayerMask mask = camera.camera->CullingMask();
        camera.camera->SetCullingMask(mask | MaskOfLayer(GameLayer::kFieldPlayer) |
                                      MaskOfLayer(GameLayer::kFieldPlayerShadow));
        Keep(picture);
        camera.camera->SetCullingMask(mask);
      }
      if (opening().pvpAuthFlg != flag && !b().versus.empty())
        seen.versusMotions.push_back(EnumName(ModelOf(*b().versus.front()).GetCurrentAnimation()));
    }
    return seen;
  }
  std::vector<int> Flags(const Opening& seen) const {
    std::vector<int> flags;
    for (const auto& [flag, t] : seen.rows) flags.push_back(flag);
    return flags;
  }
  bool EnemiesShown() const {
    constexpr LayerMask kEnemies = MaskOfLayer(GameLayer::kFieldEnemy) | MaskOfLayer(GameLayer::kFieldEnemyShadow);
    return (camera.camera->CullingMask() & kEnemies) == kEnemies;
  }

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ResultProductionsTest::SetUp());
    steps_.emplace(state, camera, models, upkeep, *hud_, popUps);
  }

  CommandDeck deck{state};
  PopUps popUps{state, deck, camera};
  // Made once the HUD stands.
  std::optional<OpeningSteps> steps_;
  OpeningSteps& opening() { return *steps_; }
};

TEST_F(EntryProductionsTest, APvpBattleOpensOnItsEntryProductionAndStartsOnceBothPartiesStandReady) {
  ASSERT_NO_FATAL_FAILURE(Start(FixedPvp()));
  opening().OnEnableScene();
  ASSERT_TRUE(slots.IsPlayingPvpAuth());
  // The party from the near side's first place, the opponents from the far side's.
  for (std::size_t k = 0; k < b().player.size(); ++k)
    EXPECT_EQ(slots.pvpAuthChr.at(static_cast<int>(k) + 1), ViewOf(*b().player[k]).model) << k;
  for (std::size_t k = 0; k < b().versus.size(); ++k)
    EXPECT_EQ(slots.pvpAuthChr.at(static_cast<int>(k) + 6), ViewOf(*b().versus[k]).model) << k;
  Present(1);
  for (const auto& [k, model] : slots.pvpAuthChr)
    EXPECT_LT(glm::distance(model->GetNode().Position(), MarkerPlace(k)), 1e-3F) << "marker " << k;

  const Opening seen = Play(400, 100, "production-pvp-entry");
  ASSERT_EQ(state.machine.step, STEP::WaveStart);
  EXPECT_THAT(Flags(seen), ElementsAre(0, 1, 2, 3, 4));
  const float due[] = {1.4666667F, 2.4666667F, 3.1333334F, 3.9333334F, 4.3333335F};
  for (std::size_t i = 0; i < seen.rows.size(); ++i) {
    EXPECT_GE(seen.rows[i].second, due[i]) << "row " << seen.rows[i].first;
    EXPECT_LT(seen.rows[i].second, due[i] + 0.1F) << "row " << seen.rows[i].first;
  }
  // Not before both parties stand: the start waited for the last row and ended the production.
  EXPECT_GE(seen.finishedAt, due[4]);
  EXPECT_EQ(std::ranges::count(seen.sounds, "prd_se_pvp_barrier_appear"), 2);
  EXPECT_EQ(std::ranges::count(seen.sounds, "prd_se_pvp_battlestart_b"), 1);
  EXPECT_FALSE(slots.pvpAuthAnim);
  EXPECT_FALSE(camera.pvpAuthCamera);
  EXPECT_TRUE(EnemiesShown());
  // The opponents step forward in the second row and all stand by in the last.
  ASSERT_EQ(seen.versusMotions.size(), 5);
  EXPECT_EQ(seen.versusMotions[1], "PVP_ENTRY");
  EXPECT_EQ(seen.versusMotions[4], "SCENARIO_STAND_BY");
}

// A later wave's boss or rare enemy appears with its effect among the battle's effects, on the effect layer, held by
// its model as the first wave's is, not under the model below the ground.
TEST_F(EntryProductionsTest, ALaterWavesWarnedEnemyAppearsAmongTheBattlesEffects) {
  ASSERT_NO_FATAL_FAILURE(Start(MakeShared<SceneBattleArgs>()));
  opening().OnEnableScene();
  int warned = -1;
  for (int wave = 2; wave <= b().numberWave && warned < 0; ++wave) {
    b().currentWave = wave - 1;
    state.machine.Enter(STEP::WaveStart);
    opening().RunStep(STEP::WaveStart);
    warned = b().rare >= 0 ? b().rare : b().boss;
  }
  ASSERT_GE(warned, 0) << "the fixed quest has a later wave with a boss or a rare enemy";
  const Enemy& enemy = *b().emyWave.at(static_cast<std::size_t>(warned));
  ASSERT_LE(enemy.huge, 0);
  const auto appearances = [](Node& under) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& node : under.Subtree(Search::kAll)) {
      if (node->Name().starts_with("Ef_info_boss_appear")) found.push_back(node);
    }
    return found;
  };
  EXPECT_TRUE(appearances(ModelOf(enemy).GetNode()).empty());
  const std::vector<Ref<Node>> shown = appearances(*upkeep.effect);
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown.front()->Layer(), GameLayer::kFieldEffect);
  // The model carries it at its feet once it has drawn.
  Present(10);
  const Vec3 feet = ModelOf(enemy).GetNode().Position();
  EXPECT_LT(glm::distance(shown.front()->Position(), feet), 1e-3F);
}

// A tactics duel's banner names the side that begins by the plasm that the field gives each side as the banner shows,
// the opponent's effects included, not by the parties' plasm as the battle was set up, and the duel keeps to it.
TEST_F(EntryProductionsTest, ATacticsDuelsBannerNamesTheFirstSideByThePlasmOnTheField) {
  // The fixed opponent as a duel of five turns.
  const auto fixed = ParameterAssets::Current().GetAssetData(FixedPartyPath(true)).As<RecordAsset<DebugParty>>();
  ASSERT_TRUE(fixed);
  const int turns = std::exchange(fixed->data.training, 5);
  ASSERT_NO_FATAL_FAILURE(Start(FixedPvp()));
  fixed->data.training = turns;
  state.resultArgs->battleArgs.pvpTraining = 5;
  ASSERT_EQ(b().pvpTraining, 1) << "the set-up's totals let the player begin";
  ASSERT_FALSE(b().versus.empty());
  const auto plasm = [this](const std::vector<Friends*>& side) {
    int sum = 0;
    for (Friends* member : side) sum += culWildPoint(b(), *member);
    return sum;
  };
  const int party = plasm(b().player);
  const int opponents = plasm(b().versus);
  // Something on the field lends the opponents more plasm than the party has.
  b().versus.front()->buff.push_back(Share(Buff{.buffType = BuffType::ADD_PLASM, .increment = party - opponents + 7}));
  opening().OnEnableScene();

  // The step machine runs the opening, its timer in battle time.
  struct : TutorialDriver {
    void UpdateTutorial() override {}
  } noTutorial;
  StepMachine steps{state, {&opening()}, noTutorial};
  std::vector<std::string> sounds;
  audio::Mixer::Current().cuePlayed.Add(Unowned([&sounds](const std::string& cue) { sounds.push_back(cue); }));
  state.machine.Enter(STEP::GameStart);
  // Until the barriers that follow the banners.
  for (int i = 0; i < 800 && opening().pvpAuthFlg < 2; ++i) {
    steps.Update();
    Present(1);
  }
  ASSERT_EQ(opening().pvpAuthFlg, 2);
  EXPECT_EQ(b().pvpTraining, -1);
  EXPECT_EQ(std::ranges::count(sounds, "prd_se_training_turn_second"), 1);
  EXPECT_EQ(std::ranges::count(sounds, "prd_se_training_turn_first"), 0);
  const TacticsView& tactics = hud_->guiData().tactics;
  std::string own;
  std::string enemy;
  for (std::size_t i = 0; i < 3; ++i) {
    own += tactics.TacticsPlasmOwn.at(i)->GetNode().Require<ui::Label>().PlainText();
    enemy += tactics.TacticsPlasmEnemy.at(i)->GetNode().Require<ui::Label>().PlainText();
  }
  EXPECT_EQ(own, fmt::format("{:03}", party));
  EXPECT_EQ(enemy, fmt::format("{:03}", party + 7));
  Keep("tactics-duel-banners");
}

TEST_F(EntryProductionsTest, ATrainingOpensWithTheHostsAndTheirVoicesAndWaitsForTheWholeProduction) {
  ASSERT_NO_FATAL_FAILURE(Start(FixedTraining()));
  TrainingScore score{state, *hud_, voice};
  score.OnEnableScene();
  score.OnStartSceneFade();
  ASSERT_GE(upkeep.combiVoice.size(), 2);
  EXPECT_EQ(upkeep.combiVoice[0].voice, "prd_cv_dojo_tamberlo_right_battle_start");
  EXPECT_FLOAT_EQ(upkeep.combiVoice[0].delay, 0.3F);
  EXPECT_EQ(upkeep.combiVoice[1].voice, "prd_cv_dojo_tamberlo_lefty_battle_start");

  opening().OnEnableScene();
  ASSERT_TRUE(slots.IsPlayingPvpAuth());
  for (const auto& [k, host] : slots.pvpAuthQpy) {
    EXPECT_TRUE(host->IsModelActive()) << "host " << k;
    EXPECT_TRUE(host->IsCurrentAnimation(ActKey::BIRD_IN)) << "host " << k;
    EXPECT_TRUE(host->IsLoopAnimation()) << "host " << k;
  }
  EXPECT_FALSE(EnemiesShown());
  for (std::size_t k = 0; k < b().player.size(); ++k)
    EXPECT_EQ(slots.pvpAuthChr.at(static_cast<int>(k) + 1), ViewOf(*b().player[k]).model) << k;
  ASSERT_TRUE(Loaded(slots.pvpAuthQpy));

  const Opening seen = Play(600, 190, "production-training-entry");
  ASSERT_EQ(state.machine.step, STEP::WaveStart);
  EXPECT_THAT(Flags(seen), ElementsAre(10, 11, 12));
  EXPECT_GE(seen.rows.at(0).second, 3.0F);
  EXPECT_GE(seen.rows.at(2).second, 7.0F);
  // The banner came with its row, and the start waited for the production's end after the last one.
  EXPECT_EQ(std::ranges::count(seen.sounds, "prd_se_battle_start"), 1);
  EXPECT_EQ(std::ranges::count(seen.sounds, "prd_se_battle_start_b"), 1);
  EXPECT_FALSE(slots.pvpAuthAnim);
  for (const auto& [k, host] : slots.pvpAuthQpy) EXPECT_FALSE(host->IsModelActive()) << "host " << k;
  EXPECT_TRUE(EnemiesShown());
}

// The dojo's hosts are made with a training battle, and its entry is ready only once both have loaded: the fade never
// opens on a production whose hosts are still missing.
TEST_F(EntryProductionsTest, ATrainingsEntryWaitsForTheDojoHostsToLoad) {
  Enable(FixedTraining());
  ASSERT_THAT(Markers(slots.pvpAuthQpy), ElementsAre(6, 7));
  // A host whose model never finishes loading holds the entry however long it waits.
  const Ref<CharaModelHandle> late = Node::Create("Late", entry.field).Add<CharaModelHandle>();
  slots.pvpAuthQpy[8] = late;
  EXPECT_FALSE(RunUntil([this] { return visit.OnEnableSceneWait(); }, 120));
  slots.pvpAuthQpy.erase(8);
  late->GetNode().Destroy();
  ASSERT_TRUE(WaitReady());
  for (const auto& [k, host] : slots.pvpAuthQpy) {
    EXPECT_TRUE(host->IsFinishInitialize()) << "host " << k;
    EXPECT_FALSE(host->IsModelActive()) << "host " << k;
  }
}

// The dojo hosts' sheet comes with a training battle and goes with it; a PvP battle has none.
TEST_F(ResultProductionsTest, TheTrainingsVoicesGoWithTheBattle) {
  SoundAssets& sounds = Upcall<SoundAssets>::Wire<SoundAssets>();
  std::vector<std::pair<std::string, int>> cues;
  for (const auto& row : BattleVoice::trainingVoiceList)
    for (const std::string_view cue : row) cues.emplace_back(std::string(cue), 900);
  WriteSilentCueBank(sounds.AssetPath() / "assets" / (BattleVoice::trainingVoiceSheet + ".acb"), cues, "VOICE");
  const auto held = [] { return audio::Mixer::Current().FindCueSheet(BattleVoice::trainingVoiceSheet) != nullptr; };

  ASSERT_NO_FATAL_FAILURE(Start(FixedPvp()));
  EXPECT_FALSE(held());
  slots.OnDisableScene();
  Disable();
  ASSERT_NO_FATAL_FAILURE(Start(FixedTraining()));
  EXPECT_TRUE(held());
  EXPECT_FLOAT_EQ(SoundManager::GetVoiceLength(BattleVoice::trainingVoiceSheet, cues.front().first), 0.9F);
  Disable();
  EXPECT_FALSE(held());
}

// A lost PvP battle's coin window on the end answer, for a battle and a tactics duel with and without a campaign.
TEST_F(ResultProductionsTest, ALostPvpBattleShowsItsCoinsAndWhetherACampaignAddedSome) {
  ASSERT_NO_FATAL_FAILURE(Start(FixedPvp()));
  const Shared<PvpPackData> season = PvpPackData::MakeDummy(1);
  const PvpCoinView& window = hud_->guiData().training.PvpCoin;
  const struct {
    int pvpTraining;
    int campaignCoin;
    int photoBonus;
    int stamina;
    bool pvp3x;
    std::string text;
    std::string gradient;
  } cases[] = {
      // A loss brings 30 coins for each challenge spent, and each campaign or bonus coin as often.
      {0, 0, 5, 1, false, "×35", "NORMAL"},
      {1, 0, 6, 1, false, "×36", "CAMPAIGN"},
      {1, 5, 0, 1, false, "×35", "NORMAL"},
      {0, 4, 0, 3, true, "×102", "CAMPAIGN"},
  };
  for (const auto& c : cases) {
    state.resultArgs->battleArgs.pvpTraining = c.pvpTraining;
    state.resultArgs->battleArgs.pvp3x = c.pvp3x;
    // A season that the player holds no data of shows the placeholder season's coin.
    state.resultArgs->battleArgs.pvpSeasonId = 9999;
    Protocol::PvPEndRequest request;
    request.battle_result = PvPEndResult::kLost;
    Protocol::PvPEndResponse answer;
    answer.pvp_result.c_incr_coin = c.campaignCoin;
    answer.pvp_result.photobonus_num = c.photoBonus;
    answer.pvp_result.use_pvp_stamina = c.stamina;
    DataManager::DmPvp().GetLastPvPEndResult()->Read(*season->staticData, request, answer,
                                                     PvpDynamicData::EnemyInfo::Difficulty{});
    window.anim->GetNode().SetActive(false);
    window.PvPMode_x3->SetActive(!c.pvp3x);

    results_->SetPvpCoin();
    const std::string label = window.Num->GetNode().Require<ui::Label>().PlainText();
    EXPECT_EQ(label, c.text) << c.text;
    EXPECT_EQ(window.Num->GetNode().Require<ui::Label>().OutlineColor(), window.NumGradient->GetOutlineById(c.gradient))
        << c.text;
    EXPECT_EQ(window.PvPMode_x3->IsActive(), c.pvp3x) << c.text;
    EXPECT_TRUE(window.Icon_PvP->GetNode().IsActive()) << c.text;
    EXPECT_TRUE(window.anim->GetNode().IsActive()) << c.text;
    EXPECT_TRUE(window.anim->ExIsPlaying()) << c.text;
  }
  EXPECT_NE(window.NumGradient->GetOutlineById("CAMPAIGN"), window.NumGradient->GetOutlineById("NORMAL"));
  Present(8);
  Keep("pvp-coin");
}

// The lone mascot of a PvP result field stands on the ground a step aside from where the camera looks, facing it.
TEST_F(ResultProductionsTest, APvpResultFieldsMascotFacesTheCameraFromAStepAside) {
  ASSERT_NO_FATAL_FAILURE(Start(FixedPvp()));
  const Vec3 pos{0, 3, 8};
  const Vec3 lok{0, 1, 0};
  const Ref<CharaModelHandle> mascot = results_->MakeResultMascot(pos, lok);
  ASSERT_TRUE(mascot);
  Node& node = mascot->GetNode();
  // Facing the camera down +z, its own x axis is the world's: two metres that way from below the look point.
  EXPECT_LT(glm::distance(node.Position(), Vec3{2, -1.5F, 0}), 1e-3F);
  EXPECT_NEAR(node.Euler().x, 0, 1e-3F);
  EXPECT_NEAR(node.Euler().z, 0, 1e-3F);
  const Vec3 facing = node.Rotation() * Vec3{0, 0, 1};
  EXPECT_GT(glm::dot(glm::normalize(Vec3{pos.x - node.Position().x, 0, pos.z - node.Position().z}), facing), 0.97F);
  EXPECT_TRUE(mascot->IsModelActive());
  node.Destroy();
}

}  // namespace
}  // namespace battle
