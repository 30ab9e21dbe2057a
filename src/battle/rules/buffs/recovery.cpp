/*
 * Holds the table that gives buff kinds their mask and their direction, and uses it to decide what
 * a RECOVER buff takes away. A buff goes when its row's mask meets the abnormalType of the RECOVER
 * and its direction fits. SetRecover erases from the next list and ExecRecover, called row by row,
 * from the shown one, both through TakesBuff so that the two agree. For standing abilities,
 * AbilitiesCancelledBy collects the keys to cancel instead.
 */
#include "battle/rules/buffs/recovery.h"

#include "battle/rules/abilities/abilities.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

// An ailment is taken whatever `ud` is. Other rows need a matching direction, 1 when `ud` strips
// good effects and -1 when it clears bad ones, so a neutral 0 is never taken.
template <class Entry>
bool Takes(const Recover& rv, const Entry& entry, bool ud) {
  return rv.IsAilment() || rv.Favour(entry.coefficient, entry.increment) == (ud ? 1 : -1);
}

}  // namespace

// A held buff is not in effect yet and stays. The kind is tested because ExecRecover passes one
// row for the whole list.
bool TakesBuff(const Recover& rv, const Buff& buff, bool ud) {
  return !buff.IsHeld() && Contains(rv.typ, buff.buffType) && Takes(rv, buff, ud);
}

// Tells whether the numbers are good for the holder (1), bad (-1) or neither (0), by the rule that
// the row names in `prm`.
int Recover::Favour(double coefficient, int increment) const {
  // 1.2 gives 1, 0.8 gives -1, and exactly 1 gives 0.
  const int raises = (coefficient > 1) - (coefficient < 1);
  switch (prm) {
    case kFactor:
      return raises;
    case kFactorTaken:
      // Taking less damage is good, so a factor of 0.8 becomes 1.
      return -raises;
    case kAmount:
    case kChance:
      return (increment > 0) - (increment < 0);
    default:
      // The remaining negative rules count as good whatever the numbers are. Ailments and plain
      // effects, at 0 or above, have no direction.
      return prm < 0 ? 1 : 0;
  }
}

