// TreeHouseStage: the room's stage preset for the time of day, the fade through black while it changes, and the
// interior lights that a ceiling light chooses.
#pragma once

#include <array>
#include <string>

#include "core/scene/scene_part.h"
#include "engine/base/collections.h"
#include "engine/base/routine.h"
#include "engine/render/lighting.h"
#include "render/stage/stage_fade.h"
#include "render/stage/stage_preset_ctrl.h"
#include "treehouse/furniture/furniture_ctrl.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

// The ceiling light that chooses the stage's lamps: a new one in hand, else the own room's first placed one, else the
// visited room's; only one with its model counts. None without one.
const FurnitureCtrl* BurningCeilingLight(const FurnitureList& own, const FurnitureList& other);

class TreeHouseStage final : public ScenePart {
 public:
  static inline const std::array<std::string, 4> stagePath{
      "SD_room_captain_timezone_a_morning", "SD_room_captain_timezone_b_noon", "SD_room_captain_timezone_c_evening",
      "SD_room_captain_timezone_d_night"};

  TreeHouseStage(TreeHouseState& state, Node& field, gfx::Camera& camera);

  void OnEnableScene() override;
  bool Update() override;
  bool OnDisableSceneWait() override;

  // Shows the interior light pair that the burning ceiling light chooses (a new one in hand first, then the own
  // room's, then a visited room's), or the preset's own lights when none burns or the stage lacks its key.
  void ChangeStageLight();
  // The own room's ceiling lights on at night and off by day, as each stage of the time of day has come.
  void SwitchCeilingLights();
  // The room is dark for a change of the time of day or of the room.
  bool IsFading() const { return fade_.IsEnabled(); }
  // The stage of the entry or of a new time of day loads; the room waits dark.
  bool IsLoading() const;

  Ref<StagePresetCtrl> stageCtrl;

 private:
  // The interior lights of one key: for the stage, and for the characters.
  struct LightPair {
    Ref<gfx::Light> stage;
    Ref<gfx::Light> chara;
  };

  Routine StageLoad(bool ini);
  // Every piece of both rooms and every default paper shows its model for the time of day.
  bool IsRoomShown() const;
  void ReadStageLights();

  TreeHouseState& state_;
  Ref<Node> field_;
  Ref<gfx::Camera> camera_;
  StageFade fade_;
  OrderedMap<std::string, LightPair> stageLight;
  bool hasStageLight_ = false;
  std::string lightName;
  RoutineHandle load_;
  // The preset whose load is under way, until it has joined the stay's assets.
  std::string loadingPath_;
};

}  // namespace treehouse
