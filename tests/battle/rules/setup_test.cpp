// Building the quest's waves and placing the rows.
#include <gmock/gmock.h>

#include "battle/rules/setup/enemy_waves.h"
#include "battle/rules/setup/registration.h"
#include "battle/rules/turns/waves.h"
#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

// Each enemy id in a wave is looked up in kinds_ while Build runs, so Kind has to register it
// first. An id left out on purpose stands for a kind whose data is missing.
class Waves : public BattleTest {
 protected:
  Shared<EnemyStaticData> Kind(int id, int hp, float width = 1, CharaDef::Type type = CharaDef::Type::ENEMY) {
    auto base = MakeShared<EnemyStaticBase>();
    base->id = id;
    // The same HP at all three level points means a test need not reckon with how HP grows between
    // them.
    base->hpParamLv1 = base->hpParamLvMiddle = base->hpParamLv99 = hp;
    base->width = width;
    base->charaType = type;
    auto data = MakeShared<EnemyStaticData>();
    data->baseData = base;
    data->normalAttackData.attackList = {{.param = Share(CharaStaticAction{})}};
    // The map and the caller share one object, so a test can still change a kind after registering
    // it and before Build reads it, as the test with the body's parts does.
    kinds_[id] = data;
    return data;
  }
  std::vector<std::string> Build(std::vector<WavePackData> waves) {
    QuestInfo quest;
    quest.wavePackDataList = std::move(waves);
    // The result lists the music names of the waves that were built, which lets a test see which
    // waves were taken and in what order.
    return BuildEnemyWaves(b, quest, [this](int id) { return ValueOr(kinds_, id); });
  }
  static WavePackData Wave(std::vector<EnemyDynamicData> enemies, std::string bgm = "bgm") {
    return {.bgmName = std::move(bgm), .enemyList = std::move(enemies)};
  }

  std::map<int, Shared<EnemyStaticData>> kinds_;
};

TEST_F(Waves, SetTheFleeingThreshold) {
  Kind(1, 150);
  Kind(2, 1000);
  Build({Wave({{.id = 1, .level = 1, .hpratio = 1},
               {.id = 2, .level = 1, .hpratio = 30},
               {.id = 2, .level = 1, .hpratio = 0}})});
  // The threshold is hpratio percent of the HP: 1% of 150 is 1.5 and comes out as 2, 30% of 1000
  // is 300, and a ratio of 0 gives no threshold.
  EXPECT_THAT(Select(b.enemy, [](const Enemy* enemy) { return enemy->escapeHp; }), ElementsAre(2, 300, 0));
  EXPECT_EQ(b.enemy[0]->deathEffect, "Ef_info_monster_escape_s");
  EXPECT_EQ(b.enemy[2]->deathEffect, "Ef_info_monster_die");
}

TEST_F(Waves, KeepTheirPlacesPastAMissingKind) {
  Kind(1, 100);
  WavePackData wave = Wave({{.id = 1, .level = 1}, {.id = 404, .level = 1}, {.id = 1, .level = 1}});
  // Drops are matched to enemies by their place in the list, so the empty second entry belongs to
  // the missing kind and the third enemy must still get item 7.
  wave.dropItemList = {ItemData(5, 1, nullptr), std::nullopt, ItemData(7, 2, nullptr)};
  Build({wave});
  ASSERT_EQ(b.enemy.size(), 2U);
  // number counts from 1 and includes the missing kind, while idx counts from 0 over the enemies
  // that were really built.
  EXPECT_EQ(b.enemy[1]->number, 3);
  EXPECT_EQ(b.enemy[1]->idx, 1);
  ASSERT_TRUE(b.enemy[1]->dropItem);
  EXPECT_EQ(b.enemy[1]->dropItem->id, 7);
}

TEST_F(Waves, PutPartsAfterTheirBodyAndTheFeetUnderIt) {
  Shared<EnemyStaticData> body = Kind(21240, 5000, 4);
  // The part starts as a copy of the body's base record, so naming its model node leaves the
  // body's own record as it was.
  auto part = MakeShared<EnemyStaticBase>(*body->baseData);
  part->modelNodeName = "Arm";
  body->partsData = {part};
  Kind(21241, 800);
  Kind(21242, 800)->baseData->adjustPosX = 0.5F;
  Build({Wave({{.id = 21240, .level = 1}, {.id = 21241, .level = 1}, {.id = 21242, .level = 1}})});
  ASSERT_EQ(b.enemy.size(), 4U);
  const Enemy& arm = *b.enemy[1];
  EXPECT_EQ(arm.type, CharaDef::Type::PARTS);
  EXPECT_EQ(arm.body, b.enemy[0]);
  EXPECT_FALSE(arm.hasModel);
  EXPECT_EQ(arm.partsName, "Arm");
  EXPECT_EQ(arm.number, 1);
  EXPECT_EQ(arm.maxKp, 0);
  // The order is body, arm, first foot, second foot: the body is marked 1, its feet 2 and 3, and
  // an ordinary part 0.
  EXPECT_THAT(Select(b.enemy, [](const Enemy* enemy) { return enemy->huge; }), ElementsAre(1, 0, 2, 3));
  EXPECT_FLOAT_EQ(b.enemy[3]->hugeX, 3.5F);
  EXPECT_FLOAT_EQ(b.enemy[2]->hugeX, -3);
  // Only the body takes a place in the row; the feet stand where it stands.
  EXPECT_FLOAT_EQ(b.enemy[2]->basPos.x, b.enemy[0]->basPos.x);
  InitWave(b, 1);
  // Kind registered the body as a plain ENEMY, yet the wave counts it as its boss, at place 0 of
  // the row; the arm adds the PARTS bit.
  EXPECT_EQ(b.boss, 0);
  EXPECT_EQ(b.waveEnemy, CharaDef::EnemyMask::BOSS | CharaDef::EnemyMask::PARTS);
}

