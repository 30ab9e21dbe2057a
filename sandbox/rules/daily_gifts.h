// What a player gets at the day's first visit to the home: the login bonuses and a spin of the roulette.
#pragma once

#include "sandbox/frame/call.h"

namespace sandbox {

// Moves every open bonus on by a day and grants its rewards. Call it once a day.
std::vector<Bonus> GrantLoginBonuses(Call& call);

// Spins for today's free draws, which replace any that were left. Empty while no roulette gacha is open.
Shared<RouletteData> SpinRoulette(Call& call);

// Today's draws without the spin, so that the client shows nothing. Empty when there was no spin today.
Shared<RouletteData> RouletteDrawsLeft(Call& call);

}  // namespace sandbox
