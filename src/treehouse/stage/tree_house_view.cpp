/*
 * Turns the named nodes of a loaded stage locator into camera presets and room markers, then moves
 * the camera every frame. The constructor requests the asset, OnCreateSceneWait is polled until it
 * can build everything from it, and OnEnableScene clears the player's offsets. Update takes the
 * drag and zoom gathered in the shared state, applies them to a furniture camera point or to the
 * mode's preset, and shows the result.
 */
#include "treehouse/stage/tree_house_view.h"

#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/platform/attitude.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "render/camera/field_camera_scaler.h"
#include "render/layers/game_layers.h"
#include "render/stage/named_nodes.h"

namespace treehouse {

namespace {

constexpr auto kOwner = AssetManager::OWNER::TreeHouseStage;

// One preset on each node of the series, filled up to `count` with the first.
std::vector<CamDat> PresetsOf(const std::vector<Ref<Node>>& nodes, int count) {
  // Two nodes a and b with a count of four give a, b, a, a. No nodes give an empty list, because
  // front() needs an element.
  std::vector<CamDat> presets;
  for (const Ref<Node>& node : nodes) presets.push_back({.bas = node});
  while (!presets.empty() && static_cast<int>(presets.size()) < count) presets.push_back({.bas = presets.front().bas});
  return presets;
}

// The node's own turn becomes its base pitch and yaw, which the view reads back from its scale.
void MarkBase(Node& node) {
  // Scale serves as storage here, not size: x is pitch, y is yaw and z the field of view, which
  // Show passes to PoseOf.
  const Vec3 euler = node.LocalEuler();
  node.SetLocalScale({WrapAngle(euler.x), WrapAngle(euler.y), kPresetFov});
}

}  // namespace

TreeHouseView::TreeHouseView(TreeHouseState& state, Node& field, gfx::Camera& camera)
    : state_(state), field_(field), camera_(camera), scaler_(camera.GetNode().GetOrAdd<FieldCameraScaler>()) {
  AssetManager::LoadAssetData(locatorPath, kOwner);
}

bool TreeHouseView::OnCreateSceneWait() {
  // Once the locator exists, later polls return here, so the setup below runs a single time.
  if (stageLocator) return true;
  if (!AssetManager::IsLoadFinishAssetData(locatorPath)) return false;
  stageLocator = AssetManager::InstantiateAssetData(locatorPath, field_);
  if (!stageLocator) {
    AssetManager::ReportMissing(locatorPath);
    // An empty node stands in for a missing asset, so the setup below always has a node to read.
    stageLocator = Node::Create("st_room_captain_locator_a", field_);
  }
  stageLocator->SetLayerRecursively(GameLayer::kFieldStage);
  stageLocator->SetActive(false);
  AssetManager::AddLoadList(locatorPath, kOwner);
  for (const Shared<FurnitureData>& kind : state_.furnitureDataList) kind->Measure(*stageLocator);

  // Between the background and the menus; it draws the stage and the characters with their shadows.
  camera_->depth = SceneManager::FieldCameraDepth();
  camera_->SetCullingMask(Layers::MaskOf({"FieldStage", "FieldPlayerShadow", "FieldPlayer"}));

  const NamedNodes locators(*stageLocator);
  const std::vector<Ref<Node>> views = locators.Lettered("cam_pos_view_");
  const std::vector<Ref<Node>> edits = locators.Lettered("cam_pos_edit_");
  for (const Ref<Node>& node : views) MarkBase(*node);
  for (const Ref<Node>& node : edits) MarkBase(*node);
  state_.camView = PresetsOf(views, kViewPresets);
  // Shares its nodes with camView but keeps its own angles and zoom, so turning the view in a
  // visit leaves the own room's view as it was.
  state_.camOther = PresetsOf(views, kViewPresets);
  state_.camEdit = PresetsOf(edits, kEditPresets);

  wallLoc = locators.Lettered("pos_wall_grid_");
  std::vector<Vec3> markers;
  for (const Ref<Node>& node : wallLoc) markers.push_back(node->Position());
  wallPos = FloorCorners(WallDistance(markers));
  curtainLoc = locators.Lettered("pos_curtain_");
  // The marker of the ceiling light, which a room may leave out.
  lightLoc = locators.Named("pos_ceiling_light_a");
  state_.eyes.Build(*camera_, *field_);
  return true;
}

void TreeHouseView::OnEnableScene() {
  for (std::vector<CamDat>* presets : {&state_.camView, &state_.camOther, &state_.camEdit}) {
    for (CamDat& preset : *presets) preset.ang = {0, 0}, preset.fov = 0;
  }
  state_.camViewNo = state_.camOtherNo = state_.camEditNo = 0;
  if (!state_.camView.empty()) Show(state_.camView.front());
}

CamDat* TreeHouseView::PresetOfMode() {
  const ScreenModes& modes = state_.modes;
  // An index outside the list gives no preset. A visit sets camOtherNo to -1 while rooms change,
  // so the camera then holds still in the visit modes.
  const auto at = [](std::vector<CamDat>& presets, int index) {
    return index >= 0 && index < static_cast<int>(presets.size()) ? &presets[index] : nullptr;
  };
  if (modes.IsTop() || modes.IsHide()) return at(state_.camView, state_.camViewNo);
  if (modes.IsEdit() || modes.IsPlacement()) return at(state_.camEdit, state_.camEditNo);
  if (modes.IsOther() || modes.IsOtherInfo() || modes.IsOtherHide()) return at(state_.camOther, state_.camOtherNo);
  return nullptr;
}

bool TreeHouseView::Update() {
  // The drag scales with the current field of view: at 30 degrees the same drag turns the view
  // half as far as at 60.
  const Vec2 drag = state_.moveView * (camera_->fieldOfView / kDragDivisor);
  // A camera point whose piece has gone counts as none.
  if (state_.gyroCam) {
    TurnGyro(state_.gyroAng, state_.gyroFov, drag, state_.pinchView + state_.wheelView);
    ShowGyro(*state_.gyroCam);
  } else if (CamDat* preset = PresetOfMode()) {
    // The preset is the element in the state's own list, so its turn and zoom last when the mode
    // changes and returns.
    TurnPreset(preset->ang, preset->fov, drag, state_.pinchView + state_.wheelView);
    Show(*preset);
  }
  // Cleared even when no view used it, or a drag made in a mode without a preset would jump the
  // next view shown.
  state_.moveView = {0, 0};
  state_.pinchView = state_.wheelView = 0;
  return true;
}

void TreeHouseView::ShowGyro(const Node& point) {
  const Quat attitude = TreeHouseState::gyroMode == GyroMode::kDevice ? platform::DeviceAttitude().Current()
                                                                      : DragAttitude(state_.gyroAng);
  Node& camera = camera_->GetNode();
  camera.SetPosition(point.Position());
  camera.SetRotation(GyroViewRotation(point.Rotation(), state_.gyroBase, attitude));
  // gyroFov is an offset from the base; the eyes get the same sum as the camera.
  scaler_->SetFieldOfView(kGyroBaseFov + state_.gyroFov);
  state_.eyes.Follow(state_.gyroSpace, kGyroBaseFov + state_.gyroFov);
}

void TreeHouseView::Show(const CamDat& preset) {
  if (!preset.bas) return;
  const CameraPose pose = PoseOf(preset.bas->LocalScale(), preset.ang, preset.fov);
  Node& camera = camera_->GetNode();
  camera.SetPosition(preset.bas->Position());
  camera.SetEuler(pose.euler);
  scaler_->SetFieldOfView(pose.fieldOfView);
}

}  // namespace treehouse
