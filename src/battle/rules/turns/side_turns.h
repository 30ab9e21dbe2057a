// The rules inside the turns of each side, in the order in which the scene's steps play them: opening the side's
// turn, each command's start, its gains and its end, the scheduled and waiting skills, and the ailments at the end.
#pragma once

#include "battle/rules/state/battle.h"
#include "battle/rules/turns/turn_opening.h"

namespace battle {

// The party's turn: the commands are worked out, the extra commands paid for and the wild power collected anew.
void BeginPlayerTurn(Battle& b);
// The opponent party's turn, against the party: buff turns, the next state renewed, then a card for each member,
// its tactics, healing and wild power, and its commands; the opponent of a tactics duel first counts the pair of turns
// and fires the abilities of its start. A tactics duel that has reached its limit is decided instead.
TurnOutcome BeginVersusTurn(Battle& b, int pvpTrainingTurns);
// The enemies' turn: buff turns, the next state renewed, healing by turn, then their commands.
void BeginEnemyTurn(Battle& b);

// Starts the next command of the party's (or the opponent's) list, with the target renewed and the actor's bleeding
// and burns noted; none when the commands are over or nobody is left to aim at.
Shared<FriendsCommand> NextFriendsCommand(Battle& b, bool playerSide);
// The same for the enemies, whose arts are paid on the shown state as they start.
Shared<EnemyCommand> NextEnemyCommand(Battle& b);

// A training boss whose fall has been shown stands again, scaled up once more, and the revival counts; `both` renews
// its next HP too, as at the end of the enemies' turn. It stays marked fallen (`death`) for the field, which shows it
// coming back and then clears the mark. False when there was none to revive.
bool ReviveFallenTrainingBoss(Battle& b, bool both);

// A chain opens at its head: the party's counts for the report, then the extra-action points that it earns (the
// opponent's in full, the party's by the master skill's multiplier and only under a leader).
void OpenChain(Battle& b, const FriendsCommand& head);
// Arts are paid on the shown state as they begin; the party's are counted.
void PayArts(Battle& b, FriendsCommand& cmd);
// A command's motion begins: its chain's wild power is stored, and an actor that bleeds or burns is noted once more.
void StartCommand(Battle& b, Action& cmd);
// Once the attack has come that far: the wild power and MP that the command grants, and the MP that its targets gain
// from damage once every damage hit has landed.
void LandCommandGains(Battle& b, FriendsCommand& cmd);
// After the action: guts, ice and sleep are settled and the give-ups that it set off land.
void FinishCommand(Battle& b, Action& cmd);

// The scheduled skills of one timing that fire, noted in `scheduleActionDup`.
void FireSchedules(Battle& b, std::vector<Shared<Action>>& schedules, bool isEnd);

// Whose turn ends. A party counts its fallen for the give-ups and runs its tactics; a wave of enemies does neither.
enum class TickSide { kParty, kEnemies, kVersus };
// Whether the end of a side's turn ticks ailments at all: the party's while it has somebody to aim at or a wave is
// still to come (the question renews `playerTarget`, which the caller clears), the opponents' and the enemies' while a
// member of the party stands.
bool TicksFollow(Battle& b, TickSide side);
// Whether one tick of the side's turn has anybody to tick, and so runs: for the poison a standing member of the side
// who is poisoned; for a bleed or a burn a standing character among those who acted with it this turn, who in the
// party's turn must still have it.
bool TickDue(Battle& b, TickSide side, BuffType ailment);
// The ailments at the end of a side's turn, each followed by what the fallen set off. Each returns how many fell.
int TickPoison(Battle& b, TickSide side);
int TickBleed(Battle& b, TickSide side);
int TickBurned(Battle& b, TickSide side);

}  // namespace battle
