/*
 * Seats characters at furniture in groups and keeps those groups up to date. CtrlAction first
 * collects the usable pieces and ready characters, then clears departed members from the groups.
 * It next either waits for the group of a piece being moved to fade out or draws free characters
 * at random onto pieces with room, and last breaks up groups that are too small. The order
 * matters, because the draw relies on groups already cleaned. Who is ready, restricted or special
 * is asked of the GroupSide.
 */
#include "treehouse/chara/action_groups.h"

#include <algorithm>

namespace treehouse {

namespace {

constexpr float kVisible = 0.01F;

// These lists sort action numbers by their rule on restricted hands, which IsRefused applies: here
// two restricted characters may not share the piece, in the next list no restricted one is
// accepted.
constexpr std::array kHandsOnFirstSeat{1004, 1010, 1013, 1016, 1017, 1023, 1026, 1027, 2028};
constexpr std::array kNeverRestricted{1012, 1015, 1020, 1022, 2004, 2006, 2012, 2015, 2016, 2017, 2018, 2019, 2020};
constexpr int kSameHands = 1006;
constexpr int kSpecialRefused = 1019;

template <std::size_t N>
bool Among(const std::array<int, N>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

int ActionOf(const FurnitureCtrl& piece) { return piece.data->dat->charaActionId(); }
int Points(const FurnitureCtrl& piece) { return piece.action ? static_cast<int>(piece.action->size()) : 0; }

bool IsCandidate(const FurnitureCtrl& piece) {
  return piece.no >= 1 && piece.mdl && ActionOf(piece) > 0 && Points(piece) > 0;
}

FurnitureCtrl* PieceOf(const FurnitureList& list, int no) {
  const auto found = std::ranges::find_if(list, [no](const Shared<FurnitureCtrl>& piece) { return piece->no == no; });
  return found == list.end() ? nullptr : found->Get();
}

CharaCtrl* CharaOf(const CharaList& list, int slot) {
  const auto found = std::ranges::find_if(list, [slot](const Shared<CharaCtrl>& cc) { return cc->no == slot; });
  return found == list.end() ? nullptr : found->Get();
}

bool EndsInFirstLetter(const Ref<Node>& point) {
  if (!point) return false;
  const std::string& name = point->Name();
  return name.size() >= 2 && name.ends_with("_a");
}

}  // namespace

// A piece with one seat needs one character; one with four seats still needs just two to start.
int NeedOf(const FurnitureCtrl& piece) { return Points(piece) == 1 ? 1 : 2; }

bool WaitsForSeat(const CharaList& charas, const ActionList& groups, const GroupSide& side) {
  return std::ranges::any_of(charas, [&](const Shared<CharaCtrl>& cc) {
    return cc->no >= 0 && side.Ready(*cc) &&
           std::ranges::none_of(groups, [&](const ActionCtrl& group) { return group.HasMember(cc->no); });
  });
}

bool WantsHandsOnFirstSeat(int actionId) { return Among(kHandsOnFirstSeat, actionId); }

// `firstRestricted` is null while the group is empty. The first comer is then accepted under the
// two rules that compare hands, and later ones are measured against her.
bool IsRefused(int actionId, bool candidateRestricted, bool candidateSpecial, const bool* firstRestricted) {
  if (actionId == kSameHands) return firstRestricted && candidateRestricted != *firstRestricted;
  if (Among(kHandsOnFirstSeat, actionId)) return firstRestricted && candidateRestricted && *firstRestricted;
  if (Among(kNeverRestricted, actionId)) return candidateRestricted;
  if (actionId == kSpecialRefused) return candidateSpecial;
  return false;
}

namespace {

// Draws free characters at random onto the piece's group, as far as their hands suit its action, until the group has
// the piece's need or its seats are full. The refused go back to the free characters, and so do the accepted when
// too few came; true when the group may form.
bool DrawMembers(const FurnitureCtrl& piece, ActionCtrl& group, std::vector<CharaCtrl*>& charas, const GroupRoom& room,
                 GroupSide& side, RandomSource& random) {
  const int need = NeedOf(piece);
  const int action = ActionOf(piece);
  std::vector<CharaCtrl*> refused;
  std::vector<CharaCtrl*> accepted;
  while (static_cast<int>(group.chara.size()) < Points(piece) && !charas.empty()) {
    const auto picked = charas.begin() + random.Range(0, static_cast<int>(charas.size()));
    CharaCtrl* cc = *picked;
    // Taken out before she is judged, so nobody is drawn twice for one piece and the loop must
    // end. The pointer is copied first because erasing invalidates the iterator.
    charas.erase(picked);
    const CharaCtrl* first = group.chara.empty() ? nullptr : CharaOf(room.charas, group.chara.front());
    const bool firstRestricted = first && side.Restricted(*first, action);
    const bool special = side.Special(*cc, action);
    if (IsRefused(action, side.Restricted(*cc, action), special, group.chara.empty() ? nullptr : &firstRestricted)) {
      refused.push_back(cc);
      continue;
    }
    group.chara.push_back(cc->no);
    accepted.push_back(cc);
    // An empty group on four seats stops at two members. If it comes in again with two, one more
    // joins and the loop stops at three, so larger pieces fill up over several calls.
    if (static_cast<int>(group.chara.size()) >= need) break;
  }
  charas.insert(charas.end(), refused.begin(), refused.end());
  if (static_cast<int>(group.chara.size()) >= need) return true;
  charas.insert(charas.end(), accepted.begin(), accepted.end());
  return false;
}

// The groups too few for their piece break up; the others put free hands on the first seat where the action wants
// them.
void SettleGroups(const GroupRoom& room, const GroupSide& side) {
  std::erase_if(room.groups, [&](ActionCtrl& group) {
    const FurnitureCtrl* piece = PieceOf(room.furniture, group.furniture);
    if (!piece || static_cast<int>(group.chara.size()) < NeedOf(*piece)) return true;
    const int action = ActionOf(*piece);
    if (!WantsHandsOnFirstSeat(action) || group.chara.size() < 2) return false;
    // The member at position i uses point i, and CtrlAction may have rotated the points. If the
    // front point's name ends in "_a", member 0 has the first seat; otherwise member 1 is taken to
    // have it.
    const std::size_t first = EndsInFirstLetter(piece->action->front()) ? 0 : 1;
    const CharaCtrl* onFirst = CharaOf(room.charas, group.chara.at(first));
    // Turning the list by one swaps a pair: {3, 7} becomes {7, 3}. For these actions IsRefused
    // keeps a second restricted character out of a pair, so the one who moves to the first seat
    // has free hands.
    if (onFirst && side.Restricted(*onFirst, action))
      std::rotate(group.chara.begin(), group.chara.begin() + 1, group.chara.end());
    return false;
  });
}

}  // namespace

void CtrlAction(GroupRoom room, GroupSide& side, RandomSource& random) {
  std::vector<FurnitureCtrl*> pieces;
  for (const Shared<FurnitureCtrl>& piece : room.furniture) {
    if (IsCandidate(*piece)) pieces.push_back(piece.Get());
  }
  std::vector<CharaCtrl*> charas;
  for (const Shared<CharaCtrl>& cc : room.charas) {
    if (cc->no > 0 && side.Ready(*cc)) charas.push_back(cc.Get());
  }
  // Looks at `charas` as it is at the time of the call. The clean-up below must therefore run
  // before seated characters are removed from that list, or every member would seem to have left.
  const auto isCandidate = [&](int slot) {
    return std::ranges::any_of(charas, [slot](const CharaCtrl* cc) { return cc->no == slot; });
  };
  const auto candidatePiece = [&](int no) -> FurnitureCtrl* {
    const auto found = std::ranges::find_if(pieces, [no](const FurnitureCtrl* piece) { return piece->no == no; });
    return found == pieces.end() ? nullptr : *found;
  };

  // The groups as they stand: a member past the seats or no longer there leaves, and her seat goes to the end.
  std::erase_if(room.groups, [&](ActionCtrl& group) {
    FurnitureCtrl* piece = candidatePiece(group.furniture);
    if (!piece) return true;
    std::vector<Ref<Node>>& points = *piece->action;
    // `i` stays put after an erase, since the next member has moved into its place.
    for (std::size_t i = 0; i < group.chara.size();) {
      if (i >= points.size()) {
        group.chara.erase(group.chara.begin() + static_cast<std::ptrdiff_t>(i));
      } else if (!isCandidate(group.chara[i])) {
        group.chara.erase(group.chara.begin() + static_cast<std::ptrdiff_t>(i));
        // Moving the freed point to the end keeps the others where they sit. With members {1, 2,
        // 3} on points {A, B, C}, the leaving of 1 gives {2, 3} on {B, C, A}, so 2 is still on B.
        std::rotate(points.begin() + static_cast<std::ptrdiff_t>(i),
                    points.begin() + static_cast<std::ptrdiff_t>(i) + 1, points.end());
      } else {
        ++i;
      }
    }
    return false;
  });

  if (room.furnitureMove) {
    // A piece taken up lets its group go once every member has faded out; nobody sits down meanwhile.
    std::erase_if(room.groups, [&](const ActionCtrl& group) {
      if (group.furniture != room.furnitureMove->no) return false;
      return std::ranges::none_of(group.chara, [&](int slot) {
        const CharaCtrl* cc = CharaOf(room.charas, slot);
        return cc && isCandidate(slot) && side.Alpha(*cc) > kVisible;
      });
    });
  } else {
    // Pieces whose group still has a seat left stay in the draw, so that a group can grow.
    std::erase_if(pieces, [&](const FurnitureCtrl* piece) {
      return std::ranges::any_of(room.groups, [&](const ActionCtrl& group) {
        return group.furniture == piece->no && static_cast<int>(group.chara.size()) >= Points(*piece);
      });
    });
    std::erase_if(charas, [&](const CharaCtrl* cc) {
      return std::ranges::any_of(room.groups, [&](const ActionCtrl& group) { return group.HasMember(cc->no); });
    });
    while (!pieces.empty() && !charas.empty()) {
      const auto pickedPiece = pieces.begin() + random.Range(0, static_cast<int>(pieces.size()));
      FurnitureCtrl& piece = **pickedPiece;
      pieces.erase(pickedPiece);
      ActionCtrl group(piece.no);
      // An existing group is moved out of the list and put back after the draw, so a piece does
      // not get two groups.
      if (const auto held = std::ranges::find(room.groups, piece.no, &ActionCtrl::furniture);
          held != room.groups.end()) {
        group = std::move(*held);
        room.groups.erase(held);
      }
      // On failure the group is dropped, including one just taken from the list. The newly
      // accepted are free again for the next piece; members it had before are not in `charas` and
      // wait for a later call.
      if (!DrawMembers(piece, group, charas, room, side, random)) continue;
      // Old members start over together with the newcomer; motSpd is not reset, so a held group
      // keeps its shared speed.
      group.ResetStates();
      side.StickInit(piece);
      if (piece.handle) piece.handle->SetLocalPosition(Vec3(0));
      room.groups.push_back(std::move(group));
    }
  }

  // Runs in both branches: a group that lost a member and found no replacement, or could not seek
  // one while a piece is moved, is dissolved here.
  SettleGroups(room, side);
}

}  // namespace treehouse
