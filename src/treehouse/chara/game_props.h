// The props that the game and car actions move on their piece: the sticks that follow a player's left hand, the
// game screen's effects, and the car's handle that follows the hands.
#pragma once

#include <string_view>

#include "data/chara/chara_motion_define.h"
#include "engine/base/geometry.h"
#include "treehouse/chara/action_ctrl.h"
#include "treehouse/furniture/furniture_ctrl.h"

class CharaModelHandle;
class EffectData;

namespace treehouse {

// A stick's look: the variant that matches the hand's height and its tilt with the hand's place in its range.
struct StickPose {
  std::string_view prefix;
  Vec3 euler{0};
};
StickPose StickPoseOf(Vec3 least, Vec3 most, Vec3 hand);

// New ranges for each stick, the middle variant shown.
void StickInit(FurnitureCtrl& piece);
// Widens stick n's range by the hand's place in model space and poses it; a negative n sets stick -1 - n upright.
void StickCtrl(FurnitureCtrl& piece, int n, Vec3 hand);

// The handle's new local place: towards the hands' middle `m` from its child's rest place `c`, never farther than its
// old place `o` nor more than a little from rest.
Vec3 HandleOffset(Vec3 m, Vec3 c, Vec3 o);
// The car's handle follows both index fingers while she drives.
void CtrlCharaAction1023(int act, CharaMotionDefine::ActKey mot, FurnitureCtrl& piece, const CharaModelHandle& model);

// The game screen's effects: which one the piece wants now, given the one it shows, by the group's round.
struct ScreenEffects {
  std::string_view start, loop, ending, endingSecond, idle;
};
extern const ScreenEffects kPairScreen;
extern const ScreenEffects kSoloScreen;
// The screen of a piece of the game kinds, none for the others.
const ScreenEffects* ScreenOf(int actionId);
// The effect that the piece wants, and whether the one shown (`shown`, finished or not) stays until it has finished.
struct ScreenWish {
  std::string_view wanted;
  // The shown effect stays: it is destroyed once it has finished, and `afterwards` is wanted then.
  bool keep = false;
  std::string_view afterwards;
};
ScreenWish WishOf(const ScreenEffects& screen, bool pair, const ActionCtrl* group, std::string_view shown);

}  // namespace treehouse
