// How fighters answer hits and outside damage, on cases worked out by hand.
#include "battle/flow/hits/reactions.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

using ActKey = CharaMotionDefine::ActKey;
using Sit = CharaVoiceCombi::SitType;

// Each row gives ReactionOf one set of facts and checks the whole Reaction. Several rows set facts
// that compete, so the table also fixes which one wins: in a duel a large blow still plays
// PVP_DAMAGE, and a fallen part without a model still plays DAMAGE_L on its body.
TEST(Reactions, AStruckFighterAnswersByTheKindOfBattleAndOfTheBlow) {
  struct Case {
    const char* name;
    // Facts that a row leaves out keep their defaults. Designated initializers must follow the
    // order in which StruckFacts declares its fields, so a reordering there breaks these rows.
    StruckFacts facts;
    ActKey motion;
    float crossFade;
    // True just for a part without a model whose body was not struck by the same blow. When the
    // body is struck too, the part itself plays no motion and has no voice.
    bool onBody;
    // A fall gives CHARA_DEAD in the training and ordinary rows, but not in a duel or for a part.
    Sit situation;
    // Outside duels a hard hit tells the sides apart: a member answers with DMG02, an enemy with
    // DMG01.
    VOICE_TYPE voice;
    const char* effect;
  };
  const Case cases[] = {
      {"duel, fallen",
       {.pvpLike = true, .fell = true},
       ActKey::PVP_DAMAGE,
       0.3F,
       false,
       Sit::INVALID,
       VOICE_TYPE::DWP01,
       ""},
      {"duel, hit",
       {.pvpLike = true, .blowLarge = true},
       ActKey::PVP_DAMAGE,
       0.3F,
       false,
       Sit::INVALID,
       VOICE_TYPE::DMP01,
       "Ef_info_pvp_hit"},
      {"part, its body answers",
       {.partWithoutModel = true, .enemy = true, .fell = true, .blowLarge = true},
       ActKey::DAMAGE_L,
       0.3F,
       true,
       Sit::INVALID,
       VOICE_TYPE::DMG01,
       ""},
      {"part, the body is struck too",
       {.partWithoutModel = true, .bodyAlsoStruck = true, .enemy = true},
       ActKey::INVALID,
       0.3F,
       false,
       Sit::INVALID,
       VOICE_TYPE::NONE,
       ""},
      {"training member, fallen",
       {.trainingBattle = true, .playerSide = true, .fell = true},
       ActKey::PVP_DAMAGE,
       0.3F,
       false,
       Sit::CHARA_DEAD,
       VOICE_TYPE::DWN01,
       ""},
      {"training member, hard hit",
       {.trainingBattle = true, .playerSide = true, .blowLarge = true},
       ActKey::PVP_DAMAGE,
       0.3F,
       false,
       Sit::INVALID,
       VOICE_TYPE::DMG02,
       "Ef_info_pvp_halcy_hit"},
      {"training boss, hit",
       {.trainingBattle = true, .enemy = true},
       ActKey::DAMAGE_S,
       0.3F,
       false,
       Sit::INVALID,
       VOICE_TYPE::DMG01,
       ""},
      {"fleeing enemy, fallen",
       {.enemy = true, .fell = true, .flees = true},
       ActKey::BACK_STEP,
       0,
       false,
       Sit::CHARA_DEAD,
       VOICE_TYPE::DWN01,
       ""},
      {"enemy, fallen",
       {.enemy = true, .fell = true},
       ActKey::DEATH_ST,
       0.3F,
       false,
       Sit::CHARA_DEAD,
       VOICE_TYPE::DWN01,
       ""},
      {"member, fallen",
       {.playerSide = true, .fell = true, .flees = false},
       ActKey::DEATH_ST,
       0.3F,
       false,
       Sit::CHARA_DEAD,
       VOICE_TYPE::DWN01,
       ""},
      {"huge feet hit together, hard",
       {.enemy = true, .hugeFootOfMany = true, .blowLarge = true},
       ActKey::DAMAGE_BOSS_L,
       0.3F,
       false,
       Sit::INVALID,
       VOICE_TYPE::DMG01,
       ""},
      {"huge feet hit together",
       {.enemy = true, .hugeFootOfMany = true},
       ActKey::DAMAGE_BOSS_S,
       0.3F,
       false,
       Sit::INVALID,
       VOICE_TYPE::DMG01,
       ""},
      {"enemy, hard hit",
       {.enemy = true, .blowLarge = true},
       ActKey::DAMAGE_L,
       0.3F,
       false,
       Sit::INVALID,
       VOICE_TYPE::DMG01,
       ""},
      {"member, hard hit",
       {.playerSide = true, .blowLarge = true},
       ActKey::DAMAGE_L,
       0.3F,
       false,
       Sit::INVALID,
       VOICE_TYPE::DMG02,
       ""},
      {"member, hit", {.playerSide = true}, ActKey::DAMAGE_S, 0.3F, false, Sit::INVALID, VOICE_TYPE::DMG01, ""},
  };
  for (const Case& c : cases) {
    // The checks below don't stop the test, so one run can report several failing rows, and the
    // name tells them apart.
    SCOPED_TRACE(c.name);
    const Reaction reaction = ReactionOf(c.facts);
    EXPECT_EQ(reaction.motion, c.motion);
    // Without a motion there is nothing to fade into, so the 0.3 in the row whose body is struck
    // too is never compared.
    if (reaction.motion != ActKey::INVALID) EXPECT_EQ(reaction.crossFade, c.crossFade);
    EXPECT_EQ(reaction.onBody, c.onBody);
    EXPECT_EQ(reaction.situation, c.situation);
    EXPECT_EQ(reaction.voice, c.voice);
    EXPECT_EQ(reaction.effect, c.effect);
  }
}

