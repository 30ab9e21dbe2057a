/*
 * Turns camera requests into the pose of the field camera, frame by frame. SetCamera makes a base
 * and a target pose of `state_.reqCamera`, lets a production or the orbit rewrite them, and has
 * Apply blend the two by `state_.cameraRatio`, which runs from 0 to 1 and tells the steps when the
 * move is over. Close-ups also fade models out through the fighters' views and bring them back
 * afterwards. Setup hands over the camera; StartCamera then needs a battle in place, as the frame
 * step reads it.
 */
#include "battle/view/field/battle_camera.h"

#include <algorithm>
#include <ranges>

#include "core/time/time_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "render/camera/distortion_effects.h"
#include "render/camera/field_camera_scaler.h"
#include "render/camera/multiple_gaussian_bloom.h"
#include "render/layers/game_layers.h"
#include "render/production/auth_camera.h"
#include "render/production/auth_player.h"

namespace battle {
namespace {

constexpr float kFadeTime = 0.25F;
constexpr float kBlurSpread = 0.2F;
constexpr int kBlurIterations = 2;

// What the field camera draws at the start of a battle: the stage, both sides with their shadows, and the effects.
constexpr LayerMask kFieldLayers = MaskOfLayer(GameLayer::kFieldStage) | MaskOfLayer(GameLayer::kFieldPlayer) |
                                   MaskOfLayer(GameLayer::kFieldEnemy) | MaskOfLayer(GameLayer::kFieldEffect) |
                                   MaskOfLayer(GameLayer::kFieldPlayerShadow) |
                                   MaskOfLayer(GameLayer::kFieldEnemyShadow);

bool IsQuakeType(CameraType type) { return type >= CameraType::Battle && type <= CameraType::Dead; }

}  // namespace

BattleCamera::BattleCamera(BattleSceneState& state) : state_(state) {}

void BattleCamera::Setup(Ref<gfx::Camera> fieldCamera) {
  camera = std::move(fieldCamera);
  cameraPosBase = cameraPosTarget = cameraPosNow = battleBaseCameraPos;
  cameraLokBase = cameraLokTarget = cameraLokNow = battleBaseCameraLok;
  cameraFovBase = cameraFovTarget = cameraFovNow = cameraFieldOfView;
  cameraTwist = 0;
  result = nullptr;
  if (camera) {
    camera->GetNode().SetPosition(cameraPosNow);
    camera->GetNode().LookAt(cameraLokNow);
    camera->fieldOfView = cameraFovNow;
    // Every battle starts drawing the whole field again, whatever the last one left out (the dojo's party, the
    // party behind an open deck), and onto the screen: the last one's end gave the camera the picture that its result
    // shows, and the scene is kept for the next battle, whose field would go on being drawn there, unseen.
    camera->SetCullingMask(kFieldLayers);
    camera->target = nullptr;
    // It shows the fighters that fade and those camouflaged, and what glows. The blur that follows the bloom blurs the
    // last view of a won battle behind its result, and is off until then.
    auto& bloom = camera->GetNode().GetOrAdd<MultipleGaussianBloom>();
    bloom.SetEnabled(true);
    bloom.camouflageEnable = true;
    auto& blur = camera->GetNode().GetOrAdd<Blur>();
    blur.blurSpread = kBlurSpread;
    blur.iterations = kBlurIterations;
    blur.SetEnabled(false);
  }
}

// The clearing is stored only when the camera changes. Storing it on a second call for the same
// camera would keep the depth-only mode set here, and GiveBackCanvas would restore that instead of
// the camera's own.
void BattleCamera::TakeBackCanvas(gfx::Camera& backCanvas) {
  if (backCanvasCamera.Get() != &backCanvas) {
    GiveBackCanvas();
    backCanvasCamera = backCanvas;
    canvasClrFlg = backCanvas.clear;
  }
  backCanvas.clear = gfx::ClearMode::kDepth;
}

void BattleCamera::GiveBackCanvas() {
  if (backCanvasCamera) backCanvasCamera->clear = canvasClrFlg;
  backCanvasCamera = nullptr;
}

// The state is reset before SetCamera because the first move is worked out from it, and an INVALID
// `skillCamera` keeps RestoreAfterSkill from fading models in.
void BattleCamera::StartCamera(CameraType first) {
  quake = {};
  cameraType = CameraType::None;
  skillCamera = CharaDef::ActionCameraType::INVALID;
  skillChara.clear();
  state_.reqCamera = first;
  SetCamera();
}

bool BattleCamera::Update() {
  if (state_.battle) SetCamera();
  return true;
}

void BattleCamera::OnStartSceneFadeWait() {
  if (state_.battle) SetCamera();
}

void BattleCamera::OnStartControl() {
  if (state_.battle) SetCamera();
}

void BattleCamera::OnStopControl() {
  if (state_.battle) SetCamera();
}

void BattleCamera::OnStopControlFadeWait() {
  if (state_.battle) SetCamera();
}

void BattleCamera::OnDisableScene() {
  GiveBackCanvas();
  skillChara.clear();
  pvpAuthCamera.reset();
  emyAuthCamera.reset();
  result = nullptr;
  mapBoxObject = nullptr;
}

CameraFacts BattleCamera::Facts() const {
  const Battle& b = state_.b();
  CameraFacts facts{.cameraType = cameraType,
                    .now = {cameraPosNow, cameraLokNow, cameraFovNow},
                    .target = {cameraPosTarget, cameraLokTarget, cameraFovTarget},
                    .pvpTraining = b.pvpTraining != 0,
                    .cameraBattleFov = cameraBattleFov,
                    .skill = {cameraBattleSkillPos, cameraBattleSkillLok, cameraBattleSkillFov},
                    .dead = {cameraBattleDeadPos, cameraBattleDeadLok, cameraBattleDeadFov}};
  // The rare enemy goes before the boss as the focus; an index outside the wave leaves the focus
  // fields at their defaults.
  const int focus = b.rare >= 0 ? b.rare : b.boss;
  if (focus >= 0 && focus < static_cast<int>(b.emyWave.size())) {
    facts.focusPos = b.emyWave[focus]->pos;
    facts.focusHeight = b.emyWave[focus]->height;
  }
  facts.hugeShown = std::ranges::any_of(b.emyWave, [this](const Enemy* enemy) {
    const FighterView* view = state_.fighters.Find(*enemy);
    return enemy->huge >= 1 && view && view->model && view->model->IsModelActive();
  });
  return facts;
}

void BattleCamera::SetCamera() {
  const float dt = TimeManager::DeltaTime();
  // 1. The request.
  if (const std::optional<CameraMove> move = MoveOf(state_.reqCamera, Facts())) {
    cameraPosBase = move->base.pos;
    cameraLokBase = move->base.lok;
    cameraFovBase = move->base.fov;
    cameraPosTarget = move->target.pos;
    cameraLokTarget = move->target.lok;
    cameraFovTarget = move->target.fov;
    cameraSpeed = move->speed;
    // A move that has already arrived needs no easing, so IsCameraMove turns false at once; any
    // other starts from its base pose.
    state_.cameraRatio = move->arrived ? 1 : 0;
    cameraType = state_.reqCamera;
  }
  state_.reqCamera = CameraType::None;
  cameraTwist = 0;

  // 2. A production drives the camera; else 3, the orbit.
  const bool production = FollowProduction();
  if (!production) Orbit(dt);

  // 4 and 5. The shake and the shown pose, unless the result presentation has taken the camera.
  if (!result) {
    if (!IsQuakeType(cameraType)) {
      quake.cameraQuakeNum = 0;
      quake.cameraQuakeY = 0;
    } else {
      StepQuake(quake, dt);
    }
    Apply();
  }

  // 6. The progress; the boss's close-up waits for the game start's entry.
  if (cameraType == CameraType::Boss && state_.machine.step == STEP::GameStart &&
      state_.machine.subStep <= SUBSTEP::Select) {
    state_.cameraRatio = 0;
  } else {
    // Runs after Apply, so the new ratio shows in the next frame. At a speed of 2, a frame of 0.02
    // s adds 0.04, and the move takes about 25 frames.
    state_.cameraRatio = std::min(1.0F, state_.cameraRatio + (cameraSpeed * dt));
  }

  // 7 and 8. The close-up's see-through models, and the characters that it hid once it is over.
  if (cameraType == CameraType::Skill || cameraType == CameraType::Wait) {
    if (production) {
      // FollowProduction has just written the production's pose over the targets. Putting the
      // close-up's back makes the camera aim there in the first frame after the production ends.
      cameraSpeed = 10;
      cameraPosTarget = cameraBattleSkillPos;
      cameraLokTarget = cameraBattleSkillLok;
      cameraFovTarget = cameraBattleSkillFov;
    }
    SetNeighboring();
  } else {
    // This is why a close-up must be requested in the frame that sets it up: under another type,
    // this call would fade the hidden models back in and reset `skillCamera`.
    RestoreAfterSkill();
    if (cameraType == CameraType::Dead) SetNeighboring();
  }
  if (mapBoxObject) mapBoxObject->SetActive(false);
}

// The PvP camera goes first, then the enemy cut-in's, then a playing `authPlayer`. Base and target
// get the same values, so there is nothing to blend, and a missing node leaves its part of the
// pose as it was. A player without a camera still returns true, which keeps the orbit from
// running.
bool BattleCamera::FollowProduction() {
  const auto copyNodes = [this](const ProductionCamera& nodes) {
    if (nodes.focal) cameraFovBase = cameraFovTarget = FieldOfViewOfFocal(nodes.focal->LocalScale().y);
    if (nodes.camera) cameraPosBase = cameraPosTarget = nodes.camera->Position();
    if (nodes.aim) cameraLokBase = cameraLokTarget = nodes.aim->Position();
    if (nodes.twist) cameraTwist = nodes.twist->LocalScale().y;
  };
  if (pvpAuthCamera) {
    copyNodes(*pvpAuthCamera);
  } else if (emyAuthCamera) {
    copyNodes(*emyAuthCamera);
  } else if (authPlayer && authPlayer->IsPlaying()) {
    if (const Shared<AuthCamera>& production = authPlayer->AuthCameraObj; production && production->cam) {
      const Node& node = production->Trans();
      cameraPosBase = cameraPosTarget = node.Position();
      // LookAt needs a point, not a direction, so the aim lies 5 units ahead on the node's own z
      // axis: from (0, 1, 0), unturned and unscaled, that is (0, 1, 5).
      cameraLokBase = cameraLokTarget = node.TransformPoint({0, 0, 5});
      cameraFovBase = cameraFovTarget = production->cam->fieldOfView;
    }
  } else {
    return false;
  }
  state_.cameraRatio = 1;
  return true;
}

void BattleCamera::Orbit(float dt) {
  const bool deckShown = DeckShown();
  if (IsOrbitType(cameraType)) {
    if (deckShown) {
      // A ratio of 0 makes Apply show the base pose, and the return stops the angle from turning.
      // It is set again each frame, so the step that SetCamera adds later does not show; once the
      // deck closes, the camera eases out to the orbit.
      state_.cameraRatio = 0;
      return;
    }
    const float distance = cameraType == CameraType::Battle2 ? battleBaseCameraPosZ : cameraBattlePos.z;
    cameraPosTarget = OrbitPosition(cameraLokTarget, cameraBattleAngle, distance, cameraBattlePos.y);
    TurnOrbit(cameraBattle, cameraBattleAngle, cameraBattleSpeed, dt);
  } else if (cameraType == CameraType::Tutorial4 && deckShown) {
    state_.cameraRatio = 0;
  }
}

void BattleCamera::Apply() {
  const float t = EaseOf(state_.cameraRatio);
  cameraPosNow = cameraPosBase + ((cameraPosTarget - cameraPosBase) * t);
  cameraLokNow = cameraLokBase + ((cameraLokTarget - cameraLokBase) * t);
  cameraFovNow = cameraFovBase + ((cameraFovTarget - cameraFovBase) * t);
  if (!camera) return;
  Node& node = camera->GetNode();
  // The shake moves the camera and its aim alike, so the picture shifts without tilting. The `Now`
  // values leave it out, as Facts passes them on to the next move, which would otherwise carry the
  // shake along.
  const Vec3 shake{0, quake.cameraQuakeY, 0};
  node.SetPosition(cameraPosNow + shake);
  node.LookAt(cameraLokNow + shake);
  // Comes after LookAt, which sets the whole rotation and would undo the roll. Multiplying on the
  // right rolls about the camera's own forward axis.
  if (cameraTwist != 0) node.SetRotation(node.Rotation() * AngleAxis(cameraTwist, kForward));
  if (const Ref<FieldCameraScaler> scaler = node.Get<FieldCameraScaler>())
    scaler->SetFieldOfView(cameraFovNow);
  else
    camera->fieldOfView = cameraFovNow;
}

// Measures from the position that Apply has just set. `skillChara` holds plain pointers, so its
// fighters must outlive their place in the list.
void BattleCamera::SetNeighboring() {
  if (!camera) return;
  const Vec3 at = camera->GetNode().Position();
  for (const Chara* chr : skillChara) {
    if (const FighterView* view = state_.fighters.Find(*chr); view && view->model) view->model->SetNeighboringAlpha(at);
  }
}

// Acts once for each close-up, since resetting `skillCamera` makes later frames return early.
// Under the clear and loss cameras the hidden models stay hidden and `skillCamera` keeps its
// value.
void BattleCamera::RestoreAfterSkill() {
  if (cameraType == CameraType::GameClear || cameraType == CameraType::GameLose ||
      skillCamera == CharaDef::ActionCameraType::INVALID)
    return;
  const Battle& b = state_.b();
  const auto fadeIn = [this](const Chara& chr) {
    if (const FighterView* view = state_.fighters.Find(chr); view && view->model) view->model->FadeIn(kFadeTime);
  };
  // Enemies at or below their escape HP are passed over, so a fallen one does not fade back in:
  // with `escapeHp` 0, an enemy at 0 HP stays out.
  for (const Enemy* enemy : b.emyWave)
    if (enemy->nowHp > enemy->escapeHp) fadeIn(*enemy);
  for (const Friends* member : b.versus) fadeIn(*member);
  for (const Friends* member : b.player) fadeIn(*member);
  skillCamera = CharaDef::ActionCameraType::INVALID;
}

// One covered target in one hit is enough for `covered`. Without `actParam` the offsets keep the
// defaults of SkillShot, and without an actor the pose is set but no model fades.
void BattleCamera::SetSkillCamera(const Action& act) {
  const bool friends = act.chara && act.chara->type == CharaDef::Type::FRIENDS;
  SkillShot shot{.kind = skillCamera, .pos = act.pos, .tagPos = act.tagPos, .tagSiz = act.tagSiz, .friends = friends};
  shot.covered = std::ranges::any_of(act.act, [](const Act& hit) {
    return std::ranges::any_of(hit.tag, [](const Shared<Tag>& tag) { return tag->cover != nullptr; });
  });
  if (act.actParam) {
    shot.offsetPosition = act.actParam->actionParam.skillCameraOffsetPosition;
    shot.offsetTarget = act.actParam->actionParam.skillCameraOffsetTarget;
  }
  const SkillFraming framing = SkillFramingOf(shot);
  cameraBattleSkillPos = framing.pose.pos;
  cameraBattleSkillLok = framing.pose.lok;
  cameraBattleSkillFov = framing.pose.fov;
  if (act.chara) FadeModels(framing.hide, *act.chara, kFadeTime);
}

// The side is told from the actor's type, and the actor itself is left out. Under kOwnSide a
// FRIENDS actor hides the party and another type hides the wave and `versus`; the remaining kind
// hides the opposite group, and then enemies at or below their escape HP are skipped.
void BattleCamera::FadeModels(SkillHide hide, const Chara& actor, float time) {
  if (hide == SkillHide::kNone) return;
  const Battle& b = state_.b();
  const auto fadeOut = [this, &actor, time](const Chara& chr) {
    if (&chr == &actor) return;
    if (const FighterView* view = state_.fighters.Find(chr); view && view->model) view->model->FadeOut(time);
  };
  const auto fadePlayers = [&] {
    for (const Friends* member : b.player) fadeOut(*member);
  };
  const auto fadeOthers = [&](bool livingOnly) {
    for (const Enemy* enemy : b.emyWave)
      if (!livingOnly || enemy->nowHp > enemy->escapeHp) fadeOut(*enemy);
    for (const Friends* member : b.versus) fadeOut(*member);
  };
  const bool friends = actor.type == CharaDef::Type::FRIENDS;
  if (hide == SkillHide::kOwnSide) {
    if (friends)
      fadePlayers();
    else
      fadeOthers(false);
  } else if (friends) {
    fadeOthers(true);
  } else {
    fadePlayers();
  }
}

}  // namespace battle
