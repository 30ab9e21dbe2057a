/*
 * Decides when abilities act and lands their effects. TimesActive and CheckAbility answer anew
 * whenever an ability is asked about, while ExecAbility sets off those that are due: ValidAbility
 * lets one fire, Fire makes a tag for each target it accepts, and PopUps lands the tags on the
 * shown state. Both paths share the owner's counter in abilityBuff, which a new wave leaves
 * negative until CheckAbility or ValidAbility settles it.
 */
#include "battle/rules/abilities/abilities.h"

#include "battle/rules/buffs/buff_landing.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/effects.h"
#include "battle/rules/buffs/placement.h"
#include "battle/rules/buffs/recovery.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/targets/targets.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

bool ConditionsHold(const Battle& b, const Chara& owner, const CharaBuffParamAbility& ability, bool nb) {
  if (!HasAny(ability.traitsTerrain, b.traitsTerrain) || !HasAny(ability.traitsTimezone, b.traitsTimezone) ||
      !ChkWaveEnemy(b, ability, owner.type, !nb))
    return false;
  // Compares the HP percentage without dividing, so nothing is rounded: with 1000 max HP and a
  // rate of 50, 499 HP gives 49900 against 50000. The 64-bit factors keep large HP from
  // overflowing.
  return Compares(std::int64_t{nb ? owner.newHp : owner.nowHp} * 100, ability.condition,
                  std::int64_t{owner.maxHp} * ability.conditionHpRate);
}

// What a counter from an earlier wave becomes in this one.
int CarriedOver(int counter, const CharaBuffParamAbility& ability) {
  // The counter arrives negated, so 1 - counter is one wave more. With waveReuseNum 2, -1 gives 2
  // and -3 gives min(4, 3) = 3; a negative waveReuseNum sets no cap.
  return ability.waveReuseNum < 0 ? 1 - counter : std::min(1 - counter, ability.waveReuseNum + 1);
}

bool Reaches(Battle& b, Chara& owner, const CharaBuffParamAbility& ability, Chara& target) {
  // It acts on the fallen too, so the target is named as one that stands.
  const TargetContext context{.restag = {Share(Tag{.tag = &target, .hp = target.newHp})}};
  return Contains(Select(GetTagList(b, owner, ability, context), [](const Shared<Tag>& tag) { return tag->tag; }),
                  &target) &&
         !NoPartsBuff(ability.buffType, target);
}

bool ActsAtOnce(BuffType typ) { return IsOneOf(typ, {MP, HEAL, RECOVER, RESURRECT, ADD_OKAWARI, UPPER_OKAWARI}); }

void GrantExtraActions(Battle& b, const Chara& owner, const CharaBuffParamAbility& ability) {
  const bool party = owner.IsPlayerSide();
  if (ability.buffType == ADD_OKAWARI) (party ? b.addAction : b.addActionVersus) += ability.increment * addActionUse;
  if (ability.buffType == UPPER_OKAWARI)
    (party ? b.addActionMax : b.addActionVersusMax) += ability.increment * addActionUse;
}

void Fire(Battle& b, Chara& owner, int key, TagList& fired) {
  const CharaBuffParamAbility& ability = b.abilityBuffList.at(key);
  Buff buff = BuffOf(ability, owner);
  if (buff.turn < 1) buff.turn = kNever;
  for (const Shared<Tag>& chosen : GetTagList(b, owner, ability, {}, ResurrectCount(ability))) {
    Chara& target = *chosen->tag;
    if (!ActsAtOnce(ability.buffType) && !CheckBuff(b, ability.buffType, 100, target)) continue;
    // The same buff is refilled for each target, so the clone below is what lets every tag keep
    // its own count.
    buff.count = UsesOf(b, buff, target);
    fired.push_back(Share(Tag{.tag = &target, .flg = 1, .buf = buff.clone(), .infKey = key}));
    GrantExtraActions(b, owner, ability);
  }
}

// One pop-up for each ability that has shown anything, however many it reached.
class PopUps {
 public:
  explicit PopUps(Battle& b) : b_(b) {}

