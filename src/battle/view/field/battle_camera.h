// BattleCamera: the director of the battle's field camera. Steps never move the camera: they write `reqCamera` (after
// filling the close-up targets of the types that have them) and wait while IsCameraMove. Once a frame SetCamera turns
// the request into a move, keeps the battle types orbiting and shaking, follows a production's camera while one plays,
// eases the shown pose, and fades the characters that a close-up hides out and back in.
#pragma once

#include <optional>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/view/field/camera_rules.h"
#include "core/scene/scene_part.h"
#include "engine/base/ref.h"
#include "engine/render/camera.h"

class AuthPlayer;
class Node;
namespace gfx {
class Camera;
}

namespace battle {

// The nodes of a production's camera that the field camera copies while the production plays; any may be missing.
struct ProductionCamera {
  Ref<Node> camera;
  Ref<Node> aim;
  // Its local scale y is the focal length, and the twist node's the roll in degrees.
  Ref<Node> focal;
  Ref<Node> twist;
};

class BattleCamera final : public ScenePart, public CameraConst {
 public:
  explicit BattleCamera(BattleSceneState& state);

  // The set-up of the field: the camera at the battle's base pose, which becomes the start, target and shown pose,
  // seeing the whole field and drawing it onto the screen.
  void Setup(Ref<gfx::Camera> fieldCamera);
  // The opening of a battle: no shake, no type in force, no close-up, and the first request applied at once.
  void StartCamera(CameraType first);

  // The frame step.
  void SetCamera();
  // The camera is still moving to the pose last requested.
  bool IsCameraMove() const { return state_.cameraRatio < 1; }
  // The back canvas draws over the field: while the battle shows, its camera clears only the depth, so that the stage
  // and the models stay under the deck; the scene's disabling gives it its own clearing back.
  void TakeBackCanvas(gfx::Camera& backCanvasCamera);
  void GiveBackCanvas();
  // The close-up of `act` by `skillCamera`, which the caller has set; it requests Skill or Wait in the same frame.
  void SetSkillCamera(const Action& act);

  // The presentation's frame, and the hooks after which the camera goes on following its targets.
  bool Update() override;
  void OnStartSceneFadeWait() override;
  void OnStartControl() override;
  void OnStopControl() override;
  // The camera keeps following its target while the screen fades out.
  void OnStopControlFadeWait() override;
  void OnDisableScene() override;

  Ref<gfx::Camera> camera;
  CameraType cameraType = CameraType::None;
  CharaDef::ActionCameraType skillCamera = CharaDef::ActionCameraType::INVALID;
  // The fighters whose models turn see-through near the camera while a close-up is in force.
  std::vector<const Chara*> skillChara;

  Vec3 cameraPosBase;
  Vec3 cameraPosTarget;
  Vec3 cameraPosNow;
  Vec3 cameraLokBase;
  Vec3 cameraLokTarget;
  Vec3 cameraLokNow;
  float cameraFovBase = 0;
  float cameraFovTarget = 0;
  float cameraFovNow = 0;
  float cameraSpeed = 0;
  float cameraTwist = 0;

  // The orbit of the battle types: its mode (0 to 3), angle, angular speed, shape (y the height, z the signed
  // distance) and field of view; the turn steps choose them.
  int cameraBattle = 0;
  float cameraBattleAngle = 0;
  float cameraBattleSpeed = 0;
  Vec3 cameraBattlePos;
  float cameraBattleFov = battleFieldOfView;

  // The close-up targets of Skill and Wait (SetSkillCamera), and of Dead (the step that requests it).
  Vec3 cameraBattleSkillPos;
  Vec3 cameraBattleSkillLok;
  float cameraBattleSkillFov = 0;
  Vec3 cameraBattleDeadPos;
  Vec3 cameraBattleDeadLok;
  float cameraBattleDeadFov = 0;

  // The shake (`cameraQuakeNum`, `cameraQuakeTim`...), which the action's timeline starts.
  CameraQuake quake;

  // What the camera follows instead while it exists: the PvP production's camera, the enemy cut-in's camera, the
  // authored production player while it plays.
  std::optional<ProductionCamera> pvpAuthCamera;
  std::optional<ProductionCamera> emyAuthCamera;
  AuthPlayer* authPlayer = nullptr;
  // The result presentation, which moves the camera itself once it exists.
  Ref<Node> result;
  // The command deck's overlay: while it shows, a battle type holds its start pose.
  Ref<Node> backDeckAll;
  bool DeckShown() const { return backDeckAll && backDeckAll->IsActive(); }
  // Switched off at the end of every frame step.
  Ref<Node> mapBoxObject;
  // The back canvas's camera and the clearing that it had before the battle.
  Ref<gfx::Camera> backCanvasCamera;
  gfx::ClearMode canvasClrFlg = gfx::ClearMode::kColor;

 private:
  CameraFacts Facts() const;
  // Copies a production's camera into the move; false when none plays.
  bool FollowProduction();
  void Orbit(float dt);
  void Apply();
  void FadeModels(SkillHide hide, const Chara& actor, float time);
  void RestoreAfterSkill();
  void SetNeighboring();

  BattleSceneState& state_;
};

}  // namespace battle
