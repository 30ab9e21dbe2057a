// The handle's life: loading, the steps of a frame, and the teardown.
#include "render/chara/chara_model_handle.h"

#include "core/prj_util.h"
#include "data/accessory/owned_accessory.h"
#include "data/chara/chara_pack_data.h"
#include "engine/base/waits.h"
#include "render/chara/chara_model.h"
#include "render/chara/motion_rules.h"

REGISTER_COMPONENT(CharaModelHandle);

namespace {

using CharaModelNames::CHARA_MODEL_PATH;

constexpr float kUsualShadowHeight = 0.01F;
// A fainter character shows no effects of its own.
constexpr float kEffectsAboveAlpha = 0.5F;
constexpr int kModelsBetweenCleanUps = 10;

// Gives one path per option name. An empty name stays an empty path, so that the list keeps its
// positions.
std::vector<std::string> RequestOptions(const std::string& modelName, const std::string& suffix, CharaAssets& assets) {
  std::vector<std::string> paths;
  for (const std::string& name : CharaModelNames::MakeOptionModelName(modelName, suffix)) {
    assets.Request(paths.emplace_back(name.empty() ? name : CHARA_MODEL_PATH + name));
  }
  return paths;
}

std::string VoiceSheetOf(const std::string& modelName, const CharaModelReferencer& body) {
  // Borrowing needs both the flag and a name; otherwise the model uses the sheet of its own name.
  const bool borrows = body.ussVariantCopyPrefabVoice && !body.variantCopyPrefabName.empty();
  return CharaModelNames::VoiceSheetOf(borrows ? body.variantCopyPrefabName : modelName);
}

}  // namespace

// The model gets this handle as its FaceControls and keeps a reference to it, so it reads targets
// and angles directly from here.
CharaModelHandle::CharaModelHandle() : model_(std::make_unique<CharaModel>(*this)) {}

// Defined here because the header only declares CharaModel, and unique_ptr needs the whole type to
// delete it.
CharaModelHandle::~CharaModelHandle() = default;

void CharaModelHandle::Initialize(int charaId, bool isShadow, bool isShadowModel, int clothImageId, bool longSkirt,
                                  bool isMotionSe, bool isDisableVoice, Shared<OwnedAccessory> accessory) {
  auto param = InitializeParam::CreaateByCharaId(charaId, clothImageId, longSkirt, isShadow);
  param.isShadowModel = isShadowModel;
  param.isEnableMotionSE = isMotionSe;
  param.isDisableVoice = isDisableVoice;
  param.accessory = std::move(accessory);
  Initialize(std::move(param));
}

void CharaModelHandle::Initialize(const CharaPackData& cpd, bool isShadow, bool isShadowModel, bool isMotionSe) {
  // Without dynamic data, or with its effect switched off, the character loads as if it had no
  // accessory.
  const bool showsAccessory = cpd.dynamicData && cpd.dynamicData->dispAccessoryEffect;
  Initialize(cpd.id, isShadow, isShadowModel, cpd.equipClothImageId(), cpd.equipLongSkirt(), isMotionSe, false,
             showsAccessory ? cpd.dynamicData->accessory : nullptr);
}

void CharaModelHandle::Initialize(InitializeParam initParam) {
  // Comes first: it stops a load that is still running and replaces the model. Whatever was set on
  // the old model, such as a gumlet's texture, goes with it and must be set again after this call.
  DestoryInternal();
  initializeParam = std::move(initParam);
  // Assigned in place, since the gaze refers to this very object. Fields that are not named here
  // return to their defaults.
  static_cast<FaceControls&>(*this) = {.enabledFaceMotion = true, .eyeMotionType = EyeMotType::ENABLE_CHARA};
  ResetLook(initializeParam.layer);
  haraOffset = false;
  shadowSize = 1;
  shadowHeight = kUsualShadowHeight;
  StartBeforeUpdate(initializeRoutine_, InitializeInternal());
}

Routine CharaModelHandle::InitializeInternal() {
  // The reference stays good across the waits because DestoryInternal stops this routine before it
  // replaces the model.
  CharaModel& model = *model_;
  // A copy, so that a change to the public member during a wait cannot split the load between two
  // settings.
  const InitializeParam param = initializeParam;
  const CharaModelNames::Recipe recipe = CharaModelNames::RecipeOf(param.bodyModelName);
  modelName = model.assetModelName = recipe.modelName;
  model.rig.holder = GetNode();
  model.assets.Request(CHARA_MODEL_PATH + recipe.modelName);
  if (CharaModelNames::IsGumlet(recipe.modelName)) {
    co_await Until([&] { return model.assets.AreLoaded(); });
    // A gumlet has no bones, face or motion to bind, so its load ends here and `isFinishInit`
    // stays false.
    model.gumlet.Build(CHARA_MODEL_PATH + recipe.modelName, GetNode(), modelActive_);
    co_return;
  }

  // Everything is requested before the first wait, so that it loads side by side.
  const auto earPaths = RequestOptions(recipe.modelName, CharaModelNames::OPTION_SUFFIX_EAR, model.assets);
  const auto tailPaths = RequestOptions(recipe.modelName, CharaModelNames::OPTION_SUFFIX_TAIL, model.assets);
  // A shadow model gets the blob even with `isShadow` off, unless its recipe has a prop to stand
  // in for it.
  const bool hasBlob = param.isShadow || (param.isShadowModel && recipe.prop.empty());
  if (hasBlob) model.assets.Request(CharaShadow::kBlobPath);
  model.assets.Request(recipe.prop);
  model.effects.Prepare(recipe.effect, param.accessory ? param.accessory->AccessoryData : nullptr, model.assets);
  co_await NextFrame();
  co_await Until([&] { return model.assets.AreLoaded(); });

  model.rig.BuildBody(recipe.modelName);
  // Needs the body, since its referencer may name another model's voice.
  if (!param.isDisableVoice) loadVoiceCueSheetName = VoiceSheetOf(recipe.modelName, *model.rig.body.referencer);
  co_await model.assets.LoadVoice(loadVoiceCueSheetName);
  model.rig.AttachOptions(earPaths, tailPaths);
  if (hasBlob) model.shadow.BuildBlob();
  if (!recipe.prop.empty()) model.shadow.BuildProp(recipe.prop);
  model.assets.Release(recipe.prop);
  co_await NextFrame();

  // All the binding below reads the nodes found here. There is no wait from here to the end, so no
  // frame sees a half-bound model.
  model.rig.FindBones();
  if (model.rig.root) model.faceValues.SetFlagList(*model.rig.root, "");
  model.weapons.Bind();
  model.crossFade.Bind(model.rig);
  model.face.Bind(model.rig);
  CollectMaterials(*model.rig.body.rootObj, "model");
  // Set last, because Animate, LateUpdate and the motion steps in UpdateInternal do nothing until
  // then.
  model.rig.isFinishInit = true;
  ShowModel();
}

