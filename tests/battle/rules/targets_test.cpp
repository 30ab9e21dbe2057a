/*
 * Checks whom an action reaches: GetTagList turns an actor, an effect entry and the context of
 * earlier choices into tags, which the fixture joins into a string of one-letter names. The
 * characters differ in HP, row and kind, and the tests change these states before they ask again.
 * Random draws are fed from a queue and their ranges recorded, so the weights can be checked as
 * well as the outcome. The same characters also serve to check how the player's target is set and
 * how a wave condition counts the two sides.
 */
#include "battle/rules/targets/targets.h"

#include "tests/support/battle/rules/battle_test.h"

namespace battle {
namespace {

using enum CharaDef::ActionTargetType;

// The party is A, B (waiting behind, half its HP) and C (down); the wave is x with its broken part y, and z.
class Targets : public BattleTest {
 protected:
  Targets() {
    // The members declared below are initialized before this body runs, so both sides are complete
    // here, and the order of their declarations decides the letters.
    for (char name = 'A'; Chara * chr : b.Side(true)) chr->charaName = name++;
    for (char name = 'x'; Chara * chr : b.Side(false)) chr->charaName = name++;
    waiting.inBack = 1;
    SetHp(waiting, 500);
    SetHp(down, -1);
    SetHp(part, 0);
  }

  std::string Chosen(Chara& actor, CharaEffectCondition entry, const TargetContext& context = {}, int resurrect = 0) {
    std::string names;
    for (const Shared<Tag>& tag : GetTagList(b, actor, entry, context, resurrect)) names += tag->tag->charaName;
    return names;
  }

