/*
 * Plays the built hits out on the next state and records the outcome in the action. Run settles
 * misses and cover first, then takes the hits in their sorted order, and after the last one deals
 * with reflection, guts and the ailments that wear off. Damage on a part broken earlier is
 * collected in `passed_` and struck on its body once the hit is through. One Resolution serves one
 * action, and its lists remember who has been struck, hurt or brought down so far. The hits must
 * be complete beforehand, because the constructor already counts them for the tutorial.
 */
#include "battle/rules/actions/resolution.h"

#include "battle/rules/abilities/abilities.h"
#include "battle/rules/actions/cover.h"
#include "battle/rules/actions/tutorial_pacing.h"
#include "battle/rules/ailments/ailments.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/giveup.h"
#include "battle/rules/buffs/placement.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/damage/guts.h"
#include "battle/rules/tactics/tactics.h"
#include "engine/base/numbers.h"

namespace battle {
namespace {

// Keeps a float product that falls just short of a whole number from losing 1 when truncated:
// 29.9999 + 0.01 gives 30.
constexpr float kNudge = 0.01F;

float FromPercent(float bonus) { return (bonus + 100) * 0.01F; }

void AddOnce(CharaList& list, Chara& chr) {
  if (!Contains(list, &chr)) list.push_back(&chr);
}

// Adds in 64 bits and stops at the largest int instead of wrapping.
int SaturatedSum(int a, int b) {
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::max()));
}

// For a covered target this is the place of the one protected, not of the guard. The second
// component is z.
Vec2 GroundOf(const Tag& tag) {
  const Chara& chr = tag.cover ? *tag.cover : *tag.tag;
  const Enemy* enemy = chr.AsEnemy();
  const float hugeX = enemy ? enemy->hugeX : 0;
  if (tag.cover) return {chr.basPos.x + hugeX, chr.basPos.z};
  if (enemy) return {chr.pos.x + hugeX, enemyBasePos - enemy->actZ};
  return {chr.pos.x, chr.AsFriends()->inBack < 0 ? chr.basPos.z : chr.pos.z};
}

class Resolution {
 public:
  Resolution(Battle& b, Action& cmd, const ActionTerms& terms)
      : b_(b),
        cmd_(cmd),
        actor_(*cmd.chara),
        terms_(terms),
        factors_{terms.skldmg, FromPercent(seqDmg(b, terms.sc)), FromPercent(terms.cb),
                 static_cast<float>(terms.wp + 1000) * 0.001F},
        pacing_(b, cmd, terms.sc) {}

  std::optional<Rect> Run(const TagList& targets) {
    ClearOutcome();
    // Read before the first hit, so that changes the hits make to the actor's buffs do not alter
    // the rate.
    const float perDamageRate = GetBuffParam(b_, BuffType::PER_DAMAGE, actor_).prmf;
    const bool attacks = !cmd_.actParam->damageList.empty();
    if (attacks && cmd_.arts < 1) TestMisses(targets);
    if (pacing_.Applies()) missed_.clear();
    // TestMisses has to come before this, because cover rewrites tags and the buff hits share
    // theirs with `targets`.
    if (attacks) guards_ = ArrangeCover(b_, cmd_, factors_, missed_);
    b_.ForEachChara([this](Chara& chr) {
      if (!chr.Stands(true)) fallen_.push_back(&chr);
    });

    for (auto hit = cmd_.act.begin(); hit != cmd_.act.end(); ++hit) {
      const bool damageFollows =
          std::any_of(hit + 1, cmd_.act.end(), [](const Act& later) { return later.dmg != nullptr; });
      const std::size_t passedBefore = passed_.size();
      ResolveHit(*hit);
      if (hit->dmg && !damageFollows) GrantMPToTheStruck();
      for (std::size_t i = passedBefore; i < passed_.size(); ++i) StrikeBody(passed_[i]);
      // FollowUp sets `perDamage`, which keeps buff hits after the last damage hit from setting it
      // off again.
      if (perDamageRate > 0 && !cmd_.perDamage && !damageFollows) FollowUp(perDamageRate);
    }

    for (Chara* chr : focus_) decreaseFocus(chr);
    // Added only now, because growing `act` inside the loop would invalidate its iterators. Each
    // passed hit keeps the time and key of the hit it came from.
    Append(cmd_.act, passed_);
    // Reflection marks the actor's own broken ailments, so it has to come before CheckSleep.
    StrikeBack();
    CheckGuts(b_);
    CheckIce(b_, &actor_, true);
    CheckSleep(b_);
    cmd_.givBuf = ExecActionGiveup(b_, cmd_);
    return area_;
  }

 private:
  void ClearOutcome() {
    cmd_.tagSiz = 0;
    cmd_.reflect.clear();
    cmd_.refFlg = 0;
    cmd_.perDamage.reset();
    cmd_.refAbility = cmd_.refTactics = cmd_.perAbility = cmd_.perTactics = {};
  }

