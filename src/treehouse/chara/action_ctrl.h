// ActionCtrl: the characters that use one piece of furniture together, with the state of their action: each role's
// place in its sequence, and the winner and result of a game round.
#pragma once

#include <array>
#include <vector>

#include "engine/base/enums.h"

namespace treehouse {

// Where a character stands in the sequence of her action. The two-character kinds wait for one another: a character
// that is ready may be joined by her partner; one that has played together with her partner is not joined again until
// her own sequence is over. A game player is at her last motion, then ending; the one-character kinds only wait, play
// and end.
NAMED_ENUM(RoleState, kWaiting, kReady, kPlaying, kJoined, kLast, kEnding);

// The round's result as the landed rings or balls give it: two on one target spoils it; otherwise a full line counts.
NAMED_ENUM(RoundResult, kNone, kDoubleHit, kRow, kColumn, kDiagonal);

// The winner drawn at the start of a game round, by the game's own numbers.
NAMED_ENUM(Winner, kNone = 0, kFirst = 1, kSecond = 2);

struct ActionCtrl {
  // The two-character kinds give every role after the first the second's state; the sequence kind keeps one each.
  static constexpr int kRoles = 4;

  explicit ActionCtrl(int furniture) : furniture(furniture) {}

  RoleState& Role(int idx) { return role.at(std::clamp(idx, 0, kRoles - 1)); }
  RoleState Role(int idx) const { return role.at(std::clamp(idx, 0, kRoles - 1)); }
  // The second role's state for every role after the first.
  RoleState& Pair(int idx) { return Role(idx > 0 ? 1 : 0); }
  RoleState& Partner(int idx) { return Role(idx > 0 ? 0 : 1); }
  bool HasMember(int slot) const { return std::ranges::find(chara, slot) != chara.end(); }
  void ResetStates() {
    role.fill(RoleState::kWaiting);
    flag = Winner::kNone;
    result = RoundResult::kNone;
  }

  // The piece's number.
  int furniture = 0;
  // The members' slot numbers; the member at position i uses the piece's action point i.
  std::vector<int> chara;
  std::array<RoleState, kRoles> role{};
  Winner flag = Winner::kNone;
  RoundResult result = RoundResult::kNone;
  // The motion speed that all members share; below 0 until first chosen.
  float motSpd = -1;
};

using ActionList = std::vector<ActionCtrl>;

}  // namespace treehouse
