// The two parties: each member of a deck as a fighter, with its abilities, attacks, values and order cards.
#pragma once

#include "battle/rules/state/battle.h"
#include "data/chara/bonus_chara_data.h"
#include "data/chara/param_preset.h"

namespace battle {

// Slots per side.
inline constexpr int numberFriends = 5;

// The player's party from `deck` into `player`, its cards into `disCard` and `tacCard`. `board` gives the board
// bonus of an attribute.
void BuildParty(Battle& b, const DeckInfo& deck, const std::vector<BonusCharaData>& bonusCharaData,
                const std::function<PrjUtil::ParamPreset(CharaDef::AttributeType)>& board);
// The opponent's party into `versus`, its cards into `vdsCard` and `vtcCard`; `pvpBoard` holds each slot's bonus.
// The event's bonus characters count on this side as on the player's.
void BuildVersus(Battle& b, const DeckInfo& deck, const std::vector<BonusCharaData>& bonusCharaData = {},
                 const std::vector<PrjUtil::ParamPreset>& pvpBoard = {});

// The fifteen tactics cards of a side.
CardPile TacticsCards();

}  // namespace battle
