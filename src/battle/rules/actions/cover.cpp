/*
 * Lets a bystander on the struck side take an attack in place of one target. FindGuards collects
 * those who offer, damage is estimated for each guard and each target, and the best guard and the
 * one to protect are chosen from those estimates. Redirect then rewrites tags and effects in
 * place. Nobody is hurt here: the caller strikes the guard later, using the coefficient of the
 * returned offer.
 */
#include "battle/rules/actions/cover.h"

#include "battle/rules/abilities/abilities.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/damage/guts.h"
#include "battle/rules/targets/targets.h"
#include "engine/base/numbers.h"

namespace battle {
namespace {

using DamageEstimates = OrderedMap<Chara*, std::int64_t>;

bool IsCover(BuffType type) { return type == BuffType::COVER_LOWER || type == BuffType::COVER_RANDOM; }

const Chara* BodyOf(const Chara* chr) { return chr->AsEnemy() && chr->AsEnemy()->body ? chr->AsEnemy()->body : chr; }

float ShareOf(const Chara& chr, int hp) { return static_cast<float>(hp) / static_cast<float>(chr.maxHp); }

// The fighter's own buffs are rolled first, then the abilities of everyone with a model. The first
// success is the offer.
std::optional<CoverOffer> OfferOf(Battle& b, Chara& guard) {
  for (const Shared<Buff>& buff : guard.newBuff) {
    if (buff->IsHeld() || !IsCover(buff->buffType)) continue;
    if (b.random.Range(0, kWhole) < TruncateToInt(buff->rate * buff->increment)) {
      // A lower rate makes cover rarer but the share larger: a coefficient of 0.5 at a rate of 0.8
      // gives 0.5 * 1.2 = 0.6.
      return CoverOffer{buff->buffType, static_cast<float>(buff->coefficient * (2 - buff->rate))};
    }
  }
  std::optional<CoverOffer> offer;
  b.ForEachChara([&](Chara& owner) {
    for (const int key : owner.abilityBuffKey) {
      const CharaBuffParamAbility& ability = b.abilityBuffList.at(key);
      // The walk cannot stop early, so `offer` is tested first to keep later abilities from
      // rolling or replacing it.
      if (offer || !owner.hasModel || ability.giveupReuseNum > 0 || !IsCover(ability.buffType) || ability.turn > 0)
        continue;
      if (CheckAbility(b, ability.buffType, owner, key, guard) >= 1 && b.random.Range(0, kWhole) < ability.increment) {
        offer = {ability.buffType, ability.coefficient};
      }
    }
  });
  return offer;
}

Guards FindGuards(Battle& b, const Action& cmd) {
  // A body counts as struck when one of its parts is, so it cannot step in for someone else.
  const auto isStruck = [&cmd](const Chara* body) {
    return std::ranges::any_of(cmd.act, [body](const Act& hit) {
      return hit.dmg && std::ranges::any_of(hit.tag, [body](const Shared<Tag>& tag) {
               return tag->tag == body || BodyOf(tag->tag) == body;
             });
    });
  };
  Guards guards;
  for (Chara* chr : b.Side(!cmd.chara->IsPlayerSide())) {
    if (!chr->hasModel || TagHide(b, chr) || !chr->Stands(true)) continue;
    if (HasBuff(*chr, BuffType::SLEEP, true) || HasBuff(*chr, BuffType::STUN, true) || isStruck(chr)) continue;
    if (const auto offer = OfferOf(b, *chr)) guards[chr] = *offer;
  }
  return guards;
}

// The largest share of HP left wins, not the most HP: 50 of 100 beats 300 of 1000. A tie keeps the
// earlier guard, and null means that none qualified.
Chara* BestGuard(const DamageEstimates& guards, bool onlyHugeTargets) {
  Chara* best = nullptr;
  float bestShare = 0;
  for (const auto& [guard, damage] : guards) {
    if (onlyHugeTargets && CheckHuge(guard)) continue;
    const float share = ShareOf(*guard, HpAfter(*guard, damage));
    if (best && share <= bestShare) continue;
    best = guard;
    bestShare = share;
  }
  return best;
}

// Unless the type is COVER_RANDOM, those whom the attack would bring down come first, one of them
// picked at random. If there are none, the one with the lowest share of HP now is protected.
Chara* ChooseProtected(Battle& b, BuffType type, const CharaList& candidates, const DamageEstimates& damage) {
  if (candidates.empty()) return nullptr;
  if (type == BuffType::COVER_RANDOM) return b.random.Pick(candidates);
  const CharaList doomed =
      Where(candidates, [&](Chara* chr) { return HpAfter(*chr, damage.at(chr)) <= chr->escapeHp; });
  if (!doomed.empty()) return b.random.Pick(doomed);
  return *std::ranges::min_element(candidates, {}, [](const Chara* chr) { return ShareOf(*chr, chr->newHp); });
}

void Redirect(Action& cmd, Chara* covered, Chara* guard) {
  for (const Act& hit : cmd.act) {
    for (const Shared<Tag>& tag : hit.tag) {
      // The old target moves into `cover` as the guard takes its place. Resolution reads `cover`
      // for the attack's ground and width.
      if (tag->tag == covered) tag->cover = std::exchange(tag->tag, guard);
    }
  }
  for (Eff& effect : cmd.eff) {
    if (effect.tag) std::ranges::replace(*effect.tag, covered, guard);
  }
}

}  // namespace

Guards ArrangeCover(Battle& b, Action& cmd, const DamageFactors& factors, CharaList& missed) {
  const Guards guards = FindGuards(b, cmd);
  if (guards.empty()) return guards;
  for (const auto& [guard, offer] : guards) {
    // This has to be settled before the estimates, which count a guard that avoids as taking 0
    // damage.
    if (cmd.arts < 1 && Avoids(b, *cmd.chara, *guard)) missed.push_back(guard);
  }

  const auto estimate = [&](const Act& hit, Chara* chr, float cvr) {
    return Contains(missed, chr) ? 0 : CalcPower(b, cmd, factors, hit, *chr, cvr).damage;
  };
  DamageEstimates onGuards;
  DamageEstimates onTargets;
  for (const auto& [guard, offer] : guards) {
    for (const Act& hit : cmd.act) onGuards[guard] += hit.dmg ? estimate(hit, guard, offer.coefficient) : 0;
  }
  for (const Act& hit : cmd.act) {
    if (!hit.dmg) continue;
    for (const Shared<Tag>& tag : hit.tag) onTargets[tag->tag] += estimate(hit, tag->tag, 1);
  }

  const CharaList targets = KeysOf(onTargets);
  // If every target is huge, a huge guard could protect none of them, so it is left out of the
  // choice.
  Chara* guard = BestGuard(onGuards, std::ranges::all_of(targets, &CheckHuge));
  if (!guard) return guards;
  // Nobody can stand in front of an enemy that is struck in several places.
  const CharaList candidates = Where(targets, [&](const Chara* chr) {
    // If a body and one of its parts are both struck, the count is 2 for either and neither can be
    // covered.
    return std::ranges::count(targets, BodyOf(chr), &BodyOf) == 1 && !(CheckHuge(guard) && CheckHuge(chr));
  });
  if (Chara* covered = ChooseProtected(b, guards.at(guard).type, candidates, onTargets)) Redirect(cmd, covered, guard);
  return guards;
}

}  // namespace battle
