// What the handle shows: the face, layers and visibility, effects, and where its bones are.
#include "core/screen/culling_check.h"
#include "engine/render/camera.h"
#include "render/chara/chara_model.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/face_pack_data.h"

BlendShapeIndex CharaModelHandle::MakeBlendShapeIndex(std::string_view flagName, int xyzIndex) {
  return FaceValues::MakeBlendShapeIndex(flagName, xyzIndex);
}

// Before the load finishes, the values are dropped and not kept for later. A list shorter than
// kBlendShapeCount changes just the leading values and leaves the rest as they were; a longer one
// is cut off.
void CharaModelHandle::SetFaceParam(const std::vector<float>& param) {
  if (!model_->rig.isFinishInit) return;
  std::copy_n(param.begin(), std::min(Count(param), kBlendShapeCount), model_->faceValues.params.begin());
}

// Empty until the load has finished, so a caller must check the size before indexing.
std::vector<float> CharaModelHandle::GetFaceParam() const {
  if (!model_->rig.isFinishInit) return {};
  return {model_->faceValues.params.begin(), model_->faceValues.params.end()};
}

// An empty pack changes nothing. Otherwise a follow flag that is off clears the target left by an
// earlier pack, and the eyes and head share one target. Before the load SetFaceParam drops the
// blend shapes, yet the targets and the cheek colour are still set.
void CharaModelHandle::SetFacePackData(const Ref<FacePackData>& packData, const Ref<Node>& mouthTarget,
                                       const Ref<Node>& eyeTarget) {
  if (!packData) return;
  SetFaceParam(packData->blendShapeParam);
  mouthFollowObj = packData->isMouseFollow ? mouthTarget : nullptr;
  eyeFollowObj = headFollowObj = packData->isEyeFollow ? eyeTarget : nullptr;
  SetCheekColor(packData->cheekColor);
}

void CharaModelHandle::SetEyeColor(Color color) { model_->face.SetEyeColor(color); }

// The alpha stored with the data is replaced by `a`. Without a body or its data the eyes keep
// their colour.
void CharaModelHandle::SetEyeColorByReferencer(float a) {
  const Ref<CharaModelReferencer>& body = model_->rig.body.referencer;
  if (const auto data = body ? body->Data() : nullptr) SetEyeColor(data->eyeColor.WithAlpha(a));
}

Color CharaModelHandle::GetEyeColor() const { return model_->face.EyeColor(); }

void CharaModelHandle::SetCheekColor(Color color) { model_->face.SetCheekColor(color); }

Color CharaModelHandle::GetCheekColor() const { return model_->face.CheekColor(); }

// DeltaAngle gives a signed angle, so a node turned to 350 degrees reads as -10.
float CharaModelHandle::GetMouthAngle() const {
  return model_->rig.mouthCtrl ? DeltaAngle(0, model_->rig.mouthCtrl->LocalEuler().x) : 0;
}

void CharaModelHandle::SetLayer(int lay) {
  layer_ = lay;
  SetEnv();
}

// The gumlet is set ahead of the load check because it does not use the rig, while everything
// after that check does.
void CharaModelHandle::SetEnv() {
  CharaModel& model = *model_;
  if (model.gumlet) {
    alpha_ = Clamp01(alpha_);
    model.gumlet.setGumlet(layer_, alpha_);
  }
  if (!model.rig.isFinishInit) return;

  const float shown = SettleLook();
  // Opacity is tested before camouflage. At 0.5 without a matcap the body goes to the alpha twin
  // of `layer_`, even when camouflaged; at 1 with camouflageAlpha_ at 0.2 it goes to kCamouflage.
  int bodyLayer = layer_;
  if (shown <= 0) {
    bodyLayer = GameLayer::kHidden;
  } else if (shown < 1) {
    if (!HasMatCap()) bodyLayer = GameLayer::AlphaTwinOf(layer_);
  } else if (camouflage || camouflageAlpha_ > 0) {
    bodyLayer = GameLayer::kCamouflage;
  }
  PutOnLayer(model.rig.body.rootObj, bodyLayer);
  model.shadow.SetEnv(layer_, bodyLayer, shown);
  // Effects stay on the handle's own layer, even while the body is on the hidden or camouflage
  // one.
  model.effects.SetLayer(layer_);
  WriteMaterials(shown);
  if (!HasMatCap()) return;
  for (const auto& material : materials_) material->SetFloat("_MatcapValue", matCap_);
}

