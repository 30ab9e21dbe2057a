// CharaDef: the vocabulary of characters and their battle effects.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/enums.h"

namespace CharaDef {

inline constexpr int INVALID_CHARA_ID = 0;

NAMED_ENUM(Type, INVALID, FRIENDS, ENEMY, BOSS, PARTS);
NAMED_ENUM(PartsType, DEFAULT, SUBUNIT);
NAMED_ENUM(AttributeType, ALL, RED, GREEN, BLUE, PINK, LIME, AQUA);
NAMED_ENUM(AttributeMask, RED = 1 << 0, GREEN = 1 << 1, BLUE = 1 << 2, PINK = 1 << 3, LIME = 1 << 4, AQUA = 1 << 5);
NAMED_ENUM(EnemyMask, BOSS = 1 << 0, MOB = 1 << 1, FRIENDS = 1 << 2, PARTS = 1 << 3);
NAMED_ENUM(HealthMask, HEALTH = 1 << 0, POISON = 1 << 1, STUN = 1 << 2, SLEEP = 1 << 3, SEAL = 1 << 4, ICE = 1 << 5,
           BLEED = 1 << 6, UNHEAL = 1 << 7, MP_NOCOUNT = 1 << 8, BUFF_INVALID = 1 << 9, PARALYSIS = 1 << 10,
           SILENCE = 1 << 11, INAUDIBLE = 1 << 12, BURNED = 1 << 13, FOCUS = 1 << 14, IMPATIENCE = 1 << 15);
NAMED_ENUM(HealthMaskType, DEFAULT, SELF);
// Terrains, and times of day.
NAMED_ENUM(AbilityTraits, without = 1 << 0, savanna = 1 << 1, jungle = 1 << 2, cave = 1 << 3, desert = 1 << 4,
           waterside = 1 << 5, cold_district = 1 << 6, mountain = 1 << 7, city = 1 << 8, stadium = 1 << 9);
NAMED_ENUM(AbilityTraits2, without = 1 << 0, night = 1 << 1);
NAMED_ENUM(OrderCardType, INVALID, BEAT, ACTION, TRY);
NAMED_ENUM(ActionTargetType, INVALID, DEFAULT, ENEMY_SIDE_ALL, MY_SIDE_ALL, ENEMY_FRONT_ALL, ENEMY_SIDE_RANDOM,
           ENEMY_FRONT_RANDOM, SELF, INVALID2, MY_FRONT_ALL, MY_SIDE_RANDOM, MY_FRONT_RANDOM, ENEMY_LOWER_HP,
           MY_LOWER_HP, ENEMY_UPPER_HP, MY_UPPER_HP, WITHOUT_SELF, WITHOUT_SELF_ALL, ENEMY_SIDE_CAPITATION,
           ENEMY_FRONT_CAPITATION);
NAMED_ENUM(EffectDispType, INVALID, EACH, CENTER_DIRECT, GROUP, HEAD_TO_TARGET);
NAMED_ENUM(ActionDamageType, INVALID, NEAR, FAR, CENTER);
NAMED_ENUM(ActionHealType, INVALID);
NAMED_ENUM(ArtsBlowType, INVALID, MIN, LARGE);
NAMED_ENUM(ActionTimingType, INVALID, TOP, END);
NAMED_ENUM(ActionCameraType, INVALID, POINT_FRONT, POINT_BACK, GROUP_FOCUS, BULLET_FOCUS, OVERLOOK, OVERLOOK_GROUP,
           FRIEND_GROUP_FOCUS, ALL_GROUP_FOCUS, SIMPLE);
NAMED_ENUM(MonitorQuakeType, INVALID, INCREMENT, DECREMENT);
// Joints of a model.
NAMED_ENUM(TargetNodeName, root, pelvis, j_head, j_mouth, j_wrist_r, j_wrist_l, j_chest, j_toe_r, j_toe_l, j_weapon_a,
           j_weapon_b, j_special);
NAMED_ENUM(EnemyActionPattern, INVALID, LOTTERY, ROTATION);
NAMED_ENUM(ActionAbnormalMask, POISON = 1 << 0, STUN = 1 << 1, SLEEP = 1 << 2, SEAL = 1 << 3, ICE = 1 << 4,
           BLEED = 1 << 5, UNHEAL = 1 << 6, ADD_DAMAGE = 1 << 7, BEAT_DAMAGE = 1 << 8, ACTION_DAMAGE = 1 << 9,
           TRY_DAMAGE = 1 << 10, SP_ADD_DAMAGE = 1 << 11, RCV_DAMAGE = 1 << 12, SP_RCV_DAMAGE = 1 << 13,
           TURN_MP = 1 << 14, AVOID = 1 << 15, SP_AVOID = 1 << 16, HIT_RATE = 1 << 17, SP_HIT_RATE = 1 << 18,
           HATE = 1 << 19, TURN_HEAL = 1 << 20, ABSORB = 1 << 21, PLASM_DURATION = 1 << 22, REFLECT = 1 << 23,
           ANTI_REFLECT = 1 << 24, COVER = 1 << 25, MP_NOCOUNT = 1 << 26, RCV_ALLDAMAGE = 1 << 27, HATE_HALF = 1 << 28,
           HEAL_AMOUNT = 1 << 29, MP_AMOUNT = 1 << 30);
NAMED_ENUM(ActionAbnormalMask2, PER_DAMAGE = 1 << 0, BUFF_INVALID = 1 << 1, DEBUFF_INVALID = 1 << 2, TICKLING = 1 << 3,
           MP_DOUBLE = 1 << 4, PARALYSIS = 1 << 5, SILENCE = 1 << 6, INAUDIBLE = 1 << 7, BURNED = 1 << 8,
           FOCUS = 1 << 9, SCHEDULED = 1 << 10, IMPATIENCE = 1 << 11, ADD_PLASM = 1 << 12);
NAMED_ENUM(ConditionType, UPPER, LOWER, EQUAL);
NAMED_ENUM(AiType, STUPID, CLEVER);
NAMED_ENUM(ActionBuffType, INVALID, POISON, STUN, ADD_DAMAGE, RCV_DAMAGE, INVALID_atk, INVALID_def, MP, AVOID, HATE,
           BEAT_DAMAGE, ACTION_DAMAGE, TRY_DAMAGE, TURN_MP, HEAL, TURN_HEAL, ABSORB, PLASM_DURATION, SLEEP, SEAL,
           HIT_RATE, RECOVER, RESIST, RESURRECT, SP_ADD_DAMAGE, SP_HIT_RATE, SP_RCV_DAMAGE, SP_AVOID, ICE, BLEED,
           UNHEAL, REFLECT, ANTI_REFLECT, COVER_LOWER, COVER_RANDOM, MP_NOCOUNT, RCV_ALLDAMAGE, HATE_HALF, PER_DAMAGE,
           BUFF_INVALID, DEBUFF_INVALID, TICKLING, MP_DOUBLE, PARALYSIS, SILENCE, HEAL_AMOUNT, MP_AMOUNT, INAUDIBLE,
           BURNED, FOCUS, SCHEDULED, ADD_OKAWARI, UPPER_OKAWARI, IMPATIENCE, ADD_PLASM, ATTACK);

// A mask that matches everything, members added later included.
template <NamedEnum Mask>
inline constexpr Mask kEveryBit = ~Mask{};

// Empty for a value that is no attribute.
std::string GetAttributeName(AttributeType type);
// The attribute of the lowest bit; ALL for an empty mask.
AttributeType AttributeMask2Type(AttributeMask mask);
// Empty for ALL.
AttributeMask AttributeType2Mask(AttributeType type);
EnemyMask Type2EnemyMask(Type type);
std::string GetEnemyName(EnemyMask mask);
// "-" for anything but one terrain.
std::string GetAbilityTraitsName(AbilityTraits trait);

// The battle keeps both ailment masks in one value: the first in the low word, the second in the high word.
constexpr std::int64_t AbnormalMask(ActionAbnormalMask mask) { return static_cast<std::uint32_t>(mask); }
constexpr std::int64_t AbnormalMask(ActionAbnormalMask2 mask2) { return std::int64_t{ToInt(mask2)} << 32; }
constexpr std::int64_t AbnormalMask(ActionAbnormalMask mask, ActionAbnormalMask2 mask2) {
  return AbnormalMask(mask) | AbnormalMask(mask2);
}
// The combined mask of one ailment; 0 for HEALTH and for several bits.
std::int64_t GetConvertHealthToAbnormal(HealthMask health);

}  // namespace CharaDef

namespace CharaParamDefine {

inline constexpr int MaxPelkanoRank = 6;
// From this rank on, level-limit releases raise the level cap.
inline constexpr int LevelLimitOverRank = 6;
inline constexpr int LevelLimitIdMax = 3;

}  // namespace CharaParamDefine
