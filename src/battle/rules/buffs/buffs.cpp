/*
 * Answers questions about the buffs on a fighter's shown or next list, and shortens the shown ones
 * as phases pass. The placement uses the checks here to learn whether a buff can reach its target,
 * beats the resistance or is cancelled. kHealthKinds ties a kind's position to its mask bit in
 * both directions, so its order must match the mask.
 */
#include "battle/rules/buffs/buffs.h"

#include "battle/rules/buffs/recovery.h"
#include "battle/rules/damage/folds.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

// In the order of the bits of a health mask, after HEALTH.
constexpr std::array kHealthKinds = {POISON,       STUN,      SLEEP,   SEAL,      ICE,    BLEED, UNHEAL,    MP_NOCOUNT,
                                     BUFF_INVALID, PARALYSIS, SILENCE, INAUDIBLE, BURNED, FOCUS, IMPATIENCE};

// Of several buffs of such a kind only the first counts down, so their turns add up.
bool WaitsItsTurn(BuffType typ) {
  return IsOneOf(typ, {POISON, BLEED, UNHEAL, MP_NOCOUNT, PARALYSIS, SILENCE, INAUDIBLE});
}

// A held ICE or FOCUS is not active, so it counts down like other buffs.
bool EndsByUse(const Buff& buff) {
  return buff.IsActive(FOCUS) || buff.IsActive(SCHEDULED) || buff.IsActive(ICE) || buff.IsCountedReflect();
}

}  // namespace

Shared<Buff> FirstActive(const BuffList& buffs, BuffType typ) {
  return FirstWhere(buffs, [typ](const Shared<Buff>& buff) { return buff->IsActive(typ); });
}

// chrIdx is only an index, and chrTyp picks the list it belongs to. INVALID stands for the versus
// list here.
Chara* GetAbnormalChara(const Battle& b, BuffType typ, const Chara& chr, bool nb) {
  const Shared<Buff> buff = FirstActive(chr.Buffs(nb), typ);
  if (!buff) return nullptr;
  if (buff->chrTyp == CharaDef::Type::FRIENDS) return b.player.at(buff->chrIdx);
  if (buff->chrTyp == CharaDef::Type::INVALID) return b.versus.at(buff->chrIdx);
  return b.enemy.at(buff->chrIdx);
}

CharaDef::HealthMask GetHealthMask(const Chara& chr, bool nb) {
  int bits = 0;
  for (const Shared<Buff>& buff : chr.Buffs(nb)) {
    // POISON at position 0 sets the value 2 and STUN at position 1 sets 4, which leaves 1 free for
    // HEALTH.
    if (const int position = IndexOf(kHealthKinds, buff->buffType); position >= 0) bits |= 2 << position;
  }
  return bits == 0 ? CharaDef::HealthMask::HEALTH : CharaDef::HealthMask{bits};
}

BuffType AilmentOf(CharaDef::HealthMask bit) {
  // Reverses the shift in GetHealthMask: 4 has two trailing zeros, which gives position 1, STUN.
  // An empty mask counts 32 zeros and falls outside the table.
  const int position = std::countr_zero(static_cast<unsigned>(bit)) - 1;
  return HasIndex(kHealthKinds, position) ? kHealthKinds[position] : INVALID;
}

int IsBuffUpDown(const Buff& bf, bool isSchedule) {
  const BuffType typ = isSchedule ? bf.scheduledBuffType : bf.buffType;
  const Recover& row = RecoverOf(typ);
  // These go by the sign of the amount, which Favour does not look at for their rows.
  if (typ == RESIST || typ == MP || row.prm == Recover::kHate) return bf.increment > 0;
  // A row whose prm is 0 or more, such as POISON's 2, gives -1. ADD_DAMAGE at 1.2 gives 1, and
  // RCV_DAMAGE at 1.2 gives 0.
  return row.prm < 0 ? row.Favour(bf.coefficient, bf.increment) > 0 : -1;
}

bool CheckHugeInvalidBuff(BuffType typ) { return IsOneOf(typ, {STUN, SLEEP, COVER_LOWER, COVER_RANDOM}); }

bool NoPartsBuff(BuffType bufTyp, const Chara& tag) {
  if (tag.hasModel) return false;
  // A fighter without a model must be an enemy by this point, as AsEnemy() is dereferenced.
  if (bufTyp == BUFF_INVALID || bufTyp == DEBUFF_INVALID)
    return tag.AsEnemy()->partsType != CharaDef::PartsType::SUBUNIT;
  return IsOneOf(
      bufTyp,
      {STUN,      ADD_DAMAGE,     MP,          HATE,         BEAT_DAMAGE, ACTION_DAMAGE, TRY_DAMAGE,  TURN_MP,
       ABSORB,    PLASM_DURATION, SLEEP,       SEAL,         HIT_RATE,    SP_ADD_DAMAGE, SP_HIT_RATE, ICE,
       BLEED,     ANTI_REFLECT,   COVER_LOWER, COVER_RANDOM, MP_NOCOUNT,  HATE_HALF,     PER_DAMAGE,  TICKLING,
       MP_DOUBLE, PARALYSIS,      SILENCE,     MP_AMOUNT,    INAUDIBLE,   BURNED,        IMPATIENCE,  ADD_PLASM});
}

bool CheckBuff(Battle& b, BuffType bufTyp, int success, Chara& tag) {
  const Recover& row = RecoverOf(bufTyp);
  const int resistance = row.IsAilment() ? GetResistParam(b, row.msk, tag).prmi : 0;
  // A chance of 80 against a resistance of 30 passes on rolls below 50. A resistance that equals
  // or exceeds the chance always stops the buff.
  return b.random.Range(0, kWhole) < success - resistance;
}

bool CheckInvalidBuff(Battle& b, const Buff& buf, Chara& tag) { return Voiding::Next(b, tag).Cancels(buf); }

void OffBuff(Battle& b) {
  constexpr int kLongestCounted = 9999;
  b.ForEachChara([&b](Chara& chr) {
    std::vector<BuffType> counting;
    // With two POISON buffs of 2 and 3 turns, the first goes to 1 and then expires, and only then
    // does the second start: 5 phases in all. `counting` is captured by reference, so copies of
    // the predicate share it.
    std::erase_if(chr.buff, [&counting](const Shared<Buff>& buff) {
      if (EndsByUse(*buff) || Contains(counting, buff->buffType)) return false;
      if (WaitsItsTurn(buff->buffType)) counting.push_back(buff->buffType);
      // A longer buff never runs out. Its kind is already in `counting`, so an endless POISON
      // keeps later ones waiting.
      if (buff->turn > kLongestCounted) return false;
      --buff->turn;
      return buff->turn <= 0;
    });
    // Done after the expiry, so MP is cut to the limit that the remaining buffs allow.
    chr.nowKp = std::min(chr.nowKp, MaxMP(b, chr, false));
  });
}

}  // namespace battle
