/*
 * Takes the posed 3D field out of the battle's record, plays the winner's animations in it and
 * clears it all away at the end. OnEnableScene gets the field through TakeField and, for a skipped
 * quest, arranges model and camera in PlaceSkipField; Update then starts the loop, and
 * OnDisableScene destroys what was taken. The quillpod flag in the screen's shared state, set in
 * TakeField, picks the animations in both places.
 */
#include "battle/result/result_field.h"

#include "battle/result/result_rules.h"
#include "engine/render/camera.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "render/stage/named_nodes.h"
#include "ui/shell/canvas_manager.h"

namespace battle::result {
namespace {

using ActKey = CharaMotionDefine::ActKey;

constexpr float kCrossFade = 0.2F;
constexpr float kCrossFadeLower = 0.1F;
constexpr int kAccessoryOnStage = 0;
constexpr int kAccessoryOfVictory = 3;
constexpr float kSkipFieldOfView = 30;
constexpr Vec3 kSkipCamera{0, 0, 4};
constexpr Vec3 kSkipLook{-1.4F, 0, 0};
constexpr float kSkipOffset = 2;

}  // namespace

void ResultField::OnEnableScene() {
  if (!screen_.Shows()) return;
  // Comes first, since the two steps below use the model and camera that it finds.
  TakeField();
  if (screen_.Args().isSkip) PlaceSkipField();
  if (camera_) EffectManager::SetBillboardCamera(camera_->Get<gfx::Camera>());
}

void ResultField::TakeField() {
  SceneBattleResultArgs& record = screen_.Args();
  // The exchange empties the record, so it keeps no reference to a field that OnDisableScene
  // destroys.
  filed = std::exchange(record.resultField, nullptr);
  chara = nullptr;
  camera_ = nullptr;
  if (!filed) return;
  camera_ = NamedNodes(*filed).Named("Result Camera");
  const auto models = filed->GetAllInChildren<CharaModelHandle>(Search::kAll);
  if (models.empty()) return;
  chara = models.front();
  screen_.s.quillpod = IsQuillpod(chara->modelName);
  chara->PlayAnimation(screen_.s.quillpod ? ActKey::JOY : ActKey::WIN_ST, false, 1, kCrossFade, kCrossFadeLower);
  chara->SetAlpha(1);
  chara->DispAccessory(kAccessoryOnStage, true, false);
  chara->DispAccessory(kAccessoryOfVictory, true, true);
}

void ResultField::PlaceSkipField() const {
  // Set before the check, so the backdrop shows even without a model or a field.
  CanvasManager::SetBgTexture("selbg_charaedit");
  if (!chara || !filed) return;
  Node& model = chara->GetNode();
  model.SetPosition({0, 0, 0});
  const Vec3 toward = Vec3{0, 0.5F, 0} - model.Position();
  model.LookAt(model.Position() + Vec3{toward.x, 0, toward.z});
  model.SetPosition(model.Position() + model.Right() * kSkipOffset);
  // Both markers are children of the model, so their local offsets follow its place and turn; only
  // their x and z are used below.
  Node& camPos = Node::Create("CamPos", model);
  camPos.SetLocalPosition(kSkipCamera);
  Node& lokPos = Node::Create("LokPos", model);
  lokPos.SetLocalPosition(kSkipLook);
  const Ref<Node> cameraNode = camera_;
  if (!cameraNode) return;
  // Camera and aim share this height, which keeps the view level.
  const float belly = chara->GetHaraPos().y;
  cameraNode->SetPosition({camPos.Position().x, belly, camPos.Position().z});
  cameraNode->LookAt({lokPos.Position().x, belly, lokPos.Position().z});
  // Where there is a scaler, it gets the angle instead of the camera.
  if (const Ref<FieldCameraScaler> scaler = cameraNode->Get<FieldCameraScaler>()) {
    scaler->SetFieldOfView(kSkipFieldOfView);
  } else if (const Ref<gfx::Camera> camera = cameraNode->Get<gfx::Camera>()) {
    camera->fieldOfView = kSkipFieldOfView;
  }
}

bool ResultField::Update() {
  if (chara && !chara->IsPlaying()) chara->PlayAnimation(screen_.s.quillpod ? ActKey::POSITIVE : ActKey::WIN_LP, true);
  return true;
}

void ResultField::OnDisableScene() {
  if (chara) chara->GetNode().Destroy();
  chara = nullptr;
  // Lets go of the camera before the field that holds it is destroyed.
  EffectManager::SetBillboardCamera(nullptr);
  if (filed) filed->Destroy();
  filed = nullptr;
  camera_ = nullptr;
  // The battle's last picture, which stood behind the boards.
  CanvasManager::SetBgTex(nullptr);
  if (screen_.Shows()) screen_.Args().resultRT = nullptr;
  CanvasManager::DestoryBgTexture();
}

}  // namespace battle::result
