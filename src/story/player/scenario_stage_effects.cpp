/*
 * Turns stage rows of a story into changes on the stage and then lets the story go on. DoOrder
 * picks a handler by the row's type; the handler either calls MoveOn at once or starts a routine
 * that waits and ends with MoveOnFrom, handing back the script count it was started with. OnLoad
 * requests the named effects beforehand, IsLoadFinish tells when they are there, and Disable gives
 * them back. The background routines share the two display flags and the motion record with
 * UpdateBackground, which the frame loop has to keep calling.
 */
#include "story/player/scenario_stage_effects.h"

#include <algorithm>
#include <map>

#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/scene/layers.h"
#include "render/effects/effect_data.h"
#include "render/effects/effect_manager.h"
#include "story/player/scenario_dialogue.h"

namespace {

using TYPE = ScenarioDefine::TYPE;
using EFFECT_TYPE = ScenarioDefine::EFFECT_TYPE;
using FADE_TYPE = ScenarioDefine::FADE_TYPE;
using BG_EFFECT_TYPE = ScenarioDefine::BG_EFFECT_TYPE;

constexpr const char* kBackgroundPath = "Texture2D/Bg_Scenario/";
constexpr const char* kWindowPath = "Texture2D/ScenarioImage/";
constexpr const char* kPhotoPath = "Texture2D/Photo/Card_Photo/";
constexpr const char* kNoMask = "none";
constexpr const char* kFieldEffect = "FieldEffect";
// Glowing motes and shine float a little below the camera.
constexpr Vec3 kLowEffect{0, -1, 0};
// The flash rises in 0.2 seconds, holds 0.1 and falls in 0.4.
constexpr float kFlashRise = 5;
constexpr float kFlashHold = 10;
constexpr float kFlashFall = 2.5F;

// Mask pictures by key, each in the folder of its place.
const std::map<std::string, std::string>& EnableAlphaDic() {
  // Built on first use and kept, with the folder and the key joined into a path: "heli_night"
  // gives "Texture2D/Bg_Scenario/Heli/bg_heli_night". A key that is not listed, such as "none",
  // has no mask.
  static const std::map<std::string, std::string> masks = [] {
    const std::pair<const char*, std::vector<const char*>> folders[] = {
        {"Car", {"car"}},
        {"Tent", {"tent"}},
        {"Heli",
         {"heli", "heli_evening", "heli_night", "heli_cloud", "heli_open", "heli_evening_open", "heli_night_open",
          "heli_cloud_open"}},
        {"Trainwindow", {"trainwindow", "trainwindow_coloroff"}},
        {"Pier", {"pier", "pier_evening", "pier_night", "pier_cloud"}},
    };
    std::map<std::string, std::string> table;
    for (const auto& [folder, keys] : folders) {
      for (const char* key : keys) table[key] = std::string(kBackgroundPath) + folder + "/bg_" + key;
    }
    return table;
  }();
  return masks;
}

}  // namespace

const std::string& ScenarioStageEffects::EffectNameOf(EFFECT_TYPE type) {
  // Static because the function returns a reference, which has to outlive the call.
  static const std::string none;
  switch (type) {
    case EFFECT_TYPE::GLOWMOTE:
      return effectGlowmoteName;
    case EFFECT_TYPE::SHINE:
      return effectShineName;
    case EFFECT_TYPE::RAIN:
      return effectRainName;
    case EFFECT_TYPE::STEAM:
      return effectSteamName;
    case EFFECT_TYPE::SNOW:
      return effectSnowName;
    case EFFECT_TYPE::DARKNESS:
      return effectDarknessName;
    case EFFECT_TYPE::SPEEDLINE_UP:
      return effectSpeedLineUpName;
    case EFFECT_TYPE::SPEEDLINE_DOWN:
      return effectSpeedLineDownName;
    case EFFECT_TYPE::SPEEDLINE_LEFT:
      return effectSpeedLineLeftName;
    case EFFECT_TYPE::SPEEDLINE_RIGHT:
      return effectSpeedLineRightName;
    default:
      return none;
  }
}

const std::string& ScenarioStageEffects::SmokeNameOf(FADE_TYPE type) {
  static const std::string none;
  if (type == FADE_TYPE::SMOKE) return effectSmokeName;
  if (type == FADE_TYPE::SOILSMOKE) return effectSoilSmokeName;
  return none;
}

std::string ScenarioStageEffects::MaskPathOf(const std::string& key) { return ValueOr(EnableAlphaDic(), key); }

