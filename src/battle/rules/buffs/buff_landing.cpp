/*
 * Brings to the shown state what the placement has already worked out on the next one: it rolls
 * nothing, and reads the MP, the HP and the cancelled ability keys from the tag. ExecBuff and
 * ExecAbility branch on the buff's kind, change the target's shown gauges and lists, and tell the
 * presenter what to display. Both clear giveupNum first, so that the copy they add counts as a
 * buff in effect and not as a held one. A tag must have been placed before it lands.
 */
#include "battle/rules/buffs/buff_landing.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/effects.h"
#include "battle/rules/buffs/recovery.h"
#include "battle/rules/buffs/status_entries.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

void NoteForMissions(Battle& b, const Buff& buff) {
  if (buff.chrTyp == CharaDef::Type::FRIENDS && !Contains(b.statusError, buff.buffType))
    b.statusError.push_back(buff.buffType);
}

// SetBuff skips these kinds on a foot without setting noExe, so the landing has to test again.
bool IsImmuneFoot(const Tag& tt) { return CheckHugeFoot(tt.tag) && CheckHugeInvalidBuff(tt.buf->buffType); }

// Takes the buffs off first, then records the abilities that the placement listed. `removed`
// gathers the masks of both; when it stays 0, nothing is shown.
bool LandRecovery(Battle& b, const Tag& tt) {
  Chara& target = *tt.tag;
  const bool ud = IsDispel(tt);
  std::int64_t removed = 0;
  int hate = 0;
  for (const Recover& rv : recoverList()) {
    if ((rv.msk & tt.buf->abnormalType) != 0 && ExecRecover(target, rv, ud, hate)) removed |= rv.msk;
  }
  for (const int key : tt.recover) {
    // A key already in the list was cancelled earlier, so it must not add its mask or its hate
    // again.
    if (Contains(target.recover, key)) continue;
    target.recover.push_back(key);
    const CharaBuffParamAbility& ability = b.abilityBuffList.at(key);
    removed |= RecoverOf(ability.buffType).msk;
    if (ability.buffType == HATE) hate += ability.increment;
  }
  if (removed != 0) b.presenter.ShowStat(target, {.typ = RECOVER, .msk = removed, .updw = ud, .turn = hate > 0}, true);
  return removed != 0;
}

// `shownOn` is the fighter whose model shows the revival, if any.
void LandResurrection(Battle& b, const Tag& tt, const Chara* shownOn) {
  Chara& target = *tt.tag;
  Resurrect(target, tt.hp, false);
  b.presenter.ShowStat(target, {.typ = RESURRECT, .updw = 1, .turn = tt.buf->turn}, true);
  // One whose fall has been shown rises with an effect of its own.
  const bool hasFallen = target.AsEnemy() ? target.AsEnemy()->death : target.AsFriends()->inBack < 0;
  if (!hasFallen && shownOn) b.presenter.ShowRevival(*shownOn);
}

void React(Battle& b, const Chara* actor, const Chara& target, BuffType typ) {
  // An actor who stuns itself does not stagger. A fired held buff comes with no actor, so this
  // test then excludes nobody.
  if ((typ == STUN || typ == SLEEP) && &target != actor && target.Stands(false) && target.hasModel)
    b.presenter.ShowStagger(target);
  if (typ == POISON && !b.pvpBattle && !b.friendsBattle) b.presenter.SayPoisoned(target);
  if (typ == PARALYSIS) b.presenter.PlaySound("prd_se_electric_shock");
  if (typ == SILENCE) b.presenter.PlaySound("prd_se_off_key");
}

bool LandAbility(Battle& b, const Chara* chr, const Tag& tt) {
  Chara& target = *tt.tag;
  const Buff& buff = *tt.buf;
  // Only a cancelled buff is shown as resisted here. One that cannot reach a part fails silently,
  // unlike in ExecBuff.
  if (tt.noExe == Tag::kCancelled) b.presenter.ShowImmune(target);
  if (tt.noExe != 0 || (!target.Stands(false) && buff.buffType != RESURRECT)) return false;

  switch (buff.buffType) {
    case MP:
      // The tag holds MP with its sign reversed: a kp of -30 gives 30, and a kp of 30 drains 30.
      AddMP(b, target, -tt.kp, false);
      b.presenter.ShowStat(target, {.typ = MP, .turn = buff.turn}, tt.kp <= 0);
      return true;
    case HEAL:
      if (tt.hp >= 0) return false;
      b.presenter.ShowHeal(target, AddHP(target, -tt.hp, false), tt.flg > 0);
      b.presenter.ShowStat(target, {.typ = HEAL, .turn = buff.turn}, true);
      return true;
    case RECOVER:
      return LandRecovery(b, tt);
    case RESURRECT:
      LandResurrection(b, tt, &target.ModelOwner());
      return true;
    default:
      if (IsImmuneFoot(tt)) {
        b.presenter.ShowImmune(target);
        return false;
      }
      ShowAbilityEntries(b, target, buff, AddAbilityBuff(target.buff, buff));
      React(b, chr, target, buff.buffType);
      return true;
  }
}

}  // namespace

void ExecBuff(Battle& b, const Chara* chr, const Tag& tt, const Shared<Buff>& giveup, bool arts) {
  Chara& target = *tt.tag;
  Buff& buff = *tt.buf;
  buff.giveupNum = 0;
  // Noted before the immunity test, so a resisted buff still counts, while ExecAbility notes only
  // what has landed.
  NoteForMissions(b, buff);
  if (buff.buffType == INVALID) return;
  if (tt.noExe != 0 || IsImmuneFoot(tt)) return b.presenter.ShowImmune(target);

  switch (buff.buffType) {
    case MP:
      AddMP(b, target, -tt.kp, false);
      return b.presenter.ShowStat(target, {.typ = MP, .updw = tt.kp < 0, .turn = buff.turn}, tt.kp < 0);
    case HEAL:
      // SetBuff leaves an amount in the tag for the fallen too, so they have to be skipped here.
      if (!target.Stands(false)) return;
      b.presenter.ShowHeal(target, AddHP(target, -tt.hp, false), false);
      return b.presenter.ShowStat(target, {.typ = HEAL, .updw = 1, .turn = buff.turn}, true);
    case RECOVER:
      LandRecovery(b, tt);
      return;
    case RESURRECT:
      // A part without a model of its own shows none.
      return LandResurrection(b, tt, target.hasModel ? &target : nullptr);
    default:
      ShowBuffEntries(b, target, buff, AddBuff(target.buff, buff, giveup), arts);
      React(b, chr, target, buff.buffType);
  }
}

bool ExecAbility(Battle& b, const Chara* chr, const Tag& tt) {
  tt.buf->giveupNum = 0;
  const bool shown = LandAbility(b, chr, tt);
  if (shown) NoteForMissions(b, *tt.buf);
  return shown;
}

}  // namespace battle
