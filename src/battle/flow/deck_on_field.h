// HandDeckToField: what the field's upkeep and the battle camera follow of the command deck and the HUD, handed over
// once the deck has made its slot cameras. The scene does it once as it builds the field; a part that is not given
// these reads nothing of the deck.
#pragma once

namespace battle {

class BattleCamera;
class BattleHud;
class CommandDeck;
class FieldUpkeep;

// The upkeep gets the slot cameras that it turns and freezes, the huge enemy's fade, and the deck's clip, first card
// and back pictures, which its late step lines up with the closing cards; the camera gets the back overlay, while
// which a battle type holds its start pose.
void HandDeckToField(BattleHud& hud, const CommandDeck& deck, FieldUpkeep& upkeep, BattleCamera& camera);

}  // namespace battle
