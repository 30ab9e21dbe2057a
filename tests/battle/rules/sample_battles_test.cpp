// Battles of the sample world: its fixed parties against its quests' waves and against each other, played to the end.
#include <gmock/gmock.h>

#include "assets/asset_manager.h"
#include "battle/rules/setup/party_building.h"
#include "data/battle/scenario_party.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/parameter_assets.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_static_data.h"
#include "data/quest/quest_static_wave.h"
#include "engine/base/random.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/data/sample_world.h"
#include "tests/support/problems.h"

namespace battle {
namespace {

// The turns PlayOut is given for a battle; the tests take a result of kUnfinished as a failure.
constexpr int kTurnLimit = 40;

// Each test enters the sample world and loads the records it needs before it plays. Play picks the
// other side, PlayAgainst builds a fresh battle from a seed and hands it to a BattleDriver, and
// the Result holds what the tests compare.
class SampleBattles : public SampleWorld {
 protected:
  // Starts the load, runs until it is finished and hands out the typed record. It returns null
  // when the load does not finish, so callers assert on the result before they use it.
  template <class T>
  Shared<T> Load(const std::string& path) {
    AssetManager::LoadAssetData(path, AssetManager::OWNER::Battle);
    if (!RunUntil([&path] { return AssetManager::IsLoadFinishAssetData(path); })) return nullptr;
    return ParameterAssets::Current().Record<T>(path);
  }

  // Two results are equal only when the end, the turns, the disagreements and the characters' last
  // HP agree, which is how a replay with the same seed is compared.
  struct Result {
    BattleEnd end = BattleEnd::kUnfinished;
    int turns = 0;
    int disagreements = 0;
    std::vector<int> hp;
    bool operator==(const Result&) const = default;
  };

  // The party of `party` against the waves of `quest` (its own by default), or against `opponent` when there is one.
  Result Play(std::uint64_t seed, const DebugParty& party, const DebugParty* opponent, int duelTurns = 0,
              int quest = 0) {
    // duelTurns counts only against an opponent and quest only against waves; a quest of 0 stands
    // for the party's own.
    if (opponent) return PlayAgainst(seed, party, opponent, {}, {.pvpTraining = duelTurns});
    return PlayAgainst(seed, party, nullptr, QuestInfo(quest != 0 ? quest : party.quest, {}), {});
  }

  // The party against `opponent`, or else against the waves of `waves`.
  Result PlayAgainst(std::uint64_t seed, const DebugParty& party, const DebugParty* opponent, const QuestInfo& waves,
                     TurnLimits limits, const std::function<void(Battle&)>& prepare = {}) {
    // A new generator for each call lets a replay start from the same draws. It and the presenter
    // are declared before the battle, so they outlive it.
    SeededRandom random(seed);
    Presenter silent;
    Battle b(random, silent);
    // Takes the loaded record, so a test loads and asserts battleParam before its first battle.
    b.battleParam = *battleParam;
    // Runs before the sides are built, so that settings such as trainingBattle are already in
    // place when the builders run.
    if (prepare) prepare(b);
    const auto board = [](CharaDef::AttributeType attribute) {
      return DataManager::DmPelkaBoard().BonusOf(attribute).innerpelkaStatus();
    };
    BuildParty(b, DeckInfo(party), {}, board);
    if (opponent) {
      b.pvpBattle = true;
      BuildVersus(b, DeckInfo(*opponent));
    } else {
      BuildEnemyWaves(b, waves, [](int id) { return DataManager::DmChara().GetEnemyStaticData(id); });
    }
    BattleDriver driver(b, limits);
    Result result{.end = driver.PlayOut(kTurnLimit)};
    result.turns = b.turnCount;
    result.disagreements = driver.Disagreements();
    b.ForEachChara([&result](const Chara& chr) { result.hp.push_back(chr.nowHp); });
    return result;
  }

