// TreeHouseView: the stage locator of the room, read once for the life of the scene (its view presets, wall markers,
// curtain rails and ceiling-light place), and the view step that puts the camera on the preset of the mode.
#pragma once

#include <array>
#include <vector>

#include "core/scene/scene_part.h"
#include "engine/base/geometry.h"
#include "treehouse/scene/tree_house_state.h"

class FieldCameraScaler;

namespace treehouse {

class TreeHouseView final : public ScenePart {
 public:
  static inline const std::string locatorPath = "Stage/Stage/st_room_captain_locator_a";

  TreeHouseView(TreeHouseState& state, Node& field, gfx::Camera& camera);

  bool OnCreateSceneWait() override;
  // Every preset back to its base, the camera on the first view.
  void OnEnableScene() override;
  bool Update() override;

  Ref<Node> stageLocator;
  std::vector<Ref<Node>> wallLoc, curtainLoc;
  std::array<Vec3, 6> wallPos{};
  Ref<Node> lightLoc;

 private:
  // The preset that the mode looks through, or none.
  CamDat* PresetOfMode();
  void Show(const CamDat& preset);
  // The view through a camera point inside furniture.
  void ShowGyro(const Node& point);

  TreeHouseState& state_;
  Ref<Node> field_;
  Ref<gfx::Camera> camera_;
  Ref<FieldCameraScaler> scaler_;
};

}  // namespace treehouse
