// CharaModelHandle: put on an empty node, it loads one 3D character and drives it. See docs/characters.md.
//
//   auto& model = Node::Create("Chara", field).Add<CharaModelHandle>();
//   model.Initialize(charaId);
//   model.PlayAnimation(CharaMotionDefine::ActKey::STAND_BY, true);
//   co_await Until([&] { return model.IsFinishInitialize(); });
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/chara/chara_motion_define.h"
#include "engine/base/color.h"
#include "engine/base/routine_host.h"
#include "render/chara/blend_shape_index.h"
#include "render/chara/chara_model_param.h"
#include "render/chara/face_controls.h"
#include "render/chara/fading_model.h"

struct CharaModel;
class CharaPackData;
class EffectData;
class ExAnimator;
class FacePackData;
namespace gfx {
class Camera;
}

// Before the model has loaded, requests and display settings wait for it and queries give neutral answers.
class CharaModelHandle final : public FadingModel, public FaceControls {
 public:
  using InitializeParam = CharaModelParam;
  using BlendShapeIndex = ::BlendShapeIndex;
  using ActKey = CharaMotionDefine::ActKey;
  MEMBER_ENUM(PartsType, Body, Ear, Tail, Max);

  CharaModelHandle();
  ~CharaModelHandle() override;

  // Loading. It goes on in this component's updates, so only while its node is shown.

  void Initialize(int charaId, bool isShadow = true, bool isShadowModel = false, int clothImageId = 0,
                  bool longSkirt = false, bool isMotionSe = false, bool isDisableVoice = false,
                  Shared<OwnedAccessory> accessory = nullptr);
  void Initialize(const CharaPackData& cpd, bool isShadow = true, bool isShadowModel = false, bool isMotionSe = false);
  void Initialize(InitializeParam initParam);
  // At once for a gumlet.
  bool IsFinishInitialize() const;
  // Takes the model away and releases what it held.
  void DestoryInternal();
  void SetGumletTex(const std::string& tex);

  // Motions. A request starts in the next update. A negative speed is the seconds that the motion is stretched to, and
  // a negative fade ends a running one; `crossfadeL` is for the lower body. `turn` is for a character that is turned
  // round as the motion starts.

  void PlayAnimation(const std::string& key, bool loop = false, float speed = 1, float crossfade = 0,
                     float crossfadeL = 0, bool turn = false);
  void PlayAnimation(ActKey key, bool loop = false, float speed = 1, float crossfade = 0, float crossfadeL = 0,
                     bool turn = false);
  // co_await model.PlayToEnd(key): plays the motion once and waits until it has ended, another motion has taken its
  // place, or the handle has been hidden or destroyed. It waits for the model's load first.
  Routine PlayToEnd(ActKey key, float speed = 1, float crossfade = 0, float crossfadeL = 0, bool turn = false);
  // Waits as PlayToEnd does for the motion that is shown or requested now; at once when that one loops.
  Routine MotionEnded();
  // The local place that the node takes when the request starts; call them after PlayAnimation.
  void SetPosition(Vec3 pos);
  void SetRotation(float rot);
  bool IsPlaying() const;
  bool IsCurrentAnimation(const std::string& key) const;
  bool IsCurrentAnimation(ActKey key) const { return IsCurrentAnimation(EnumName(key)); }
  ActKey GetCurrentAnimation() const;
  bool IsSameAnimation(ActKey a, ActKey b) const;
  bool IsLoopAnimation() const;
  void SetLoopAnimation(bool sw);
  void SetAnimationSpeed(float spd);
  float motionSpeed() const;
  // From 0 to 1, and in seconds. Both are 0 when `key` names another motion than the one shown.
  float GetAnimationTime(const std::string& key = "") const;
  float GetAnimationLength(const std::string& key = "") const;
  // In seconds, or with `disp` in whole frames.
  float GetMotionTime(bool disp = false) const;
  float GetMotionLength(bool disp = false) const;
  void SetMotionTime(float time);
  void SetMotionFrame(int frame);

