/*
 * Turns a requested camera type and the facts of the battle into poses and speeds, holding no
 * state of its own. MoveOf picks the start, target and speed of a move, and EaseOf turns the
 * progress of a move into the share of the way to show. OrbitPosition and TurnOrbit work out the
 * position that MoveOf leaves open for the battle types. TurnOrbit and StepQuake change the values
 * passed to them by reference, so they must run once per frame with that frame's dt.
 */
#include "battle/view/field/camera_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace battle {
namespace {

using C = CameraConst;
constexpr float kDegToRad = 0.017453292F;
constexpr float kRadToDeg = 57.29578F;

// The command pose, moved back and up for a huge enemy that shows its model.
CameraPose CommandPose(bool hugeShown) {
  CameraPose pose{C::commandBaseCameraPos, C::commandBaseCameraLok, C::commandFieldOfView};
  if (hugeShown) {
    pose.pos.z -= 5;
    pose.lok.y += 1;
  }
  return pose;
}

// A half turn about the vertical axis: the win position (0, 2.5, 6.5) becomes (0, 2.5, -6.5).
Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, -v.z}; }

}  // namespace

bool IsOrbitType(CameraType type) {
  return type == CameraType::Battle || type == CameraType::Battle2 || type == CameraType::Battle3;
}

std::optional<CameraMove> MoveOf(CameraType request, const CameraFacts& facts) {
  // A battle type already in force is dropped so that its move does not start over; another type
  // may be requested again and gets a new move.
  if (request == CameraType::None || (IsOrbitType(request) && request == facts.cameraType)) return std::nullopt;
  // These defaults matter where a case sets no more than the speed, as WaveClear does: the move
  // then runs from the pose now shown to the target already in force.
  CameraMove move{.base = facts.now, .target = facts.target};
  const auto to = [&move](float speed, CameraPose target) {
    move.speed = speed;
    move.target = target;
  };
  switch (request) {
    case CameraType::None:
      break;
    case CameraType::ReStart:
      to(4, CommandPose(facts.hugeShown));
      // The start is the plain command pose, so with a huge enemy shown the camera draws back by 5
      // in a quarter of a second; without one, start and target are equal.
      move.base = CommandPose(false);
      break;
    case CameraType::GameStart:
      if (facts.pvpTraining) {
        to(0.25F, {C::pvpTrainingCameraPos, C::pvpTrainingCameraLok, C::cameraFieldOfView});
        // Equal start and target hold the camera still for the 4 seconds of the move.
        move.base = move.target;
      } else {
        to(0.25F, {C::gameStartCameraPos1, C::gameStartCameraLok1, C::cameraFieldOfView});
        move.base = {C::gameStartCameraPos0, C::gameStartCameraLok0, C::cameraFieldOfView};
      }
      break;
    case CameraType::Boss: {
      const Vec3 at = facts.focusPos.value_or(Vec3(0, 0, enemyBasePos));
      // The height counts only together with a position. For a height of 4 the camera stands 1.5
      // above the focus and looks 2 above it; the fallback of 2 gives 0.75 and 1.
      const float h = facts.focusPos ? facts.focusHeight : 2;
      to(2, {{at.x, at.y + (0.375F * h), at.z - 7}, {at.x, at.y + (0.5F * h), at.z}, C::cameraFieldOfView});
      break;
    }
    case CameraType::Command:
      to(4, CommandPose(facts.hugeShown));
      break;
    case CameraType::Battle:
      // Coming from another battle type takes 2 seconds, from any other type half a second. The
      // position is carried over unchanged because the orbit supplies it.
      to(facts.cameraType == CameraType::Battle2 || facts.cameraType == CameraType::Battle3 ? 0.5F : 2,
         {facts.target.pos, C::battleBaseCameraLok, facts.cameraBattleFov});
      break;
    case CameraType::Battle2:
      to(0.5F, {facts.target.pos, C::battleBaseCameraLokNear, facts.cameraBattleFov});
      break;
    case CameraType::Battle3:
      to(0.5F, {facts.target.pos, C::battleBaseCameraLok, facts.cameraBattleFov});
      break;
    case CameraType::Skill:
      to(10, facts.skill);
      break;
    case CameraType::Wait:
      to(2, facts.skill);
      break;
    case CameraType::Dead:
      to(4, facts.dead);
      break;
    case CameraType::PlayerPoison:
    case CameraType::GameClear:
      to(request == CameraType::GameClear ? 1 : 4, {C::winBaseCameraPos, C::winBaseCameraLok, C::cameraFieldOfView});
      break;
    case CameraType::EnemyPoison:
      to(4, {Mirrored(C::winBaseCameraPos), Mirrored(C::winBaseCameraLok), C::cameraFieldOfView});
      break;
    case CameraType::WaveClear:
      move.speed = 1;
      break;
    case CameraType::Continue:
    case CameraType::GameLose:
      to(1, {C::loseBaseCameraPos, C::loseBaseCameraLok, C::cameraFieldOfView});
      break;
    case CameraType::Tutorial4:
      to(2, {C::tutorial4CameraPos, C::tutorial4CameraLok, facts.cameraBattleFov});
      break;
    case CameraType::Training:
      to(30, CommandPose(facts.hugeShown));
      move.arrived = true;
      break;
  }
  return move;
}

