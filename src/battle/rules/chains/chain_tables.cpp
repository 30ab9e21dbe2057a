#include "battle/rules/chains/chain_tables.h"

namespace battle {
namespace {

// An empty table, or a length below one, adds nothing.
template <class T>
T ByLength(const std::vector<T>& table, int length) {
  const int index = std::min(length, Count(table)) - 1;
  return index < 0 ? T{} : table[index];
}

}  // namespace

float chainDmg(const Battle& b, int c) { return ByLength(b.battleParam.chainBeat, c); }

int chainKp(const Battle& b, int c) { return ByLength(b.battleParam.chainAction, c); }

int chainWild(const Battle& b, int c) { return ByLength(b.battleParam.chainTry, c); }

int chainAct(const Battle& b, int c) { return ByLength(b.battleParam.chainBowl, c - 1); }

}  // namespace battle
