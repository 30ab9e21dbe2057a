/*
 * Gathers the face packs from the loaded templates into one list kept by the World, and finds a
 * pack by its id.
 */
#include "render/chara/face_pack_data.h"

#include "assets/asset_manager.h"
#include "engine/base/collections.h"
#include "engine/scene/world.h"
#include "engine/templates/template.h"

REGISTER_COMPONENT(FacePackData);

namespace {

struct FacePacks {
  // The packs live in these.
  std::vector<Shared<Template>> templates;
  std::vector<Ref<FacePackData>> facePackDataList;
};

}  // namespace

const std::vector<Ref<FacePackData>>& FacePackData::GetAllPackData(bool isReload) {
  auto& packs = World::System<FacePacks>();
  // An empty list counts as not yet gathered, so the search repeats on each call until a pack
  // turns up.
  if (!isReload && !packs.facePackDataList.empty()) return packs.facePackDataList;
  FacePacks found;
  for (const Shared<Asset>& asset : AssetManager::GetAssetDataByCategory(AssetManager::ASSET_CATEGORY_FACE_PACK)) {
    const auto source = asset.As<Template>();
    const auto pack = source ? source->Root().Get<FacePackData>() : nullptr;
    if (!pack) continue;
    found.templates.push_back(source);
    found.facePackDataList.push_back(pack);
  }
  // Both lists are replaced together, so that each listed pack has its template held beside it.
  packs = std::move(found);
  return packs.facePackDataList;
}

// If two packs share an id, the first one gathered wins.
Ref<FacePackData> FacePackData::Id2PackData(const std::string& id) {
  return FirstWhere(GetAllPackData(), [&](const Ref<FacePackData>& pack) { return pack->id == id; });
}
