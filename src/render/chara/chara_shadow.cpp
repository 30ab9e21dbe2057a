/*
 * Keeps a blob shadow below the pelvis and turns an optional prop to the camera. BuildBlob and
 * BuildProp create the two nodes hidden, Show reveals them, SetEnv picks the camera that the prop
 * turns to, and Place updates both. Either node may be missing, and its steps are then skipped.
 */
#include "render/chara/chara_shadow.h"

#include "core/screen/culling_check.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "render/chara/chara_assets.h"

namespace {

// The heights of the pelvis over the shadow at which that appears, is darkest and largest, and is gone again.
constexpr float kLowest = -1;
constexpr float kStanding = 1;
constexpr float kHighest = 6;
constexpr Color kFullTint{0.5F, 0.5F, 0.5F, 0.5F};

}  // namespace

void CharaShadow::BuildBlob() {
  shadow_.Reset(CharaAssets::Instantiate(kBlobPath, rig_.holder));
  if (!shadow_) return;
  shadow_->SetActive(false);
  shadowRenderer_ = shadow_->GetInChildren<gfx::MeshRenderer>(Search::kAll);
}

void CharaShadow::BuildProp(const std::string& path) {
  prop_.Reset(CharaAssets::Instantiate(path, rig_.holder));
  if (!prop_) return;
  prop_->SetActive(false);
  if (const auto renderer = prop_->GetInChildren<gfx::Renderer>(Search::kAll)) {
    shadowCull_ = renderer->GetNode().GetOrAdd<CullingCheck>();
  }
}

void CharaShadow::Show(bool modelActive, bool shadowActive) const {
  if (prop_) prop_->SetActive(modelActive);
  if (shadow_) shadow_->SetActive(modelActive && shadowActive);
}

void CharaShadow::SetEnv(int ownLayer, int bodyLayer, float shownAlpha) {
  PutOnLayer(shadow_, ownLayer);
  PutOnLayer(prop_, bodyLayer);
  if (!shadowCull_) return;
  // While there is no camera, the last one is kept and the prop goes on turning to it.
  if (const auto cameras = shadowCull_->getCamera(); !cameras.empty()) shadowCamera_ = cameras.front();
  for (const auto& material : shadowCull_->GetNode().Require<gfx::Renderer>().Materials()) {
    material->SetColor("_Color", Color::White().WithAlpha(shownAlpha));
  }
}

void CharaShadow::Place(float size, float height, float alpha) const {
  if (shadow_) {
    const Vec3 hara = rig_.HaraPos();
    const float above = hara.y - height;
    // Gives 1 at the standing height and 0 at either end. A pelvis 3.5 above the shadow gives (3.5
    // - 6) / (1 - 6) = 0.5, hence a scale of 1.5 * size and a tint alpha of 0.25 * alpha.
    const float strength = InverseLerp(above > kStanding ? kHighest : kLowest, kStanding, above);
    shadow_->SetPosition({hara.x, height, hara.z});
    shadow_->SetLocalScale(Vec3((strength + 1) * size));
    const Color tint = kFullTint.WithAlpha(kFullTint.a * strength * alpha);
    if (shadowRenderer_) shadowRenderer_->GetMaterial().SetColor("_TintColor", tint);
  }
  if (prop_ && shadowCamera_) {
    prop_->LookAt(shadowCamera_->GetNode().Position());
    // Only the yaw is kept, so the prop stays upright when the camera is higher or lower.
    prop_->SetEuler({0, prop_->Euler().y, 0});
  }
}
