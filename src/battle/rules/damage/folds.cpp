/*
 * Combines the buffs a fighter holds and the standing abilities that act on it into one Fold for a
 * kind of effect. GetBuffParam starts from a neutral value, folds in the buffs, then the
 * abilities, and ends with the card kind's ratio. Which buffs count is settled beforehand by
 * Voiding::Next, which itself asks for a fold of DEBUFF_INVALID. GetResistParam goes through the
 * same two sources but only sums amounts.
 */
#include "battle/rules/damage/folds.h"

#include "battle/rules/abilities/abilities.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/effects.h"
#include "battle/rules/info/info_folds.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

// Calls `use(ability, times)` for each standing ability of that kind that acts on `chr`.
template <class Use>
void ForEachActingAbility(Battle& b, BuffType typ, Chara& chr, Use use) {
  ForEachStandingAbility(b, [&](Chara& owner, int key, const CharaBuffParamAbility& ability) {
    if (ability.buffType != typ) return;
    // The kind is compared first because CheckAbility may count a use or draw a number; asking it
    // for other kinds would disturb both.
    if (const int times = CheckAbility(b, typ, owner, key, chr); times > 0) use(ability, times);
  });
}

bool AddsUp(BuffType typ) {
  return typ == TURN_MP || typ == TURN_HEAL || typ == ABSORB || typ == REFLECT || typ == ANTI_REFLECT ||
         typ == PER_DAMAGE || typ == TICKLING;
}

int CardKindRatio(BuffType typ, const Chara& chr) {
  return typ == BEAT_DAMAGE     ? chr.beatDamageRatio
         : typ == ACTION_DAMAGE ? chr.actionDamageRatio
         : typ == TRY_DAMAGE    ? chr.tryDamageRatio
                                : 0;
}

}  // namespace

// The start is neutral for its kind, 0 for a sum and 1 for a product, so callers can multiply by
// an empty fold without testing `found`.
Fold FoldStart(BuffType typ) { return {.prmf = AddsUp(typ) ? 0.0F : 1.0F}; }

void FoldIn(Fold& fold, BuffType typ, float factor, int amount) {
  // Two ABSORB shares of 0.1 and 0.2 make 0.3, while two ADD_DAMAGE factors of 1.2 and 1.5 make
  // 1.8. The amounts add up for both sorts.
  fold = {true, AddsUp(typ) ? fold.prmf + factor : fold.prmf * factor, fold.prmi + amount};
}

void FoldBuff(Fold& fold, BuffType typ, const Buff& buff) {
  // A stronger cover lets less through. An increment never rounds away to nothing.
  const double strength = typ == COVER_LOWER || typ == COVER_RANDOM ? 2 - buff.rate : buff.rate;
  const int amount = WithStrength(buff, buff.increment);
  // When the scaled amount comes out as 0, an increment of 5 still gives 1 and one of -5 gives -1;
  // an increment of 0 may stay 0.
  FoldIn(fold, typ, static_cast<float>(buff.coefficient * strength),
         buff.increment < 0 ? std::min(amount, -1) : std::max(amount, std::min(buff.increment, 1)));
}

void FoldEnd(Fold& fold, BuffType typ, const Chara& chr, const Voiding& voiding) {
  // The ratio is in thousandths, so 250 multiplies by 1.25. It is lost when good effects are
  // voided.
  if (const int ratio = CardKindRatio(typ, chr); ratio >= 1 && !voiding.good)
    fold.prmf *= static_cast<float>(ratio) * 0.001F + 1;
}

Opponent Opponent::Of(const Chara& chr) {
  return {chr.attributeMask, GetHealthMask(chr, true), CharaDef::Type2EnemyMask(chr.type)};
}

bool IsSpecialKind(BuffType typ) {
  return typ == SP_ADD_DAMAGE || typ == SP_HIT_RATE || typ == SP_RCV_DAMAGE || typ == SP_AVOID;
}

Voiding Voiding::Next(Battle& b, Chara& chr, BuffType typ) {
  // This ends the recursion: the DEBUFF_INVALID fold below comes back here with an exempt kind and
  // returns at once.
  if (IsExempt(typ)) return {};
  return {IsBufInv(chr, true), GetBuffParam(b, DEBUFF_INVALID, chr).found};
}

Fold GetBuffParam(Battle& b, BuffType typ, Chara& chr, Opponent against) {
  const Voiding voiding = Voiding::Next(b, chr, typ);
  Fold fold = FoldStart(typ);
  for (const Shared<Buff>& held : chr.newBuff) {
    const Buff& buff = *held;
    if (buff.IsActive(typ) && !buff.IsCountedReflect() && against.Concerns(buff) && !voiding.Cancels(buff))
      FoldBuff(fold, typ, buff);
  }
  ForEachActingAbility(b, typ, chr, [&](const CharaBuffParamAbility& ability, int times) {
    // CheckAbility has already run by now, so an ability that does not concern this opponent has
    // still been asked. Voiding is tested for buffs only, not for abilities.
    if (!against.Concerns(ability)) return;
    // An ability that acts three times with coefficient 1.1 multiplies by 1.331, not by 1.3.
    for (int i = 0; i < times; ++i) FoldIn(fold, typ, ability.coefficient, ability.increment);
  });
  FoldEnd(fold, typ, chr, voiding);
  return fold;
}

Fold GetResistParam(Battle& b, std::int64_t msk, Chara& chr) {
  Fold fold;
  // `prmf` is set to 0 here, so a resistance fold must not be used as a factor.
  const auto add = [&fold](int amount) { fold = {true, 0, fold.prmi + amount}; };
  for (const Shared<Buff>& buff : chr.newBuff) {
    if (buff->IsActive(RESIST) && (buff->abnormalType & msk) != 0) add(WithStrength(*buff, buff->increment));
  }
  ForEachActingAbility(b, RESIST, chr, [&](const CharaBuffParamAbility& ability, int times) {
    if ((ability.abTyp() & msk) != 0) add(times * ability.increment);
  });
  return fold;
}

int MaxMP(Battle& b, Chara& chr, bool nb) {
  const bool doubled = nb ? GetBuffParam(b, MP_DOUBLE, chr).found : GetBuffParamInfo(b, MP_DOUBLE, chr);
  return chr.maxKp * (doubled ? 2 : 1);
}

}  // namespace battle