  Friends& hero = AddFriend();
  Friends& waiting = AddFriend();
  Friends& down = AddFriend();
  Enemy& body = AddEnemy();
  Enemy& part = AddPart(body);
  Enemy& other = AddEnemy();
};

TEST_F(Targets, EachTypeTakesItsPool) {
  // The second column is what the hero A reaches and the third what the enemy x reaches. The
  // broken part y still belongs to the whole side but is not taken as the one with the lowest HP.
  // WITHOUT_SELF also leaves out the actor's own part, which WITHOUT_SELF_ALL keeps. x and z have
  // equal HP, so the first wins both comparisons.
  const std::tuple<CharaDef::ActionTargetType, const char*, const char*> cases[] = {
      {INVALID, "", ""},          {ENEMY_SIDE_ALL, "xyz", "AB"}, {ENEMY_FRONT_ALL, "xyz", "A"},
      {MY_SIDE_ALL, "AB", "xyz"}, {MY_FRONT_ALL, "A", "xyz"},    {SELF, "A", "x"},
      {WITHOUT_SELF, "B", "z"},   {WITHOUT_SELF_ALL, "B", "yz"}, {ENEMY_LOWER_HP, "x", "B"},
      {MY_LOWER_HP, "B", "x"},    {ENEMY_UPPER_HP, "x", "A"},    {ENEMY_FRONT_CAPITATION, "xyz", "A"}};
  for (const auto& [type, forParty, forEnemy] : cases) {
    EXPECT_EQ(Chosen(hero, {.targetType = type}), forParty) << EnumName(type);
    EXPECT_EQ(Chosen(body, {.targetType = type}), forEnemy) << EnumName(type);
  }
  part.partsType = CharaDef::PartsType::SUBUNIT;
  EXPECT_EQ(Chosen(hero, {.targetType = ENEMY_SIDE_ALL}), "xz");
}

TEST_F(Targets, HateWeighsTheDraw) {
  // A weighs 100 and the waiting B 30, so the range is 130: a draw of 99 is the last that falls to
  // A, and 100 the first that falls to B.
  random.queued = {99, 100};
  EXPECT_EQ(Chosen(body, {.targetType = DEFAULT}), "A");
  EXPECT_EQ(Chosen(body, {.targetType = DEFAULT}), "B");
  Give(hero, {.buffType = BuffType::HATE, .increment = -3});
  Give(hero, {.buffType = BuffType::HATE_HALF});
  Give(waiting, {.buffType = BuffType::HATE, .increment = -500});
  Chosen(body, {.targetType = DEFAULT});
  // However far its hate is lowered, a member keeps a weight of 1, so B can still be drawn after
  // the -500 and the total cannot reach 0.
  EXPECT_THAT(random.ranges, testing::ElementsAre(130, 130, 99 + 1));
}

TEST_F(Targets, ThePrimaryTargetIsTakenAgainAndAGivenOneHasNoFallback) {
  const TargetContext context{.target = &body, .tag = {TagOf(body), TagOf(other, 1)}};
  // z is repeated from the context's tags without a draw, even for a random type; with
  // breakElement the context's target x is taken instead.
  EXPECT_EQ(Chosen(hero, {.targetType = ENEMY_SIDE_RANDOM}, context), "z");
  EXPECT_EQ(Chosen(hero, {.targetType = DEFAULT}, context), "z");
  EXPECT_EQ(Chosen(hero, {.targetType = DEFAULT, .breakElement = true}, context), "x");
  body.attributeMask = CharaDef::AttributeMask::BLUE;
  // The given target does not have the attribute asked for, and no other enemy is taken in its
  // place, so the list is empty.
  EXPECT_EQ(Chosen(hero, {.attributeMask = CharaDef::AttributeMask::RED, .targetType = DEFAULT}, {.target = &body}),
            "");
  EXPECT_THAT(random.ranges, testing::IsEmpty());
}

TEST_F(Targets, RevivalTakesTheFallenWithTheirPartsAndOnlyOnce) {
  EXPECT_EQ(Chosen(hero, {.targetType = MY_SIDE_ALL}, {}, 2), "C");
  const TargetContext revived{.restag = {Share(Tag{.tag = &down, .hp = 100})}};
  EXPECT_EQ(Chosen(hero, {.targetType = MY_SIDE_ALL}, revived, 2), "");
  // A revival already planned counts as done: C is taken to have 100 HP, which is lower than B's
  // 500.
  EXPECT_EQ(Chosen(hero, {.targetType = MY_LOWER_HP}, revived), "C");
  SetHp(body, 0);
  EXPECT_EQ(Chosen(other, {.targetType = WITHOUT_SELF}, {}, 5), "xy");
}

TEST_F(Targets, AHugeBodyHidesBehindItsFoot) {
  body.huge = 1;
  other.huge = 2;
  // As a subunit the part drops out of the lists, which leaves only the body and its foot to
  // compare.
  part.partsType = CharaDef::PartsType::SUBUNIT;
  SetPlayerTarget(b, body.idx);
  EXPECT_EQ(b.playerTarget, &other);
  EXPECT_EQ(Chosen(hero, {.targetType = ENEMY_SIDE_ALL}), "z");
  SetHp(other, 0);
  // Once the foot has fallen, even a request for the foot leads to the body.
  SetPlayerTarget(b, other.idx);
  EXPECT_EQ(b.playerTarget, &body);
  EXPECT_EQ(Chosen(hero, {.targetType = ENEMY_SIDE_ALL}), "x");
}

TEST_F(Targets, AWaveConditionCountsThoseWithAModelFromTheOwnersSide) {
  using enum CharaDef::ConditionType;
  // The part now has HP but no model, so the wave still counts two enemies, not three; on the
  // party's side only A is left standing.
  SetHp(part, 10);
  SetHp(waiting, 0);
  EXPECT_TRUE(ChkWaveEnemy(b, {.enemyNum = 2, .conditionEnemyNum = EQUAL, .mysideNum = 1, .conditionMysideNum = LOWER},
                           hero.type, false));
  // Seen from the enemy's side the party is the enemy, and its one standing member does not reach
  // 2.
  EXPECT_FALSE(ChkWaveEnemy(b, {.enemyNum = 2, .conditionEnemyNum = UPPER}, body.type, false));
  EXPECT_FALSE(ChkWaveEnemy(b, {.waveEnemyMask = CharaDef::EnemyMask::BOSS}, hero.type, false));
}

}  // namespace
}  // namespace battle
