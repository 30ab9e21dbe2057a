// The PvP and training result productions, played in the field on the sample world's production assets: the parties
// on their markers, the mascots on the free ones, the camera on the production's rig and the dojo's hosts. With
// QUORREL_PICTURES set to a folder it keeps a picture of each.
#include "battle/view/production/result_productions.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/view/hud/battle_hud.h"
#include "battle/view/production/cut_in_productions.h"
#include "battle/view/production/result_rules.h"
#include "battle/view/production/training_score.h"
#include "battle/view/voice/battle_voice.h"
#include "core/animation/ex_animator.h"
#include "engine/audio/mixer.h"
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "render/chara/chara_model_handle.h"
#include "tests/support/battle/field_world.h"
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
  EXPECT_TRUE(hud_->guiData().ResultAE->GetNode().IsActive());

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
  auto args = MakeShared<SceneBattleArgs>();
  args->trainingTurn = 1;
  ASSERT_NO_FATAL_FAILURE(Start(args));
  ASSERT_TRUE(b().trainingBattle);
  ASSERT_THAT(Markers(slots.pvpAuthQpy), ElementsAre(6, 7));
  ASSERT_TRUE(Loaded(slots.pvpAuthQpy));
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
  auto args = MakeShared<SceneBattleArgs>();
  args->trainingTurn = 1;
  ASSERT_NO_FATAL_FAILURE(Start(args));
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
  const Ref<Node> markL = gui.TrainingScoreL->GetNode().Parent()->Find("AEImage_NewRecord");

  b().trainingScore = 0;
  score.SetTrainingScore(true);
  EXPECT_THAT(shown(gui.TrainingScoreDigitsL), ElementsAre("0"));
  EXPECT_FALSE(markL->IsActive());
  // Below the best, then past it: the mark shows, the hosts cheer and the sound plays, once.
  for (const std::int64_t total : {49'999, 59'999, 60'001, 120'000}) {
    b().trainingScore = total;
    score.ShowTrainingScore();
  }
  EXPECT_THAT(shown(gui.TrainingScoreDigitsL), ElementsAre("120000"));
  EXPECT_THAT(shown(gui.TrainingScoreDigitsR), ElementsAre("120000"));
  EXPECT_EQ(gui.TrainingScoreDigitsL.at(2)->GetNode().IsActive(), true) << "120,000 is of the third size";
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
  EXPECT_THAT(shown(gui.TrainingScoreDigitsL), ElementsAre("12345678"));
  EXPECT_TRUE(resumed.trainingScoreNR);
  EXPECT_TRUE(upkeep.combiVoice.empty());
  EXPECT_EQ(std::ranges::count(sounds, TrainingScore::kNewRecordSe), 0);

  gui.TrainingScoreL->GetNode().Parent()->SetActive(true);
  gui.TrainingScoreR->GetNode().Parent()->SetActive(true);
  Present(30);
  Keep("training-score");
}

}  // namespace
}  // namespace battle
