// Order cards: drawing from the two decks, and who may act or add arts in this turn.
#pragma once

#include "battle/rules/state/battle.h"

namespace battle {

// The party's next card, shuffling the discards in when the pile is empty. In the tutorial it skips to the kind that
// `tutorialOrder` asks for, but gives up after one pass over every card. None only when both piles are empty.
Shared<CardInfo> GetCard(Battle& b);
// The opponent's next card; with `dis` it goes straight onto the discards.
Shared<CardInfo> GetVssCard(Battle& b, bool dis);

bool CheckAct(const Friends& ply);
// Whether the member may add its arts to one more of the party's cards in this turn.
bool CheckArts(const Battle& b, const Friends& ply);
// How many arts the member's side has already chosen for it in these commands.
int ArtsChosen(const std::vector<Shared<FriendsCommand>>& commands, const Chara& chr);

// The fighter's wild points with its buffs and abilities, never below 0; its side's wild power is split by them.
int culWildPoint(Battle& b, Chara& chara);

}  // namespace battle
