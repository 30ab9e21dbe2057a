// Asking what buffs a fighter has and which it can take, and counting them down.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// The first buff of that kind that is not held.
Shared<Buff> FirstActive(const BuffList& buffs, BuffType typ);
inline bool HasBuff(const Chara& chr, BuffType typ, bool nb) {
  return std::ranges::any_of(chr.Buffs(nb), [typ](const Shared<Buff>& buff) { return buff->IsActive(typ); });
}
// Who placed that buff; none when the fighter has no such buff.
Chara* GetAbnormalChara(const Battle& b, BuffType typ, const Chara& chr, bool nb);
// Held buffs count too.
CharaDef::HealthMask GetHealthMask(const Chara& chr, bool nb);
// The ailment of one bit of a health mask; INVALID for HEALTH.
BuffType AilmentOf(CharaDef::HealthMask bit);

inline bool IsStun(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::STUN, nb); }
inline bool IsPoison(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::POISON, nb); }
inline bool IsSleep(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::SLEEP, nb); }
inline bool IsSeal(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::SEAL, nb); }
inline bool IsIce(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::ICE, nb); }
inline bool IsBleed(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::BLEED, nb); }
inline bool IsBufInv(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::BUFF_INVALID, nb); }
inline bool IsParalysis(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::PARALYSIS, nb); }
inline bool IsSilence(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::SILENCE, nb); }
inline bool IsInaudible(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::INAUDIBLE, nb); }
inline bool IsBurned(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::BURNED, nb); }
inline bool IsFocus(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::FOCUS, nb); }
inline bool IsImpatience(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::IMPATIENCE, nb); }
inline bool IsNoMP(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::MP_NOCOUNT, nb); }
inline bool IsUnheal(const Chara& chr, bool nb) { return HasBuff(chr, BuffType::UNHEAL, nb); }

// 1 when the buff is good for its holder, 0 when it is bad, -1 when it has no direction. With `isSchedule` the kind
// that a SCHEDULED buff holds is judged.
int IsBuffUpDown(const Buff& bf, bool isSchedule);

inline bool CheckHuge(const Chara* chr) { return chr && chr->AsEnemy() && chr->AsEnemy()->huge > 0; }
inline bool CheckHugeFoot(const Chara* chr) { return chr && chr->AsEnemy() && chr->AsEnemy()->huge > 1; }
// The kinds that a huge enemy's foot is immune to.
bool CheckHugeInvalidBuff(BuffType typ);
// Whether `tag` is a part without a model, and the kind cannot reach it.
bool NoPartsBuff(BuffType bufTyp, const Chara& tag);
// The roll against a chance in percent, less the target's resistance. It always draws.
bool CheckBuff(Battle& b, BuffType bufTyp, int success, Chara& tag);
// Whether the target's BUFF_INVALID or DEBUFF_INVALID cancels the buff.
bool CheckInvalidBuff(Battle& b, const Buff& buf, Chara& tag);

// At the start of each side's phase: counts everyone's shown buffs down.
void OffBuff(Battle& b);

}  // namespace battle
