// Placing buffs on the next state, landing them on the shown one, and asking what a fighter has.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Who placed the first buff of that kind that is not held; none when it has no such buff.
Chara* GetAbnormalChara(const Battle& b, BuffType typ, const Chara& chr, bool nb);
inline bool HasBuff(const Battle& b, BuffType typ, const Chara& chr, bool nb) {
  return GetAbnormalChara(b, typ, chr, nb);
}
CharaDef::HealthMask GetHealthMask(const Battle& b, const Chara& chr, bool nb);

inline bool CheckHuge(const Chara* chr) { return chr && chr->AsEnemy() && chr->AsEnemy()->huge > 0; }
inline bool CheckHugeFoot(const Chara* chr) { return chr && chr->AsEnemy() && chr->AsEnemy()->huge > 1; }

// Places `chr`'s buff entry on the tag's fighter, and notes the outcome in the tag.
void SetBuff(Battle& b, Chara& chr, const CharaBuffParam& cbp, const Shared<Tag>& tag, float rate);
// Lands the tag's buff. `giveup` is the held buff whose place it takes.
void ExecBuff(Battle& b, Chara* chr, const Shared<Tag>& tt, const Shared<Buff>& giveup, bool arts);

}  // namespace battle