Vec3 OrbitPosition(Vec3 lookAt, float angle, float distance, float height) {
  const float a = angle * kDegToRad;
  return {lookAt.x - (distance * std::sin(a)), height, lookAt.z + (distance * std::cos(a))};
}

void TurnOrbit(int mode, float& angle, float& speed, float dt) {
  angle += speed * dt;
  // One correction by a full turn is enough as long as a single frame turns the orbit by less than
  // 360 degrees.
  if (angle < 0) angle += 360;
  if (angle > 360) angle -= 360;
  switch (mode) {
    case 0:
      // The sign of the speed is tested along with the limit, so an angle still at 120.1 on the
      // frame after the flip does not flip the speed again and get stuck there.
      if ((speed > 0 && angle > C::battleBaseCameraAng0Max) || (speed < 0 && angle < C::battleBaseCameraAng0Min))
        speed = -speed;
      break;
    case 3:
      // The range runs through 0, so the comparison with 180 tells its halves apart: 300 is above
      // 90 too, but it belongs to the far half and must not flip a rising angle.
      if ((speed > 0 && angle > C::battleBaseCameraAng3Max && angle < 180) ||
          (speed < 0 && angle < C::battleBaseCameraAng3Min && angle > 180))
        speed = -speed;
      break;
    default:
      break;
  }
}

void StepQuake(CameraQuake& quake, float dt) {
  if (quake.cameraQuakeNum < 1) {
    quake.cameraQuakeY = 0;
    return;
  }
  const float y0 = quake.cameraQuakeY;
  const float p = quake.cameraQuakePwr;
  const float t = quake.cameraQuakeTim;
  // A cycle covers four times the amplitude in |t| seconds, and the sign of t carries the
  // direction. With p 1, t 0.4 and dt 0.1 the frames give 1, 0, -1 and 0. As a divisor, t must not
  // be 0 while cycles remain.
  const float s = 4 * p * dt / t;
  const float y = y0 + s;
  quake.cameraQuakeY = y;
  if (y0 >= 0 && s > 0) {
    if (y >= p) {
      quake.cameraQuakeY = p;
      quake.cameraQuakeTim = -t;
    }
  } else if (y0 >= 0 || s < 0) {
    if (y <= -p) {
      quake.cameraQuakeY = -p;
      quake.cameraQuakeTim = -t;
    }
  } else if (y >= 0) {
    // Climbing back to 0 from below ends the cycle, and the new amplitude holds from here on. An
    // overshoot past it is cut off at once and turns the direction, as at the top of a normal
    // rise.
    quake.cameraQuakeNum -= 1;
    quake.cameraQuakePwr += quake.cameraQuakeAcl;
    if (quake.cameraQuakeNum < 1) {
      quake.cameraQuakeY = 0;
    } else if (y >= quake.cameraQuakePwr) {
      quake.cameraQuakeY = quake.cameraQuakePwr;
      quake.cameraQuakeTim = -t;
    }
  }
}

// A ratio of 0.25 gives about 0.15 and 0.5 gives 0.5. The clamp takes up rounding only; the ratio
// must already be within 0..1, since 1.5 would come back to 0.5.
float EaseOf(float ratio) { return std::clamp((1 - std::cos(ratio * std::numbers::pi_v<float>)) / 2, 0.0F, 1.0F); }

// A larger scale narrows the view: 35 gives about 40 degrees. Through atan2 a scale of 0 yields
// 180 degrees instead of a division by zero.
float FieldOfViewOfFocal(float scale) { return 2 * std::atan2(0.127F, 0.01F * scale) * kRadToDeg; }

