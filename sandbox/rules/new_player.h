// What a new account starts with, for each choice of --player.
#pragma once

#include "sandbox/frame/call.h"

namespace sandbox {

inline constexpr int kFirstTutorialStep = 1;
// The first tutorial screen, where the player gives a name.
inline constexpr int kNameTutorialStep = 2;
inline constexpr int kLastTutorialStep = 23;

// Furnishes the call's account, which has only its ids so far. A `new` player has no name until it gives one; one that
// starts past the first tutorial screen has given one.
void SetUpNewPlayer(Call& call, PlayerKind kind, std::optional<int> tutorialStep = std::nullopt);

}  // namespace sandbox
