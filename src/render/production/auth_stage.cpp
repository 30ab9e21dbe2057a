/*
 * Loads a production's lights hidden, shows them while it runs, and puts the borrowed stage back
 * afterwards. The calls go LoadLights, Begin, Update, End, then UnloadLights; End restores the
 * mask that Begin saved, so it relies on Begin having run. EnableStageLights reads `stage_`
 * unchecked, so its callers test it first.
 */
#include "render/production/auth_stage.h"

#include "assets/asset_manager.h"

Routine AuthStage::LoadLights(std::vector<std::string> names, Ref<Node> production) {
  for (const std::string& name : names) {
    const std::string path = "Light/auth/" + name;
    if (name.empty() || !AssetManager::IsExsistAssetData(path)) continue;
    // Recorded before the wait, so that UnloadLights also covers a load still under way.
    loadLightAssetNameList_.push_back(path);
    co_await AssetManager::Load(path, AssetManager::OWNER::AuthPlayer);
    if (const Ref<Node> light = AssetManager::InstantiateAssetData(path, production)) {
      authLight_.emplace_back(light)->SetActive(false);
    }
  }
}

void AuthStage::Begin() {
  ShowOwnLights(true);
  if (!stage_) return;
  stage_->SetAuthHideGroupActive(false);
  if (!stage_->lightByPlayer) return;
  // Saved before the layers are added; a second Begin without an End would save the widened mask.
  backupPlayerLightMask_ = stage_->lightByPlayer->CullingMask();
  stage_->lightByPlayer->AddLayers({"AuthMain", "AuthMainAlpha", "AuthChara", "Camouflage"});
}

void AuthStage::Update(float frame) const {
  if (!stage_) return;
  if (stageDisableFrame_ < 0) return EnableStageLights(authLight_.empty());
  // With a limit of 120 the stage still shows at frame 120, and gives way to the production's
  // lights after it.
  const bool shown = frame <= static_cast<float>(stageDisableFrame_);
  stage_->GetNode().SetActive(shown);
  ShowOwnLights(!shown);
  EnableStageLights(shown);
}

void AuthStage::End() const {
  ShowOwnLights(false);
  if (!stage_) return;
  EnableStageLights(true);
  stage_->GetNode().SetActive(true);
  if (stage_->lightByPlayer) stage_->lightByPlayer->SetCullingMask(backupPlayerLightMask_);
  stage_->SetAuthHideGroupActive(true);
}

// The lights themselves go with the production.
void AuthStage::UnloadLights() {
  for (const std::string& path : std::exchange(loadLightAssetNameList_, {})) {
    AssetManager::UnloadAssetData(path, AssetManager::OWNER::AuthPlayer);
  }
}

void AuthStage::ShowOwnLights(bool shown) const {
  for (const Ref<Node>& light : authLight_) {
    if (light) light->SetActive(shown);
  }
}

void AuthStage::EnableStageLights(bool enabled) const {
  for (const Ref<gfx::Light>& light : {stage_->lightByStage, stage_->lightByPlayer, stage_->lightByEnemy}) {
    if (light) light->SetEnabled(enabled);
  }
}
