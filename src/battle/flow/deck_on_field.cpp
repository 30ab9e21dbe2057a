/*
 * Copies the deck's and the HUD's nodes into the field's upkeep and the battle camera, which can
 * then follow the deck without asking for it.
 */
#include "battle/flow/deck_on_field.h"

#include <utility>
#include <vector>

#include "battle/view/deck/command_deck.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/hud/battle_gui.h"
#include "battle/view/hud/battle_hud.h"

namespace battle {

void HandDeckToField(BattleHud& hud, const CommandDeck& deck, FieldUpkeep& upkeep, BattleCamera& camera) {
  upkeep.charaCamera = deck.CharaCamera();
  upkeep.backChara = deck.BackChara();
  upkeep.bgCamera = deck.BgCamera();
  upkeep.HugeFadeAE = hud.banners().HugeFadeAE;

  const DeckView& front = hud.deck();
  const BackGUI& back = hud.backGui();
  upkeep.DeckAllAE = front.DeckAllAE;
  // The deck must have at least one slot here, as the first is taken without a check.
  upkeep.deckCard = front.Chara.front().Card.root;
  // A second hand-over replaces the pictures of the first.
  std::vector<Ref<Node>> blank;
  // Filled together with the blanks, so that one index stands for one slot in both.
  std::vector<Ref<Node>> bg;
  for (const BackSlotView& slot : back.Chara) {
    blank.push_back(slot.Blank);
    bg.push_back(slot.Bg->GetNode());
  }
  upkeep.backBlank = std::move(blank);
  upkeep.backBg = std::move(bg);
  camera.backDeckAll = back.DeckAll;
}

}  // namespace battle
