// The handle's motions, and its hooks for productions.
#include "engine/base/numbers.h"
#include "engine/base/waits.h"
#include "render/chara/chara_model.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/motion_rules.h"
#include "render/stage/named_nodes.h"

namespace {

using MotionRules::skirt2long;
using MotionRules::skirt2short;

// GetAnimationTime divides by the clip's length, so anything shorter than this counts as already
// finished.
constexpr float kShortestClip = 0.0001F;

// PlayAnimation may have swapped the long and short skirt forms of a name, so both sides are
// brought to the long form before comparing. A viewer plays names untouched and compares them
// exactly.
bool NameOneMotion(const CharaModelParam& param, const std::string& a, const std::string& b) {
  return param.isViewer ? a == b : skirt2long(a) == skirt2long(b);
}

// Frames are cut to whole numbers but still returned as a float.
float InUnit(float seconds, bool frames) {
  return frames ? std::trunc(seconds * CharaMotion::kFramesPerSecond) : seconds;
}

}  // namespace

// The motion only starts at the next CharaMotion::Step, but motionSerial_ rises at once, so
// routines waiting for an earlier motion end. The new request replaces a waiting one whole,
// including its position and rotation.
void CharaModelHandle::PlayAnimation(const std::string& key, bool loop, float speed, float crossfade, float crossfadeL,
                                     bool turn) {
  const std::string name = initializeParam.isViewer ? key : (initializeParam.longSkirt ? skirt2long : skirt2short)(key);
  model_->motion.Request({name, loop, speed, crossfade, crossfadeL, turn});
  ++motionSerial_;
}

void CharaModelHandle::PlayAnimation(ActKey key, bool loop, float speed, float crossfade, float crossfadeL, bool turn) {
  PlayAnimation(EnumName(key), loop, speed, crossfade, crossfadeL, turn);
}

// Applied when the requested motion starts, so call it after PlayAnimation, which would otherwise
// overwrite it. Start ignores a position whose y is negative.
void CharaModelHandle::SetPosition(Vec3 pos) { model_->motion.motionReq.position = pos; }

void CharaModelHandle::SetRotation(float rot) { model_->motion.motionReq.rotation = rot; }

bool CharaModelHandle::IsPlaying() const { return model_->motion.IsPlaying(); }

Routine CharaModelHandle::UntilMotionEnds(Ref<CharaModelHandle> handle, int serial) {
  // Before the load, the request waits and IsPlaying says no.
  co_await While([&] {
    // The wait ends when the handle is gone or stops running, when another play raises the serial,
    // or when the motion is over. The handle is tested first, since it may vanish while the
    // routine waits.
    return handle && handle->IsRunning() && handle->motionSerial_ == serial &&
           (!handle->IsFinishInitialize() || handle->IsPlaying());
  });
}

Routine CharaModelHandle::PlayToEnd(ActKey key, float speed, float crossfade, float crossfadeL, bool turn) {
  PlayAnimation(key, false, speed, crossfade, crossfadeL, turn);
  // The serial is read after PlayAnimation has raised it, so the routine waits for this motion and
  // not the one before.
  return UntilMotionEnds(this, motionSerial_);
}

Routine CharaModelHandle::MotionEnded() {
  // A looping motion has no end to wait for, so the caller gets an empty routine.
  if (IsLoopAnimation()) return nullptr;
  return UntilMotionEnds(this, motionSerial_);
}

bool CharaModelHandle::IsCurrentAnimation(const std::string& key) const {
  return NameOneMotion(initializeParam, model_->motion.CurrentName(), key);
}

CharaModelHandle::ActKey CharaModelHandle::GetCurrentAnimation() const {
  const std::string& name = model_->motion.CurrentName();
  // Folding to the short form undoes the swap made for a long skirt. A name without an ActKey
  // gives INVALID.
  return ParseEnum<ActKey>(initializeParam.isViewer ? name : skirt2short(name)).value_or(ActKey::INVALID);
}

// Compares what the keys play: two keys match when they share a clip, or when their clips have the
// same non-empty name. If neither key has a state they match as well; if just one has, they do
// not. The keys are looked up without any skirt swap.
bool CharaModelHandle::IsSameAnimation(ActKey a, ActKey b) const {
  const Ref<ExAnimator>& animation = model_->rig.body.animation;
  if (!animation) return false;
  const auto first = animation->FindState(EnumName(a));
  const auto second = animation->FindState(EnumName(b));
  if (!first || !second) return first == second;
  const anim::Clip& clip = *first->GetClip();
  return first->GetClip() == second->GetClip() || (!clip.name.empty() && clip.name == second->GetClip()->name);
}

