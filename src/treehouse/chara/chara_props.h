// The effects that go with a character on her piece: marks, held items, notes, and the throwing games' rings and
// balls. They are made under the room's root and moved under the bone or node that carries them.
#pragma once

#include "engine/base/random.h"
#include "treehouse/chara/action_ctrl.h"
#include "treehouse/chara/chara_ctrl.h"
#include "treehouse/chara/motion_lists.h"
#include "treehouse/chara/room_voices.h"
#include "treehouse/furniture/furniture_ctrl.h"

namespace treehouse {

// One character's frame on her seat, as the props see it.
struct PropFrame {
  Node& field;
  CharaModelHandle& model;
  FurnitureCtrl& piece;
  ActionCtrl& group;
  Ref<Node> point;
  // Her opacity's goal in this frame: the props show only while she is fully there.
  float targetAlpha = 0;
  float dt = 0;
  // Outside the stereo view.
  bool mainCamera = true;
  RandomSource& random;
};

// Her mark, the item in her hand or on the piece, the left drumstick and the notes, for the motion of the frame.
void CtrlCharaEffect(CharaCtrl& cc, motions::ActKey mot, const PropFrame& frame);
// The thrower's rings or balls: taken up, thrown, landed, and the round's result from where they lie. A release sets
// the frame's voices.
void CtrlThrowItems(CharaCtrl& cc, motions::ActKey mot, const PropFrame& frame, VoiceList& voices);

// Takes away the mark, the held items and the notes.
void ClearHeld(CharaCtrl& cc);
// Takes away the rings and balls.
void ClearThrown(CharaCtrl& cc);

// Makes the effect under the room's root on the characters' layer and plays it; none when it has not loaded.
Shared<EffectData> MakeEffect(Node& field, std::string_view name);
void DropEffect(Shared<EffectData>& effect);
// Puts the effect under the parent at the place, when it is not there yet.
void Hang(const EffectData& effect, const Ref<Node>& parent, Vec3 position, Vec3 euler);

}  // namespace treehouse