  // Each opponent is tested once for the whole action, however many entries aim at it, so it
  // avoids all of the hits or none.
  void TestMisses(const TagList& targets) {
    CharaList tested;
    for (const Shared<Tag>& target : targets) AddOnce(tested, *target->tag);
    for (Chara* chr : tested) {
      if (chr->type != actor_.type && (chr->hasModel || chr->Stands(true)) && Avoids(b_, actor_, *chr))
        missed_.push_back(chr);
    }
  }

  void SetOff(TagList& ability, TagList& tactics) {
    ability = ExecAbility(b_, false);
    tactics = ExecTactics(b_, 0);
  }

  void ResolveHit(Act& hit) {
    int damageSum = 0;
    for (const Shared<Tag>& tag : hit.tag) {
      tag->flg = 0;
      // Done before misses are skipped, so those who avoid still count towards the attack's ground
      // and width.
      Measure(*tag);
      // An opponent that has got up again during this action is left alone for the rest of it.
      Chara& chr = *tag->tag;
      if (Contains(missed_, &chr) || (Contains(fallen_, &chr) && chr.Stands(true) && chr.IsOpposedTo(actor_))) continue;
      if (hit.dmg) {
        Strike(hit, *tag);
        damageSum = SaturatedSum(damageSum, tag->hp);
      } else {
        SetBuff(b_, actor_, *hit.buf, *tag, BuffRate(*hit.buf));
      }
    }
    // Absorb adds a tag to this hit, so it must wait until the loop over the tags has ended.
    if (damageSum > 0) Absorb(hit, damageSum);
    SetOff(hit.ability, hit.tactics);
  }

  void Measure(const Tag& tag) {
    cmd_.tagSiz = std::max(cmd_.tagSiz, (tag.cover ? tag.cover : tag.tag)->width);
    if (tag.tag->type == actor_.type) return;
    const Vec2 ground = GroundOf(tag);
    area_ = area_ ? Rect::Between(glm::min(area_->Min(), ground), glm::max(area_->Max(), ground))
                  : Rect::Between(ground, ground);
  }

  // At arts level 3 with a growthRate of 0.1, growth gives 2 * 0.1 + 1 = 1.2. Level 1 adds
  // nothing.
  float BuffRate(const CharaBuffParam& entry) const {
    const float rate = entry.buffType == BuffType::HEAL ? FromPercent(seqHel(b_, terms_.sc)) : 1;
    return cmd_.arts >= 1 && entry.isGrow
               ? rate * (static_cast<float>(cmd_.arts - 1) * static_cast<float>(entry.growthRate) + 1)
               : rate;
  }

  void Strike(const Act& hit, Tag& tag) {
    Chara& chr = *tag.tag;
    // Taken before the damage, so that a giveup is counted only for someone who was still
    // standing.
    const bool stood = chr.Stands(true);
    if (stood) AddOnce(struckStanding_, chr);
    const Power power = CalcPower(b_, cmd_, factors_, hit, chr, ValueOr(guards_, &chr).coefficient);
    tag.hp = power.damage;
    tag.dup = power.dup;
    MarkBrokenAilments(chr.newBuff);
    if (!FirstWhere(focus_, [&chr](const Chara* listed) { return listed->idx == chr.idx; })) focus_.push_back(&chr);

    if (pacing_.Applies()) {
      pacing_.Strike(tag);
    } else if (chr.hasModel || Contains(struckStanding_, &chr)) {
      // A part that breaks during this action keeps taking the later hits itself, because
      // `struckStanding_` remembers it.
      TakeDamage(chr, tag.hp);
      AddOnce(damaged_, chr);
    } else if (chr.AsEnemy()->partsType != CharaDef::PartsType::SUBUNIT) {
      // Whoever gets here has no model and was already down when first struck. It must be an
      // enemy, since AsEnemy() is dereferenced above. The body's tag is a new one, so the part's
      // tag keeps its own figures.
      const Tag onBody{.tag = &chr.ModelOwner(), .cover = tag.cover, .hp = tag.hp};
      passed_.push_back({.dmg = hit.dmg, .tag = {Share(onBody)}, .tim = hit.tim, .idx = hit.idx});
    }
    NoteFall(tag, stood && chr.hasModel);

    AddOnce(struck_, chr);
    if (actor_.IsPlayerSide()) b_.maxDmg = std::max(b_.maxDmg, tag.hp);
    CollectReflection(chr, tag.hp);
  }

  void StrikeBody(Act& passed) {
    Tag& tag = *passed.tag.front();
    const bool stood = tag.tag->Stands(true);
    TakeDamage(*tag.tag, tag.hp);
    NoteFall(tag, stood);
    AddOnce(damaged_, *tag.tag);
    SetOff(passed.ability, passed.tactics);
  }

  void NoteFall(Tag& tag, bool countsAsGiveup) {
    if (tag.tag->Stands(true)) return;
    tag.flg = 1;
    if (countsAsGiveup) ++b_.GiveupsOf(*tag.tag);
    AddOnce(fallen_, *tag.tag);
  }

