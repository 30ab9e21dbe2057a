// CommandDeck: the command deck of the battle screen. While the camera is at the command position it opens the deck,
// slides in one slot per party place (a live view of the member from its own camera over a still picture of the
// stage, and the member's card with HP, MP and state marks), deals the order cards into the slots and takes them away
// again, lays out the row of chosen cards with their chain marks, and runs the master-skill and tactics widgets; it
// closes the deck when the camera leaves. It owns every order card's objects (CardViews) and the slot cameras. The
// deck's buttons and touches belong to the command phase, which calls the operations below.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/view/deck/card_views.h"
#include "battle/view/deck/deck_rules.h"
#include "battle/view/hud/battle_hud.h"
#include "core/scene/scene_part.h"
#include "engine/base/callback.h"

namespace gfx {
class Camera;
class RenderTexture;
}  // namespace gfx

namespace battle {

class FieldGauges;

class CommandDeck final : public ScenePart, public Presenter, public HudShare {
 public:
  explicit CommandDeck(BattleSceneState& state);
  ~CommandDeck() override;

  // ----- Scene and battle.

  // What the deck runs of the other parts' widgets: the master skill's and the tactics' buttons, which it shows while
  // it is open, and the wave banner, whose first half plays before it opens.
  struct DeckShares {
    const MasterSkillView& masterSkill;
    const TacticsView& tactics;
    const BannersView& banners;
  };
  // Once, when the scene has built its panels and its field: the deck's widgets, the slot cameras copied from the
  // field's "charaCamera" (which then goes), the chain marks, and the card templates.
  void Setup(const DeckView& deck, const DeckShares& shares, const BackGUI& back, Node& field,
             Ref<gfx::Camera> fieldCamera);
  // The healing texts of the party's slot cards.
  void SetGauges(FieldGauges& gauges) { gauges_ = &gauges; }
  void OnEnableScene() override;
  void OnDisableScene() override;
  // Every order card of the party, and the party's tactics cards, get their objects under the holding place; those
  // that have them keep them. The deck does it itself when it first needs them in a battle.
  void CreateCards(const Battle& b);

  // ----- The HUD's refresh, once a frame.

  // In the command camera: open, slide in, arts marks, the master-skill and tactics widgets, the chosen row and the
  // slot cards.
  void DispCommandDeck(const GuiFrame& frame) override;
  // In any other camera: the start and the end of the close.
  void CloseCommandDeck(const GuiFrame& frame) override;
  // At the end of the refresh: each slot's stage picture is taken in one frame.
  void DispSlotPictures(const GuiFrame& frame) override;
  // The objects of the row of playing cards, which the HUD lays out.
  Ref<Node> ActionCardObject(const CardInfo& card, bool arts) override;
  Ref<Node> ActionChainMarker(int mark) override;
  // The turn's commands are decided: each card that plays goes to the row of playing cards, plain or as arts, with
  // its member's face and its chain mark.
  void ShowActionCards(const std::vector<Shared<FriendsCommand>>& commands) override;

  // ----- What the steps wait on and ask.

  DeckState State() const;
  // The back part is shown: the deck is opening, open or closing.
  bool IsDeckShown() const;
  // Open and still: the slots have come in.
  bool IsDeckOpen() const { return State() == DeckState::Open; }
  // The opening of a turn: the widgets of the last one go.
  void HideDeck();
  // The opening of a turn: every card of the piles and every chain mark go back to the holding place.
  void ParkCards(const Battle& b);

  // ----- Cards in the hands.

  // A member has drawn a card: no chain hint, the silence notice while silenced.
  void ShowHandCard(const Friends& member) override;
  // A tactics switched these members' cards: each new card is shown as a drawn one, and every slot frame is held at
  // the end of its "SELECT".
  void ShowSwitchedCards(const std::vector<Friends*>& members) override;
  // Once a frame in the command phase: cards that nobody holds leave their slots (from 2 s of their clip to its end);
  // once none is leaving and the deck is shown, held cards are dealt in (0 to 0.9 s) and coloured by their slot's
  // cover.
  void UpdateHandCards(const Battle& b);
  // The hand card of a member shows its chain hint or not; the hint restarts.
  void ShowChainHint(const Friends& member, bool shown);
  // A member's card was chosen: its hint goes and its silence notice ends.
  void HandCardChosen(const Friends& member);