  void Land(const Chara* actor, const Tag& tag) {
    const bool held = tag.buf->IsHeld();
    if (held) tag.tag->buff.push_back(tag.buf);
    // A held buff earns its pop-up by being placed, the others only when ExecAbility returns true.
    if ((held || ExecAbility(b_, actor, tag)) && !Contains(keys_, tag.infKey)) keys_.push_back(tag.infKey);
  }
  void Show() const {
    for (const int key : keys_) {
      const CharaBuffParamAbility& ability = b_.abilityBuffList.at(key);
      b_.presenter.ShowAbility(ability.infoMessage, ability.infoTime);
    }
  }

 private:
  Battle& b_;
  std::vector<int> keys_;
};

}  // namespace

int TimesActive(const Battle& b, Chara& owner, int key, bool nb) {
  const CharaBuffParamAbility& ability = b.abilityBuffList.at(key);
  int& counter = owner.abilityBuff[key];
  // Once the counter has left 0, the conditions are no longer tested. The carried value is
  // returned but not stored here; CheckAbility stores it.
  if (counter != 0) return counter < 0 ? CarriedOver(counter, ability) : counter;
  if (!ConditionsHold(b, owner, ability, nb)) return 0;
  if (ability.waveReuseNum > 0) counter = 1;
  return 1;
}

int CheckAbility(Battle& b, BuffType typ, Chara& chr, int key, Chara& tag) {
  const CharaBuffParamAbility& ability = b.abilityBuffList.at(key);
  if (ability.buffType != typ) return 0;
  const int times = TimesActive(b, chr, key, true);
  if (chr.abilityBuff[key] < 0) chr.abilityBuff[key] = times;

  // A cancellation lasts only as long as the ability would act without a break.
  if (times < 1 || !Reaches(b, chr, ability, tag)) {
    // The shown state loses the key only if the next state had it.
    if (RemoveFirst(tag.newRecover, key)) RemoveFirst(tag.recover, key);
    return 0;
  }
  return Contains(tag.newRecover, key) || Voiding::Next(b, tag, typ).Cancels(ability) ? 0 : times;
}

bool ValidAbility(const Battle& b, Chara& chr, int key) {
  const CharaBuffParamAbility& ability = b.abilityBuffList.at(key);
  int& counter = chr.abilityBuff[key];
  if (counter < 0) {
    const int waves = 1 - counter;
    counter = CarriedOver(counter, ability);
    // The two differ once the cap is reached: with waveReuseNum 1, a counter of -1 gives 2 and 2
    // and fires, but -2 gives 2 against 3 waves and does not. Later waves do not test the
    // conditions again.
    return counter == waves;
  }
  if (counter > 0 || !ConditionsHold(b, chr, ability, true)) return false;
  counter = 1;
  return true;
}

TagList ExecAbility(Battle& b, bool now) {
  b.addActionMax = std::max(b.addActionMax, actionMax);
  TagList fired;
  b.ForEachChara([&](Chara& owner) {
    for (const int key : owner.abilityBuffKey) {
      const CharaBuffParamAbility& ability = b.abilityBuffList.at(key);
      const bool isSetOff =
          !IsStanding(ability) || ActsAtOnce(ability.buffType) || RecoverOf(ability.buffType).IsAilment();
      if (isSetOff && ValidAbility(b, owner, key)) Fire(b, owner, key, fired);
    }
  });

  // Held buffs and SetAbility's effects are applied only after all owners have been asked, so they
  // cannot alter the conditions that another ability is tested against in this pass.
  PopUps popUps(b);
  for (const Shared<Tag>& tag : fired) {
    if (tag->buf->IsHeld()) {
      tag->tag->newBuff.push_back(tag->buf);
    } else {
      SetAbility(b, *tag);
    }
    if (now) popUps.Land(nullptr, *tag);
  }
  popUps.Show();
  return fired;
}

void ExecAbility(Battle& b, const Chara* chr, const TagList& ability) {
  PopUps popUps(b);
  // The tags must not have been landed with `now` already, or their held buffs would enter the
  // shown state twice.
  for (const Shared<Tag>& tag : ability) popUps.Land(chr, *tag);
  popUps.Show();
}

}  // namespace battle