ScenarioStageEffects::ScenarioStageEffects(ScenarioPlayState& play, ScenarioScreen& screen, ScenarioDialogue& dialogue,
                                           CguiRawImageCtrl& backgroundMat,
                                           const ScenarioRules::BackgroundSettings& settings)
    : play_(play), screen_(screen), dialogue_(dialogue), backgroundMat_(backgroundMat), settings_(settings) {
  // Taken before a flash can run, since FlashParam overwrites the component with scaled values.
  // Reading them later could pick up a half-faded flash as the full strength.
  const BrightnessContrastGamma& bcg = *screen_.stage.brightnessContrastGamma;
  bcg_brightness = bcg.brightness;
  bcg_contrast = bcg.contrast;
  bcg_gamma = bcg.gamma;
}

void ScenarioStageEffects::OnLoad() {
  mUseEffect.clear();
  for (const ScenarioRowData& row : play_.Script().rowDatas) {
    // The name stays empty for rows that need no loaded effect, such as a flash or a plain fade.
    // The number sits in parameter 0 of an EFFECT row but in parameter 1 of an ALL_FADE row.
    std::string name;
    if (row.mType == TYPE::EFFECT) name = EffectNameOf(static_cast<EFFECT_TYPE>(row.mIntParams[0]));
    if (row.mType == TYPE::ALL_FADE) name = SmokeNameOf(static_cast<FADE_TYPE>(row.mIntParams[1]));
    // Ten rain rows add one entry, so each name is requested once here and unloaded once in
    // Disable.
    if (!name.empty() && !Contains(mUseEffect, name)) mUseEffect.push_back(name);
  }
  for (const std::string& name : mUseEffect) EffectManager::ReqLoadEffect(name, AssetManager::OWNER::Scenario);
}

bool ScenarioStageEffects::IsLoadFinish() {
  // A story without named effects has an empty list and counts as loaded at once.
  return std::ranges::all_of(mUseEffect,
                             [](const std::string& name) { return EffectManager::IsLoadFinishEffect(name); });
}

void ScenarioStageEffects::DoOrder(const ScenarioRowData& data) {
  switch (data.mType) {
    case TYPE::TITLE:
      DoOrderTitle(data);
      break;
    case TYPE::BACKGROUND:
      DoOrderBackground(data);
      break;
    case TYPE::BG_EFFECT:
      DoOrderBgEffect(data);
      break;
    case TYPE::EFFECT:
      DoOrderEffect(data);
      break;
    case TYPE::ALL_FADE:
      DoOrderAllFade(data);
      break;
    case TYPE::WAIT:
      DoOrderWait(data);
      break;
    case TYPE::WINDOW:
      DoOrderWindow(data);
      break;
    case TYPE::PHOTO:
      DoOrderPhoto(data);
      break;
    default:
      break;
  }
}

void ScenarioStageEffects::DoOrderTitle(const ScenarioRowData& data) {
  dialogue_.ResetGUIShows();
  ExAnimator& title = *screen_.gui.mTitleObj;
  title.GetNode().SetActive(true);
  title.ExInit();
  title.ExPlayAnimation(ExCguiStatus::START);
  screen_.gui.Txt_Location->SetText(data.mStrParams[0]);
  play_.StartRoutine(Title(play_.mScriptCnt));
}

Routine ScenarioStageEffects::Title(int cnt) {
  co_await Until([this] {
    ExAnimator& title = *screen_.gui.mTitleObj;
    // The wait also ends when something else has hidden the title, as its animation might then
    // never report an end.
    return !title.GetNode().IsActive() || !title.ExIsPlaying();
  });
  play_.MoveOnFrom(cnt);
  screen_.gui.mTitleObj->GetNode().SetActive(false);
}

void ScenarioStageEffects::DoOrderBackground(const ScenarioRowData& data) {
  // A row that repeats the current picture loads nothing and keeps the flag, so its effect can
  // start without a new wait.
  if (data.mStrParams[0] != bgImage) {
    bgImage = data.mStrParams[0];
    // Cleared before the request, so that a callback arriving during the call is not overwritten.
    bgImageDisp = false;
    backgroundMat_.SetRawImage(kBackgroundPath + bgImage, true, false, {this, [this] { bgImageDisp = true; }});
  }
  // A row without a picture has nothing to wait for.
  if (bgImage.empty()) bgImageDisp = true;
  // An absent mask becomes "none" because bgMask starts out empty. If the first row's empty key
  // were compared as it is, it would look unchanged, bgMaskDisp would stay false and the
  // background would never count as shown.
  const std::string key = data.mStrParams[1].empty() ? kNoMask : data.mStrParams[1];
  if (key != bgMask) {
    bgMask = key;
    // Without a mask picture there is nothing to load, so the mask counts as shown; only a found
    // path sets the flag back to false until its callback.
    bgMaskDisp = true;
    CguiRawImageCtrl& panel = *screen_.stage.MaskPanel;
    const std::string path = MaskPathOf(key);
    panel.GetNode().SetActive(!path.empty());
    if (!path.empty()) {
      bgMaskDisp = false;
      panel.SetRawImage(path, true, false, {this, [this] { bgMaskDisp = true; }});
    }
  }
  StartBgEffect(static_cast<BG_EFFECT_TYPE>(data.mIntParams[0]));
}

