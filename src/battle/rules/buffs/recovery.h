// The recovery table, which sorts the kinds of buff into classes, and what a RECOVER buff takes away by it.
#pragma once

#include <string_view>

#include "battle/rules/state/battle.h"

namespace battle {

struct Recover {
  std::int64_t msk = 0;
  std::vector<BuffType> typ;
  std::string_view nam;
  // Its class. A buff of class -1 is good with a coefficient above 1, of -2 with one below 1, and of -4 with an
  // increment above 0.
  int prm = 0;
  int icn = 0;
};

const std::vector<Recover>& recoverList();

}  // namespace battle