TEST_F(Waves, BuildOnlyTheFirstForATutorialAndNoneForAVersusBattle) {
  Kind(1, 100);
  const std::vector<WavePackData> three{Wave({{.id = 1}}, "a"), Wave({{.id = 1}}, "b"), Wave({{.id = 1}}, "c")};
  EXPECT_THAT(Build(three), ElementsAre("a", "b", "c"));
  EXPECT_EQ(b.numberWave, 3);
  b.tutorialStep = TutorialStep::START1;
  EXPECT_THAT(Build(three), ElementsAre("a"));
  // The tutorial step is reset first, so that the empty result below comes from the versus battle
  // alone.
  b.tutorialStep = TutorialStep::NONE;
  b.pvpBattle = true;
  EXPECT_THAT(Build(three), ElementsAre());
  // No enemy wave is built, but the battle still counts as having one.
  EXPECT_EQ(b.numberWave, 1);
}

TEST_F(Waves, SwitchToTheNextWave) {
  Kind(1, 100);
  Kind(2, 100, 1, CharaDef::Type::BOSS);
  Build({Wave({{.id = 1}}), Wave({{.id = 1}, {.id = 2}})});
  InitWave(b, 2);
  ASSERT_EQ(b.emyWave.size(), 2U);
  EXPECT_EQ(b.emyWave[0]->wave, 2);
  // The boss is given by its place in the current wave's row, not in b.enemy, where the same enemy
  // is at 2.
  EXPECT_EQ(b.boss, 1);
  // A number past the last wave is allowed and leaves an empty row and an empty mask.
  InitWave(b, 999);
  EXPECT_TRUE(b.emyWave.empty());
  EXPECT_EQ(b.waveEnemy, CharaDef::EnemyMask{});
}

TEST(Rows, SpreadOverTheField) {
  struct Case {
    std::vector<float> width;
    std::vector<float> x;
  };
  // The results are the centres of the enemies. Widths 4, 4 and 2 stand edge to edge from -5 to 5:
  // the first covers -5 to -1, the second -1 to 3 and the third 3 to 5.
  const Case cases[] = {
      {{}, {}}, {{2}, {0}}, {{1, 5}, {-2, 2.5F}}, {{1, 1, 1}, {-3.5F, 0, 3.5F}}, {{4, 4, 2}, {-3, 1, 4}},
  };
  for (const Case& test : cases) EXPECT_THAT(CalcPosition(test.width), Pointwise(FloatEq(), test.x));
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

TEST_F(Waves, LetThePartysAbilitiesFireAgainInTheNextWave) {
  Kind(1, 100);
  Build({Wave({{.id = 1}}), Wave({{.id = 1}})});
  Friends& member = AddFriend();
  member.abilityBuff = {{0, 2}, {1, 0}, {2, -1}};
  InitWave(b, 1);
  StartWave(b);
  EXPECT_EQ(member.abilityBuff.at(0), 2) << "the first wave changes nothing";
  StartWave(b);
  EXPECT_EQ(b.currentWave, 2);
  // Only the positive count is negated, 2 to -2; the 0 and the count that is already negative stay
  // as they are.
  EXPECT_THAT(ValuesOf(member.abilityBuff), ElementsAre(-2, 0, -1));
  EXPECT_EQ(b.emyWave.front()->wave, 2);
  // The second wave is the last, so ClearWave reports that none follows, but it empties the row
  // all the same.
  EXPECT_FALSE(ClearWave(b));
  EXPECT_TRUE(b.emyWave.empty());
}

TEST_F(Waves, GiveTheDuelsFirstTurnToTheSideWithMorePlasm) {
  Friends& mine = AddFriend();
  Friends& theirs = AddOpponent();
  b.pvpBattle = true;
  mine.wildPoint = theirs.wildPoint = 5;
  // pvpTraining becomes 1 when the player's side begins and -1 when the opponent does, so 5
  // against 5 gives 1 and 5 against 6 gives -1.
  StartGame(b, 10);
  EXPECT_EQ(b.pvpTraining, 1) << "a tie lets the player begin";
  theirs.wildPoint = 6;
  StartGame(b, 10);
  EXPECT_EQ(b.pvpTraining, -1);
  EXPECT_EQ(b.vssPlasm, 6);
}

TEST_F(Waves, KeepThePartyFromHealingWithoutTavi) {
  Friends& member = AddFriend();
  b.noTavi = true;
  StartGame(b, 0);
  ASSERT_EQ(member.buff.size(), 1U);
  EXPECT_EQ(member.buff.front()->buffType, BuffType::UNHEAL);
  EXPECT_EQ(member.buff.front()->turn, 24);
  // The shown and the next state each hold a buff object of their own, so counting one down cannot
  // change the other.
  EXPECT_NE(member.buff.front(), member.newBuff.front());
}

}  // namespace
}  // namespace battle
