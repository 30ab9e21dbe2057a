// RenderTextureChara: shows one 3D character in a picture of the UI. See docs/characters.md.
//
//   auto& chara = RenderTextureChara::Create(panel);
//   chara.postion = {-400, -150};
//   chara.Setup(charaId, 0, CharaMotionDefine::ActKey::SCENARIO_STAND_BY);
#pragma once

#include <memory>
#include <string>

#include "core/sound/sound_def.h"
#include "data/chara/chara_motion_define.h"
#include "engine/base/callback.h"
#include "engine/base/routine_host.h"
#include "engine/scene/node.h"

class CharaModelHandle;
class CharaPackData;
class CharaReactions;
class CharaStudio;
class EffectData;
class FacePackData;
class SafeAreaScaler;
namespace ORVFW::Touch {
struct Info;
}

// Until the set-up has finished, motions, voices and faces are ignored, and queries give nothing. `layer` is 0 to 2:
// characters that are shown at the same time need different ones.
class RenderTextureChara final : public Component {
 public:
  using ActKey = CharaMotionDefine::ActKey;
  // Called once, when the motion has ended.
  using FinishCallback = Callback<>;
  struct InterruptMotion {
    ActKey key = ActKey::INVALID;
  };

  static constexpr std::string_view kTemplatePath = "RenderTextureChara/Prefab/RenderTextureCharaCtrl";
  static RenderTextureChara& Create(Ref<Node> parent);
  // INVALID for a name that no motion has.
  static ActKey StrBodyMotionId2CharaModionDefineActKey(std::string_view id);
  static std::string CharaId2CueName(int charaId);

  RenderTextureChara();
  ~RenderTextureChara() override;

  // Reloads only for another character or costume, and does nothing when motion and face are the same as well. The
  // character 0 shows nothing. With `enableTouch` the reactions take the motion's place.
  void Setup(int charaId, int layer, ActKey actKey, int equipClothImageId = 0, bool equipLongSkirt = false,
             bool loop = true, FinishCallback cb = nullptr, bool enableTouch = false, Ref<FacePackData> fpd = nullptr,
             float startMotion = 0, Callback<> setupAfterCb = nullptr, bool forceUpdate = false,
             bool forceSetupCollision = false, bool isDisableVoice = false);
  // Another player's character wears its costume only when the player's option says so.
  void Setup(const CharaPackData& cpd, int layer, ActKey actKey, bool loop = true, FinishCallback cb = nullptr,
             bool enableTouch = false, Ref<FacePackData> fpd = nullptr, float startMotion = 0,
             Callback<> setupAfterCb = nullptr, bool forceUpdate = false);
  void SetupFace(int charaId, int layer, ActKey actKey, Ref<FacePackData> fpd, int equipClothImageId = 0,
                 bool equipLongSkirt = false, bool loop = true, FinishCallback cb = nullptr, bool enableTouch = false);
  void SetupEnableTouch(int charaId, int layer, bool isShop = false);
  int DispCharaId() const { return charaId_; }
  int DispClothImageId() const { return clothImageId_; }

  void SetAnimation(ActKey key, bool loop);
  void SetAnimation(ActKey key, bool loop, FinishCallback cb);
  void SetAnimation(ActKey key, bool loop, float startTime, FinishCallback cb);
  void SetAnimation(const std::string& key, bool loop, float startTime, FinishCallback cb);
  // co_await chara.PlayToEnd(key): plays the motion once in place of any finish callback, and waits until it has
  // ended, another motion has taken its place, or the widget has been hidden or destroyed. Before the set-up has
  // finished it plays nothing and ends at once.
  Routine PlayToEnd(ActKey key);
  // From `startTime` seconds into the motion of that name.
  Routine PlayToEnd(const std::string& key, float startTime);
  // Waits until the set-up has finished, or the widget has been hidden or destroyed. Character 0 never finishes one.
  Routine SetupFinished();
  // Speed 0 until RestartAnimation, also for the motion of a set-up still loading; a new set-up moves again.
  void StopAnimation();
  void RestartAnimation();
  // Plays it once, ahead of the reactions; with `enableOverwrite`, in place of the first that is playing or queued.
  void SetupInterruptMotion(InterruptMotion im, bool enableOverwrite = false);
  bool IsCurrentAnimation(ActKey key) const;
  float AnimationLength() const;
  // From 0 to 1.
  float AnimationTime() const;

  void PlayVoice(VOICE_TYPE vt) const;
  void StopVoice() const;
  // The motions then leave the face alone.
  void SetFacePack(const Ref<FacePackData>& pack);
  // Black, blue, red, white or green, from 0; black for any other index.
  void DispQuillpodEyeEffect(bool isDisp, int colorIndex = 0);

  // They are dropped when the widget is hidden, and hear nothing while the reactions run. Taps count only below a
  // SafeAreaScaler, and after a set-up with touch or collision.
  void AddOnTouchCharaModelListener(Callback<> touchedFaceCb, Callback<> touchedBodyCb);

  // Applies the three fields below to a model that has loaded; a load does so by itself.
  void OnValidate();
  // The camera looks along -z at a character that stands at the origin.
  void SetCameraPosition(Vec3 position);
  void SetupRenderTexture(int w, int h);
  Node& GetChara();
  Vec3 GetCharaScale() const;
  // From the character's feet.
  Vec3 GetNodePos(std::string_view node) const;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool FinishedSetup = false;
  // Of the picture.
  Vec2 postion;
  // Of the character.
  Vec3 rotation;
  float fieldOfView = 20;
  int width = 1024;
  int height = 1024;
  FIELDS(postion, rotation, fieldOfView, width, height);

 private:
  friend class CharaReactions;

  struct SetupRequest {
    bool loop = true;
    bool enableTouch = false;
    bool needsColliders = false;
    bool isDisableVoice = false;
    float startMotion = 0;
    Callback<> setupAfterCb;
  };
  // What set-ups have asked for and none has done yet, so that one which replaces another does that one's work too.
  struct Outstanding {
    bool model = false;
    bool motion = false;
    Ref<FacePackData> face;
  };

  CharaStudio& Studio();
  Routine SetupInternal(SetupRequest request);
  Routine LoadModel(bool isDisableVoice);
  void StartMotion(const SetupRequest& request);
  void ShowPicture(bool shown);
  void ListenForTaps();
  void OnTap(const ORVFW::Touch::Info& finger);
  Routine LoadEyeEffect(std::string name);
  void DestroyEyeEffect();

  std::unique_ptr<CharaStudio> studio_;
  std::unique_ptr<CharaReactions> reactions_;
  Ref<CharaModelHandle> charaMH_;
  Ref<SafeAreaScaler> safeAreaScaler_;
  int charaId_ = 0;
  int clothImageId_ = 0;
  bool longSkirt_ = false;
  std::string facePackDataId_;
  ActKey currentMotion_ = ActKey::INVALID;
  ActKey resetMotion_ = ActKey::INVALID;
  FinishCallback currentFinishCallback_;
  Outstanding outstanding_;
  bool isSetupInternal_ = false;
  bool animationStopped_ = false;
  Callback<> TouchedFaceCb_;
  Callback<> TouchedBodyCb_;
  Shared<EffectData> quillpodEyeEffect_;
  bool showsEyeEffect_ = false;
  RoutineHandle eyeRoutine_;
  // Stepped right before each Update, which then sees in the same frame whether the set-up has ended.
  RoutineHandle setupInternal_;
};
