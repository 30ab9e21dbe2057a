// CommandDeck: the command deck of the battle screen. While the camera is at the command position it opens the deck,
// slides in one slot per party place (a live view of the member from its own camera over a still picture of the
// stage, and the member's card with HP, MP and state marks), deals the order cards into the slots and takes them away
// again, lays out the row of chosen cards with their chain marks, and runs the master-skill and tactics widgets; it
// closes the deck when the camera leaves. It owns every order card's objects (CardViews). The deck's buttons and
// touches belong to the command phase, which calls the operations below.
#pragma once

#include <string_view>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/view/deck/card_views.h"
#include "battle/view/deck/deck_rules.h"
#include "core/scene/scene_part.h"

namespace battle {

class CommandDeck final : public ScenePart, public Presenter {
 public:
  explicit CommandDeck(BattleSceneState& state);
  ~CommandDeck() override;

  // ----- Scene and battle.

  void OnEnableScene() override;
  void OnDisableScene() override;
  // Every order card of the party gets its five objects, each under the holding place.
  void CreateCards(Battle& b);

  // ----- The HUD's refresh, once a frame.

  // In the command camera: open, slide in, arts marks, the master-skill and tactics widgets, the chosen row and the
  // slot cards.
  void DispCommandDeck();
  // In any other camera: the start and the end of the close.
  void CloseCommandDeck();
  // At the end of the refresh: each slot's stage picture is taken in one frame.
  void TakeSlotPictures();
  // While the deck closes, the back pictures follow the cards.
  void FollowClosingCards();

  // ----- What the steps wait on and ask.

  DeckState State() const;
  // The back part is shown: the deck is opening, open or closing.
  bool IsDeckShown() const;
  // Open and still: the slots have come in.
  bool IsDeckOpen() const { return State() == DeckState::Open; }
  // The opening of a turn: the widgets of the last one go.
  void HideDeck();
  // The opening of a turn: every card of these piles and every chain mark go back to the holding place.
  void ParkCards(const Battle& b);

  // ----- Cards in the hands.

  // A member has drawn a card: no chain hint, the silence notice while silenced.
  void ShowHandCard(const Friends& member) override;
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
  void ClearCardTexts() override;

  // ----- The slot frames.

  // Slot `slot` (from 0) plays `clip` ("SELECT", "BLEED", "PLAYERSKILL") from START, or LOOP.
  void PlaySelectFrame(int slot, std::string_view clip, bool loop = false);
  // Every slot frame "SELECT", held at the end of START.
  void HoldSelectFrames();

  // ----- For the other parts.

  CardViews& Cards() { return cards_; }
  const CardViews& Cards() const { return cards_; }
  // The vertical place of the first slot's card when the slots came in.
  float deckPosY = 0;
  // Seconds since the row of chosen cards last changed.
  float selectCardTime = 0;

 private:
  struct Widgets;

  BattleSceneState& state_;
  CardViews cards_;
  std::unique_ptr<Widgets> widgets_;
};

}  // namespace battle
