/*
 * Plays a loaded production with its animation clip as the clock: cameras, characters, image
 * effects and stage are set from the clip's time and the nodes it moves. PlayAuth shows the
 * cameras and notes what it replaces, Update repeats UpdateAuth while the production runs, and
 * PlayFinishProcess puts the scene back. The flags isPlayed_ and isActFinishProcess_ tell these
 * steps apart, so they must change together with the display.
 */
#include "render/production/auth_player.h"

#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "render/camera/distortion_effects.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "render/production/auth_params.h"
#include "render/production/effect_event_handler.h"
#include "render/production/motion_event_handler.h"

REGISTER_COMPONENT(AuthPlayer);

namespace {

constexpr std::string_view MAX_ARTS_EFFECT_NAME[] = {"Ef_auth_pow_attack", "Ef_auth_pow_buff"};
// Half the height of the film, in units of 100 mm.
constexpr float FILM_APERTURE_V_HALF = 0.127F;

float FramesIn(float seconds) { return seconds * AbstractAuthParam::kFramesPerSecond; }

}  // namespace

void AuthPlayer::PlayAuth(bool oldPlay) {
  if (!anim_) {
    // If loading ended without a production, this counts as played and IsFinished turns true.
    // While loading still runs the flag stays false, so a call made too early is not taken for the
    // end.
    isPlayed_ |= isFinishInitialize_;
    return;
  }
  motions_->animeState = oldPlay ? nullptr : anim_->FindState(CUSTOM_CLIP_NAME);
  anim_->ExPlayAnimation(CUSTOM_CLIP_NAME);
  // UpdateAuth below reads the rig's nodes in this same call, so the clip has to pose them first.
  anim_->Sample();
  // When it is started over in mid-play, what there is to put back has been noted already.
  if (!isPlayed_ || isActFinishProcess_) {
    ShowCameras(true);
    // This must be read before the next line replaces it, or PlayFinishProcess would put back the
    // production's own camera.
    backupEffectBillboardCamera_ = EffectManager::BillboardCamera();
    EffectManager::SetBillboardCamera(AuthCameraObj->cam);
    stage_.Begin();
  }
  isPlayed_ = true;
  isActFinishProcess_ = false;
  UpdateAuth();
  if (const auto settings = auth_->Get<RenderSettingParam>()) settings->Param2Scene();
}

bool AuthPlayer::IsPlaying() const { return anim_ && anim_->ExIsPlaying() && !pause_; }

// A clip held in the middle by Pause is neither playing nor finished, so a false IsPlaying is no
// sign of the end.
bool AuthPlayer::IsFinished() const { return isPlayed_ && (!anim_ || !anim_->ExIsPlaying()); }

float AuthPlayer::GetTime() const { return anim_ ? anim_->State(CUSTOM_CLIP_NAME).Time() : 0; }

float AuthPlayer::GetLength() const { return anim_ ? anim_->State(CUSTOM_CLIP_NAME).Length() : 0; }

std::string AuthPlayer::GetFrameInfo() const {
  // Both numbers are cut, not rounded: 1.98 seconds are 59.4 frames and show as 59.
  return fmt::format("{}/{}", TruncateToInt(FramesIn(GetTime())), TruncateToInt(FramesIn(GetLength())));
}

// A match of the beginning is enough, so numbered variants count too. ScanNodes uses the same test
// to create the "_max" twins that PlayEffectByEventHandler looks for.
bool AuthPlayer::HasMaxEffect(const std::string& effectName) {
  return std::ranges::any_of(MAX_ARTS_EFFECT_NAME, [&](std::string_view name) { return effectName.starts_with(name); });
}

void AuthPlayer::PlayEffectByEventHandler(const std::string& effectName) {
  const auto play = [this](const std::string& name) {
    const auto effect = FirstWhere(effectList_, [&](const auto& each) { return each->effectName == name; });
    if (effect) effect->Play();
  };
  play(effectName);
  // The twin exists only after a load with isMaxArts; otherwise the search finds nothing and the
  // call has no effect.
  if (HasMaxEffect(effectName)) play(effectName + "_max");
  for (const Shared<AuthEffectData>& effect : effectList_) {
    if (effect->isOption) effect->Play();
  }
}

void AuthPlayer::StopSound() const {
  if (auth_) SoundManager::Stop(soundSheet_);
}

void AuthPlayer::PlayFinishProcess() {
  // The flag is set last in this chain, so a call before PlayAuth does not use it up, and a second
  // call after the end changes nothing.
  if (!auth_ || !isPlayed_ || std::exchange(isActFinishProcess_, true)) return;
  ShowCameras(false);
  for (const Shared<AuthEffectData>& effect : effectList_) effect->Stop();
  EffectManager::SetBillboardCamera(backupEffectBillboardCamera_);
  stage_.End();
  gfx::Atmosphere::Current() = backupRenderSetting_;
  if (anim_) anim_->ExStop(false);
}

void AuthPlayer::ForceFinish() {
  if (anim_) anim_->ExStop(true);
  // Before PlayAuth this does nothing, and ForceFinish then just stops the clip.
  PlayFinishProcess();
}

