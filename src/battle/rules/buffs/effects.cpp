/*
 * Changes a fighter's HP, MP, buff list and cancelled abilities. The flag `nb` picks the
 * generation, the next one when true and the shown one when false, so that placement and landing
 * share the same arithmetic. TurnHeal stands apart: it works on the next state and copies the
 * resulting gauges to the shown one at once.
 */
#include "battle/rules/buffs/effects.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/targets/targets.h"
#include "engine/base/numbers.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

Shared<Buff> FirstImpatience(const BuffList& buffs) {
  return FirstWhere(buffs, [](const Shared<Buff>& buff) { return buff->buffType == IMPATIENCE; });
}

// Has to run before RemoveActive, which drops the buff whose turns are added here: 4 left and 6
// new give 10.
int TurnsWhenAdded(const BuffList& buffs, const Buff& buff) {
  const Shared<Buff> earlier = buff.buffType == IMPATIENCE ? FirstImpatience(buffs) : nullptr;
  return buff.turn + (earlier ? earlier->turn : 0);
}

void RemoveActive(BuffList& buffs, BuffType typ) {
  std::erase_if(buffs, [typ](const Shared<Buff>& buff) { return buff->IsActive(typ); });
}

void HealByTurn(Battle& b, Chara& chr) {
  if (IsUnheal(chr, true)) return;
  const Fold fold = GetBuffParam(b, TURN_HEAL, chr);
  if (!fold) return;
  // prmf is a fraction of full HP here: 0.05 of 2000 gives 100, and the added 0.01 keeps a product
  // just under 100 from becoming 99.
  const int share = TruncateToInt(fold.prmf * static_cast<float>(chr.maxHp) + 0.01F);
  const int heal = AddHP(chr, std::max(ScaledAmount(b, HEAL_AMOUNT, chr, fold.prmi + share), 1), true);
  chr.nowHp = chr.newHp;
  b.presenter.ShowHeal(chr, heal, true);
  b.presenter.ShowStat(chr, {.typ = TURN_HEAL}, true);
}

void ChargeByTurn(Battle& b, Chara& chr) {
  const Fold fold = GetBuffParam(b, TURN_MP, chr);
  // Under MP_NOCOUNT a gain ends here, while a drain goes on.
  if (!fold || (fold.prmi >= 0 && IsNoMP(chr, true))) return;
  // Unlike TURN_HEAL's, this prmf is a percentage: 5 with a maxKp of 200 gives 10.
  const int share = TruncateToInt(fold.prmf * static_cast<float>(chr.maxKp) * 0.01F + 0.01F);
  const int change = AtLeastOneMP(ScaledAmount(b, MP_AMOUNT, chr, fold.prmi + share), fold.prmi);
  AddMP(b, chr, change, true);
  chr.nowKp = chr.newKp;
  b.presenter.ShowStat(chr, {.typ = TURN_MP}, change > 0);
}

}  // namespace

// Rounding up goes toward zero for a drain: at a factor of 1.5, 15 gives 23 and -15 gives -22.
int ScaledAmount(Battle& b, BuffType by, Chara& chr, int amount) {
  return CeilToInt(GetBuffParam(b, by, chr).prmf * static_cast<float>(amount));
}

int WithStrength(const Buff& buff, int amount) {
  // The nudge points away from zero, so a drain and a gain of equal size stay equal after the
  // truncation.
  return TruncateToInt(buff.rate * amount + (amount < 0 ? -kNudge : kNudge));
}

void AddMP(Battle& b, Chara& chr, int change, bool nb) {
  if (change >= 0 && IsNoMP(chr, nb)) return;
  int& kp = nb ? chr.newKp : chr.nowKp;
  // The floor depends on the gauge before the change. With a maxKp of 100, 60 less 80 ends at 0,
  // but 150 less 80 ends at 100. The sum is 64-bit so that it cannot overflow before the clamp.
  kp = static_cast<int>(
      Clamp<std::int64_t>(std::int64_t{kp} + change, kp >= chr.maxKp ? chr.maxKp : 0, MaxMP(b, chr, nb)));
}

int AddHP(Chara& chr, int heal, bool nb) {
  if (IsUnheal(chr, nb)) return 0;
  int& hp = nb ? chr.newHp : chr.nowHp;
  hp = static_cast<int>(std::min<std::int64_t>(std::int64_t{hp} + heal, chr.maxHp));
  // The uncapped amount goes back: 950 of 1000 HP healed by 100 ends at 1000 and returns 100.
  return heal;
}

void Resurrect(Chara& chr, int hp, bool nb) {
  (nb ? chr.newHp : chr.nowHp) = hp;
  (nb ? chr.newRecover : chr.recover).clear();
  chr.Buffs(nb).clear();
}

void CancelAbilities(Chara& chr, const std::vector<int>& keys) {
  for (const int key : keys) {
    if (!Contains(chr.newRecover, key)) chr.newRecover.push_back(key);
  }
}

int UsesOf(const Battle& b, const Buff& buff, const Chara& target) {
  constexpr int kMostReflections = 9;
  const BattleParam& param = b.battleParam;
  if (buff.buffType == ICE)
    return std::max(target.ByClass(param.iceCancelFriends, param.iceCancelEnemy, param.iceCancelBoss), 1);
  return buff.buffType == REFLECT ? Clamp(buff.increment, 0, kMostReflections) : 0;
}

int AddBuff(BuffList& buffs, const Buff& buff, const Shared<Buff>& giveup) {
  const int place = giveup ? IndexOf(buffs, giveup) : -1;
  const int turns = TurnsWhenAdded(buffs, buff);
  // The place and the turns are taken above, before this removal changes the list. A held buff is
  // not active, so it stays.
  if (IsOneOf(buff.buffType, {ICE, FOCUS, IMPATIENCE})) RemoveActive(buffs, buff.buffType);
  buffs.insert(HasIndex(buffs, place) ? buffs.begin() + place : buffs.end(), buff.clone());
  // The clone carries only the new turns, so the merged total is written over them.
  if (buff.buffType == IMPATIENCE) FirstImpatience(buffs)->turn = turns;
  return turns;
}

int AddAbilityBuff(BuffList& buffs, const Buff& buff) {
  const int turns = TurnsWhenAdded(buffs, buff);
  if (IsOneOf(buff.buffType, {ICE, IMPATIENCE})) RemoveActive(buffs, buff.buffType);
  return buffs.emplace_back(buff.clone())->turn = turns;
}

void TurnHeal(Battle& b, Chara& chr) {
  if (!chr.Stands(true) || TagHide(b, &chr)) return;
  HealByTurn(b, chr);
  ChargeByTurn(b, chr);
}

}  // namespace battle
