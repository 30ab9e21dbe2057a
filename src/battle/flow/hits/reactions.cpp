/*
 * Stateless rules that turn the facts of a hit or of other damage into the motion, voice and
 * effect to show; nothing is played here. ReactionOf tests its cases in order and the first match
 * wins, so moving a branch changes the answers. Fields that a return leaves out keep Reaction's
 * defaults, such as the 0.3 cross-fade.
 */
#include "battle/flow/hits/reactions.h"

namespace battle {
namespace {

using ActKey = CharaMotionDefine::ActKey;
using Sit = CharaVoiceCombi::SitType;

ActKey BlowSized(bool large) { return large ? ActKey::DAMAGE_L : ActKey::DAMAGE_S; }

// A hard blow draws the louder cry from anyone but an enemy.
VOICE_TYPE HurtVoice(const StruckFacts& facts) {
  return facts.blowLarge && !facts.enemy ? VOICE_TYPE::DMG02 : VOICE_TYPE::DMG01;
}

}  // namespace

Reaction ReactionOf(const StruckFacts& facts) {
  if (facts.pvpLike) {
    if (facts.fell) return {.motion = ActKey::PVP_DAMAGE, .voice = VOICE_TYPE::DWP01};
    return {.motion = ActKey::PVP_DAMAGE, .voice = VOICE_TYPE::DMP01, .effect = "Ef_info_pvp_hit"};
  }
  // Tested before `fell`, so a fallen part still gives its body a damage motion, not the death
  // one.
  if (facts.partWithoutModel) {
    // The empty Reaction has motion INVALID and voice NONE, so the body does not answer the same
    // hit twice.
    if (facts.bodyAlsoStruck) return {};
    return {.motion = BlowSized(facts.blowLarge), .onBody = true, .voice = VOICE_TYPE::DMG01};
  }
  if (facts.trainingBattle && facts.playerSide) {
    if (facts.fell) return {.motion = ActKey::PVP_DAMAGE, .situation = Sit::CHARA_DEAD, .voice = VOICE_TYPE::DWN01};
    return {.motion = ActKey::PVP_DAMAGE, .voice = HurtVoice(facts), .effect = "Ef_info_pvp_halcy_hit"};
  }
  if (facts.fell) {
    return {.motion = facts.flees ? ActKey::BACK_STEP : ActKey::DEATH_ST,
            .crossFade = facts.flees ? 0 : 0.3F,
            .situation = Sit::CHARA_DEAD,
            .voice = VOICE_TYPE::DWN01};
  }
  const ActKey motion = facts.hugeFootOfMany ? (facts.blowLarge ? ActKey::DAMAGE_BOSS_L : ActKey::DAMAGE_BOSS_S)
                                             : BlowSized(facts.blowLarge);
  return {.motion = motion, .voice = HurtVoice(facts)};
}

Reaction HurtReactionOf(const HurtFacts& facts) {
  const float crossFade = facts.crossFade ? 0.3F : 0;
  if (!facts.fell) return {.motion = ActKey::DAMAGE_S, .crossFade = crossFade};
  // Fleeing outranks `pvpFall` and drops the requested cross-fade.
  if (facts.flees) return {.motion = ActKey::BACK_STEP, .crossFade = 0};
  return {.motion = facts.pvpFall ? ActKey::PVP_DAMAGE : ActKey::DEATH_ST, .crossFade = crossFade};
}

std::string TreasureEffectOf(int rarity) {
  static constexpr const char* kNames[] = {"c", "uc", "r", "sr", "ssr"};
  // Keeps the index inside the five names: rarity 1 gives "Ef_info_treasure_c_box", 0 or 6 an
  // empty string.
  if (rarity < 1 || rarity > 5) return {};
  return std::string("Ef_info_treasure_") + kNames[rarity - 1] + "_box";
}

Vec3 TreasurePlaceOf(Vec3 pos, float hugeX, bool huge, float height) {
  // For a huge enemy `height` is ignored: at pos.y 1 the result is 3.5.
  return {pos.x + hugeX, pos.y + (huge ? 2.5F : height), pos.z};
}

std::string AttributeEffectOf(float factor) {
  if (factor > 1) return "Ef_info_advantagedamage_hit";
  if (factor < 1) return "Ef_info_disadvantagedamage_hit";
  return {};
}

}  // namespace battle
