/*
 * Parses the motion events of a production's clip, starts each motion on its character, and holds
 * it to the right time. AuthMotPlay records offset, start, speed and end in AuthCharaData. When
 * `animeState` is set, Update has Scrub work out the time of non-looping motions from those
 * values; otherwise AddStoppers notes where a motion ends, and Update freezes it there.
 */
#include "render/production/motion_event_handler.h"

#include "core/animation/ex_animator.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/base/waits.h"
#include "render/chara/chara_model_handle.h"
#include "render/production/auth_chara_data.h"

REGISTER_COMPONENT(MotionEventHandler);

namespace {

using ActKey = CharaMotionDefine::ActKey;

enum MOT_EVENT_PARAM_KIND : std::uint8_t { CHARA, MOTION, START, END, SPEED };

constexpr std::string_view SPLIT_STR = "__";
constexpr std::string_view kOncePrefix = "KEYTYPE_";
constexpr std::string_view kLoopPrefix = "KEYTYPELP_";
const std::string kOwnPrefix = "AUTH_";
constexpr float kFrameSeconds = 0.033333335F;

}  // namespace

// "CHARA_1_A__KEYTYPE_WALK__s0__e30__sp2" gives index 0, motion "WALK", start 0, an end of 30
// frames or 1 second, and speed 0.5.
MotionEventHandler::MotionParam MotionEventHandler::AnimeEventParse(const anim::ClipEvent& event) {
  std::vector<std::string> fields = Split(event.argument, SPLIT_STR);
  const auto numberIn = [&](const std::vector<std::string>& list, std::size_t index, std::size_t lead) {
    const bool isThere = index < list.size() && lead < list[index].size();
    const std::optional<float> number = isThere ? ParseFloat(list[index].substr(lead)) : std::nullopt;
    if (!number) Fail("\"{}\" is no motion event", event.argument);
    return *number;
  };
  // A name that ends with an underscore has lost it to the next field.
  if (fields.size() > START && fields[START].starts_with('_')) {
    // "WALK___s0" splits into "WALK" and "_s0", which become "WALK_" and "s0".
    fields[MOTION] += '_';
    fields[START].erase(0, 1);
  }

  MotionParam param;
  param.charaIndex = TruncateToInt(numberIn(Split(fields[CHARA], "_"), 1, 0)) - 1;
  // Has to come before `fields[MOTION]` is read: it fails when the start field is missing, which
  // ensures that the motion field exists.
  param.start = numberIn(fields, START, 1) * kFrameSeconds;
  const std::string& name = fields[MOTION];
  param.loop = name.starts_with(kLoopPrefix);
  const std::string_view prefix = param.loop ? kLoopPrefix : kOncePrefix;
  param.motion = name.starts_with(prefix) ? Replace(name, prefix, "") : kOwnPrefix + name;
  // A loop's end is not read, yet its field must be present if a speed follows, as fields count by
  // position.
  param.end = param.loop ? -1 : numberIn(fields, END, 1) * kFrameSeconds;
  if (fields.size() > SPEED) param.speed = 1 / numberIn(fields, SPEED, 2);
  if (!std::isfinite(param.speed)) Fail("the motion event \"{}\" has no speed", event.argument);
  return param;
}

void MotionEventHandler::AuthMotPlay(const anim::ClipEvent& event) {
  const MotionParam param = AnimeEventParse(event);
  // "CHARA_0" yields -1, which converts to a huge index, so at() throws for it too.
  AuthCharaData& chara = *charaModelList.at(param.charaIndex);
  CharaModelHandle& model = *chara.charaModelHandle;
  model.SetModelActive(true);
  model.FadeIn(0);
  chara.offset = event.time;
  chara.start = param.start;
  chara.speed = param.speed;
  chara.end = param.end;

  // If the event is handled 0.1 seconds late, a motion at speed 0.5 starts 0.05 seconds further
  // in.
  const float late = animeState ? animeState->Time() - event.time : 0;
  model.PlayAnimationByAuth(param.motion, param.start + param.speed * late, param.speed, param.loop);
  if (!animeState) AddStoppers(model, param);
  if (param.motion == EnumName(ActKey::GACHA_ST)) StartRoutine(GachaMotionChange(model));
}

void MotionEventHandler::AddStoppers(const CharaModelHandle& model, const MotionParam& param) {
  for (const Ref<ExAnimator>& anime : model.GetEnableAnimationList()) {
    if (!anime) continue;
    // Done even when the new motion gets no stopper, or the old one could still stop this animator
    // during the new motion.
    std::erase_if(motionStopperList_, [&](const MotionStopper& stopper) { return stopper.anime == anime; });
    Ref<anim::ClipState> state = anime->FindState(param.motion);
    if (!state) state = anime->FindState(Replace(param.motion, kOwnPrefix, ""));
    if (state && param.end > 0) motionStopperList_.push_back({anime, state, param.end});
  }
}

Routine MotionEventHandler::GachaMotionChange(Ref<CharaModelHandle> model) {
  co_await While([&] { return model && model->IsPlaying(); });
  if (model) model->PlayAnimation(ActKey::GACHA_LP, true);
}

void MotionEventHandler::Update() {
  std::erase_if(motionStopperList_, [](const MotionStopper& stopper) {
    if (!stopper.animeState) return true;
    if (stopper.animeState->Time() < stopper.stopTime) return false;
    stopper.animeState->SetTime(stopper.stopTime);
    stopper.animeState->speed = 0;
    stopper.anime->ExStop(false);
    return true;
  });
  if (!animeState) return;
  for (const Shared<AuthCharaData>& chara : charaModelList) {
    if (chara->charaModelHandle && !chara->charaModelHandle->IsLoopAnimation()) Scrub(*chara);
  }
}

void MotionEventHandler::Scrub(const AuthCharaData& chara) const {
  CharaModelHandle& model = *chara.charaModelHandle;
  // Once the production is over, this motion gets its own speed back instead of being held at 0,
  // and runs on without the clock.
  if (animeState->NormalizedTime() >= 1 && model.IsCurrentAnimation(ActKey::GACHA_ST)) {
    return model.SetAnimationSpeed(chara.speed);
  }
  // Where the production will be when this frame is drawn.
  const float now = animeState->Time() + (animeState->enabled ? animeState->speed * FrameTime::Delta() : 0);
  // With start 0.5, offset 2, speed 0.5 and now 3, the motion stands at 1.0. Its speed is then set
  // to 0 so that the animator does not advance it as well.
  const float time = chara.start + (now - chara.offset) * chara.speed;
  model.SetAnimationTime(chara.end > 0 ? std::min(time, chara.end) : time);
  model.SetAnimationSpeed(0);
}
