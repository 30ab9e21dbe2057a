// What a new account starts with, for each choice of --player.
#pragma once

#include "sandbox/frame/call.h"

namespace sandbox {

inline constexpr int kFirstTutorialStep = 1;
inline constexpr int kLastTutorialStep = 23;

// Furnishes the call's account, which has only its ids so far.
void SetUpNewPlayer(Call& call, PlayerKind kind);

}  // namespace sandbox