bool CharaModelHandle::IsFinishInitialize() const {
  // A gumlet counts as finished once the load has written its name, before its assets are there.
  return model_->rig.isFinishInit || CharaModelNames::IsGumlet(model_->assetModelName);
}

void CharaModelHandle::DestoryInternal() {
  // Must be read before the model is replaced, as the new one has an empty name.
  const bool heldAssets = !model_->assetModelName.empty();
  std::exchange(initializeRoutine_, {}).Stop();
  // A fresh model and not null, because the other methods use `model_` without a check.
  model_ = std::make_unique<CharaModel>(*this);
  // Changes the number, so that a wait for a motion of the old model can tell that it is over.
  ++motionSerial_;
  cullingList_.clear();
  materials_.clear();
  headFollowObj = eyeFollowObj = mouthFollowObj = nullptr;
  loadVoiceCueSheetName.clear();
  // Each teardown of a loaded model passes on a tenth of UnloadUnused; one that held nothing
  // passes on none.
  if (heldAssets) PrjUtil::ReleaseMemory(PrjUtil::UnloadUnused / kModelsBetweenCleanUps);
}

void CharaModelHandle::SetGumletTex(const std::string& tex) { model_->gumlet.SetGumletTex(tex); }

void CharaModelHandle::UpdateInternal() {
  CharaModel& model = *model_;
  if (!model.gumlet && !model.rig.isFinishInit) return;
  if (modelActive_) AdvanceFade();
  if (model.gumlet) {
    model.gumlet.TakeLoadedTexture();
  } else {
    // The motion steps first, and the position of the pelvis is read after it.
    model.motion.Step(initializeParam.isEnableMotionSE);
    AdvanceNeighboring(GetHaraPos());
    model.rig.ForEachReferencer(true, [](CharaModelReferencer& part) { part.UpdateOsage(); });
  }
  SetEnv();
}

// The handle was enabled before its models, so this comes just before their animators write the pose.
void CharaModelHandle::Animate() {
  CharaModel& model = *model_;
  if (!model.rig.isFinishInit) return;
  // Takes back what the last LateUpdate did to the bones. Otherwise those changes would pile up on
  // a bone that the motion does not write.
  model.edits.Undo();
  model.rig.body.referencer->SetRootPos(MotionRules::ResetsRoot(model.motion.ShownName()));
}

void CharaModelHandle::LateUpdate() {
  CharaModel& model = *model_;
  if (model.gumlet) model.gumlet.Breathe();
  if (!model.rig.isFinishInit) return;

  // The flag is cleared as it is read, so the move happens once. Set during a load, it waits,
  // because the return above comes first.
  if (std::exchange(haraOffset, false)) RecenterOnPelvis();
  model.gaze.Apply(model.edits);
  // Taken once, so that the face and the weapons show the same values.
  const FaceValues::Values values = model.faceValues.Current(enabledFaceMotion);
  model.face.Apply(values);
  model.weapons.Choose(values, weaponActive_);
  if (model.motion.IsOfSharedSet()) model.weapons.ShiftOrbs(model.edits);
  model.crossFade.Apply(model.edits);
  // The springs follow the finished pose, so they come after the gaze, the orbs and the cross
  // fade.
  model.rig.StepSprings();
  model.weapons.PlaceSubWeapon();
  // Shadow and effects are placed last, where the bones have ended up in this frame.
  model.shadow.Place(shadowSize, shadowHeight, alpha_);
  model.effects.Place(modelActive_ && alpha_ > kEffectsAboveAlpha, layer_);

  if (!model.partsAlphaObj) return;
  // A scale of 1 means no glow: 1.4 in x gives the eyes a strength of 0.4, and 1 or less leaves
  // the colour alone.
  const Vec3 glow = model.partsAlphaObj->LocalScale() - 1.0F;
  if (glow.x > 0) SetEyeColorByReferencer(glow.x);
  if (glow.y > 0) SetCheekColor(Color::White().WithAlpha(glow.y));
}

void CharaModelHandle::RecenterOnPelvis() {
  const Vec3 position = GetNode().Position();
  // Moves the node against the offset: at x 2 with the base point at 2.5 it goes to 1.5, which
  // carries the base point to 2, where the node was.
  GetNode().SetPosition(position + (position - model_->rig.BasePoint()));
  model_->crossFade.MarkJump(2);
}
