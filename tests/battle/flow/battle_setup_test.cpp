// BattleSetup against the sample world: the start records that it is given become battles with their parties, waves,
// stage and loads, on the stepped clock.
#include "battle/flow/battle_setup.h"

#include <gmock/gmock.h>

#include "battle/flow/setup_rules.h"
#include "engine/base/random.h"
#include "engine/base/routine_host.h"
#include "engine/platform/preferences.h"
#include "tests/support/data/sample_world.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BattleSetupTest : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_THAT(setup.CreateScene(), IsEmpty());
    RoutineHost loads;
    const RoutineHandle parameters = loads.Start(setup.LoadParameters());
    ASSERT_TRUE(RunUntil([&] { return !parameters && setup.SceneEffectsLoaded(); }));
  }

  // A new battle from the arguments, once its loads have finished.
  Battle& Start(const Shared<SceneArgs>& args) {
    battle.emplace(random, presenter);
    setup.ChooseArgs(args);
    setup.Build(*battle);
    EXPECT_TRUE(RunUntil([this] { return setup.Loaded(); }));
    return *battle;
  }

  static std::vector<int> WaveIds(const Battle& b, int wave) {
    std::vector<int> ids;
    for (const Enemy* enemy : b.enemy)
      if (enemy->wave == wave) ids.push_back(enemy->charaId);
    return ids;
  }

  SeededRandom random{5};
  Presenter presenter;
  BattleSetup setup;
  std::optional<Battle> battle;
};

TEST_F(BattleSetupTest, PlaysTheFixedPartyAgainstItsWaveSetWithoutASession) {
  const Battle& b = Start(MakeShared<SceneBattleArgs>());
  EXPECT_TRUE(setup.debug);
  EXPECT_FALSE(setup.restart);
  EXPECT_FALSE(b.pvpBattle || b.friendsBattle || b.trainingBattle);
  ASSERT_EQ(b.player.size(), 5U);
  EXPECT_EQ(b.player.front()->charaId, 1);
  // The three waves of the first authored wave set, and its music.
  EXPECT_EQ(b.numberWave, 3);
  EXPECT_THAT(WaveIds(b, 1), ElementsAre(20001, 20002, 20003));
  EXPECT_THAT(WaveIds(b, 3), ElementsAre(20006, 20102, 20006));
  EXPECT_THAT(setup.bgmName, ElementsAre("prd_bgm0011", "prd_bgm0011", "prd_bgm0005"));
  EXPECT_EQ(setup.bgm, "prd_bgm0011");
  EXPECT_EQ(b.emyWave.size(), 3U);
  // The stage of the party's quest.
  EXPECT_EQ(setup.stageName, "Stage/PackData/SD_city_plaza_boss_noon_a");
  EXPECT_TRUE(b.masterSkill);
  EXPECT_EQ(b.disCard.size(), 25U);
  EXPECT_EQ(b.tacCard.size(), 15U);
  EXPECT_EQ(b.autoOrder, 0);
  EXPECT_EQ(b.timeScale, 0);
  EXPECT_THAT(setup.effects.Level(1), testing::Contains("Ef_info_monster_appear"));
  EXPECT_EQ(setup.screen.waveCaption, "WAVE");
  EXPECT_EQ(setup.screen.turnCaption, "回合 1");
  EXPECT_EQ(setup.screen.menuIconSpacing, 10);
}

TEST_F(BattleSetupTest, TreatsAnotherKindOfArgumentsAsEmptyAndGivesFreshStateEachTime) {
  const Battle& first = Start(MakeShared<SceneArgs>());
  EXPECT_TRUE(setup.debug);
  EXPECT_EQ(first.player.size(), 5U);
  const Friends* member = first.player.front();
  const Battle& second = Start(MakeShared<SceneBattleArgs>());
  EXPECT_EQ(second.player.size(), 5U);
  EXPECT_EQ(second.enemy.size(), 9U);
  EXPECT_NE(second.player.front(), member);
}