// A waiting request is asked first, so the answer is already right straight after PlayAnimation.
bool CharaModelHandle::IsLoopAnimation() const {
  const CharaMotion& motion = model_->motion;
  return motion.IsRequested() ? motion.motionReq.loop : motion.motionLoop;
}

// Changes the motion being shown; a waiting request brings its own loop flag when it starts.
void CharaModelHandle::SetLoopAnimation(bool sw) { model_->motion.motionLoop = sw; }

void CharaModelHandle::SetAnimationSpeed(float spd) { model_->motion.SetSpeed(spd); }

float CharaModelHandle::motionSpeed() const { return model_->motion.Speed(); }

// A fraction from 0 to 1: 0.5 seconds into a clip of 2 seconds gives 0.25. An empty key means
// whatever is shown, and a key for another motion gives 0.
float CharaModelHandle::GetAnimationTime(const std::string& key) const {
  if (!model_->rig.isFinishInit) return 0;
  if (!key.empty() && !NameOneMotion(initializeParam, model_->motion.ShownName(), key)) return 0;
  const Ref<anim::ClipState>& state = model_->rig.body.state;
  return state && state->Length() >= kShortestClip ? Clamp01(state->Time() / state->Length()) : 1;
}

float CharaModelHandle::GetAnimationLength(const std::string& key) const {
  if (!key.empty() && !NameOneMotion(initializeParam, model_->motion.ShownName(), key)) return 0;
  const Ref<anim::ClipState>& state = model_->rig.body.state;
  return state ? state->Length() : 0;
}

float CharaModelHandle::GetMotionTime(bool disp) const { return InUnit(model_->motion.Time(), disp); }

float CharaModelHandle::GetMotionLength(bool disp) const { return InUnit(model_->motion.Length(), disp); }

void CharaModelHandle::SetMotionTime(float time) { model_->motion.RequestTime(time); }

void CharaModelHandle::SetMotionFrame(int frame) { model_->motion.RequestFrame(frame); }

// Unlike PlayAnimation, it takes the key as it stands, with no skirt swap, and once loaded plays
// at once without waiting for a Step.
void CharaModelHandle::PlayAnimationByAuth(const std::string& key, float startTime, float speed, bool loop) {
  model_->motion.PlayByAuth(key, startTime, speed, loop);
  ++motionSerial_;
}

// Moves the clips without touching the motion's own clock, so for a motion held by that clock the
// next Step writes over it.
void CharaModelHandle::SetAnimationTime(float tim) { model_->motion.SetClipTime(tim); }

std::vector<Ref<ExAnimator>> CharaModelHandle::GetEnableAnimationList() const {
  CharaRig& rig = model_->rig;
  if (!rig.isFinishInit) return {};
  const auto animatorOf = [](const PartsData* part) { return part ? part->animation : nullptr; };
  // After the load there are three entries, in the order body, ear, tail, with null for an ear or
  // tail that is not shown.
  return {rig.body.animation, animatorOf(rig.ear.Shown()), animatorOf(rig.tail.Shown())};
}

// While set, its time picks the ear and tail variants in place of the motion's clock.
void CharaModelHandle::SetAuthPlayer(Callback<float()> ap) { model_->motion.authPlayer = std::move(ap); }

void CharaModelHandle::UpdateCharaObjByAuth(const Ref<Node>& charaObj, const std::string& suffix) {
  // Without a node the earlier flags, eyes and alpha object stay in use.
  if (!charaObj) return;
  model_->faceValues.SetFlagList(*charaObj, suffix);
  model_->gaze.SetEyeObj(NamedNodes(*charaObj, NamedNodes::Depth::kSubtree), suffix);
  eyeMotionType = EyeMotType::ENABLE_AUTH;
  // The production's model names its rig with a suffix of its own, as the face's flags and the eyes are found above.
  const std::string alphaFlag = "flag_alpha_a" + suffix;
  model_->partsAlphaObj = NamedNodes(*charaObj).Named(alphaFlag);
}