void ScenarioStageEffects::StartBgEffect(BG_EFFECT_TYPE type) {
  const int number = static_cast<int>(type);
  // The ranges rest on the order of the enum: the zooms lie together from ZOOM_NONE to ZOOM9, the
  // shakes from NORMAL to SHAKE_ONCE. A new value belongs inside its range; outside both, the row
  // merely waits for the picture.
  if (number >= static_cast<int>(BG_EFFECT_TYPE::ZOOM_NONE) && number <= static_cast<int>(BG_EFFECT_TYPE::ZOOM9)) {
    play_.StartRoutine(Zoom(play_.mScriptCnt, type));
  } else if (number >= static_cast<int>(BG_EFFECT_TYPE::NORMAL) &&
             number <= static_cast<int>(BG_EFFECT_TYPE::SHAKE_ONCE)) {
    play_.StartRoutine(Shake(play_.mScriptCnt, type));
  } else {
    play_.StartRoutine(BgDisp(play_.mScriptCnt));
  }
}

Routine ScenarioStageEffects::Zoom(int cnt, BG_EFFECT_TYPE et) {
  co_await NextFrame();
  co_await Until([this] { return IsBackgroundShown(); });
  Node& picture = backgroundMat_.GetNode();
  motion.bgZoomRate = 0;
  motion.bgZoomType = et;
  // The zoom starts from wherever the picture stands now, so it can follow an earlier one without
  // a jump. These values are read only after the new picture and mask are shown.
  motion.bgZoomPos = picture.LocalPosition();
  motion.bgZoomScl = picture.LocalScale().x;
  // The rate is not raised here. UpdateBackground hands the motion to the frame step, and the
  // story stays on this row until the rate has reached 1.
  co_await Until([this] { return motion.bgZoomRate >= 1; });
  play_.MoveOnFrom(cnt);
}

Routine ScenarioStageEffects::Shake(int cnt, BG_EFFECT_TYPE et) {
  co_await Until([this] { return IsBackgroundShown(); });
  motion.bgShakeType = et;
  motion.bgShakePwr = settings_.BgShakePower;
  // Only the single shake holds the story, until the motion's type is changed from SHAKE_ONCE.
  // With the other types the story moves on while the motion keeps its type.
  if (et == BG_EFFECT_TYPE::SHAKE_ONCE) {
    co_await Until([this] { return motion.bgShakeType != BG_EFFECT_TYPE::SHAKE_ONCE; });
  }
  play_.MoveOnFrom(cnt);
}

Routine ScenarioStageEffects::BgDisp(int cnt) {
  co_await Until([this] { return IsBackgroundShown(); });
  play_.MoveOnFrom(cnt);
}

void ScenarioStageEffects::UpdateBackground(float deltaTime) {
  Node& picture = backgroundMat_.GetNode();
  // A picture without a rectangle counts as having no width.
  const float width = picture.HasRect() ? picture.GetRect().Size().x : 0;
  const ScenarioRules::BackgroundPlace place = ScenarioRules::StepBackground(motion, settings_, width, deltaTime);
  picture.SetLocalPosition(place.position);
  picture.SetLocalScale(Vec3(place.scale));
}

Shared<EffectData> ScenarioStageEffects::PlaceEffect(const std::string& name, Vec3 offset) {
  const Shared<EffectData> effect =
      EffectManager::InstantiateEffect(name, screen_.stage.Model, EffectManager::DEFAULT_LAYER, 1);
  if (!effect) return nullptr;
  // The camera's position is copied once, when the effect is placed; a later move of the camera
  // does not change it here.
  effect->effectObject->SetLocalPosition(screen_.stage.mScenarioCamera->GetNode().LocalPosition() + offset);
  effect->PlayEffect();
  return effect;
}