  Shared<BattleParam> battleParam;
};

TEST_F(SampleBattles, RunToTheirEndAndRepeatWithTheirSeed) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  battleParam = Load<BattleParam>("Charas/Parameter/BattleParam");
  ASSERT_TRUE(battleParam);
  for (const auto* table : {&battleParam->chainBeat}) EXPECT_FALSE(table->empty());
  EXPECT_FALSE(battleParam->chainAction.empty() || battleParam->chainTry.empty() || battleParam->chainBowl.empty());
  const Shared<DebugParty> normal = Load<DebugParty>("Charas/Parameter/DebugParty/DebugParty_normal");
  const Shared<DebugParty> pvp = Load<DebugParty>("Charas/Parameter/DebugParty/DebugParty_pvp");
  const Shared<DebugParty> rival = Load<DebugParty>("Charas/Parameter/DebugParty/DebugParty_pvp_enemy");
  ASSERT_TRUE(normal && pvp && rival);

  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    SCOPED_TRACE(seed);
    const Result quest = Play(seed, *normal, nullptr);
    EXPECT_NE(quest.end, BattleEnd::kUnfinished);
    EXPECT_EQ(quest.disagreements, 0);
    // The same seed played again must give the same result in full, down to the last HP.
    EXPECT_EQ(Play(seed, *normal, nullptr), quest);
    const Result versus = Play(seed, *pvp, rival.Get());
    EXPECT_NE(versus.end, BattleEnd::kUnfinished);
    EXPECT_EQ(versus.disagreements, 0);
    EXPECT_EQ(Play(seed, *pvp, rival.Get()), versus);
    // A tactics duel is decided by its scores at the limit at the latest.
    const Result duel = Play(seed, *pvp, rival.Get(), 3);
    EXPECT_NE(duel.end, BattleEnd::kUnfinished);
    EXPECT_LE(duel.turns, 3);
    EXPECT_EQ(duel.disagreements, 0);
  }
}

// The event's bonus characters are raised on the opposing side as in the party.
TEST_F(SampleBattles, TheEventsBonusCharactersAreRaisedOnBothSides) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  const Shared<DebugParty> rival = Load<DebugParty>("Charas/Parameter/DebugParty/DebugParty_pvp_enemy");
  ASSERT_TRUE(rival);
  const DeckInfo deck(*rival);
  Presenter silent;
  // The battles here are only built, not played, and share one generator.
  SeededRandom random(1);
  Battle plain(random, silent);
  BuildVersus(plain, deck);
  ASSERT_FALSE(plain.versus.empty());
  const Friends& first = *plain.versus.front();
  const std::vector<BonusCharaData> bonus{{.charaId = first.charaId, .hpBonusRatio = 500}};
  Battle party(random, silent);
  // BuildVersus gets no board, so the party gets an empty preset; otherwise a board could raise
  // its HP and the two sides would not compare.
  BuildParty(party, deck, bonus, [](CharaDef::AttributeType) { return PrjUtil::ParamPreset(); });
  Battle versus(random, silent);
  BuildVersus(versus, deck, bonus);
  EXPECT_GT(versus.versus.front()->maxHp, first.maxHp);
  EXPECT_EQ(versus.versus.front()->maxHp, party.player.front()->maxHp);
  // Another member with the same charaId would be raised too, so those are left out of the check
  // that everybody else stays as in the plain battle.
  for (std::size_t k = 1; k < plain.versus.size(); ++k)
    if (plain.versus[k]->charaId != first.charaId) EXPECT_EQ(versus.versus[k]->maxHp, plain.versus[k]->maxHp);
}

TEST_F(SampleBattles, EndEveryQuestOfTheWorld) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  battleParam = Load<BattleParam>("Charas/Parameter/BattleParam");
  const Shared<DebugParty> normal = Load<DebugParty>("Charas/Parameter/DebugParty/DebugParty_normal");
  ASSERT_TRUE(battleParam && normal);
  int quests = 0;
  for (const auto& quest : DataManager::DmQuest().QuestStaticData->oneDataList) {
    if (quest->waveData.waveList.empty()) continue;
    SCOPED_TRACE(quest->questId);
    // The quest's id serves as the seed too, so the trace of a failure names what a replay needs.
    const Result result = Play(quest->questId, *normal, nullptr, 0, quest->questId);
    EXPECT_NE(result.end, BattleEnd::kUnfinished);
    EXPECT_EQ(result.disagreements, 0);
    ++quests;
  }
  // Keeps the test from passing when the loop found hardly a quest to play.
  EXPECT_GT(quests, 5);
}

TEST_F(SampleBattles, GiveEveryEnemyAnAttackAndEveryPassiveItsOwnTarget) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  for (const auto& [id, enemy] : DataManager::DmChara().GetEnemyStaticMap()) {
    SCOPED_TRACE(id);
    // One attack that has a param and sets no death or alive condition can be used from the first
    // turn, so the enemy does not go without a command.
    EXPECT_TRUE(FindWhere(enemy->normalAttackData.attackList, [](const auto& attack) {
      return attack.param && attack.death.empty() && attack.alive.empty();
    }));
    const Shared<CharaStaticAbility>& ability = enemy->baseData->abilityData;
    if (!ability) continue;
    for (const CharaBuffParamAbility& entry : ability->buffList) {
      // For these two kinds the data must name a target of its own instead of DEFAULT.
      if (entry.buffType == BuffType::HATE || entry.buffType == BuffType::DEBUFF_INVALID)
        EXPECT_NE(entry.targetType, CharaDef::ActionTargetType::DEFAULT);
    }
  }
}

