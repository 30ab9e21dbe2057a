// The recovery table, which sorts the kinds of buff into classes, and what a RECOVER buff takes away by it.
#pragma once

#include <string_view>

#include "battle/rules/state/battle.h"

namespace battle {

struct Recover {
  // Values of `prm`. Above 0 it is an ailment's place among the ailments; 0 has no direction.
  static constexpr int kFactor = -1;
  static constexpr int kFactorTaken = -2;
  static constexpr int kAmount = -3;
  static constexpr int kChance = -4;
  static constexpr int kHate = -5;
  static constexpr int kAlwaysGood = -6;

  bool IsAilment() const { return prm > 0; }
  // Of a negative class: 1 when an effect with these values is good for its holder, -1 when it is bad, else 0.
  int Favour(double coefficient, int increment) const;

  std::int64_t msk = 0;
  std::vector<BuffType> typ;
  std::string_view nam;
  int prm = 0;
  // -1 for none.
  int icn = 0;
};

const std::vector<Recover>& recoverList();
// A kind that the table lacks has a row without mask, name, class or icon.
const Recover& RecoverOf(BuffType typ);

// As Favour, but 0 for the kinds that BUFF_INVALID and DEBUFF_INVALID never cancel.
int VoidableFavour(BuffType typ, double coefficient, int increment);

// In what follows `ud` is true for a dispel, which the other side has placed, and false for a cure.
bool IsDispel(const Tag& tag);
bool CheckRecover(const CharaBuffParamAbility& cbpa1, const Recover& rv, bool ud);
// Whether the row takes this buff away; a held buff is never taken.
bool TakesBuff(const Recover& rv, const Buff& buff, bool ud);

// On the next state: takes away what the tag's RECOVER buff stands for.
void SetRecover(const Tag& tag, bool ud);
// The keys of the standing abilities that it cancels on its target.
std::vector<int> AbilitiesCancelledBy(Battle& b, const Tag& tag);
// On the shown state, for one row: whether it took anything. The increments of dispelled HATE are added to `hate`.
bool ExecRecover(Chara& chr, const Recover& rv, bool ud, int& hate);

}  // namespace battle
