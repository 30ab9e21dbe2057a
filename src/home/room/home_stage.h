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

  // Starts the load of a new time zone's stage when the hour has moved into one, and steps a running load. True while
  // none runs.
  bool DispRoom();
  bool IsNight() const { return stageType > 3; }
  // The lamps can be switched only at night.
  bool HasLamps() const { return stageLight.has_value(); }
  void SwitchLamps();
  // Takes the preset away when the scene is left.
  void Release();

  // Each hook but the leaving steps the load, or starts one when the hour has moved into another zone.
  void OnEnableScene() override { DispRoom(); }
  bool OnEnableSceneWait() override { return DispRoom(); }
  void OnStartSceneFade() override { DispRoom(); }
  void OnStartSceneFadeWait() override { DispRoom(); }
  bool Update() override {
    DispRoom();
    return true;
  }
  // A load that runs is finished before the preset is taken away.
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

  Routine StageLoad();
  void ChangeStageLight();

  Ref<Node> field_;
  Ref<gfx::Camera> camera_;
  StageFade fade_;
  std::optional<NightLights> stageLight;
  Routine stageLoad;
};