void ScenarioStageEffects::DoOrderEffect(const ScenarioRowData& data) {
  ScenarioStageView& stage = screen_.stage;
  const auto type = static_cast<EFFECT_TYPE>(data.mIntParams[0]);
  switch (type) {
    // Image effects add up: focus lines stay on through a later recollection or rain row. A row
    // whose type has no effect name switches them all off together.
    case EFFECT_TYPE::FOCUS:
      stage.focusLine->SetEnabled(true);
      break;
    case EFFECT_TYPE::RECOLLECTION:
    case EFFECT_TYPE::DIRT_CLOUD: {
      stage.vintage->SetEnabled(true);
      ContrastVignette& vignette = *stage.contrastVignette;
      const ScenarioDefine::ContrastVignette& preset =
          type == EFFECT_TYPE::RECOLLECTION ? ScenarioDefine::cv_recollection : ScenarioDefine::cv_dirtcloud;
      vignette.sharpness = preset.sharpness;
      vignette.darkness = preset.darkness;
      vignette.contrast = preset.contrast;
      vignette.redCoeff = preset.redCoeff;
      vignette.greenCoeff = preset.greenCoeff;
      vignette.blueCoeff = preset.blueCoeff;
      vignette.edge = preset.edge;
      vignette.redAmbient = preset.redAmbient;
      vignette.greenAmbient = preset.greenAmbient;
      vignette.blueAmbient = preset.blueAmbient;
      vignette.SetEnabled(true);
      break;
    }
    case EFFECT_TYPE::FLASH:
      play_.StartRoutine(Flash(play_.mScriptCnt));
      // Returns instead of breaking, because the routine itself moves the story on when the flash
      // is over; the MoveOn below would do so at its start.
      return;
    default: {
      const std::string& name = EffectNameOf(type);
      if (name.empty()) {
        stage.focusLine->SetEnabled(false);
        stage.vintage->SetEnabled(false);
        stage.contrastVignette->SetEnabled(false);
        EffectManager::DestroyEffect(std::exchange(effectStage, nullptr));
        break;
      }
      // There is one slot for stage effects, so snow replaces rain. The exchange empties the slot
      // before the old effect is destroyed, and it stays empty if the new one cannot be created.
      EffectManager::DestroyEffect(std::exchange(effectStage, nullptr));
      const bool low = type == EFFECT_TYPE::GLOWMOTE || type == EFFECT_TYPE::SHINE;
      effectStage = PlaceEffect(name, low ? kLowEffect : Vec3());
      if (effectStage && type == EFFECT_TYPE::STEAM) {
        effectStage->effectObject->SetLayerRecursively(Layers::Find(kFieldEffect));
      }
      break;
    }
  }
  play_.MoveOn();
}

void ScenarioStageEffects::FlashParam(float rate) {
  BrightnessContrastGamma& bcg = *screen_.stage.brightnessContrastGamma;
  bcg.brightness = bcg_brightness * rate;
  bcg.contrast = bcg_contrast * rate;
  // Gamma is neutral at 1, not at 0 like the other two, so only its distance from 1 is scaled.
  // With a stored gamma of 1.4, a rate of 0.5 gives 1 + 0.4 * 0.5 = 1.2.
  bcg.gamma = 1 + (bcg_gamma - 1) * rate;
}

Routine ScenarioStageEffects::Flash(int cnt) {
  screen_.stage.brightnessContrastGamma->SetEnabled(true);
  float rate = 0;
  for (;;) {
    // The step follows the frame time, so the length does not depend on the frame rate: a frame of
    // 0.02 seconds adds 5 * 0.02 = 0.1.
    rate += kFlashRise * TimeManager::DeltaTime();
    if (rate >= 1) break;
    FlashParam(rate);
    co_await NextFrame();
  }
  // The rise leaves its loop before applying a rate of 1 or more, so the peak is set here exactly,
  // whatever the last step was.
  FlashParam(1);
  for (float hold = 0; hold < 1; hold += kFlashHold * TimeManager::DeltaTime()) co_await NextFrame();
  for (rate = 1;;) {
    rate -= kFlashFall * TimeManager::DeltaTime();
    if (rate <= 0) break;
    FlashParam(rate);
    co_await NextFrame();
  }
  // The last rate applied was still above 0; switching the component off removes that remainder.
  screen_.stage.brightnessContrastGamma->SetEnabled(false);
  play_.MoveOnFrom(cnt);
}