TEST(Reactions, OutsideDamageFlinchesOrFellsAsTheBattleFalls) {
  struct Case {
    HurtFacts facts;
    ActKey motion;
    float crossFade;
  };
  // The crossFade fact picks 0.3 or 0, except in flight: the third row asks for a fade and still
  // expects BACK_STEP at 0.
  const Case cases[] = {
      {{.crossFade = true}, ActKey::DAMAGE_S, 0.3F},
      {{}, ActKey::DAMAGE_S, 0},
      {{.fell = true, .flees = true, .crossFade = true}, ActKey::BACK_STEP, 0},
      {{.fell = true, .pvpFall = true, .crossFade = true}, ActKey::PVP_DAMAGE, 0.3F},
      {{.fell = true}, ActKey::DEATH_ST, 0},
  };
  for (const Case& c : cases) {
    const Reaction reaction = HurtReactionOf(c.facts);
    EXPECT_EQ(reaction.motion, c.motion);
    // The comparison is exact, so a fade computed to nearly 0.3F would fail.
    EXPECT_EQ(reaction.crossFade, c.crossFade);
  }
}

TEST(Reactions, AFallenEnemysTreasureShowsItsRarityOverIt) {
  EXPECT_EQ(TreasureEffectOf(1), "Ef_info_treasure_c_box");
  EXPECT_EQ(TreasureEffectOf(2), "Ef_info_treasure_uc_box");
  EXPECT_EQ(TreasureEffectOf(5), "Ef_info_treasure_ssr_box");
  // 0 and 6 lie one step outside the rarities 1 to 5 tested above, covering both ends.
  EXPECT_EQ(TreasureEffectOf(0), "");
  EXPECT_EQ(TreasureEffectOf(6), "");
  // The second argument shifts the place along x, 1 + 2 = 3, while z stays 3. For a huge enemy the
  // height comes out as 2.5, not the 1.2 passed in.
  const Vec3 huge = TreasurePlaceOf({1, 0, 3}, 2, true, 1.2F);
  EXPECT_EQ(huge, Vec3(3, 2.5F, 3));
  // With no shift x stays 1, and the height passed in becomes y.
  const Vec3 small = TreasurePlaceOf({1, 0, 3}, 0, false, 1.2F);
  EXPECT_EQ(small, Vec3(1, 1.2F, 3));
  // The factor is judged against 1: 1.5 lies above it, 0.7 below, and 1 itself is the boundary.
  EXPECT_EQ(AttributeEffectOf(1.5F), "Ef_info_advantagedamage_hit");
  EXPECT_EQ(AttributeEffectOf(0.7F), "Ef_info_disadvantagedamage_hit");
  EXPECT_EQ(AttributeEffectOf(1), "");
}

}  // namespace
}  // namespace battle