// A row's `prm` is a named rule, a positive number for an ailment, or 0 for plain effects such as
// HEAL. Rows with a mask of 0 can never be matched by a RECOVER. A kind left out of the table gets
// the empty row from RecoverOf. The list must not change once it is built, as RecoverOf keeps
// pointers into it.
const std::vector<Recover>& recoverList() {
  using CharaDef::AbnormalMask;
  using Low = CharaDef::ActionAbnormalMask;
  using High = CharaDef::ActionAbnormalMask2;
  static const std::vector<Recover> rows = {
      {AbnormalMask(Low::STUN), {STUN}, "暈眩", 1, 161},
      {AbnormalMask(Low::POISON), {POISON}, "中毒", 2, 162},
      {AbnormalMask(Low::SLEEP), {SLEEP}, "睡眠", 3, 163},
      {AbnormalMask(Low::SEAL), {SEAL}, "疲憊", 4, 164},
      {AbnormalMask(Low::ICE), {ICE}, "寒冷", 5, 165},
      {AbnormalMask(Low::BLEED), {BLEED}, "疼痛", 6, 166},
      {AbnormalMask(Low::UNHEAL), {UNHEAL}, "逞強", 7, 167},
      {AbnormalMask(Low::MP_NOCOUNT), {MP_NOCOUNT}, "呆滯", 8, 168},
      {AbnormalMask(High::BUFF_INVALID), {BUFF_INVALID}, "壞心情", 9, 169},
      {AbnormalMask(Low::ADD_DAMAGE), {ADD_DAMAGE}, "傷害", Recover::kFactor, 0},
      {AbnormalMask(Low::BEAT_DAMAGE), {BEAT_DAMAGE}, "Beat!!!", Recover::kFactor, 1},
      {AbnormalMask(Low::ACTION_DAMAGE), {ACTION_DAMAGE}, "Action!", Recover::kFactor, 2},
      {AbnormalMask(Low::TRY_DAMAGE), {TRY_DAMAGE}, "Try!!", Recover::kFactor, 3},
      {AbnormalMask(Low::SP_ADD_DAMAGE), {SP_ADD_DAMAGE}, "傷害", Recover::kFactor, 0},
      {AbnormalMask(Low::RCV_DAMAGE), {RCV_DAMAGE}, "所受傷害", Recover::kFactorTaken, 4},
      {AbnormalMask(Low::SP_RCV_DAMAGE), {SP_RCV_DAMAGE}, "所受傷害", Recover::kFactorTaken, 4},
      {AbnormalMask(Low::RCV_ALLDAMAGE), {RCV_ALLDAMAGE}, "全體攻擊所受傷害", Recover::kFactorTaken, 13},
      {AbnormalMask(Low::TURN_MP), {TURN_MP}, "每回合ＭＰ", Recover::kAmount, 6},
      {AbnormalMask(Low::AVOID), {AVOID}, "迴避率", Recover::kChance, 7},
      {AbnormalMask(Low::SP_AVOID), {SP_AVOID}, "迴避率", Recover::kChance, 7},
      {AbnormalMask(Low::HIT_RATE), {HIT_RATE}, "命中率", Recover::kChance, 9},
      {AbnormalMask(Low::SP_HIT_RATE), {SP_HIT_RATE}, "命中率", Recover::kChance, 9},
      {AbnormalMask(Low::HATE), {HATE}, "", Recover::kHate, 8},
      {AbnormalMask(Low::HATE_HALF), {HATE_HALF}, "威嚇&隱匿減半", Recover::kHate, 14},
      {AbnormalMask(Low::TURN_HEAL), {TURN_HEAL}, "每回合回復", Recover::kAlwaysGood, 5},
      {AbnormalMask(Low::ABSORB), {ABSORB}, "吸收", Recover::kAlwaysGood, 5},
      {AbnormalMask(Low::PLASM_DURATION), {PLASM_DURATION}, "氣力值蓄力＋", Recover::kAlwaysGood, -1},
      {AbnormalMask(Low::REFLECT), {REFLECT}, "反射", Recover::kAlwaysGood, 10},
      {AbnormalMask(Low::ANTI_REFLECT), {ANTI_REFLECT}, "無視反射", Recover::kAlwaysGood, 11},
      {AbnormalMask(Low::COVER), {COVER_LOWER, COVER_RANDOM}, "保護", Recover::kAlwaysGood, 12},
      {AbnormalMask(High::PER_DAMAGE), {PER_DAMAGE}, "比例追擊", Recover::kAlwaysGood, 15},
      {AbnormalMask(High::DEBUFF_INVALID), {DEBUFF_INVALID}, "好心情", Recover::kAlwaysGood, 16},
      {AbnormalMask(High::TICKLING), {TICKLING}, "搔癢癢高手", Recover::kAlwaysGood, 17},
      {AbnormalMask(High::MP_DOUBLE), {MP_DOUBLE}, "囤貨達人", Recover::kAlwaysGood, 18},
      {AbnormalMask(High::PARALYSIS), {PARALYSIS}, "瑟瑟發抖", 10, 170},
      {AbnormalMask(High::SILENCE), {SILENCE}, "混亂節奏", 11, 171},
      {AbnormalMask(Low::HEAL_AMOUNT), {HEAL_AMOUNT}, "體力回復量", Recover::kFactor, 172},
      {AbnormalMask(Low::MP_AMOUNT), {MP_AMOUNT}, "ＭＰ增加量", Recover::kFactor, 173},
      {AbnormalMask(High::INAUDIBLE), {INAUDIBLE}, "遺失指令", 12, 174},
      {AbnormalMask(High::BURNED), {BURNED}, "筋疲力竭", 13, 175},
      {AbnormalMask(High::FOCUS), {FOCUS}, "回復", Recover::kFactor, 176},
      {AbnormalMask(High::SCHEDULED), {SCHEDULED}, "", Recover::kFactor, 177},
      {AbnormalMask(High::IMPATIENCE), {IMPATIENCE}, "汗顏", 16, 180},
      {AbnormalMask(High::ADD_PLASM), {ADD_PLASM}, "氣力值", Recover::kAmount, 181},
      {0, {HEAL}, "回復", 0, 5},
      {0, {MP}, "ＭＰ", 0, 6},
      {0, {RECOVER}, "解除", 0, -1},
      {0, {RESIST}, "抗性", 0, -1},
      {0, {RESURRECT}, "復活！", 0, -1},
      {0, {INVALID}, "", 0, -1},
  };
  return rows;
}

