/*
 * Works out a buff's effect on the next state and writes the outcome into the tag, which the
 * landing replays on the shown state. An entry passes the target and terrain tests, then the roll,
 * then, unless it is held, the checks for refusal, and after that its kind decides what changes.
 * Abilities enter at SetAbility, with no roll here. Gains of MP and HP are stored as negative
 * numbers, but a resurrection stores the new HP as it is.
 */
#include "battle/rules/buffs/placement.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/effects.h"
#include "battle/rules/buffs/recovery.h"
#include "battle/rules/targets/targets.h"
#include "engine/base/numbers.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

// What is placed later is the entry itself, on its holder.
void Postpone(Buff& buff, const CharaBuffParam& cbp) {
  buff.buffType = SCHEDULED;
  buff.scheduledBuffType = cbp.buffType;
  buff.scheduledTurn = cbp.scheduledTurn;
  buff.scheduledBuffParam = Share(cbp);
  // With the delay cleared, the stored entry takes effect when it is placed again instead of being
  // postponed once more.
  buff.scheduledBuffParam->scheduledTurn = 0;
  buff.scheduledBuffParam->targetType = CharaDef::ActionTargetType::SELF;
}

int FocusUses(const BattleParam& param, const Chara& target) {
  return target.IsPlayerSide() ? param.focusFriends
                               : target.ByClass(param.focusBoss, param.focusEnemy, param.focusBoss);
}

// The reason matters to the landing: ExecBuff shows immunity for both, LandAbility only for
// kCancelled.
bool IsRefused(Battle& b, Tag& tag) {
  if (NoPartsBuff(tag.buf->buffType, *tag.tag)) {
    tag.noExe = Tag::kImmunePart;
  } else if (CheckInvalidBuff(b, *tag.buf, *tag.tag)) {
    tag.noExe = Tag::kCancelled;
  } else {
    return false;
  }
  return true;
}

void PlaceResurrection(Tag& tag) {
  const Chara& target = *tag.tag;
  const int hp = TruncateToInt(tag.buf->rate * (tag.buf->coefficient * target.maxHp));
  // A maxHp of 1000, a coefficient of 0.5 and a rate of 1 give 500. A result no higher than
  // escapeHp is raised to one above it.
  tag.hp = hp > target.maxHp ? target.maxHp : std::max(hp, target.escapeHp + 1);
  Resurrect(*tag.tag, tag.hp, true);
}

}  // namespace

void SetBuff(Battle& b, Chara& chr, const CharaBuffParam& cbp, Tag& tag, float rate) {
  Chara& target = *tag.tag;
  // -1 means that the fighter was no candidate, 0 that the roll failed, and 1 that it passed, even
  // if the buff is refused afterwards. tag.buf is filled only after a pass, so read the flag
  // first.
  tag.flg = -1;
  if (TagHide(b, &target) || !HasAny(cbp.traitsTerrain, b.traitsTerrain)) return;

  tag.flg = 0;
  Buff buff = BuffOf(cbp, chr);
  const bool postponed = cbp.scheduledTurn > 0;
  if (postponed) Postpone(buff, cbp);
  // A postponed buff rolls as SCHEDULED at 100, so the entry's own success rate plays no part yet.
  if (!CheckBuff(b, buff.buffType, postponed ? 100 : cbp.successRate, target)) return;

  buff.rate = rate;
  buff.turn = std::max(buff.turn, 1);
  buff.count = buff.buffType == FOCUS ? FocusUses(b.battleParam, target) : UsesOf(b, buff, target);
  tag.buf = Share(buff);
  tag.flg = 1;
  // The other SetBuff clears giveupNum, so a held buff goes straight into the list, without the
  // checks for refusal.
  if (buff.IsHeld()) {
    target.newBuff.push_back(tag.buf);
  } else {
    SetBuff(b, tag, nullptr);
  }
}

void SetBuff(Battle& b, Tag& tag, const Shared<Buff>& giveup) {
  Chara& target = *tag.tag;
  Buff& buff = *tag.buf;
  buff.giveupNum = 0;
  if (buff.buffType == INVALID || IsRefused(b, tag)) return;

  switch (buff.buffType) {
    case MP: {
      const int share = TruncateToInt(buff.coefficient * target.maxKp * kPercent);
      const int amount = ScaledAmount(b, MP_AMOUNT, target, buff.increment + share);
      // An increment of 10, an MP_AMOUNT factor of 1.5 and a strength of 2 give 15, then 30,
      // stored as -30.
      tag.kp = -AtLeastOneMP(WithStrength(buff, amount), buff.increment);
      return AddMP(b, target, -tag.kp, true);
    }
    case HEAL: {
      const int share = TruncateToInt(buff.coefficient * target.maxHp);
      tag.hp = -std::max(WithStrength(buff, ScaledAmount(b, HEAL_AMOUNT, target, buff.increment + share)), 1);
      // The fallen gain nothing, though the amount stays in the tag.
      if (target.Stands(true)) AddHP(target, -tag.hp, true);
      return;
    }
    case RECOVER:
      SetRecover(tag, IsDispel(tag));
      tag.recover = AbilitiesCancelledBy(b, tag);
      return CancelAbilities(target, tag.recover);
    case RESURRECT:
      return PlaceResurrection(tag);
    default:
      // A foot's immunity leaves noExe as it was, and the landing finds it with the same test.
      if (!CheckHugeFoot(&target) || !CheckHugeInvalidBuff(buff.buffType)) AddBuff(target.newBuff, buff, giveup);
  }
}

void SetAbility(Battle& b, Tag& t) {
  Chara& target = *t.tag;
  Buff& buff = *t.buf;
  buff.giveupNum = 0;
  if (IsRefused(b, t)) return;

  const bool stands = target.Stands(true);
  switch (buff.buffType) {
    case MP: {
      // The nudge lets 20 percent of 150 come to 30, as kPercent is a widened float slightly below
      // 0.01.
      const int share = TruncateToInt(buff.coefficient * target.maxKp * kPercent + kNudge);
      // WithStrength is not applied, so the buff's rate changes neither MP nor HP amounts here.
      t.kp = -AtLeastOneMP(ScaledAmount(b, MP_AMOUNT, target, buff.increment + share), buff.increment);
      if (stands) AddMP(b, target, -t.kp, true);
      return;
    }
    case HEAL: {
      const int share = TruncateToInt(buff.coefficient * target.maxHp + kNudge);
      t.hp = -std::max(ScaledAmount(b, HEAL_AMOUNT, target, buff.increment + share), 1);
      if (stands) AddHP(target, -t.hp, true);
      return;
    }
    case RECOVER:
      t.recover = AbilitiesCancelledBy(b, t);
      if (!stands) return;
      SetRecover(t, IsDispel(t));
      return CancelAbilities(target, t.recover);
    case RESURRECT:
      return PlaceResurrection(t);
    default:
      if (stands) AddAbilityBuff(target.newBuff, buff);
  }
}

}  // namespace battle
