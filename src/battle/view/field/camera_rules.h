// The battle camera's rules without a camera: the pose that each requested type moves to, the orbit of the battle
// types, the vertical shake, the ease of a move, a production's focal length, and the close-up of one action. The
// camera director (BattleCamera) applies them frame by frame.
#pragma once

#include <optional>

#include "battle/flow/battle_scene_state.h"
#include "data/chara/chara_def.h"
#include "engine/base/geometry.h"

namespace battle {

// Where the camera stands, what it looks at, and its vertical field of view in degrees.
struct CameraPose {
  bool operator==(const CameraPose&) const = default;
  Vec3 pos;
  Vec3 lok;
  float fov = 0;
};

// The field's camera constants (degrees and world units).
struct CameraConst {
  static constexpr float cameraFieldOfView = 30;
  static constexpr float commandFieldOfView = 40;
  static constexpr float battleFieldOfView = 30;
  static constexpr float skillFieldOfView = 50;
  static constexpr Vec3 commandBaseCameraPos{0, 0.6F, -5};
  static constexpr Vec3 commandBaseCameraLok{0, 0, 1.909F};
  static constexpr Vec3 commandFriendsCameraPos{0.1F, 1.6F, 1.34F};
  static constexpr Vec3 commandFriendsCameraRot{10.75F, -176.25F, 7.35F};
  static constexpr Vec3 commandVersusCameraPos{-0.1F, 1.6F, -1.34F};
  static constexpr Vec3 commandVersusCameraRot{10.75F, 3.75F, 7.35F};
  static constexpr Vec3 tutorial4CameraPos{12, 2, -5};
  static constexpr Vec3 tutorial4CameraLok{0, 1.5F, 0};
  static constexpr Vec3 battleBaseCameraPos{0, 6, -15};
  static constexpr Vec3 battleBaseCameraLok{0, 0.5F, 0};
  static constexpr Vec3 battleBaseCameraLokNear{0, 0.5F, 2.5F};
  static constexpr float battleBaseCameraPosZ = -11.75F;
  static constexpr float battleBaseCameraAng0Min = 60;
  static constexpr float battleBaseCameraAng0Max = 120;
  static constexpr float battleBaseCameraAng1 = 135;
  static constexpr float battleBaseCameraAng2 = 45;
  static constexpr float battleBaseCameraAng3Min = 270;
  static constexpr float battleBaseCameraAng3Max = 90;
  static constexpr float battleBaseCameraSpd0 = (battleBaseCameraAng0Max - battleBaseCameraAng0Min) / 10;
  static constexpr float battleBaseCameraSpd1 = -6;
  static constexpr float battleBaseCameraSpd2 = -battleBaseCameraSpd1;
  static constexpr float battleBaseCameraSpd3 = (battleBaseCameraAng3Max - battleBaseCameraAng3Min) / 20;
  static constexpr Vec3 overlookCameraPos{3.5F, 4.5F, -5.5F};
  static constexpr Vec3 gameStartCameraPos0{-15, 2.5F, 5};
  static constexpr Vec3 gameStartCameraPos1{-3, 2.5F, -11};
  static constexpr Vec3 gameStartCameraLok0{0, 0.5F, -12};
  static constexpr Vec3 gameStartCameraLok1{2, 0.5F, 5};
  static constexpr Vec3 pvpTrainingCameraPos{12, 2.5F, 0};
  static constexpr Vec3 pvpTrainingCameraLok{-8, 0.5F, 0};
  static constexpr Vec3 deadBaseCameraPos1{0, 4.5F, -5.5F};
  static constexpr Vec3 deadBaseCameraLok1{0, 0.5F, 5};
  static constexpr Vec3 winBaseCameraPos{0, 2.5F, 6.5F};
  static constexpr Vec3 winBaseCameraLok{0, 0.5F, -5};
  static constexpr Vec3 loseBaseCameraPos{5, 4.5F, -15};
  static constexpr Vec3 loseBaseCameraLok{0, 0.5F, 0};
  // The field: the depth of each line, and the depth offsets of one standing back and of one fallen in PvP.
  static constexpr float playerWaitPos = -1.5F;
  static constexpr float pvpDeathPos = -3;
};

// The battle types, whose position target comes from the orbit.
bool IsOrbitType(CameraType type);

// The card camera of a member at `x` in its row, facing it: its base data's offset and rotation (`offset`,
// `rotation`), or the stock ones when the offset gives no height; the versus side's mirrors the party's.
struct CardCameraPose {
  bool operator==(const CardCameraPose&) const = default;
  Vec3 pos;
  Vec3 rot;
};
CardCameraPose CardCameraPoseOf(Vec3 offset, Vec3 rotation, float x, bool party);

// What a request needs to know of the battle.
struct CameraFacts {
  // The type in force before the request.
  CameraType cameraType = CameraType::None;
  // The pose now shown, and the targets of the move in force.
  CameraPose now;
  CameraPose target;
  // A tactics duel (`pvpTraining` not 0).
  bool pvpTraining = false;
  // The rare enemy, else the boss: its position and height; none without either.
  std::optional<Vec3> focusPos;
  float focusHeight = 2;
  // An enemy of the wave is huge and shows its model.
  bool hugeShown = false;
  float cameraBattleFov = CameraConst::battleFieldOfView;
  CameraPose skill;
  CameraPose dead;
};

// The move that an applied request starts: its start pose (the pose shown, unless the type starts elsewhere), its
// target (an orbit type's position comes later, from the orbit), its speed in progress per second, and whether it has
// arrived at once.
struct CameraMove {
  CameraPose base;
  CameraPose target;
  float speed = 0;
  bool arrived = false;
};
// None when the request is dropped: a battle type while it is in force, or None.
std::optional<CameraMove> MoveOf(CameraType request, const CameraFacts& facts);

// The orbit's camera position around the look-at target, at `angle` degrees and signed distance `distance`.
Vec3 OrbitPosition(Vec3 lookAt, float angle, float distance, float height);
// Turns the orbit by the frame and flips the speed at the limits of the mode (0 bounces between 60 and 120, 3 swings
// through 0 between 270 and 90, 1 and 2 turn on); the angle stays in 0..360.
void TurnOrbit(int mode, float& angle, float& speed, float dt);

// The vertical shake of the battle types.
struct CameraQuake {
  int cameraQuakeNum = 0;
  float cameraQuakeTim = 0;
  float cameraQuakePwr = 0;
  float cameraQuakeAcl = 0;
  float cameraQuakeY = 0;
};
// One frame of shake: up to the amplitude, down to minus it, back to 0 is one cycle of |tim| seconds; each finished
// cycle changes the amplitude by `acl`.
void StepQuake(CameraQuake& quake, float dt);

// The share of the way that a move has come at `ratio`, eased at both ends and within 0..1.
float EaseOf(float ratio);
// The vertical field of view of a production's focal-length node of local scale y `scale`.
float FieldOfViewOfFocal(float scale);

// The close-up of one action.
enum class SkillHide { kNone, kOwnSide, kOtherSide };
struct SkillFraming {
  CameraPose pose;
  SkillHide hide = SkillHide::kNone;
};
struct SkillShot {
  CharaDef::ActionCameraType kind{};
  // The actor's place for the action, the aimed point, the widest target's width.
  Vec3 pos;
  Vec3 tagPos;
  float tagSiz = 0;
  // The actor is of the player's side.
  bool friends = true;
  // A hit of the action is taken by a covering character.
  bool covered = false;
  // The action's offsets of position and look-at, when it has an action parameter.
  std::optional<Vec3> offsetPosition;
  std::optional<Vec3> offsetTarget;
};
SkillFraming SkillFramingOf(const SkillShot& shot);

}  // namespace battle