TEST_F(SampleBattles, ChooseTheQuestsWavesAndHandOutTheDrawnItems) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  constexpr int kQuest = 10010303;
  // Without a list of enemy sets the waves come in the quest's own order, which the fallback below
  // is compared with.
  const QuestInfo byOrder(kQuest, {});
  ASSERT_EQ(byOrder.wavePackDataList.size(), 2U);
  EXPECT_EQ(byOrder.wavePackDataList[1].bgmName, "prd_bgm0005");
  EXPECT_EQ(byOrder.wavePackDataList[1].infoId, 2);
  ASSERT_TRUE(byOrder.staticOneData);

  // An enemy set that the quest lacks falls back to the wave of that position.
  const QuestInfo fallback(kQuest, {34, 777});
  ASSERT_EQ(fallback.wavePackDataList.size(), 2U);
  const auto ids = [](const WavePackData& wave) {
    return Select(wave.enemyList, [](const EnemyDynamicData& entry) { return entry.id; });
  };
  EXPECT_EQ(ids(fallback.wavePackDataList[0]), ids(byOrder.wavePackDataList[1]));
  EXPECT_EQ(ids(fallback.wavePackDataList[1]), ids(byOrder.wavePackDataList[1]));

  const int enemy = byOrder.staticOneData->questOne->waveData.waveList[0].enemyList.at(0).id;
  // The drawn item goes to the enemy it names, in the first wave. The second wave still has a slot
  // at its first position, but an empty one.
  const QuestInfo drops(kQuest, {}, std::vector<DrewItem>{{.enemy_id = enemy, .item_id = 13001, .item_num = 2}});
  const auto& first = drops.wavePackDataList[0].dropItemList;
  ASSERT_TRUE(first.at(0));
  EXPECT_EQ(first[0]->id, 13001);
  EXPECT_EQ(first[0]->num, 2);
  EXPECT_FALSE(drops.wavePackDataList[1].dropItemList.at(0));

  QuestInfo skip;
  // The items are merged by id into a single wave without enemies: 13001 comes twice, 1 + 3 = 4,
  // and 14001 once, so two entries remain.
  skip.MakeQuestSkipInfo(
      kQuest,
      {{.item_id = 13001, .item_num = 1}, {.item_id = 14001, .item_num = 1}, {.item_id = 13001, .item_num = 3}});
  ASSERT_EQ(skip.wavePackDataList.size(), 1U);
  ASSERT_EQ(skip.wavePackDataList[0].dropItemList.size(), 2U);
  EXPECT_EQ(skip.wavePackDataList[0].dropItemList[0]->num, 4);
  EXPECT_TRUE(skip.wavePackDataList[0].enemyList.empty());
}

TEST_F(SampleBattles, PlayTheBuiltInBattleAgainstCharacters) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  // Loaded beforehand, so that the record is there when the quest info is built in the next call.
  ASSERT_TRUE(Load<ScenarioParty>("Quest/Parameter/QuestWave/ScenarioParty_Friends_9999"));
  // The set 0 stands for the built-in battle: one wave with a deck of characters in vsFriends and
  // no enemies.
  const QuestInfo quest = QuestInfo::MakeDebugQuestInfo(10010303, 0);
  ASSERT_EQ(quest.wavePackDataList.size(), 1U);
  const WavePackData& wave = quest.wavePackDataList[0];
  EXPECT_EQ(wave.bgmName, "prd_bgm0011");
  EXPECT_TRUE(wave.enemyList.empty());
  ASSERT_TRUE(wave.vsFriends);
  EXPECT_FALSE(wave.vsFriends->deckData.empty());
}

