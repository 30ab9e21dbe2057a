/*
 * Counts whom an action has felled and fires the held buffs of the same side, once for each of
 * them, until a buff has used up its giveupNum. Firing places copies on the next state and returns
 * them with their held buffs, and that list is later landed on the shown state.
 */
#include "battle/rules/buffs/giveup.h"

#include "battle/rules/buffs/buff_landing.h"
#include "battle/rules/buffs/placement.h"

namespace battle {

GiveupList ExecActionGiveup(Battle& b, const Action& act) {
  CharaList fallen;
  const auto count = [&fallen](Chara* chr) {
    // A fighter found in several hits counts once.
    if (chr->hasModel && !Contains(fallen, chr)) fallen.push_back(chr);
  };
  for (const Act& hit : act.act) {
    for (const Shared<Tag>& tag : hit.tag) {
      if (hit.dmg && tag->flg >= 1) count(tag->tag);
    }
  }
  if (act.refFlg > 0) count(act.chara);
  for (const auto& [chr, damage] : OrEmpty(act.perDamage)) {
    if (damage < 0) count(chr);
  }
  const int party = static_cast<int>(std::ranges::count_if(fallen, &Chara::IsPlayerSide));
  return ExecGiveup(b, party, Count(fallen) - party);
}

GiveupList ExecGiveup(Battle& b, int ply, int emy) {
  GiveupList fired;
  b.ForEachChara([&](Chara& holder) {
    for (const Shared<Buff>& held : holder.newBuff) {
      // With a giveupNum of 3, a giveupCnt of 1 and three fallen, the buff fires twice.
      for (int owed = holder.IsPlayerSide() ? ply : emy; owed > 0 && held->giveupCnt < held->giveupNum; --owed) {
        ++held->giveupCnt;
        fired.emplace_back(Share(Tag{.tag = &holder, .flg = 1, .buf = held->clone(), .infKey = -1}), held);
      }
    }
  });
  // Placed only now, because SetBuff can change the newBuff list that the loop above walks.
  for (const auto& [tag, held] : fired) SetBuff(b, *tag, held);
  return fired;
}

void ExecGiveup(Battle& b, const GiveupList& exc) {
  for (const auto& [tag, held] : exc) ExecBuff(b, nullptr, *tag, held, false);
}

}  // namespace battle