Shared<AuthCharaData> AuthPlayer::GetCharaData(int index) const {
  return FirstWhere(charaList, [index](const auto& chara) { return chara->Index == index; });
}

Shared<AuthEffectData> AuthPlayer::GetEffectParent(std::string_view name) const {
  return FirstWhere(effectList_,
                    [name](const auto& effect) { return effect->AuthObj && effect->AuthObj->Name() == name; });
}

Ref<Node> AuthPlayer::GetCacheObj(const std::string& name) const { return ValueOr(transCacheList_, name); }

void AuthPlayer::Update() {
  // Once it has ended, it must leave the stage, the lights and the fog as it has restored them.
  if (!anim_ || !isPlayed_ || isActFinishProcess_) return;
  UpdateAuth();
  // InitializeGacha clears isFinishDestroy_; the updates then go on after the clip's end and hold
  // its last frame.
  if (isFinishDestroy_ && IsFinished()) PlayFinishProcess();
}

void AuthPlayer::LateUpdate() {
  for (const Shared<AuthEffectData>& effect : effectList_) effect->Follow();
}

void AuthPlayer::OnClipEvent(const anim::ClipEvent& event) {
  if (isActFinishProcess_) return;
  if (event.name == AuthEvent::kMotion) motions_->AuthMotPlay(event);
  if (event.name == AuthEvent::kEffect) auth_->Require<EffectEventHandler>().AuthEffectPlay(event);
}

// The order matters: FollowRig places the camera, Apply may switch its blur, and UpdateCharaCamera
// then reads that blur and copies the camera.
void AuthPlayer::UpdateAuth() {
  anim_->State(CUSTOM_CLIP_NAME).speed = pause_ ? 0 : 1;
  FollowRig();
  const float frame = FramesIn(GetTime());
  // Load requests set time_ to -1, which no clip time equals, so the first update applies the
  // effects in tool mode too.
  if (!viewer || GetTime() != time_) {
    postEffects_.Apply(TruncateToInt(frame), AuthCameraObj->Trans());
    // Where the track gives no answer for this frame, the last state is kept.
    camouflage_ = postEffects_.CamouflageAt(TruncateToInt(frame)).value_or(camouflage_);
  }
  if (!charaList.empty()) charaList.front()->charaModelHandle->camouflage = camouflage_;
  UpdateCharaCamera();
  stage_.Update(frame);
  time_ = GetTime();
}

void AuthPlayer::FollowRig() const {
  const auto rig = [this](const char* name) -> Node& {
    // The nodes found by ScanNodes come first; rig_ serves for names that are not among them.
    const Ref<Node> node = GetCacheObj(name);
    return node ? *node : rig_.Require(name);
  };
  const float focalLength = rig("CAM_camera1_focallength___").LocalScale().y;
  // The focal length is in millimetres, and 0.01 brings it to the film's unit: 35 gives 2 *
  // atan(0.127 / 0.35), about 39.9 degrees.
  AuthCameraObj->SetFieldOfView(glm::degrees(2 * std::atan2(FILM_APERTURE_V_HALF, focalLength * 0.01F)));
  AuthCameraObj->SetCameraPosition(rig("CAM_camera1___").Position());
  AuthCameraObj->SetInterPos(rig("CAM_camera1_aim___").Position(), rig("CAM_camera1_twist___").LocalScale().y);

  for (const Shared<AuthCharaData>& chara : charaList) {
    // A character without a locator stays where she is; with several, the first one leads.
    if (chara->AuthObj.empty()) continue;
    const Node& locator = *chara->AuthObj.front();
    chara->Parent->SetPosition(locator.Position());
    chara->Parent->SetRotation(locator.Rotation());
    chara->Parent->SetLocalScale(locator.LocalScale());
  }
}

void AuthPlayer::UpdateCharaCamera() {
  if (!charaCamera_) return;
  const bool blurred = AuthCameraObj->Trans().Require<Blur>().IsEnabled();
  // The camera node's active state remembers the last answer, so the layers are changed just when
  // the blur goes on or off.
  if (blurred != charaCamera_->GetNode().IsActive()) {
    charaCamera_->GetNode().SetActive(blurred);
    for (const Shared<AuthCharaData>& chara : charaList) {
      chara->charaModelHandle->SetLayer(blurred ? GameLayer::kAuthChara : GameLayer::kAuthMain);
    }
  }
  if (!blurred) return;
  charaCamera_->CopyFrom(*AuthCameraObj->cam);
  // CopyFrom overwrites the camera's settings, so depth, clear mode and mask must be set after it,
  // in each blurred frame.
  charaCamera_->depth += 1;
  // A camera with effects leaves no depth on the screen, so what lies there is another camera's.
  charaCamera_->clear = gfx::ClearMode::kDepth;
  charaCamera_->SetCullingMask(MaskOfLayer(GameLayer::kAuthChara));
}

void AuthPlayer::ShowCameras(bool shown) const {
  AuthCameraObj->SetActive(shown);
  AuthCameraObjSub->SetActive(shown);
  // It is off in both cases; UpdateCharaCamera turns it on when the blur is enabled.
  if (charaCamera_) charaCamera_->GetNode().SetActive(false);
}
