// The player's choice of cards in a turn: commands from the touched slots, their chain numbers, taking one back, and
// the automatic choice that feeds the same path.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// Every party member who has fallen shows one HP below its threshold; an opponent at its threshold falls.
void NormaliseHp(Battle& b);

// One more extra command, when the gauge affords it. True when it was added.
bool AddExtraAction(Battle& b);

// How the chains of the chosen commands number.
struct ChainNumbering {
  // The length of the last group; 0 for a single command.
  int lastGroup = 0;
  bool brokenBySilence = false;
};
ChainNumbering NumberChains(std::vector<Shared<FriendsCommand>>& commands);

// The command of the member in `artsSlot` (with its arts when it may) or else in `cardSlot`, both from 1; none when
// no member was touched or it cannot act. The member draws its next card while the turn wants more.
Shared<FriendsCommand> ChooseCard(Battle& b, int artsSlot, int cardSlot);
// All the turn's commands are chosen.
bool SelectionComplete(const Battle& b);
// The last command goes back to its member's hand. False when there was none.
bool TakeBack(Battle& b);

// What the automatic choice touches in one frame.
struct AutoInput {
  int cardSlot = 0;
  int artsSlot = 0;
  bool addAction = false;
  // It found nobody to choose and hands the choice back to the player.
  bool stop = false;
};
AutoInput ChooseAutomatically(Battle& b);

}  // namespace battle
