// The hit timeline's rules as plain functions: what an action's start notes, when its hits wait, how the struck fly
// and fall, how the camera shakes, and where the actor stands and looks at each moment of its walk.
#pragma once

#include <functional>
#include <optional>

#include "battle/rules/state/action.h"
#include "engine/base/geometry.h"

namespace battle {

// How long before its first hit the death camera of an action is set up.
inline constexpr float kDeathCameraLead = 0.7F;
// The time reference of the reflection before the attack has ended.
inline constexpr float kRetreatWait = 0.1F;
// A ranged attack followed by the camera sends its reflection this much after its motion.
inline constexpr float kBulletReflectDelay = 0.3F;
// How long the actor stays after a reflection that was cancelled, and at most after one that it took.
inline constexpr float kCancelledReflectWait = 1.5F;
inline constexpr float kReflectWait = 5.0F;
// The turn to the target and back.
inline constexpr float kLookTime = 0.15F;
// The blown drop from this height once their flight time is over, under this gravity.
inline constexpr float kBlowDropHeight = 5;
inline constexpr float kGravity = -9.8F;
// Below this height the blown have landed.
inline constexpr float kLanded = 0.001F;

// Whether anything of the action lands: a damage hit that does at least 1, or a buff hit that places a buff on a
// target that stands. The camera shakes only then.
bool AnythingLands(const Action& act);
// The time of the action's earliest hit; kNever without any.
float EarliestHit(const Action& act);
// The sum of what the targets send back.
int ReflectedDamage(const Action& act);
// Whether the actor flinches back from a reflection that hurt it, instead of taking it where it stands: a party
// member or opponent that ran up to its target and has a way back.
bool RecoilsFromReflection(const Action& act);
// The fighters whom the action's damage hits fell, added to `dedChr` once each, in order.
void NoteDeaths(const Action& act, CharaList& dedChr);

// The death camera's framing of the fallen of an action: the framing of many when it is on them already or when
// several fell, else a close-up of the one who fell, from its own side for an actor of the party; none when nobody
// fell. `hugeX` gives a fighter's offset for a huge enemy.
struct DeadFraming {
  Vec3 pos;
  Vec3 lok;
};
// Where the close-up of one fallen stands, for an actor of the other side, from the one fallen.
inline constexpr Vec3 deadBaseCameraPos0{3.5F, 1.1F, -3.5F};
std::optional<DeadFraming> DeadFramingOf(bool alreadyDead, const CharaList& dedChr, bool friendsActor, Vec3 actPos,
                                         const std::function<float(const Chara&)>& hugeX);

// The velocity of the blow-away of a damage entry: its speed along z, turned by its direction, whose yaw is turned
// round for an actor of the other side.
Vec3 BlowVelocity(const CharaDamageParam& dmg, bool playerSide);
// Who the first hit of a damage entry throws: its targets that take at least 1 and are not huge; a part without a
// model is thrown with its body.
CharaList Blown(const Act& hit);
// One frame of the flight: at the end of the flight time the blown drop from above their places, and fall by gravity,
// never below the ground.
void StepBlowAway(float& blwTim, Vec3& blwSpd, Vec3& blwPos, float dt);

// The camera quake that an action's cue sets off.
struct Quake {
  int num = 0;
  float tim = 0;
  float pwr = 0;
  float acl = 0;
};
// None (num 0) for a quake of no shakes. A raised battle speed shakes two thirds as often, rounded up.
Quake QuakeOf(const CharaActionParam& param, int timeScale);

// How far along its walk the actor is, 0 at its place and 1 at its target: out over `advanceTime`, back over
// `retreatTime` from `retTim`; a fallen actor in its retreat is back at once.
float WalkProgress(bool retreating, bool standing, float actTim, float retTim, float advanceTime, float retreatTime);
// Where the actor is shown at a point of its walk, eased in and out.
Vec3 WalkPosition(Vec3 home, Vec3 target, float progress);
// The yaw that it faces while walking, from its place `home` to `target`: the side's own yaw for a walk of almost
// no length.
float TravelYaw(Vec3 home, Vec3 target, float baseYaw);
// How far it has turned towards its direction of travel at a point of its walk.
float TurnShare(float progress);

}  // namespace battle
