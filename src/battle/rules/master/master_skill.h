// The party's master skill: its state at each turn's opening, the question that its button asks, and the nine kinds of
// effect with the two choices of members that follow some of them. The scene keeps the window, the sub-steps and the
// tutorial; these functions change the battle and tell the presenter what to show.
#pragma once

#include <optional>
#include <string>

#include "battle/rules/state/battle.h"

namespace battle {

using SkillType = MasterStaticSkill::Type;

// What the master skill's sub-step goes on with after the frame of use (its `stepCtr`).
enum class SkillStage {
  // CHARA_REINFORCE, MOVE_POINT_ADD, ENEMY_WEAKEN and a use without a type: spent for this turn.
  kSpent = 99,
  // ORDER_CARD_CHANGE: the player picks members who draw a new card.
  kCardChoice = 1,
  // RESURRECT: the player picks fallen members.
  kRevivalChoice = 11,
  // PLAZM_REINFORCE, MYSIDE_HEAL, RECOVERY: done, and usable again this turn while uses remain.
  kDone = 21,
  // ALL_WAIT: the turn goes on to the party's turn without commands.
  kAllWait = 31,
};

// Every use that the battle allows has been made.
bool IsPlayerSkillExhausted(const Battle& b);
// At the opening of every turn: the factors back to 1, and the skill ready unless it is exhausted.
void ResetPlayerSkill(Battle& b);

// The confirmation that the button asks. Without `positive` the window offers only to close.
struct PlayerSkillQuestion {
  std::string message;
  bool positive = true;
};
// The button, while the skill can be started: the question, after the members that RECOVERY would free are listed
// anew. None while it cannot.
std::optional<PlayerSkillQuestion> AskPlayerSkill(Battle& b);
// The members that a RECOVERY use would free now, each with what it would take away.
std::vector<PlayerSkillRecover> RecoverCandidates(Battle& b);
// The window's answer (1 is YES): whether the skill takes effect.
bool AcceptsPlayerSkill(const Battle& b, int index);

// The frame of use: the effect of the skill's type, the use counted and its sound.
SkillStage ExecPlayerSkill(Battle& b);
// A pick during the card change: the member of that slot, when it can act and holds a card, draws a new one. True
// when it did; the choice is over once no pick is left (`playerSkillCard` below 1).
bool ChangeOrderCard(Battle& b, int slot);
// A pick during the revival: the member of that slot, when it is down, stands again with a share of its HP and no
// buffs. True when it did.
bool ResurrectMember(Battle& b, int slot);
// The end of a use: `again` after a choice of members and after `kDone`, for a kind that may be used again in this turn
// while uses remain; without it, after `kSpent` and `kAllWait`, the skill rests until the next turn.
void EndPlayerSkill(Battle& b, bool again);

}  // namespace battle