  // ----- The row of chosen cards.

  // A command joins the row: its row object is dressed and moved under the row, which slides; a chained command gets
  // the next chain mark.
  void ShowSelectedCard(const FriendsCommand& command);
  // The selection is complete: every row object pulses.
  void ShowSelectionComplete(const std::vector<Shared<FriendsCommand>>& commands);
  // The last command went back to its member: its row objects and its chain mark go back, the rest stop pulsing.
  void ShowCardTakenBack(const FriendsCommand& last, const std::vector<Shared<FriendsCommand>>& remaining);
  void ShowCardsTakenBack(const std::vector<Shared<FriendsCommand>>& commands) override;

  // ----- The slot frames.

  // Slot `slot` (from 0) plays `clip` ("SELECT", "BLEED", "PLAYERSKILL") from START, or LOOP.
  void PlaySelectFrame(int slot, std::string_view clip, bool loop = false);
  // Every slot frame "SELECT", held at the end of START.
  void HoldSelectFrames();

  // ----- For the other parts.

  CardViews& Cards() { return cards_; }
  const CardViews& Cards() const { return cards_; }
  // The chain marks of the row of chosen cards and of the row of cards being played.
  const std::vector<Ref<Node>>& SelectChain() const { return selectChain_; }
  const std::vector<Ref<Node>>& ActionChain() const { return actionChain_; }
  // Per party place: the slot camera's node, the slot object of the back of the deck, the stage picture's camera.
  const std::vector<Ref<Node>>& CharaCamera() const { return charaCamera_; }
  std::vector<Ref<Node>> BackChara() const;
  const std::vector<Ref<gfx::Camera>>& BgCamera() const { return bgCamera_; }
  // A chosen card's cancel button.
  Callback<> onCancelCard;
  // The deck opens for a turn: the HUD readies the rest of the command bar, right after the deck's own widgets.
  Callback<> onOpens;
  // A developer's switch: MP never runs short.
  bool infiniteKp = false;

 private:
  struct Templates;

  void MakeCardsOnce();
  Friends* MemberAt(int slot) const;
  void Open();
  void SlideIn();
  void ComeIn(int slot, Friends* member);
  void ShowArtsMarks();
  void ShowPlayerSkill();
  void ShowTactics();
  void ShowSkillCounts();
  void LayOutSelectedRow();
  void ShowSlotCards();
  void ShowSlotCard(Friends& member);
  void SettleChainMarks();
  void Park(Node& object) const;
  // The chain marks ride on the cards that they mark; back under the holder, they outlive the cards' destruction.
  void ParkChainMarks();
  void SetChainMark(Node& object, bool marked);

  BattleSceneState& state_;
  const DeckView* deck_ = nullptr;
  const MasterSkillView* masterSkill_ = nullptr;
  const TacticsView* tactics_ = nullptr;
  const BannersView* banners_ = nullptr;
  const BackGUI* back_ = nullptr;
  FieldGauges* gauges_ = nullptr;
  Ref<gfx::Camera> fieldCamera_;
  std::vector<Ref<Node>> charaCamera_;
  std::vector<Ref<gfx::Camera>> bgCamera_;
  std::vector<Shared<gfx::RenderTexture>> bgCameraRT_;
  // Where each slot's empty picture and stage picture rest; they follow the cards from there while the deck closes.
  std::vector<Vec3> blankRest_;
  std::vector<Vec3> bgRest_;
  // Where a dealt card sits in each slot.
  std::vector<Ref<Node>> dealPlace_;
  // The views of the objects in the row of chosen cards, found by their node, with their groups.
  struct RowObject {
    const SelectCardView* view = nullptr;
    Ref<ui::CanvasGroup> group;
  };
  std::unordered_map<const Node*, RowObject> rowViews_;
  std::vector<Ref<Node>> selectChain_;
  std::vector<Ref<Node>> actionChain_;
  // The chain marks placed in the row of chosen cards.
  int chainCount_ = 0;
  bool cardsMade_ = false;
  CardViews cards_;
  std::unique_ptr<Templates> templates_;
};

}  // namespace battle