SkillFraming SkillFramingOf(const SkillShot& shot) {
  using K = CharaDef::ActionCameraType;
  const Vec3 p = shot.pos;
  const Vec3 q = shot.tagPos;
  // Multiplying depths by this sign lets one set of numbers serve both sides.
  const float b = shot.friends ? 1 : -1;
  SkillFraming framing;
  // Cleared where a wide or covered target forces another framing, because the action's own
  // offsets belong to the framing it asked for.
  bool offsets = true;
  const auto pointFront = [&] {
    framing.pose = {{p.x + 3.5F, p.y + 0.6F, p.z - (2 * b)}, {q.x - 1, q.y + 1.5F, q.z}, C::battleFieldOfView};
  };
  const auto groupFocus = [&] {
    framing.pose = {{p.x + 1.5F, 1.5F, -3 * b}, {q.x, q.y + 1.5F, q.z}, C::skillFieldOfView};
    framing.hide = SkillHide::kOwnSide;
  };
  switch (shot.kind) {
    case K::INVALID:
      return framing;
    case K::POINT_FRONT:
      pointFront();
      framing.hide = SkillHide::kOwnSide;
      break;
    case K::POINT_BACK:
      // From a width of 2, or with a coverer in the way, the view from beyond the target is given
      // up for the front one, here without hiding the actor's side.
      if (shot.tagSiz >= 2 || shot.covered) {
        pointFront();
        offsets = false;
      } else {
        framing.pose = {{q.x + 1.5F, q.y + 1, q.z + (3 * b)}, {p.x, p.y + 1, p.z}, C::battleFieldOfView};
      }
      break;
    case K::GROUP_FOCUS:
      groupFocus();
      break;
    case K::BULLET_FOCUS:
      framing.pose = {{p.x + 4.5F, p.y + 2, p.z + (2.5F * b)}, {p.x, p.y + 1, p.z}, C::battleFieldOfView};
      break;
    case K::OVERLOOK: {
      const Vec3 lok{q.x, q.y + 0.5F, q.z};
      const Vec3 off{C::overlookCameraPos.x, C::overlookCameraPos.y, C::overlookCameraPos.z * b};
      framing.pose = {lok + off, lok, C::battleFieldOfView};
      break;
    }
    case K::OVERLOOK_GROUP:
      framing.pose = {{p.x + 2.6F, 7.5F, -8 * b}, q, C::battleFieldOfView};
      break;
    case K::FRIEND_GROUP_FOCUS:
      framing.pose = {{C::winBaseCameraPos.x * b, C::winBaseCameraPos.y, C::winBaseCameraPos.z * b},
                      {C::winBaseCameraLok.x * b, C::winBaseCameraLok.y, C::winBaseCameraLok.z * b},
                      C::cameraFieldOfView};
      framing.hide = SkillHide::kOtherSide;
      break;
    case K::ALL_GROUP_FOCUS:
      if (shot.tagSiz >= 2) {
        groupFocus();
        offsets = false;
      } else {
        framing.pose = {{b * p.x, 4.8F, 9 * b}, {b * p.x, 0.5F, 0.4F * b}, C::cameraFieldOfView};
      }
      break;
    case K::SIMPLE:
      framing.pose = {{0, 4, 0}, {0, 0.5F, -7 * b}, C::cameraFieldOfView};
      break;
  }
  // Both offsets must be present, one alone is ignored. Only their depth is turned for the other
  // side; x and y are added as they are.
  if (offsets && shot.offsetPosition && shot.offsetTarget) {
    const Vec3 o = *shot.offsetPosition;
    const Vec3 u = *shot.offsetTarget;
    framing.pose.pos += Vec3(o.x, o.y, b * o.z);
    framing.pose.lok += Vec3(u.x, u.y, b * u.z);
  }
  return framing;
}

CardCameraPose CardCameraPoseOf(Vec3 offset, Vec3 rotation, float x, bool party) {
  using C = CameraConst;
  CardCameraPose camera;
  if (offset.y > 0) {
    // The versus side gets a half turn: the stock party position (0.1, 1.6, 1.34) with yaw -176.25
    // would become (-0.1, 1.6, -1.34) with yaw 3.75, which are the stock versus values.
    camera = party ? CardCameraPose{offset, rotation}
                   : CardCameraPose{{-offset.x, offset.y, -offset.z}, {rotation.x, rotation.y + 180, rotation.z}};
  } else {
    camera = party ? CardCameraPose{C::commandFriendsCameraPos, C::commandFriendsCameraRot}
                   : CardCameraPose{C::commandVersusCameraPos, C::commandVersusCameraRot};
  }
  // Up to here the position is relative to the member, so the place in the row and the depth of
  // its side are added last.
  camera.pos += Vec3(x, 0, party ? playerBasePos : enemyBasePos);
  return camera;
}

}  // namespace battle
