// The groups of a room: who uses which piece of furniture. Each frame the groups are checked against the pieces and
// characters that can still take part, and free characters are drawn for free pieces, two for a piece of several
// seats, as far as they suit one another.
#pragma once

#include "engine/base/random.h"
#include "treehouse/chara/action_ctrl.h"
#include "treehouse/chara/chara_ctrl.h"
#include "treehouse/furniture/furniture_ctrl.h"

namespace treehouse {

// What the groups ask of the room's characters and pieces.
class GroupSide {
 public:
  virtual ~GroupSide() = default;
  // She has her character and her model has loaded.
  virtual bool Ready(const CharaCtrl& cc) const = 0;
  // She plays the action's special variant.
  virtual bool Special(const CharaCtrl& cc, int actionId) const = 0;
  // Her hands are taken for the action: clothes without hands, or the special variant.
  bool Restricted(const CharaCtrl& cc, int actionId) const { return cc.noHand || Special(cc, actionId); }
  virtual float Alpha(const CharaCtrl& cc) const = 0;
  // A group forms on the piece: its sticks start afresh.
  virtual void StickInit(FurnitureCtrl& piece) = 0;
};

// The pieces, characters and groups of one room.
struct GroupRoom {
  FurnitureList& furniture;
  CharaList& charas;
  ActionList& groups;
  // The piece taken up in the edit mode, or none.
  const FurnitureCtrl* furnitureMove = nullptr;
};

void CtrlAction(GroupRoom room, GroupSide& side, RandomSource& random);

// How many characters a piece needs for its action: one for a single seat, two for several.
int NeedOf(const FurnitureCtrl& piece);

// Whether a friend of the room waits for a seat: her model has loaded and no group seats her, so she stays out of
// sight, as she does in a room without a piece whose seats she could take; one that she could take shows her.
bool WaitsForSeat(const CharaList& charas, const ActionList& groups, const GroupSide& side);
// Whether the candidate is refused for a group on a piece of the action, given the group's first member.
bool IsRefused(int actionId, bool candidateRestricted, bool candidateSpecial, const bool* firstRestricted);
// The actions whose first seat ("_a") wants free hands.
bool WantsHandsOnFirstSeat(int actionId);

}  // namespace treehouse
