// Command resolution: one side's ordered commands become the turn's chains, joiners, waiting skills and actions, all
// worked out on the next state before any of it is shown.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

using FriendsCommands = std::vector<Shared<FriendsCommand>>;
using WaitingActions = std::vector<Shared<Action>>;

// The party's commands of this turn, into `plyCmd`, `plyWait`, `plyRmv` and `plySchedules`. The player's target stays.
void CheckPlayerCommand(Battle& b);

// `friends` is the side, `command` its ordered commands, edited in place. `wait` and `rmv` start empty and receive the
// waiting skills that fire and the commands that paralysis dropped. `skldmg` is the master skill's factor on damage,
// and `sklwat` its bonus in percent to the waiting skills' chance.
void CheckCommand(Battle& b, const std::vector<Friends*>& friends, FriendsCommands& command, WaitingActions& wait,
                  FriendsCommands& rmv, float skldmg, int sklwat);

// A command by `member` that joins a chain from its waiting place.
Shared<FriendsCommand> NewJoiner(Friends& member, Chara* target);

}  // namespace battle
