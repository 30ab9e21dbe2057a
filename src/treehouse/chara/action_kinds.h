// The action kinds: which motion a character on a piece of furniture plays next, by the piece's action id. Each is a
// plain function over her record, her group and what her model plays now, so that tables of frames can drive them.
#pragma once

#include "engine/base/random.h"
#include "treehouse/chara/action_ctrl.h"
#include "treehouse/chara/chara_ctrl.h"
#include "treehouse/chara/motion_lists.h"

namespace treehouse {

// What the kinds read of the frame: the model's current motion (the waiting request's, when there is one) and
// whether it still plays.
struct KindFrame {
  motions::ActKey current = motions::ActKey::INVALID;
  bool playing = false;
  float dt = 0;
  RandomSource* random = nullptr;
};

// The motion chosen for the frame; the model is asked for it when it is not the current one.
struct MotionChoice {
  motions::ActKey mot = motions::ActKey::INVALID;
  bool loop = false;
};

// A new wait before a character starts her sequence again.
float DrawInterval(RandomSource& random);

// Each acts only for its own action ids, in this order.
void CtrlCharaActionLoop(const CharaCtrl& cc, MotionChoice& choice, const KindFrame& frame);
void CtrlCharaActionSynchro(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame);
void CtrlCharaActionAlone(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame);
void CtrlCharaActionSequence(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame);
// The motion choices of the two games; their sticks follow in the room (game_props.h).
void CtrlCharaAction1006(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame);
void CtrlCharaAction2006(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame);
// The throwing games' motion choice, for thrower and watcher (their items: throw_items.h).
void CtrlCharaActionWanage(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame);
void CtrlCharaActionBall(CharaCtrl& cc, MotionChoice& choice, ActionCtrl& group, const KindFrame& frame);

// Whether the game's stick follows her left hand in this motion.
bool IsStickMotion(motions::ActKey mot, int actionId);
bool IsThrowingAction(int actionId);
bool IsRingToss(int actionId);

}  // namespace treehouse
