// Battles of the sample world: its fixed parties against its quests' waves and against each other, played to the end.
#include <gmock/gmock.h>

#include "assets/asset_manager.h"
#include "battle/rules/setup/party_building.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/parameter_assets.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "engine/base/random.h"
#include "tests/support/battle/rules/battle_driver.h"
#include "tests/support/data/sample_world.h"

namespace battle {
namespace {

constexpr int kTurnLimit = 40;

class SampleBattles : public SampleWorld {
 protected:
  template <class T>
  Shared<T> Load(const std::string& path) {
    AssetManager::LoadAssetData(path, AssetManager::OWNER::Battle);
    if (!RunUntil([&path] { return AssetManager::IsLoadFinishAssetData(path); })) return nullptr;
    return ParameterAssets::Current().Record<T>(path);
  }

  struct Result {
    BattleEnd end = BattleEnd::kUnfinished;
    int turns = 0;
    int disagreements = 0;
    std::vector<int> hp;
    bool operator==(const Result&) const = default;
  };

  // The party of `party` against the quest's waves, or against `opponent` when there is one.
  Result Play(std::uint64_t seed, const DebugParty& party, const DebugParty* opponent) {
    SeededRandom random(seed);
    Presenter silent;
    Battle b(random, silent);
    b.battleParam = *battleParam;
    const auto board = [](CharaDef::AttributeType attribute) {
      return DataManager::DmPelkaBoard().BonusOf(attribute).innerpelkaStatus();
    };
    BuildParty(b, DeckInfo(party), {}, board);
    if (opponent) {
      b.pvpBattle = true;
      BuildVersus(b, DeckInfo(*opponent));
    } else {
      const QuestInfo quest(party.quest, {});
      BuildEnemyWaves(b, quest, [](int id) { return DataManager::DmChara().GetEnemyStaticData(id); });
    }
    BattleDriver driver(b);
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
    EXPECT_EQ(Play(seed, *normal, nullptr), quest);
    const Result versus = Play(seed, *pvp, rival.Get());
    EXPECT_NE(versus.end, BattleEnd::kUnfinished);
    EXPECT_EQ(versus.disagreements, 0);
    EXPECT_EQ(Play(seed, *pvp, rival.Get()), versus);
  }
}

TEST_F(SampleBattles, GiveEveryEnemyAnAttackAndEveryPassiveItsOwnTarget) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  for (const auto& [id, enemy] : DataManager::DmChara().GetEnemyStaticMap()) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(FindWhere(enemy->normalAttackData.attackList, [](const auto& attack) {
      return attack.param && attack.death.empty() && attack.alive.empty();
    }));
    const Shared<CharaStaticAbility>& ability = enemy->baseData->abilityData;
    if (!ability) continue;
    for (const CharaBuffParamAbility& entry : ability->buffList) {
      if (entry.buffType == BuffType::HATE || entry.buffType == BuffType::DEBUFF_INVALID)
        EXPECT_NE(entry.targetType, CharaDef::ActionTargetType::DEFAULT);
    }
  }
}

}  // namespace
}  // namespace battle