TEST_F(SampleBattles, PlayTheAuthoredWaveSetsOfDevelopmentBattles) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  battleParam = Load<BattleParam>("Charas/Parameter/BattleParam");
  const Shared<DebugParty> normal = Load<DebugParty>("Charas/Parameter/DebugParty/DebugParty_normal");
  const Shared<QuestStaticWave> tour = Load<QuestStaticWave>("Charas/Parameter/DebugQuestWave/ParamQuestWave_00001");
  const Shared<QuestStaticWave> dojo = Load<QuestStaticWave>("Charas/Parameter/DebugQuestWave/ParamQuestWave_99999");
  ASSERT_TRUE(battleParam && normal && tour && dojo);

  // The second argument, padded to five digits, names the wave set: 1 reads ParamQuestWave_00001.
  const QuestInfo quest = QuestInfo::MakeDebugQuestInfo(normal->quest, 1);
  ASSERT_TRUE(quest.staticOneData);
  ASSERT_EQ(quest.wavePackDataList.size(), tour->waveList.size());
  for (std::size_t i = 0; i < tour->waveList.size(); ++i) {
    SCOPED_TRACE(i);
    const QuestStaticWave::WaveStatic& authored = tour->waveList[i];
    const WavePackData& wave = quest.wavePackDataList[i];
    EXPECT_EQ(wave.bgmName, authored.bgmName);
    EXPECT_FALSE(wave.vsFriends);
    ASSERT_EQ(wave.enemyList.size(), authored.enemyList.size());
    ASSERT_EQ(wave.dropItemList.size(), authored.enemyList.size());
    for (std::size_t j = 0; j < authored.enemyList.size(); ++j) {
      // Placed by its kind, which the enemy tables know.
      EXPECT_EQ(wave.enemyList[j].id, authored.enemyList[j].charaId);
      EXPECT_TRUE(DataManager::DmChara().GetEnemyStaticData(wave.enemyList[j].id));
      EXPECT_EQ(wave.enemyList[j].level, authored.enemyList[j].level);
      EXPECT_EQ(wave.enemyList[j].hpratio, authored.enemyList[j].hpratio);
      ASSERT_TRUE(wave.dropItemList[j]);
      // Every enemy of this set drops the same: two of item 10001.
      EXPECT_EQ(wave.dropItemList[j]->id, 10001);
      EXPECT_EQ(wave.dropItemList[j]->num, 2);
    }
  }

  // A training battle plays the set 99999 against its boss until the turn limit.
  const QuestInfo training = QuestInfo::MakeDebugQuestInfo(normal->quest, 99999);
  ASSERT_EQ(training.wavePackDataList.size(), 1U);
  ASSERT_EQ(training.wavePackDataList[0].enemyList.size(), 1U);
  // Passed as prepare, so the battle is a training battle before the sides are built.
  const auto asTraining = [](Battle& b) {
    b.trainingBattle = true;
    b.trainingHp = 1200;
    b.trainingAtk = b.trainingDef = 1000;
  };
  constexpr int kTrainingTurns = 5;

  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    SCOPED_TRACE(seed);
    const Result played = PlayAgainst(seed, *normal, nullptr, quest, {});
    EXPECT_NE(played.end, BattleEnd::kUnfinished);
    EXPECT_EQ(played.disagreements, 0);
    EXPECT_EQ(PlayAgainst(seed, *normal, nullptr, quest, {}), played);
    // trainingTurn ends this battle by turn 5, well before kTurnLimit, so a result of kUnfinished
    // would mean that the limit had no effect.
    const Result dojoPlayed =
        PlayAgainst(seed, *normal, nullptr, training, {.trainingTurn = kTrainingTurns}, asTraining);
    EXPECT_NE(dojoPlayed.end, BattleEnd::kUnfinished);
    EXPECT_LE(dojoPlayed.turns, kTrainingTurns);
    EXPECT_EQ(dojoPlayed.disagreements, 0);
  }
}

TEST_F(SampleBattles, ReportAMissingWaveSetAndGiveNoWaves) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  QuestInfo quest;
  {
    // It gathers the problems reported while it lives, so it has to surround the call; the braces
    // end it before the battle is played.
    const ExpectedProblems missing;
    quest = QuestInfo::MakeDebugQuestInfo(10010303, 42);
    EXPECT_THAT(missing.texts, testing::ElementsAre("Charas/Parameter/DebugQuestWave/ParamQuestWave_00042"));
  }
  EXPECT_TRUE(quest.wavePackDataList.empty());
  // The quest's own record is found all the same; only its waves are lacking.
  EXPECT_TRUE(quest.staticOneData);

  // A battle on it ends before its first turn.
  battleParam = Load<BattleParam>("Charas/Parameter/BattleParam");
  const Shared<DebugParty> normal = Load<DebugParty>("Charas/Parameter/DebugParty/DebugParty_normal");
  ASSERT_TRUE(battleParam && normal);
  // With no wave to fight, the battle must still reach an end, and at turn 0.
  const Result played = PlayAgainst(1, *normal, nullptr, quest, {});
  EXPECT_NE(played.end, BattleEnd::kUnfinished);
  EXPECT_EQ(played.turns, 0);
}

}  // namespace
}  // namespace battle
