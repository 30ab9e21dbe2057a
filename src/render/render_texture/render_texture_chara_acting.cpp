// What the widget's character does on request: motions, voices, faces and the glow of its eye.
#include "core/sound/sound_manager.h"
#include "engine/base/collections.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "render/render_texture/chara_reactions.h"
#include "render/render_texture/render_texture_chara.h"

namespace {

constexpr float kUpperBodyFade = 0.5F;
constexpr float kLowerBodyFade = 0.25F;
constexpr std::array kEyeColors = {"black", "blue", "red", "white", "green"};
constexpr auto kOwner = AssetManager::OWNER::CharaModel;

// A free function that holds its own Ref, so that after the widget's destruction it tests an empty
// Ref and ends, without touching members.
Routine UntilSetUp(Ref<RenderTextureChara> chara) {
  co_await While([&] { return chara && chara->IsRunning() && !chara->FinishedSetup; });
}

}  // namespace

RenderTextureChara::ActKey RenderTextureChara::StrBodyMotionId2CharaModionDefineActKey(std::string_view id) {
  return ParseEnum<ActKey>(id).value_or(ActKey::INVALID);
}

std::string RenderTextureChara::CharaId2CueName(int charaId) { return SoundManager::CharaIdToSheet(charaId); }

void RenderTextureChara::SetAnimation(ActKey key, bool loop) {
  if (!isSetupInternal_) return;
  // The first motion after INVALID starts at once, as there is none to fade from. Later ones fade,
  // over a longer span for the upper body than for the lower. This overload leaves a waiting
  // finish callback in place, and it then runs after the new motion.
  const bool fades = std::exchange(currentMotion_, key) != ActKey::INVALID;
  charaMH_->PlayAnimation(key, loop, 1, fades ? kUpperBodyFade : 0, fades ? kLowerBodyFade : 0);
}

void RenderTextureChara::SetAnimation(ActKey key, bool loop, FinishCallback cb) {
  if (!isSetupInternal_) return;
  SetAnimation(key, loop);
  // Replaces the former callback without calling it; an empty one just clears it.
  currentFinishCallback_ = std::move(cb);
}

void RenderTextureChara::SetAnimation(ActKey key, bool loop, float startTime, FinishCallback cb) {
  // Goes by name, since the call that takes a start time wants one.
  SetAnimation(EnumName(key), loop, startTime, std::move(cb));
}

void RenderTextureChara::SetAnimation(const std::string& key, bool loop, float startTime, FinishCallback cb) {
  if (!isSetupInternal_) return;
  // A name outside ActKey is still handed to the model, but currentMotion_ keeps its old value.
  currentMotion_ = ParseEnum<ActKey>(key).value_or(currentMotion_);
  charaMH_->PlayAnimationByAuth(key, startTime, 1, loop);
  currentFinishCallback_ = std::move(cb);
}

// Not a coroutine itself: the motion starts with the call, and the returned routine only waits for
// its end. The nullptr drops a finish callback that belonged to the motion before.
Routine RenderTextureChara::PlayToEnd(ActKey key) {
  if (!isSetupInternal_) return nullptr;
  SetAnimation(key, false, nullptr);
  return charaMH_->MotionEnded();
}

Routine RenderTextureChara::PlayToEnd(const std::string& key, float startTime) {
  if (!isSetupInternal_) return nullptr;
  SetAnimation(key, false, startTime, nullptr);
  return charaMH_->MotionEnded();
}

Routine RenderTextureChara::SetupFinished() { return UntilSetUp(this); }

void RenderTextureChara::StopAnimation() {
  // Noted even while a set-up loads; StartMotion reads it and then starts the motion at speed 0.
  animationStopped_ = true;
  if (isSetupInternal_) charaMH_->SetAnimationSpeed(0);
}

void RenderTextureChara::RestartAnimation() {
  animationStopped_ = false;
  if (isSetupInternal_) charaMH_->SetAnimationSpeed(1);
}

void RenderTextureChara::SetupInterruptMotion(InterruptMotion im, bool enableOverwrite) {
  reactions_->Interrupt(im.key, enableOverwrite);
}