void CharaModelHandle::SetModelActive(bool act) {
  // Setting the same state again stops here; otherwise a repeated call with true would restart the
  // motion.
  if (std::exchange(modelActive_, act) == act) return;
  model_->gumlet.SetActive(act);
  if (!model_->rig.isFinishInit) return;
  ShowModel();
  const CharaMotion& motion = model_->motion;
  // Hiding the node stops its animation, so the motion is requested again on showing. That raises
  // motionSerial_, which ends a routine still waiting for the earlier play.
  if (act) PlayAnimation(motion.ShownName(), motion.motionLoop, motion.Speed());
}

void CharaModelHandle::SetShadowActive(bool act) {
  shadowActive_ = act;
  if (model_->rig.isFinishInit) ShowModel();
}

// Call it only once the load has finished, as both callers check, because it uses the body's root
// object directly.
void CharaModelHandle::ShowModel() {
  model_->rig.body.rootObj->SetActive(modelActive_);
  model_->shadow.Show(modelActive_, shadowActive_);
}

void CharaModelHandle::SetScaleOne() {
  if (!model_->rig.isFinishInit) return;
  model_->rig.ForEachReferencer(false, [](CharaModelReferencer& part) { part.setScaleOne(); });
}

std::vector<Ref<gfx::Camera>> CharaModelHandle::GetViewCamera() const {
  std::vector<Ref<gfx::Camera>> cameras;
  for (const Ref<CullingCheck>& check : cullingList_) {
    for (const Ref<gfx::Camera>& camera : check->getCamera()) {
      // Several checks may report the same camera, which is listed once, in the order first met.
      if (!Contains(cameras, camera)) cameras.push_back(camera);
    }
  }
  return cameras;
}

void CharaModelHandle::SetEffect(const Shared<EffectData>& eff) { model_->effects.SetEffect(eff); }

void CharaModelHandle::DestroyEffect(const Shared<EffectData>& eff) { model_->effects.DestroyEffect(eff); }

void CharaModelHandle::DispAccessory(int typ, bool sw, bool cf) { model_->effects.DispAccessory(typ, sw, cf); }

Vec3 CharaModelHandle::GetHaraPos() const { return (model_->rig.pelvis ? *model_->rig.pelvis : GetNode()).Position(); }

// The position is relative to the parent of whichever node is used, so the frame of reference
// changes once the pelvis is there.
Vec3 CharaModelHandle::GetHaraLocalPos() const {
  return (model_->rig.pelvis ? *model_->rig.pelvis : GetNode()).LocalPosition();
}

// Falls back from the head to the pelvis, and from there to the handle's own node.
Vec3 CharaModelHandle::GetHeadPos() const {
  return model_->rig.headCtrl ? model_->rig.headCtrl->Position() : GetHaraPos();
}

// An unknown name gives the pelvis position and no error; use GetNodeTransform to tell whether the
// node exists.
Vec3 CharaModelHandle::GetNodePos(std::string_view node) const {
  const Ref<Node> found = GetNodeTransform(node);
  return found ? found->Position() : GetHaraPos();
}

Ref<Node> CharaModelHandle::GetNodeTransform(std::string_view node) const {
  return FindNode(model_->rig.childAll, node);
}

Vec3 CharaModelHandle::GetCharaScale() const { return model_->rig.root ? model_->rig.root->LocalScale() : Vec3(1); }