  // For productions, whose motions start at once and run on the animators' own clocks.

  void PlayAnimationByAuth(const std::string& key, float startTime, float speed, bool loop);
  // In seconds.
  void SetAnimationTime(float tim);
  // By PartsType; empty for a part that is not shown.
  std::vector<Ref<ExAnimator>> GetEnableAnimationList() const;
  // The production's clock, which then times the changes of ears and tail: {this, &AuthPlayer::GetTime}.
  void SetAuthPlayer(Callback<float()> ap);
  // Has the face follow the flags and eye bones below `charaObj`, whose names end with the suffix.
  void UpdateCharaObjByAuth(const Ref<Node>& charaObj, const std::string& suffix);

  // The face.

  static BlendShapeIndex MakeBlendShapeIndex(std::string_view flagName, int xyzIndex);
  // By BlendShapeIndex.
  void SetFaceParam(const std::vector<float>& param);
  std::vector<float> GetFaceParam() const;
  void SetFacePackData(const Ref<FacePackData>& packData, const Ref<Node>& mouthTarget = nullptr,
                       const Ref<Node>& eyeTarget = nullptr);
  void SetEyeColor(Color color);
  // The character's own eye colour, at that strength.
  void SetEyeColorByReferencer(float a);
  Color GetEyeColor() const;
  void SetCheekColor(Color color);
  Color GetCheekColor() const;
  float GetMouthAngle() const;

  // What is shown.

  void SetLayer(int lay);
  void SetLayer(std::string_view name) { SetLayer(Layers::Find(name)); }
  // Showing the model starts its motion again.
  void SetModelActive(bool act);
  bool IsModelActive() const { return modelActive_; }
  void SetShadowActive(bool act);
  void SetWeaponActive(bool act) { weaponActive_ = act; }
  void SetScaleOne();
  // The cameras that show any of the body.
  std::vector<Ref<gfx::Camera>> GetViewCamera() const;

  // The effect keeps its local position as an offset from the ground below the pelvis, and is destroyed when it ends.
  // A height below -100 means that of the pelvis.
  void SetEffect(const Shared<EffectData>& eff);
  void DestroyEffect(const Shared<EffectData>& eff);
  // Only one character at a time shows an effect before the camera; `cf` takes that place from another.
  void DispAccessory(int typ, bool sw, bool cf = false);

  // Places, in the world. A missing node gives the pelvis, and a missing pelvis the handle.

  Vec3 GetHaraPos() const;
  Vec3 GetHaraLocalPos() const;
  Vec3 GetHeadPos() const;
  Vec3 GetNodePos(std::string_view node) const;
  Ref<Node> GetNodeTransform(std::string_view node) const;
  Vec3 GetCharaScale() const;

  void Update() override { UpdateInternal(); }
  void UpdateInternal();
  void Animate() override;
  void LateUpdate() override;
  void OnDestroy() override { DestoryInternal(); }

  InitializeParam initializeParam;
  std::string modelName;
  // Empty when the model has no voice.
  std::string loadVoiceCueSheetName;
  // Set it to move the node once by as much as the pelvis stands off it.
  bool haraOffset = false;
  float shadowSize = 0;
  float shadowHeight = 0;

 private:
  Routine InitializeInternal();
  static Routine UntilMotionEnds(Ref<CharaModelHandle> handle, int serial);
  void SetEnv() override;
  void ShowModel();
  void RecenterOnPelvis();

  std::unique_ptr<CharaModel> model_;
  // Stepped right before each Update, so that the Update sees in the same frame what it has set up.
  RoutineHandle initializeRoutine_;
  // Counts the motions played, so that a wait knows when another has taken the place of its own.
  int motionSerial_ = 0;
  bool modelActive_ = true;
  bool shadowActive_ = true;
  bool weaponActive_ = true;
};
