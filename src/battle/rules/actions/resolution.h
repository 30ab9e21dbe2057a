// The second half of SetAct: what the built hits do to the next state, hit by hit and target by target.
#pragma once

#include <optional>

#include "battle/rules/actions/action_builder.h"

namespace battle {

// `targets` are those of every entry, in the order of their choosing. Gives the ground (x, z) that the opposing ones
// stand on, when there are any.
std::optional<Rect> Resolve(Battle& b, Action& cmd, const ActionTerms& terms, const TagList& targets);

}  // namespace battle
