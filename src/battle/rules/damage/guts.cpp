/*
 * Hands out guts and applies damage, keeping in the sign of the guts count whether they have
 * fired. A positive count is uses left; a negative one has fired during this action and keeps
 * saving its fighter until CheckGuts settles it. TakeDamage works on `newHp` and `newGuts`,
 * TakeShownDamage on `nowHp` and `guts`, and HP stops at `escapeHp` in both.
 */
#include "battle/rules/damage/guts.h"

namespace battle {
namespace {

using TargetType = CharaDef::ActionTargetType;

CharaList Receivers(Battle& b, const CharaList& side, Chara* owner, const CharaGutsParamAbility& entry) {
  // For SELF the owner is taken even if it is not in `side`, but it must still pass the attribute
  // filter.
  CharaList receivers = entry.targetType == TargetType::SELF ? CharaList{owner} : side;
  std::erase_if(receivers, [&](const Chara* chr) { return !HasAny(chr->attributeMask, entry.attributeMask); });
  switch (entry.targetType) {
    case TargetType::MY_SIDE_ALL:
    case TargetType::SELF:
      return receivers;
    case TargetType::WITHOUT_SELF_ALL:
    case TargetType::WITHOUT_SELF:
      std::erase(receivers, owner);
      // Only WITHOUT_SELF draws, and only from a list that is not empty.
      return entry.targetType == TargetType::WITHOUT_SELF && !receivers.empty() ? CharaList{b.random.Pick(receivers)}
                                                                                : receivers;
    default:
      return {};
  }
}

}  // namespace

void SetGuts(Battle& b, const CharaList& chrList, const GutsList& gutsList) {
  for (const auto& [owner, entries] : gutsList) {
    for (const CharaGutsParamAbility& entry : entries) {
      if (!HasAny(entry.traitsTerrain, b.traitsTerrain) || !HasAny(entry.traitsTimezone, b.traitsTimezone)) continue;
      for (Chara* receiver : Receivers(b, chrList, owner, entry)) receiver->guts += entry.numOfTimes;
    }
  }
}

void CheckGuts(Battle& b) {
  b.ForEachChara([](Chara& chr) {
    // The complement restores the sign and takes one use in a single step: -3 becomes 2, and -1
    // becomes 0.
    if (chr.guts < 0) chr.guts = ~chr.guts;
    if (chr.newGuts < 0) chr.newGuts = ~chr.newGuts;
  });
}

int HpAfter(const Chara& chr, std::int64_t damage) {
  if (chr.newHp - damage > chr.escapeHp) return static_cast<int>(chr.newHp - damage);
  // Unfired guts need more than one HP above the floor: with `escapeHp` 0, a fighter at 50 HP is
  // left with 1, while one at 1 HP falls.
  const bool saved = chr.newGuts < 0 || (chr.newGuts > 0 && chr.newHp > chr.escapeHp + 1);
  return chr.escapeHp + (saved ? 1 : 0);
}

bool TakeDamage(Chara& chr, int damage) {
  const bool lethal = std::int64_t{chr.newHp} - damage <= chr.escapeHp;
  chr.newHp = HpAfter(chr, damage);
  // Taking the absolute value first keeps a count that has already fired negative; a plain sign
  // change would turn it back on a second finishing blow.
  if (lethal && chr.Stands(true)) chr.newGuts = -std::abs(chr.newGuts);
  return !chr.Stands(true);
}

void TakeShownDamage(Chara& chr, int damage, bool fells) {
  if (fells) {
    chr.nowHp = chr.escapeHp;
  } else if (std::int64_t{chr.nowHp} - damage > chr.escapeHp) {
    chr.nowHp -= damage;
  } else {
    // The outcome was settled elsewhere, so damage that would fell the shown fighter leaves it one
    // HP and marks its guts as fired.
    chr.nowHp = chr.escapeHp + 1;
    chr.guts = -std::abs(chr.guts);
  }
}

void MarkBrokenAilments(BuffList& buffs) {
  for (const Shared<Buff>& buff : buffs) {
    // The negative turn is only a mark, and marking twice changes nothing.
    if (buff->IsActive(BuffType::SLEEP)) buff->turn = -std::abs(buff->turn);
  }
  const Shared<Buff> ice = FirstWhere(buffs, [](const Shared<Buff>& buff) { return buff->IsActive(BuffType::ICE); });
  if (ice) ice->count = -std::abs(ice->count);
}

void UseCountedReflections(BuffList& buffs) {
  // The kind is tested before the decrement, so the counts of other buffs are left alone.
  std::erase_if(buffs, [](const Shared<Buff>& buff) { return buff->IsCountedReflect() && --buff->count < 1; });
}

}  // namespace battle