const Recover& RecoverOf(BuffType typ) {
  static const Recover none{.icn = -1};
  // Built once, on the first call. A row may serve several kinds, as COVER's does, but a kind
  // listed in two rows would keep the later one. Kinds have to be numbered from 0 without gaps,
  // since `at` throws for a number beyond the count of enum values.
  static const auto byKind = [] {
    std::vector<const Recover*> rows(EnumValues<BuffType>().size(), &none);
    for (const Recover& row : recoverList()) {
      for (const BuffType kind : row.typ) rows.at(ToInt(kind)) = &row;
    }
    return rows;
  }();
  return HasIndex(byKind, ToInt(typ)) ? *byKind[ToInt(typ)] : none;
}

// Only factors and chances have a direction here. TURN_MP, a kAmount row, gives 0 although Favour
// would judge it by its sign.
int VoidableFavour(BuffType typ, double coefficient, int increment) {
  const Recover& row = RecoverOf(typ);
  const bool voidable = row.prm == Recover::kFactor || row.prm == Recover::kFactorTaken || row.prm == Recover::kChance;
  return voidable ? row.Favour(coefficient, increment) : 0;
}

// A friend's RECOVER on the player's side gives false and clears bad effects; on an enemy it gives
// true and strips good ones. An enemy's RECOVER on an enemy gives false as well.
bool IsDispel(const Tag& tag) { return tag.tag->IsPlayerSide() != (tag.buf->chrTyp == CharaDef::Type::FRIENDS); }

bool CheckRecover(const CharaBuffParamAbility& cbpa1, const Recover& rv, bool ud) { return Takes(rv, cbpa1, ud); }

// Looks up the row of each buff by its kind, so one pass does on the next state what LandRecovery
// does by looping over the rows.
void SetRecover(const Tag& tag, bool ud) {
  std::erase_if(tag.tag->newBuff, [&](const Shared<Buff>& buff) {
    const Recover& rv = RecoverOf(buff->buffType);
    return (rv.msk & tag.buf->abnormalType) != 0 && TakesBuff(rv, *buff, ud);
  });
}

std::vector<int> AbilitiesCancelledBy(Battle& b, const Tag& tag) {
  std::vector<int> keys;
  ForEachStandingAbility(b, [&](Chara& owner, int key, const CharaBuffParamAbility& ability) {
    const Recover& rv = RecoverOf(ability.buffType);
    // Only rows with a negative `prm` qualify, so an ailment that comes from an ability cannot be
    // cancelled this way. The direction is judged by the ability's own coefficient and increment.
    if (rv.prm < 0 && (rv.msk & tag.buf->abnormalType) != 0 &&
        CheckAbility(b, ability.buffType, owner, key, *tag.tag) > 0 && CheckRecover(ability, rv, IsDispel(tag)))
      keys.push_back(key);
  });
  return keys;
}

// Adds to `hate` without clearing it, so that the caller can run one total over several rows.
// Returns whether at least one buff went.
bool ExecRecover(Chara& chr, const Recover& rv, bool ud, int& hate) {
  return std::erase_if(chr.buff, [&](const Shared<Buff>& buff) {
           if (!TakesBuff(rv, *buff, ud)) return false;
           if (buff->buffType == HATE) hate += buff->increment;
           return true;
         }) > 0;
}

}  // namespace battle