  void CollectReflection(Chara& chr, int damage) {
    float share = GetBuffParam(b_, BuffType::REFLECT, chr).prmf;
    for (const Shared<Buff>& buff : chr.newBuff) {
      if (buff->IsCountedReflect()) share += static_cast<float>(buff->coefficient * buff->rate);
    }
    if (share <= 0) return;
    const bool immune = GetBuffParam(b_, BuffType::ANTI_REFLECT, actor_).found;
    // The entry is made even when the actor is immune and 0 is added, so StrikeBack still spends
    // the counted reflections.
    int& reflected = cmd_.reflect[&chr];
    reflected =
        SaturatedSum(reflected, immune ? 0 : std::max(TruncateToInt(share * static_cast<float>(damage) + kNudge), 1));
  }

  void Absorb(Act& hit, int damageSum) {
    const Fold absorb = GetBuffParam(b_, BuffType::ABSORB, actor_);
    if (!absorb) return;
    // With a prmi of 0 and a prmf of 0.1, a sum of 250 draws 25. A HEAL_AMOUNT factor of 1.5 makes
    // that 37.5, rounded up to 38.
    const int drawn = SaturatedSum(absorb.prmi, TruncateToInt(absorb.prmf * static_cast<float>(damageSum) + kNudge));
    const int heal =
        std::max(CeilToInt(GetBuffParam(b_, BuffType::HEAL_AMOUNT, actor_).prmf * static_cast<float>(drawn)), 1);
    // Recorded even if the actor is down or cannot be healed. The negative `hp` stands for
    // healing.
    hit.tag.push_back(Share(Tag{.tag = &actor_, .hp = -heal}));
    if (actor_.Stands(true) && !IsUnheal(actor_, true))
      actor_.newHp = std::min(SaturatedSum(actor_.newHp, heal), actor_.maxHp);
  }

  // `struck_` holds each target once, so it gives MP once per action however many hits it took. A
  // part's gain goes to its body.
  void GrantMPToTheStruck() {
    if (!actor_.IsPlayerSide() || b_.pvpBattle || b_.friendsBattle) return;
    for (Chara* chr : struck_) {
      Chara& receiver = chr->ModelOwner();
      if ((!chr->hasModel && chr->Stands(true)) || IsNoMP(receiver, true)) continue;
      receiver.newKp = Clamp(receiver.newKp + chr->increaseKpByDamage, 0, MaxMP(b_, receiver, true));
    }
  }

  void FollowUp(float rate) {
    cmd_.perDamage.emplace();
    for (Chara* chr : damaged_) {
      if (!chr->Stands(true)) continue;
      // Reckoned from what the hits left: a rate of 0.1 on 95 HP gives 9.5, rounded up to 10. It
      // is recorded as -10 if the target falls by it.
      const int damage = CeilToInt(rate * static_cast<float>(chr->newHp));
      const bool fell = TakeDamage(*chr, damage);
      if (fell) ++b_.GiveupsOf(*chr);
      (*cmd_.perDamage)[chr] = fell ? -damage : damage;
    }
    if (!cmd_.perDamage->empty()) SetOff(cmd_.perAbility, cmd_.perTactics);
  }

  // Only those who still stand send their reflection back.
  void StrikeBack() {
    int sum = 0;
    // KeysOf gives a separate list, so erasing from `reflect` does not disturb the walk.
    for (Chara* chr : KeysOf(cmd_.reflect)) {
      if (chr->Stands(true)) {
        UseCountedReflections(chr->newBuff);
        sum = SaturatedSum(sum, cmd_.reflect[chr]);
      } else {
        cmd_.reflect.erase(chr);
      }
    }
    if (sum <= 0) return;
    if (TakeDamage(actor_, sum)) {
      cmd_.refFlg = 1;
      ++b_.GiveupsOf(actor_);
    }
    MarkBrokenAilments(actor_.newBuff);
    if (HasBuff(actor_, BuffType::FOCUS, true)) decreaseFocus(&actor_);
    SetOff(cmd_.refAbility, cmd_.refTactics);
  }

  Battle& b_;
  Action& cmd_;
  Chara& actor_;
  const ActionTerms& terms_;
  const DamageFactors factors_;
  TutorialPacing pacing_;
  Guards guards_;
  CharaList missed_;
  // Down at the start, or since.
  CharaList fallen_;
  // Reached by a damage hit; while they stood; and really hurt.
  CharaList struck_;
  CharaList struckStanding_;
  CharaList damaged_;
  // Those struck by damage, once per `idx`, so an action of many hits costs each of them only one
  // focus count.
  CharaList focus_;
  // The hits that broken parts hand to their bodies.
  std::vector<Act> passed_;
  std::optional<Rect> area_;
};

}  // namespace

std::optional<Rect> Resolve(Battle& b, Action& cmd, const ActionTerms& terms, const TagList& targets) {
  return Resolution(b, cmd, terms).Run(targets);
}

}  // namespace battle
