/*
 * Computes, for display, which fighters an effect reaches and what the buffs and standing
 * abilities on a fighter add up to. ShownBuffParam folds the held buffs first and then the
 * abilities, which CheckAbilityInfo filters through GetTagListInfo. Voided effects are left out by
 * ShownVoiding, which itself asks for a fold of DEBUFF_INVALID.
 */
#include "battle/rules/info/info_folds.h"

#include "battle/rules/abilities/abilities.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/effects.h"
#include "battle/rules/targets/targets.h"

namespace battle {
namespace {

// The exemption also ends a recursion: GetBuffParamInfo leads back here with DEBUFF_INVALID, so
// that kind has to be exempt.
Voiding ShownVoiding(const Battle& b, const Chara& chr, BuffType typ) {
  if (Voiding::IsExempt(typ)) return {};
  return {IsBufInv(chr, false), GetBuffParamInfo(b, BuffType::DEBUFF_INVALID, chr)};
}

}  // namespace

CharaList GetTagListInfo(const Battle& b, Chara& chr, const CharaEffectCondition& entry) {
  using enum CharaDef::ActionTargetType;
  const CharaDef::ActionTargetType type = entry.targetType;
  if (type == SELF) return FitsMasks(entry, chr, chr, false) ? CharaList{&chr} : CharaList();
  if (!IsDefined(type) || type == INVALID || type == INVALID2) return {};

  CharaList pool = Where(TargetPool(b, chr, type), [&](const Chara* candidate) {
    // A fighter without a model still counts if the type reaches all, or if it stands and the type
    // is not DEFAULT.
    const bool isThere = candidate->hasModel || ReachesAll(type) || (type != DEFAULT && candidate->Stands(false));
    return isThere && FitsMasks(entry, chr, *candidate, false);
  });
  if (pool.empty()) return pool;
  const auto share = [](const Chara* one) { return static_cast<float>(one->nowHp) / static_cast<float>(one->maxHp); };
  // Compares shares, not amounts: 300 of 1000 HP is lower than 200 of 400. On a tie the first in
  // the pool is taken, so no draw is needed.
  if (IsOneOf(type, {ENEMY_LOWER_HP, MY_LOWER_HP})) return {*std::ranges::min_element(pool, {}, share)};
  if (IsOneOf(type, {ENEMY_UPPER_HP, MY_UPPER_HP})) return {*std::ranges::max_element(pool, {}, share)};
  return pool;
}

int CheckAbilityInfo(const Battle& b, BuffType typ, Chara& chr, int key, const Chara& tag) {
  const CharaBuffParamAbility& ability = b.abilityBuffList.at(key);
  if (ability.buffType != typ) return 0;
  const int times = TimesActive(b, chr, key, false);
  const bool acts = times > 0 && Contains(GetTagListInfo(b, chr, ability), &tag) && !NoPartsBuff(typ, tag) &&
                    !Contains(tag.recover, key) && !ShownVoiding(b, tag, typ).Cancels(ability);
  return acts ? times : 0;
}

bool GetBuffParamInfo(const Battle& b, BuffType typ, const Chara& chr, Opponent against) {
  return ShownBuffParam(b, typ, chr, against).found;
}

Fold ShownBuffParam(const Battle& b, BuffType typ, const Chara& chr, Opponent against) {
  const Voiding voiding = ShownVoiding(b, chr, typ);
  Fold fold = FoldStart(typ);
  for (const Shared<Buff>& held : chr.buff) {
    const Buff& buff = *held;
    if (buff.IsActive(typ) && !buff.IsCountedReflect() && against.Concerns(buff) && !voiding.Cancels(buff))
      FoldBuff(fold, typ, buff);
  }
  ForEachStandingAbility(b, [&](Chara& owner, int key, const CharaBuffParamAbility& ability) {
    const int times = CheckAbilityInfo(b, typ, owner, key, chr);
    if (!against.Concerns(ability)) return;
    // An ability active three times is folded three times, each pass entering its coefficient and
    // increment anew.
    for (int i = 0; i < times; ++i) FoldIn(fold, typ, ability.coefficient, ability.increment);
  });
  FoldEnd(fold, typ, chr, voiding);
  return fold;
}

Fold ShownResistParam(const Battle& b, std::int64_t msk, const Chara& chr) {
  Fold fold;
  // Amounts simply add up: a buff worth 20 and an ability of 10 active twice give 40. One shared
  // bit with `msk` is enough to count.
  const auto add = [&fold](int amount) { fold = {true, 0, fold.prmi + amount}; };
  for (const Shared<Buff>& buff : chr.buff) {
    if (buff->IsActive(BuffType::RESIST) && (buff->abnormalType & msk) != 0) add(WithStrength(*buff, buff->increment));
  }
  ForEachStandingAbility(b, [&](Chara& owner, int key, const CharaBuffParamAbility& ability) {
    if ((ability.abTyp() & msk) == 0) return;
    if (const int times = CheckAbilityInfo(b, BuffType::RESIST, owner, key, chr); times > 0)
      add(times * ability.increment);
  });
  return fold;
}

}  // namespace battle