void ScenarioStageEffects::DoOrderAllFade(const ScenarioRowData& data) {
  const auto type = static_cast<FADE_TYPE>(data.mIntParams[1]);
  const std::string& smoke = SmokeNameOf(type);
  if (!smoke.empty()) {
    // Smoke has its own slot, so it can cover the stage while a rain or snow effect goes on. The
    // story does not wait for it to clear.
    EffectManager::DestroyEffect(std::exchange(effectSmoke, nullptr));
    effectSmoke = PlaceEffect(smoke, Vec3());
    if (effectSmoke) effectSmoke->effectObject->SetLayerRecursively(Layers::Find(kFieldEffect));
    dialogue_.ResetGUIShows();
    play_.MoveOn();
    return;
  }
  screen_.plyBtns.SetFade(data.mIntParams[0] != 0, type, false);
  // This fade also lets the story go on at once, while the other types hold it until the strip
  // reports the end of the fade.
  if (type == FADE_TYPE::PELKANO_FADE) {
    dialogue_.ResetGUIShows();
    play_.MoveOn();
    return;
  }
  play_.StartRoutine(Fade(play_.mScriptCnt));
}

Routine ScenarioStageEffects::Fade(int cnt) {
  co_await Until([this] { return screen_.plyBtns.IsFadeEnd(); });
  play_.MoveOnFrom(cnt);
}

void ScenarioStageEffects::DoOrderWait(const ScenarioRowData& data) {
  // The row gives whole units, from which Wait takes the frame time. With 0 or less the loop is
  // skipped and the story goes on without a frame's delay.
  play_.StartRoutine(Wait(play_.mScriptCnt, static_cast<float>(data.mIntParams[0])));
}

Routine ScenarioStageEffects::Wait(int cnt, float wait) {
  // Counted in frames of the story, so taps do not shorten it.
  while (wait > 0) {
    co_await NextFrame();
    wait -= TimeManager::DeltaTime();
  }
  play_.MoveOnFrom(cnt);
}

void ScenarioStageEffects::DoOrderWindow(const ScenarioRowData& data) {
  play_.StartRoutine(Window(play_.mScriptCnt, data.mStrParams[0]));
}

void ScenarioStageEffects::DoOrderPhoto(const ScenarioRowData& data) {
  play_.StartRoutine(Photo(play_.mScriptCnt, data.mStrParams[0]));
}

Routine ScenarioStageEffects::Window(int cnt, std::string img) {
  // The path is passed by value, so the suspended routine owns its text. The flag is a pointer
  // into play_, which therefore has to outlive the routine.
  return Overlay(cnt, screen_.gui.mKomado, screen_.gui.KomadoTexture, kWindowPath + img, &play_.bClickWindow);
}

Routine ScenarioStageEffects::Photo(int cnt, std::string img) {
  return Overlay(cnt, screen_.gui.mPhoto, screen_.gui.Texture_Photo, kPhotoPath + img, &play_.bClickPhoto);
}

Routine ScenarioStageEffects::Overlay(int cnt, Ref<ExAnimator> overlay, Ref<CguiRawImageCtrl> picture, std::string path,
                                      bool* flag) {
  overlay->GetNode().SetActive(true);
  overlay->ExInit();
  // Shared between the routine and the callback, as the callback has no owner to cancel it and may
  // come after the routine is gone.
  auto loaded = std::make_shared<bool>(false);
  picture->SetRawImage(path, true, false, Unowned([loaded] { *loaded = true; }));
  co_await overlay->PlayToEnd(ExCguiStatus::START);
  // The flag goes up only when both the opening animation and the picture are done, so clearing it
  // earlier cannot close the overlay. From then on, whoever clears it starts the closing
  // animation.
  co_await Until([loaded] { return *loaded; });
  *flag = true;
  co_await Until([flag] { return !*flag; });
  co_await overlay->PlayToEnd(ExCguiStatus::END);
  overlay->GetNode().SetActive(false);
  play_.MoveOnFrom(cnt);
}

void ScenarioStageEffects::DestroyFinishedEffects() {
  // Walks over pointers to the slots rather than copies, so that the exchange empties the member
  // itself.
  for (Shared<EffectData>* effect : {&effectStage, &effectSmoke}) {
    if (*effect && (*effect)->IsFinishByAnimation()) EffectManager::DestroyEffect(std::exchange(*effect, nullptr));
  }
}

void ScenarioStageEffects::Disable() {
  // The placed effects go before the assets they were made from are unloaded.
  EffectManager::DestroyEffect(std::exchange(effectStage, nullptr));
  EffectManager::DestroyEffect(std::exchange(effectSmoke, nullptr));
  for (const std::string& name : mUseEffect) EffectManager::UnloadEffect(name, AssetManager::OWNER::Scenario);
  // With the list empty, a second call unloads nothing. OnLoad clears the list without unloading,
  // so Disable belongs between two loads.
  mUseEffect.clear();
}
