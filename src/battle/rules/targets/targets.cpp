/*
 * Targets are chosen here for an effect entry, on the next state. GetTagList builds a Selection,
 * which takes the side and reach from TargetPool, filters it by life, hiding and masks, and then
 * picks by the entry's target type; revivals go through ChooseFallen instead. Fighters listed in
 * `restag` count as alive although they do not stand. The context's earlier tags let later entries
 * follow the same primary target. SetPlayerTarget is separate and works on the shown state.
 */
#include "battle/rules/targets/targets.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/damage/folds.h"
#include "engine/base/numbers.h"

namespace battle {
namespace {

using TargetType = CharaDef::ActionTargetType;
using enum CharaDef::ActionTargetType;

constexpr int kPrimary = 1;

Shared<Tag> TagFor(const TagList& tags, const Chara& chr) {
  return FirstWhere(tags, [&chr](const Shared<Tag>& tag) { return tag->tag == &chr; });
}

TagList TagsOf(const CharaList& targets) {
  return Select(targets, [](Chara* target) { return TagOf(*target); });
}

bool IsForOwnSide(TargetType type) {
  return IsOneOf(type, {MY_SIDE_ALL, MY_FRONT_ALL, MY_SIDE_RANDOM, MY_FRONT_RANDOM, MY_LOWER_HP, MY_UPPER_HP,
                        WITHOUT_SELF, WITHOUT_SELF_ALL});
}

// Front-only types miss whoever is in the back; other types reach both rows.
bool IsOutOfReach(const Chara& chr, TargetType type) {
  return chr.IsInBack() &&
         IsOneOf(type, {ENEMY_FRONT_ALL, ENEMY_FRONT_RANDOM, ENEMY_FRONT_CAPITATION, MY_FRONT_ALL, MY_FRONT_RANDOM});
}

class Selection {
 public:
  Selection(Battle& b, Chara& actor, const CharaEffectCondition& entry, const TargetContext& context)
      : b_(b), actor_(actor), entry_(entry), context_(context) {}

  TagList Choose() const {
    switch (entry_.targetType) {
      case DEFAULT:
        return Primary(Default());
      case SELF:
        // The actor may target itself even as a part without a model that no longer stands.
        return IsEligible(actor_, true) ? TagList{TagOf(actor_)} : TagList();
      case ENEMY_SIDE_RANDOM:
      case ENEMY_FRONT_RANDOM:
      case MY_SIDE_RANDOM:
      case MY_FRONT_RANDOM:
      case WITHOUT_SELF:
        return Primary(Random());
      case ENEMY_LOWER_HP:
      case MY_LOWER_HP:
        return ByHpShare(std::less<>());
      case ENEMY_UPPER_HP:
      case MY_UPPER_HP:
        return ByHpShare(std::greater<>());
      default:
        return ReachesAll(entry_.targetType) ? All() : TagList();
    }
  }

  TagList ChooseFallen(int count) const {
    // Draws from the actor's own side, whatever side the target type names. A fallen part is left
    // out while its owner is down too, since it comes back together with that owner.
    CharaList fallen = Where(b_.Side(actor_.IsPlayerSide()), [this](Chara* chr) {
      return !CheckHuge(chr) && (chr->hasModel || !IsDown(chr->ModelOwner())) && IsDown(*chr) && chr->escapeHp <= 0;
    });
    if (IsOneOf({WITHOUT_SELF, WITHOUT_SELF_ALL})) {
      std::erase(fallen, &actor_);
      // WITHOUT_SELF revives one and WITHOUT_SELF_ALL everyone, so the count passed in matters for
      // the other types alone.
      count = entry_.targetType == WITHOUT_SELF ? 1 : Count(fallen);
    }
    if (entry_.targetType == SELF) std::erase_if(fallen, [this](const Chara* chr) { return chr != &actor_; });

    CharaList revived;
    for (; count > 0 && !fallen.empty(); --count) {
      Chara* drawn = revived.emplace_back(b_.random.Pick(fallen));
      // The parts of a revived body come along without using up the count: with a count of 1, a
      // body with two parts gives three tags.
      Append(revived, Where(b_.emyWave, [drawn](const Enemy* part) { return part->body == drawn; }));
      std::erase(fallen, drawn);
    }
    return TagsOf(revived);
  }

 private:
  bool IsOneOf(std::initializer_list<TargetType> types) const { return Contains(types, entry_.targetType); }
  bool IsDown(const Chara& chr) const { return TagDead(chr, context_.restag); }

  // With `noParts` a part without a model passes the life check even when broken, but hiding and
  // the masks still apply.
  bool IsEligible(const Chara& chr, bool noParts = false) const {
    return !TagDead(chr, context_.restag, noParts) && !TagHide(b_, &chr, context_.restag) &&
           FitsMasks(entry_, actor_, chr, true);
  }

