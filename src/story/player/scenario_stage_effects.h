// ScenarioStageEffects: the story's background picture with its mask, zoom and shake, the location title, the
// full-screen fades and smoke, the camera's image effects and the stage effects before it, timed waits, and the two
// overlays closed by a tap: the small picture window and the photo card.
#pragma once

#include <string>
#include <vector>

#include "story/player/scenario_part.h"
#include "story/player/scenario_play_state.h"
#include "story/player/scenario_rules.h"
#include "story/player/scenario_screen.h"

class EffectData;
class ScenarioDialogue;

class ScenarioStageEffects final : public ScenarioPart {
 public:
  using BG_EFFECT_TYPE = ScenarioDefine::BG_EFFECT_TYPE;

  static inline const std::string effectGlowmoteName = "Ef_scenario_glowmote";
  static inline const std::string effectShineName = "Ef_scenario_shine";
  static inline const std::string effectRainName = "Ef_scenario_rain";
  static inline const std::string effectSteamName = "Ef_scenario_steam";
  static inline const std::string effectSnowName = "Ef_scenario_snow";
  static inline const std::string effectDarknessName = "Ef_scenario_darkness";
  static inline const std::string effectSpeedLineUpName = "Ef_scenario_speedline_up";
  static inline const std::string effectSpeedLineDownName = "Ef_scenario_speedline_down";
  static inline const std::string effectSpeedLineLeftName = "Ef_scenario_speedline_left";
  static inline const std::string effectSpeedLineRightName = "Ef_scenario_speedline_right";
  static inline const std::string effectSmokeName = "Ef_scenario_smoke";
  static inline const std::string effectSoilSmokeName = "Ef_scenario_soilsmoke";

  // The stage effect of an EFFECT row's number, or of an ALL_FADE row's smoke; empty for none.
  static const std::string& EffectNameOf(ScenarioDefine::EFFECT_TYPE type);
  static const std::string& SmokeNameOf(ScenarioDefine::FADE_TYPE type);
  // The picture of a mask key; empty for a key without a mask.
  static std::string MaskPathOf(const std::string& key);

  ScenarioStageEffects(ScenarioPlayState& play, ScenarioScreen& screen, ScenarioDialogue& dialogue,
                       CguiRawImageCtrl& backgroundMat, const ScenarioRules::BackgroundSettings& settings);

  void OnLoad() override;
  bool IsLoadFinish() override;
  void DoOrder(const ScenarioRowData& data) override;
  void Disable() override;

  void DoOrderTitle(const ScenarioRowData& data);
  void DoOrderBackground(const ScenarioRowData& data);
  void DoOrderBgEffect(const ScenarioRowData& data) { StartBgEffect(static_cast<BG_EFFECT_TYPE>(data.mIntParams[0])); }
  void DoOrderEffect(const ScenarioRowData& data);
  void DoOrderAllFade(const ScenarioRowData& data);
  void DoOrderWait(const ScenarioRowData& data);
  void DoOrderWindow(const ScenarioRowData& data);
  void DoOrderPhoto(const ScenarioRowData& data);

  // The zoom and shake of every frame, in every status.
  void UpdateBackground(float deltaTime);
  // Destroys the stage and smoke effects once they have played to their end.
  void DestroyFinishedEffects();
  bool IsBackgroundShown() const { return bgImageDisp && bgMaskDisp; }

  std::string bgImage;
  bool bgImageDisp = false;
  std::string bgMask;
  bool bgMaskDisp = false;
  ScenarioRules::BackgroundMotion motion;
  float bcg_brightness = 0;
  float bcg_contrast = 0;
  float bcg_gamma = 1;
  Shared<EffectData> effectStage;
  Shared<EffectData> effectSmoke;
  // The effects that the rows use, loaded before the story starts.
  std::vector<std::string> mUseEffect;

 private:
  void StartBgEffect(BG_EFFECT_TYPE type);
  Shared<EffectData> PlaceEffect(const std::string& name, Vec3 offset);
  void FlashParam(float rate);
  Routine Title(int cnt);
  Routine Zoom(int cnt, BG_EFFECT_TYPE et);
  Routine Shake(int cnt, BG_EFFECT_TYPE et);
  Routine BgDisp(int cnt);
  Routine Flash(int cnt);
  Routine Fade(int cnt);
  Routine Wait(int cnt, float wait);
  // The small picture window and the photo card: shown until a tap, or auto mode, clears their flag.
  Routine Window(int cnt, std::string img);
  Routine Photo(int cnt, std::string img);
  Routine Overlay(int cnt, Ref<ExAnimator> overlay, Ref<CguiRawImageCtrl> picture, std::string path, bool* flag);

  ScenarioPlayState& play_;
  ScenarioScreen& screen_;
  ScenarioDialogue& dialogue_;
  CguiRawImageCtrl& backgroundMat_;
  const ScenarioRules::BackgroundSettings& settings_;
};
