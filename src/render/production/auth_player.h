// AuthPlayer: loads one authored cut-scene, a production, plays it, and puts the scene back as it was.
//
//   player.Initialize("AT@AT_ART_CH_0001_", {hero}, stage);
//   co_await Until([&] { return player.IsFinishInitialize(); });
//   player.PlayAuth(false);
//   co_await Until([&] { return player.IsFinished(); });
//   player.DestroyProcessing();
#pragma once

#include "engine/base/routine_host.h"
#include "render/production/auth_camera.h"
#include "render/production/auth_chara_data.h"
#include "render/production/auth_effect_data.h"
#include "render/production/auth_gacha.h"
#include "render/production/auth_post_effects.h"
#include "render/production/auth_stage.h"
#include "render/stage/named_nodes.h"

class ExAnimator;
class MotionEventHandler;

// It works only while its node is shown. A production that does not exist is reported, and is over as soon as it is
// played. The image effects are components of AuthCameraObj.
class AuthPlayer final : public Component {
 public:
  using GachaParam = AuthGachaParam;
  static constexpr std::string_view AUTH_NAME_PREFIX = "AT@";
  static constexpr const char* CUSTOM_CLIP_NAME = "Custom";

  static AuthPlayer& InstantiateAuthPlayer(Ref<Node> parent, bool viewer = false);
  // Both are empty for a name without the prefix. The option effects' name still lacks its digit.
  static std::string GetSoundName(const std::string& authName);
  static std::string GetOptionEffectName(const std::string& authName, int charaPosition);

  // Loading does nothing while a production is loaded.
  void InitializeByParam(AuthRequest request);
  void Initialize(std::string authName, std::vector<CharaModelParam> charaParams = {},
                  Ref<StagePresetCtrl> stage = nullptr, bool isMaxArts = false, bool isQuick = false);
  // With copies of the given characters.
  void InitializeByModels(std::string authName, const std::vector<Ref<CharaModelHandle>>& models,
                          Ref<StagePresetCtrl> stage);
  // After these the last frame stays, until PlayFinishProcess.
  void InitializeByGacha(const GachaParam::Before& param) { InitializeGacha(param.Request()); }
  void InitializeByGacha(const GachaParam::After& param) { InitializeGacha(param.Request(false)); }
  void InitializeByGacha2(const GachaParam::After& param) { InitializeGacha(param.Request(true)); }
  bool IsFinishInitialize() const { return isFinishInitialize_; }

  // With `oldPlay` the characters' motions run freely, and not by the production's clock.
  void PlayAuth(bool oldPlay);
  void Pause(bool pause) { pause_ = pause; }
  bool IsPlaying() const;
  bool IsFinished() const;
  float GetTime() const;
  float GetLength() const;
  // "59/90".
  std::string GetFrameInfo() const;
  void PlayEffectByEventHandler(const std::string& effectName);
  void StopSound() const;

  // Ends the display.
  void PlayFinishProcess();
  void ForceFinish();
  // Unloads, so that another production can be loaded.
  void DestroyProcessing();

  std::string authName() const { return auth_ ? auth_->Name() : ""; }
  // By number, from 1.
  Shared<AuthCharaData> GetCharaData(int index) const;
  // By the locator's name.
  Shared<AuthEffectData> GetEffectParent(std::string_view name) const;
  Ref<Node> GetCacheObj(const std::string& name) const;
  int GetCharaCount() const { return charaCount_; }
  PostEffectMotionCtrl isPostEffectMotionCtrl() const { return postEffects_.Markers(); }

  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override { DestroyProcessing(); }

  // Tool mode, which keeps the unused image effects and leaves them alone while the time stands still.
  bool viewer = false;
  std::vector<Shared<AuthCharaData>> charaList;
  Shared<AuthCamera> AuthCameraObj;
  Shared<AuthCamera> AuthCameraObjSub;

 private:
  static bool HasMaxEffect(const std::string& effectName);

  void InitializeGacha(std::optional<AuthRequest> request);
  Routine Load(AuthRequest request);
  void CreateCast(const AuthRequest& request, const std::vector<std::string>& targets);
  void PrepareClip(const AuthRequest& request);
  void PoseCast(bool isArts);
  void AddOptionEffects();
  void ScanNodes(bool isMaxArts);
  Routine LoadPostEffects();
  void HandOverFaces() const;

  void OnClipEvent(const anim::ClipEvent& event);
  void UpdateAuth();
  void FollowRig() const;
  void UpdateCharaCamera();
  void ShowCameras(bool shown) const;

  RoutineHandle load_;
  Ref<Node> auth_;
  // The production's children by name, as it was loaded: its camera's rig.
  NamedNodes rig_;
  Ref<ExAnimator> anim_;
  Ref<MotionEventHandler> motions_;
  AuthPostEffects::NodesByName transCacheList_;
  int charaCount_ = 0;
  std::vector<Shared<AuthEffectData>> effectList_;
  AuthPostEffects postEffects_;
  AuthStage stage_;
  // Draws the characters sharp over a blurred scene.
  Ref<gfx::Camera> charaCamera_;

  // What has to be released or put back.
  std::string postEffectAssetName_;
  std::string soundSheet_;
  gfx::Atmosphere backupRenderSetting_;
  Ref<gfx::Camera> backupEffectBillboardCamera_;

  float time_ = -1;
  bool pause_ = false;
  bool camouflage_ = false;
  bool isFinishInitialize_ = false;
  bool isPlayed_ = false;
  bool isActFinishProcess_ = false;
  bool isFinishDestroy_ = true;
};