  CharaList Pool() const { return TargetPool(b_, actor_, entry_.targetType); }
  CharaList Eligible() const {
    return Where(Pool(), [this](const Chara* chr) { return IsEligible(*chr); });
  }

  // So that a hit and its debuff land on the same one of several.
  Chara* EarlierPrimary() const {
    // An entry with breakElement makes its own choice and does not follow an earlier one.
    if (entry_.breakElement) return nullptr;
    const Shared<Tag> primary = FirstWhere(context_.tag, [this](const Shared<Tag>& earlier) {
      const Chara& chr = *earlier->tag;
      // The earlier target must be on the side that this entry aims at: an opponent for an enemy
      // type, an ally for an own-side type. It must also still be in reach and eligible.
      return earlier->flg >= kPrimary && chr.IsOpposedTo(actor_) != IsForOwnSide(entry_.targetType) &&
             !IsOutOfReach(chr, entry_.targetType) && IsEligible(chr);
    });
    return primary ? primary->tag : nullptr;
  }
  static TagList Primary(Chara* target) { return target ? TagList{TagOf(*target, kPrimary)} : TagList(); }

  Chara* Default() const {
    if (Chara* earlier = EarlierPrimary()) return earlier;
    // A target given by the caller is final: if it is not eligible the result is empty, and no
    // substitute is drawn.
    if (context_.target) return IsEligible(*context_.target) ? context_.target : nullptr;
    // Parts without a model are left out of the draw, though they can be chosen as a given or
    // earlier target.
    return DrawByHate(b_, Where(Eligible(), [](const Chara* chr) { return chr->hasModel; }));
  }

  Chara* Random() const {
    if (Chara* earlier = EarlierPrimary()) return earlier;
    const CharaList candidates = Eligible();
    return candidates.empty() ? nullptr : b_.random.Pick(candidates);
  }

  // A broken part is still struck, and passes the hit to its body, unless it is a unit of its own.
  TagList All() const {
    return TagsOf(Where(Pool(), [this](const Chara* chr) {
      return IsEligible(*chr, !chr->AsEnemy() || chr->AsEnemy()->partsType != CharaDef::PartsType::SUBUNIT);
    }));
  }

  template <class Better>
  TagList ByHpShare(Better better) const {
    const CharaList candidates = Eligible();
    if (candidates.empty()) return {};
    const auto share = [this](const Chara* chr) {
      // A candidate that does not stand has passed TagDead through its entry in `restag`, so the
      // lookup finds a tag, and the HP comes from there.
      const int hp = chr->Stands(true) ? chr->newHp : TagFor(context_.restag, *chr)->hp;
      return static_cast<float>(hp) / static_cast<float>(chr->maxHp);
    };
    // With greater as the order, the "smallest" element is the highest share. Among equals the
    // first in the pool wins.
    return {TagOf(**std::ranges::min_element(candidates, better, share))};
  }

