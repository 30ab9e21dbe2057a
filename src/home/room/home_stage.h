// HomeStage: the room's stage preset for the time of day, the fade between presets, and the lamps of the night.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/scene/scene_part.h"
#include "engine/base/routine.h"
#include "engine/render/lighting.h"
#include "render/stage/stage_fade.h"
#include "render/stage/stage_preset_ctrl.h"

class HomeStage final : public ScenePart {
 public:
  // The default stage of each time zone, where the game's appearance names none.
  static inline const std::array<std::string, 4> stageName{"SD_room_timezone_a_morning", "SD_room_timezone_b_noon",
                                                           "SD_room_timezone_c_evening", "SD_room_timezone_d_night"};

  // The stage day on which the player switched the lamps off, or 0 while they burn. It outlives the visits.
  static inline int stageDark = 0;

  // The camera carries the fade.
  HomeStage(Node& field, gfx::Camera& camera);

  // A stage is being loaded, or faded to.
  bool IsLoading() const { return static_cast<bool>(loading_); }
  bool IsNight() const { return stageType > 3; }
  // The lamps can be switched only at night.
  bool HasLamps() const { return stageLight.has_value(); }
  void SwitchLamps();
  // Takes the preset away when the scene is left.
  void Release();

  // The entry waits for the stage of the hour's zone; from the fade-in on, a load begins when the hour moves into
  // another zone, and runs as the part's routine.
  void OnEnableScene() override;
  void OnStartSceneFade() override { FollowTheHour(); }
  void OnStartSceneFadeWait() override { FollowTheHour(); }
  bool Update() override {
    FollowTheHour();
    return true;
  }
  // The preset goes with the visit, and a load that was under way with it.
  bool OnDisableSceneWait() override;

  // 1 morning to 4 night; 0 before the first load of a visit.
  int stageType = 0;
  Ref<StagePresetCtrl> stageCtrl;

 private:
  // The night lamps of the stage and of the characters; either may be missing.
  struct NightLights {
    Ref<gfx::Light> stage;
    Ref<gfx::Light> chara;
  };

  // Takes up the zone of the hour, and tells whether it is a new one.
  bool EnterZone();
  void FollowTheHour();
  // The head of a load, which runs at once: the fade toward dark begins and the zone's stage is asked for. True once
  // dark.
  bool BeginLoad();
  // The rest: the fade to dark, the stage in place of the last, its lamps, and the fade back.
  Routine LoadStage(bool dark);
  void ChangeStageLight();

  Ref<Node> field_;
  Ref<gfx::Camera> camera_;
  StageFade fade_;
  std::optional<NightLights> stageLight;
  RoutineHandle loading_;
  std::string loadingPath_;
};