TEST_F(BattleSetupTest, ResumesWithoutAReadableSnapshotAsTheFixedPartyAndLeavesWhatIsStored) {
  // What is stored, if anything: none, text that is no record, a record without the start record.
  for (const std::optional<std::string>& stored :
       {std::optional<std::string>(), std::optional<std::string>("{not json"), std::optional<std::string>("{}")}) {
    SCOPED_TRACE(stored.value_or("(none)"));
    DeleteRestart();
    if (stored) platform::Preferences::Current().SetString(std::string(battleRestartKey), *stored);
    const Battle& b = Start(nullptr);
    EXPECT_TRUE(setup.restart);
    EXPECT_TRUE(setup.debug);
    EXPECT_EQ(setup.battleArgs->hash_id, 0);
    EXPECT_EQ(b.numberWave, 3);
    // The battle only reads the snapshot; what the title's check left stays.
    EXPECT_EQ(IsRestart(), stored.has_value());
  }
}

TEST_F(BattleSetupTest, ResumesTheStoredStartRecordWithItsSession) {
  SceneBattleArgs stored;
  stored.hash_id = 4242;
  stored.questOneId = 10010303;
  SetRestart(stored);
  ASSERT_TRUE(IsRestart());
  setup.ChooseArgs(nullptr);
  EXPECT_TRUE(setup.restart);
  EXPECT_EQ(setup.battleArgs->hash_id, 4242);
  EXPECT_EQ(setup.battleArgs->questOneId, 10010303);
  // Reading it does not delete it.
  EXPECT_TRUE(IsRestart());
  // The resumed battle stores its snapshot again under the same session, so that it can be resumed once more.
  SaveRestart(Battle(random, presenter), setup.battleRestartArgs);
  ASSERT_TRUE(GetRestart());
  EXPECT_EQ(GetRestart()->getHash(), 4242);
}

TEST_F(BattleSetupTest, PlaysTheFixedPartiesAgainstEachOtherWithAnOpponent) {
  auto args = MakeShared<SceneBattleArgs>();
  args->oppUser = MakeShared<SceneBattleArgs::OppUser>();
  const Battle& b = Start(args);
  EXPECT_TRUE(b.pvpBattle);
  EXPECT_FALSE(b.friendsBattle);
  EXPECT_EQ(b.versus.size(), 5U);
  EXPECT_EQ(b.versus.front()->charaId, 222);
  EXPECT_TRUE(b.enemy.empty());
  EXPECT_NE(b.waveEnemy & CharaDef::EnemyMask::FRIENDS, CharaDef::EnemyMask{});
  EXPECT_THAT(setup.bgmName, ElementsAre("prd_bgm0005"));
  EXPECT_EQ(setup.bgm, "prd_bgm0005");
  EXPECT_EQ(setup.stageName, "Stage/PackData/SD_pvpstadium_noon_a");
  EXPECT_THAT(setup.pvpAuthName,
              ElementsAre("Auth/AT@AT_PVP_ET_0001_", "Auth/AT@AT_PVP_WI_0001_", "Auth/AT@AT_PVP_LO_0001_"));
  EXPECT_FALSE(setup.screen.showWaveNumber);
}

TEST_F(BattleSetupTest, PlaysTheDojoWaveSetInATrainingBattleWithoutASession) {
  auto args = MakeShared<SceneBattleArgs>();
  args->trainingTurn = 5;
  const Battle& b = Start(args);
  EXPECT_TRUE(b.trainingBattle);
  EXPECT_EQ(b.numberWave, 1);
  EXPECT_THAT(WaveIds(b, 1), ElementsAre(20101));
  EXPECT_EQ(setup.stageName, "Stage/PackData/SD_dojo_noon_a");
  EXPECT_EQ(setup.battleArgs->trainingScore, kFixedTrainingScore);
  EXPECT_EQ(b.trainingScore, 0) << "the best so far is the mark to pass; the battle counts its own damage";
  EXPECT_GE(setup.battleArgs->trainingTurn, 1);
  EXPECT_EQ(setup.screen.waveCaption, "擊倒數");
  EXPECT_EQ(setup.screen.missionTitle, "道場任務");
  EXPECT_EQ(setup.screen.turnCaption, fmt::format("回合 1/{}", setup.battleArgs->trainingTurn));
}

}  // namespace
}  // namespace battle
