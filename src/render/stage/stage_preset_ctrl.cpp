/*
 * Builds a stage in Setting and takes it down in Destory, which Setting also runs first. The model
 * comes before everything that is searched for in it, and the swaying objects are grouped by their
 * entry in FbxPutInfoList. Update then moves those groups each frame.
 */
#include "render/stage/stage_preset_ctrl.h"

#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/base/text.h"
#include "engine/render/mesh_renderer.h"
#include "render/layers/game_layers.h"
#include "render/stage/named_nodes.h"

REGISTER_COMPONENT(StagePresetCtrl);

namespace {

Ref<Node> Place(const Shared<Template>& source, Node& parent, int layer) {
  Node& node = source->Instantiate(parent);
  node.SetLayerRecursively(layer);
  return node;
}

}  // namespace

void StagePresetCtrl::OnCreate() {
  // An authored manager is kept; otherwise an empty one is made, so that SetAuthHideGroupActive
  // has a node of its own to switch.
  if (StageAuthHideManager) return;
  Node& root = Node::Create("AuthHideRoot", GetNode());
  root.SetAsFirstSibling();
  StageAuthHideManager = root.Add<::StagePutObjManager>();
}

void StagePresetCtrl::Setting(Ref<gfx::Camera> effectCamera) {
  Destory();
  targetEffectCamera = std::move(effectCamera);
  stageModelObj = Place(StageModelPrefab, GetNode(), GameLayer::kFieldStage);
  // This order matters: FindPutObjects fills the list of nodes and indices that MoveObjectSetting
  // reads.
  FindPutObjects();
  MoveObjectSetting();
  if (SkyModelPrefab) {
    skyModelObj = Place(SkyModelPrefab, GetNode(), GameLayer::kFieldStage);
    SkyObjectOffst();
  }
  if (CameraEffectPrefab && targetEffectCamera) {
    Node& camera = targetEffectCamera->GetNode();
    // The effect takes the camera's own layer, not the stage's.
    cameraEffectObj = Place(CameraEffectPrefab, camera, camera.Layer());
  }
  SetUpLights();
  for (const auto& manager : {StagePutObjManager, StageAuthHideManager}) {
    if (manager) manager->Data2Scene();
  }
  if (RenderSettingParam) RenderSettingParam->Param2Scene();
}

void StagePresetCtrl::Destory() {
  animePutObject_.clear();
  fbxPutObjectList.clear();
  for (Ref<Node>* built : {&stageModelObj, &skyModelObj, &cameraEffectObj}) {
    // The member is emptied before its node is destroyed, so a second call finds nothing left to
    // do.
    if (const Ref<Node> node = std::exchange(*built, nullptr)) node->Destroy();
  }
  for (const auto& manager : {StagePutObjManager, StageAuthHideManager}) {
    if (manager) manager->DestoryPutObj();
  }
}

void StagePresetCtrl::SetAuthHideGroupActive(bool active) const {
  if (stageModelObj) {
    if (const Ref<Node> group = NamedNodes(*stageModelObj).Named("AuthHideGroup")) group->SetActive(active);
  }
  if (StageAuthHideManager) StageAuthHideManager->GetNode().SetActive(active);
}

void StagePresetCtrl::Update() {
  for (auto& [info, swaying] : animePutObject_) swaying.Update(FrameTime::Real());
}

void StagePresetCtrl::FindPutObjects() {
  for (const Ref<Node>& child : stageModelObj->Children()) {
    if (!child->Name().starts_with("put_")) continue;
    const auto parts = SplitViews(child->Name(), "_");
    // "put_flag_a" splits into "put", "flag" and "a", and matches the entry with putType "flag"
    // and group "a". Parts after the third are ignored; a name with fewer than three gets -1.
    fbxPutObjectList.emplace_back(child, IndexWhere(FbxPutInfoList, [&](const FbxPutInfo& info) {
                                    return parts.size() > 2 && info.putType == parts[1] && info.group == parts[2];
                                  }));
  }
}

void StagePresetCtrl::MoveObjectSetting() {
  for (const auto& [node, index] : fbxPutObjectList) {
    const Ref<gfx::MeshRenderer> renderer = node->Get<gfx::MeshRenderer>();
    if (index < 0 || !renderer) continue;
    const std::vector<float>& sway = FbxPutInfoList[index].paramList;
    // Only the first object of an entry makes the AnimePutInfo, from its own mesh; later ones with
    // the same index join it and share that sway. at() throws when paramList holds fewer than two
    // values.
    animePutObject_.try_emplace(index, *renderer->ShownMesh(), sway.at(0), sway.at(1)).first->second.Add(*renderer);
  }
}

void StagePresetCtrl::SkyObjectOffst() {
  // Chooses per axis: a scale of (2, 0, -1) becomes (2, 1, 1), so an axis left at zero does not
  // flatten the sky. The result is written back to the field.
  OffsetScale = glm::mix(Vec3(1), OffsetScale, glm::greaterThan(OffsetScale, Vec3(0)));
  skyModelObj->SetLocalPosition(OffsetPosition);
  skyModelObj->SetLocalEuler(OffsetRotation);
  skyModelObj->SetLocalScale(OffsetScale);
}

void StagePresetCtrl::SetUpLights() {
  // The preset's lights: the stage's own, and those of the characters and of the enemies, which it may leave out.
  const NamedNodes lights(GetNode());
  // The stage's light must be set first, because LightOf falls back on it and widens its mask.
  lightByStage = lights.Require("StageLight").Require<gfx::Light>();
  lightByStage->SetCullingMask(
      Layers::MaskOf({"FieldStage", "FieldStageAlpha", "FieldPlayerShadow", "FieldEnemyShadow"}));
  lightByPlayer = LightOf(lights.Named("CharaLight"), "FieldPlayer");
  // This goes to whichever light was returned, the stage's included.
  lightByPlayer->AddLayers({"Camouflage"});
  lightByEnemy = LightOf(lights.Named("EnemyLight"), "FieldEnemy");
}

Ref<gfx::Light> StagePresetCtrl::LightOf(const Ref<Node>& own, const std::string& layer) {
  if (own && own->IsActive()) return own->Require<gfx::Light>();
  // For "FieldPlayer" the stage's light gains "FieldPlayer" and "FieldPlayerAlpha".
  lightByStage->AddLayers({layer, layer + "Alpha"});
  return lightByStage;
}
