// Which motion a picnic character plays while it walks, waits at its spot or turns to leave: plain choices over the
// motion she shows, so that the walk and the stay share them and tables of cases check them.
#pragma once

#include <optional>

#include "data/chara/chara_motion_define.h"
#include "picnic/scene/picnic_records.h"

namespace picnic {

using ActKey = CharaMotionDefine::ActKey;

// The motion a model shows now.
struct Shown {
  ActKey key = ActKey::H_HOM_WAIT0;
  bool playing = false;
};

// The waiting motion at a spot: the ball games wait ready, in the hands-free variant when the clothes leave the
// hands unused; everyone else stands.
ActKey StayMotion(Pos pos, bool hand);

// What the walk's stride should be, or none to keep the motion shown: a balloon's holder parades, the others walk
// (or fly); at a balloon spot the stop motion gives way to standing.
std::optional<ActKey> MoveMotion(const Shown& shown, bool balloon, bool fly, Pos pos);

// The walk's first motion, or none when she walks already.
std::optional<ActKey> StartMotion(ActKey shown, bool balloon, bool fly);

// A play's motion that moved her about: the next motion goes on from her pelvis. The stride counts the balloon's
// look among them; the start does not.
bool MovedHer(ActKey replaced, bool stride);

// A character leaves when the energy is used up, or when her slot was confirmed empty or with another character;
// never while the slot is being edited.
bool MustLeave(int energy, const CharaCtrl& cc);

}  // namespace picnic
