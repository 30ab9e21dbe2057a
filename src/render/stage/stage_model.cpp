/*
 * Stands models under a parent, with an empty node in place of one that fails to load, and swaps
 * the texture in a model's material.
 */
#include "render/stage/stage_model.h"

#include "assets/asset_manager.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace StageModel {

Ref<Node> Instantiate(const std::string& path, Ref<Node> parent) {
  Ref<Node> instance = AssetManager::InstantiateAssetData(path, parent);
  if (instance) return instance;
  AssetManager::ReportMissing(path);
  const std::size_t slash = path.rfind('/');
  // The empty node is named after the last part of the path, as "desk" for "room/desk"; a path
  // without a slash is used whole.
  return Node::Create(slash == std::string::npos ? path : path.substr(slash + 1), std::move(parent));
}

void SetTexture(Node& model, const std::string& property, const std::string& texturePath) {
  const Ref<gfx::Renderer> renderer = model.GetInChildren<gfx::Renderer>(Search::kAll);
  if (!renderer) return;
  renderer->GetMaterial().SetTexture(property, AssetManager::GetAssetData<gfx::Texture>(texturePath));
}

}  // namespace StageModel
