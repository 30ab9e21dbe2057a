// CommandScreen: what the command phase shows and waits for, as the phase asks it. The phase decides; the screen's
// parts (the deck, the HUD, the field's models and camera) show. This class itself is the silent screen, whose waits
// are over at once, for a battle that has none; the scene gives the phase the one that speaks to its parts.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/command/command_rules.h"
#include "battle/rules/master/master_skill.h"
#include "battle/rules/state/battle.h"
#include "engine/base/ref.h"

class Node;

namespace battle {

class CommandScreen {
 public:
  virtual ~CommandScreen() = default;

  // The opening of a turn.

  // Every card's objects and every chain marker back in their holding place.
  virtual void ResetCards() {}
  // The turn's counters and banner.
  virtual void ShowTurn(const std::string& /*text*/, const TurnBanner& /*banner*/) {}
  // The party's models fade out for the deck, their slots' wild-power texts empty; the enemies and the opponents face
  // the command camera.
  virtual void FaceCommandCamera() {}
  // The wave's scripted lines of this turn of the wave pop up.
  virtual void QueueTurnLines(int /*waveTurn*/) {}
  // The master skill's and the tactics' displays, the slot cameras and the deck hidden.
  virtual void HideDeck() {}
  // Every fighter's gauges, statuses and waiting-skill marks.
  virtual void ShowStatuses() {}
  // The action information display of the cards.
  virtual void DispCardInfo() {}

  // The dealing.

  // The hand cards just dealt: no chain hint, the silence notice of a silenced member.
  virtual void ShowDealtCards() {}
  // The deck has opened for the command camera and played its opening.
  virtual bool DeckOpened() const { return true; }
  // The wave's models have initialised and their arts' productions and the wave's effects have loaded.
  virtual bool EnemiesReady() const { return true; }
  // The loading screen, with the asset loader's progress, while the wave is not ready.
  virtual void ShowLoading(bool /*shown*/) {}
  // The total of the wild power to be handed over.
  virtual void SetNumYaseiTotal(int /*total*/) {}

  // The choice.

  // A touch on a waiting-skill mark.
  virtual void TouchWaitAction(const Ref<Node>& /*touch*/) {}
  // A command has joined the row of chosen cards: its card in the row with its chain marker, its
  // member's motion and voice, and its hand card handed over.
  virtual void ShowChosen(const FriendsCommand& /*cmd*/) {}
  // The last allowed card has been chosen: the chosen cards' animations loop.
  virtual void ShowSelectionComplete() {}
  // Which hand cards hint at a chain, by party order.
  virtual void ShowChainHints(const std::vector<bool>& /*hints*/) {}
  // The member's selection frame plays the clip.
  virtual void ShowSelectFrame(const Friends& /*member*/, const std::string& /*clip*/) {}
  // The last command has gone back to its member's hand; the remaining ones stop looping.
  virtual void ShowTakenBack(const FriendsCommand& /*cmd*/) {}
  // The wave turns to fight: the enemies and opponents face the party, the enemies' arts productions are placed.
  virtual void TurnToBattle() {}

  // The master skill.

  // The confirmation window; its answer moves the sub-step on.
  virtual void OpenSkillWindow(const PlayerSkillQuestion& /*question*/) {}
  virtual bool SkillWindowOpened() const { return true; }
  // The window has closed and the skill's notice shows.
  virtual bool SkillNoticeShown() const { return true; }
  // The tutorial's mask over the skill's button is taken away.
  virtual void ClearSkillTutorialMask() {}
  // The slot frames during a choice of members, and back to the selection after it.
  virtual void ShowSkillChoice(bool /*choosing*/) {}

  // The wild power's hand-over: its animation, which starts the count-down once it has reached its second part, and
  // each member's bonus as it grows.
  virtual void ShowPlasmShare(bool /*shown*/) {}
  virtual bool PlasmShareCounts() const { return true; }
  virtual void ShowWildPowerBonus(const Friends& /*member*/, int /*shown*/) {}

  // Every frame of the phase, also while the continue offer runs: the hand cards leave and enter their slots, the
  // wave's enemies appear one after another (all at once in the frame that ends the phase), the status icons.
  virtual void RefreshDeck(bool /*phaseEnded*/) {}
};

}  // namespace battle