  Battle& b_;
  Chara& actor_;
  const CharaEffectCondition& entry_;
  const TargetContext& context_;
};

bool Holds(int count, CharaDef::ConditionType condition, int wanted) {
  // A wanted number below 1 means that there is no condition.
  return wanted < 1 || Compares(count, condition, wanted);
}

}  // namespace

TagList GetTagList(Battle& b, Chara& chr, const CharaEffectCondition& entry, const TargetContext& context,
                   int resurrect) {
  const Selection selection(b, chr, entry, context);
  return resurrect > 0 ? selection.ChooseFallen(resurrect) : selection.Choose();
}

CharaList TargetPool(const Battle& b, const Chara& actor, TargetType type) {
  // The comparison covers both directions: an enemy actor with an enemy type gives false == false,
  // which is true and selects the player's side.
  CharaList pool = b.Side(actor.IsPlayerSide() == IsForOwnSide(type));
  std::erase_if(pool, [&](const Chara* chr) {
    return IsOutOfReach(*chr, type) || (chr == &actor && IsOneOf(type, {WITHOUT_SELF, WITHOUT_SELF_ALL}));
  });
  return pool;
}

bool ReachesAll(TargetType type) {
  return IsOneOf(type, {ENEMY_SIDE_ALL, MY_SIDE_ALL, ENEMY_FRONT_ALL, MY_FRONT_ALL, WITHOUT_SELF_ALL,
                        ENEMY_SIDE_CAPITATION, ENEMY_FRONT_CAPITATION});
}

bool FitsMasks(const CharaEffectCondition& entry, const Chara& actor, const Chara& target, bool nb) {
  // Health alone may be read from the actor; attribute and type are taken from the target in
  // either case.
  const Chara& examined = entry.healthMaskType == CharaDef::HealthMaskType::SELF ? actor : target;
  return HasAny(entry.attributeMask, target.attributeMask) && HasAny(entry.healthMask, GetHealthMask(examined, nb)) &&
         HasAny(entry.targetMask, CharaDef::Type2EnemyMask(target.type));
}

// Both bounds are inclusive: with a wanted 3, UPPER accepts 3 and more, LOWER 3 and less. Other
// conditions ask for equality.
bool Compares(std::int64_t value, CharaDef::ConditionType condition, std::int64_t wanted) {
  return condition == CharaDef::ConditionType::UPPER   ? value >= wanted
         : condition == CharaDef::ConditionType::LOWER ? value <= wanted
                                                       : value == wanted;
}

int ResurrectCount(const CharaBuffBase& entry) {
  // A RESURRECT entry yields at least 1, because GetTagList takes 0 as the sign for an ordinary
  // choice.
  return entry.buffType == BuffType::RESURRECT ? std::max(entry.increment, 1) : 0;
}

int ResurrectHp(const Chara& chr, double coefficient) {
  const int hp = TruncateToInt(coefficient * static_cast<float>(chr.maxHp));
  // Keeps the risen fighter above escapeHp, or it would count as down again. With 1001 maximum HP,
  // 0.5 gives 500, and 0 gives 1 when escapeHp is 0.
  return hp > chr.maxHp ? chr.maxHp : std::max(hp, chr.escapeHp + 1);
}

bool TagDead(const Chara& chr, const TagList& restag, bool noParts) {
  return !(noParts && !chr.hasModel) && !chr.Stands(true) && !TagFor(restag, chr);
}

// A huge fighter that is not a foot cannot be targeted while some foot stands or is listed in
// `restag`.
bool TagHide(const Battle& b, const Chara* chr, const TagList& restag) {
  return CheckHuge(chr) && !CheckHugeFoot(chr) && std::ranges::any_of(b.emyWave, [&](const Enemy* foot) {
           return CheckHugeFoot(foot) && !TagDead(*foot, restag);
         });
}

Chara* DrawByHate(Battle& b, const CharaList& candidates) {
  if (candidates.empty()) return nullptr;
  std::vector<int> ends;
  int total = 0;
  for (Chara* chr : candidates) {
    int hate = GetBuffParam(b, BuffType::HATE, *chr).prmi;
    // Halves the hate from buffs, not the base weight that is added below.
    if (GetBuffParam(b, BuffType::HATE_HALF, *chr)) hate /= 2;
    // The running totals mark where each share ends: weights 100, 50 and 150 give 100, 150 and
    // 300, so a draw of 99 picks the first and 100 the second. The minimum of 1 keeps strongly
    // negative hate from making a share empty or the total 0.
    ends.push_back(total += std::max((chr->IsInBack() ? hateWait : hateBase) + hate, 1));
  }
  return candidates.at(std::ranges::upper_bound(ends, b.random.Range(0, total)) - ends.begin());
}

bool ChkWaveEnemy(const Battle& b, const CharaEffectCondition& entry, CharaDef::Type typ, bool now) {
  if (!HasAny(entry.waveEnemyMask, b.waveEnemy)) return false;
  if (entry.enemyNum < 1 && entry.mysideNum < 1) return true;
  int own = 0;
  int opposed = 0;
  b.ForEachChara([&](const Chara& chr) {
    // Parts without a model are not counted. `now` selects the shown state, otherwise the next one
    // is used. "Own" is the side of `typ`, not the player's.
    if (chr.hasModel && chr.Stands(!now)) ++(chr.IsPlayerSide() == (typ == CharaDef::Type::FRIENDS) ? own : opposed);
  });
  return Holds(opposed, entry.conditionEnemyNum, entry.enemyNum) &&
         Holds(own, entry.conditionMysideNum, entry.mysideNum);
}

void SetPlayerTarget(Battle& b, int idx) {
  const bool againstParty = b.pvpBattle || b.friendsBattle;
  CharaList candidates =
      againstParty ? CharaList(b.versus.begin(), b.versus.end()) : CharaList(b.emyWave.begin(), b.emyWave.end());
  std::erase_if(candidates, [](const Chara* chr) { return !chr->Stands(false); });
  // The same rule as TagHide, but on the shown state: while a foot stands, the rest of the huge
  // enemy cannot be picked.
  if (std::ranges::any_of(candidates, &CheckHugeFoot)) {
    std::erase_if(candidates, [](const Chara* chr) { return CheckHuge(chr) && !CheckHugeFoot(chr); });
  }
  if (idx >= 0) {
    if (Chara* touched = FirstWhere(candidates, [idx](const Chara* chr) { return chr->idx == idx; }))
      b.playerTarget = touched;
    // An index that matches no candidate leaves the present target in place as long as it stands.
    // A negative index skips this and goes to the default.
    if (b.playerTarget && b.playerTarget->Stands(false)) return;
  }
  // The default is the first candidate that is not a part of another body.
  b.playerTarget = FirstWhere(candidates, [](const Chara* chr) { return !chr->AsEnemy() || !chr->AsEnemy()->body; });
}

}  // namespace battle