bool RenderTextureChara::IsCurrentAnimation(ActKey key) const {
  return isSetupInternal_ && charaMH_->IsCurrentAnimation(key);
}

float RenderTextureChara::AnimationLength() const { return isSetupInternal_ ? charaMH_->GetAnimationLength() : 0; }

float RenderTextureChara::AnimationTime() const { return isSetupInternal_ ? charaMH_->GetAnimationTime() : 0; }

// Needs only the model handle, not a finished set-up; without a handle the scale is 1.
Vec3 RenderTextureChara::GetCharaScale() const { return charaMH_ ? charaMH_->GetCharaScale() : Vec3(1); }

Vec3 RenderTextureChara::GetNodePos(std::string_view node) const {
  // Subtracts the character's own position, so its place in the scene drops out of the result.
  return isSetupInternal_ ? charaMH_->GetNodePos(node) - charaMH_->GetNode().Position() : Vec3(0);
}

void RenderTextureChara::PlayVoice(VOICE_TYPE vt) const {
  if (isSetupInternal_) SoundManager::PlayVoice(charaMH_->loadVoiceCueSheetName, vt);
}

void RenderTextureChara::StopVoice() const {
  // Names the whole cue sheet and not a single playback, so it is not limited to the voice that
  // was started last.
  if (isSetupInternal_) SoundManager::Stop(charaMH_->loadVoiceCueSheetName);
}

void RenderTextureChara::SetFacePack(const Ref<FacePackData>& pack) {
  if (!isSetupInternal_ || !pack) return;
  // Face motion goes off first, or the running motion would write over the pack's face.
  charaMH_->enabledFaceMotion = false;
  charaMH_->SetFacePackData(pack);
}

void RenderTextureChara::DispQuillpodEyeEffect(bool isDisp, int colorIndex) {
  // Stored before anything else because LoadEyeEffect reads it when it ends: a glow switched off
  // during the load appears inactive.
  showsEyeEffect_ = isDisp;
  // While eyeRoutine_ is held no second load starts, and another colorIndex changes nothing.
  if (isDisp && !eyeRoutine_) {
    // Index 2 gives Ef_info_qp_eye_red; 7 or -1 is out of range and falls back to black.
    const char* color = kEyeColors.at(HasIndex(kEyeColors, colorIndex) ? colorIndex : 0);
    eyeRoutine_ = StartRoutine(LoadEyeEffect(fmt::format("Ef_info_qp_eye_{}", color)));
  }
  if (quillpodEyeEffect_) quillpodEyeEffect_->SetActive(isDisp);
}

Routine RenderTextureChara::LoadEyeEffect(std::string name) {
  DestroyEyeEffect();
  // Unloads the effect when the routine is stopped early or no instance comes of it. After a
  // success the guard is dismissed, and DestroyEyeEffect owes the unload instead.
  ScopeGuard release([&name] { EffectManager::UnloadEffect(name, kOwner); });
  co_await EffectManager::Load(name, kOwner);
  // The bone belongs to the model, so the effect waits for the set-up even when its own load is
  // done.
  co_await Until([this] { return isSetupInternal_; });
  // A model without this bone carries the effect at its root.
  const Ref<Node> bone = charaMH_->GetNodeTransform("j_spine_c");
  quillpodEyeEffect_ = EffectManager::InstantiateEffect(name, bone ? *bone : GetChara(), GetChara().Layer());
  if (!quillpodEyeEffect_) co_return;
  release.Dismiss();
  quillpodEyeEffect_->SetActive(showsEyeEffect_);
}

void RenderTextureChara::DestroyEyeEffect() {
  // The local Shared keeps the effect alive after DestroyEffect, so its name can still be read for
  // the unload. With the member already empty, a second call does nothing.
  const Shared<EffectData> effect = std::exchange(quillpodEyeEffect_, nullptr);
  if (!effect) return;
  EffectManager::DestroyEffect(effect);
  EffectManager::UnloadEffect(effect->EffectName, kOwner);
}
