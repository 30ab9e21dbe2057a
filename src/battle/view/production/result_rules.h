// The choices of the PvP and training result productions as plain functions: which character stands at which marker,
// which markers the mascots fill, and the motions of each marker.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/chara/chara_motion_define.h"

namespace battle {

// The PvP result production's markers run from 1 to 10: the party at the odd ones, the opponents at the even ones.
inline constexpr int kResultMarkers = 10;
// At most so many mascots fill the markers that nobody stands on.
inline constexpr int kMostFillers = 4;
// The mascot that fills them.
inline constexpr int kFillerCharaId = 1004;

// Where each character of a PvP result goes: the marker of each party member and of each opponent, in their order;
// none for one who is hidden (the helper of a party battle who is already there, or an opponent who is the same
// character as a placed party member).
struct ResultPlaces {
  std::vector<std::optional<int>> party;
  std::vector<std::optional<int>> versus;
};

// `party` and `versus` are character ids; `helper` is the party's index of the helper that a party battle places last,
// none otherwise; `same` tells whether two ids are one character.
ResultPlaces ResultPlacesOf(const std::vector<int>& party, std::optional<int> helper, const std::vector<int>& versus,
                            const std::function<bool(int, int)>& same);

// The markers that the mascots fill: those from 1 up that nobody stands on, at most four.
std::vector<int> FillerMarkersOf(const std::vector<int>& occupied);

// The looped motion of a character at marker `k`, and of a mascot there.
CharaMotionDefine::ActKey ResultMotionOf(int k);
CharaMotionDefine::ActKey FillerMotionOf(int k);

}  // namespace battle
