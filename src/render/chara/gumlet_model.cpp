/*
 * Builds a picture board below a holder, swaps its texture once a requested one has loaded, and
 * sets its layer, opacity and breathing scale. SetGumletTex only starts a request;
 * TakeLoadedTexture has to be called until it finishes the swap.
 */
#include "render/chara/gumlet_model.h"

#include "assets/asset_manager.h"
#include "core/time/time_manager.h"
#include "engine/render/mesh_renderer.h"
#include "render/chara/chara_assets.h"
#include "render/layers/game_layers.h"

namespace {

const Vec3 kFacing(0, 180, 0);
constexpr float kBreathDegreesPerSecond = 180;
constexpr float kBreathDepth = 0.005F;

}  // namespace

void GumletModel::Build(const std::string& path, const Ref<Node>& holder, bool active) {
  gumletObj_.Reset(CharaAssets::Instantiate(path, holder));
  if (!gumletObj_) return;
  gumletObj_->SetLocalPosition(Vec3(0));
  gumletObj_->SetEuler(kFacing);
  gumletObj_->SetLocalScale(Vec3(1));
  gumletObj_->SetActive(active);
  renderer_ = gumletObj_->GetInChildren<gfx::MeshRenderer>(Search::kAll);
}

void GumletModel::SetGumletTex(const std::string& tex) {
  // A request still under way blocks a new one, so gumletReq_ always names the picture being
  // waited for.
  if (!gumletObj_ || !gumletReq_.empty() || tex == gumletTex_) return;
  gumletReq_ = tex;
  assets_.Request(tex);
}

void GumletModel::TakeLoadedTexture() {
  if (gumletReq_.empty() || !assets_.AreLoaded()) return;
  const auto texture = AssetManager::GetAssetData<gfx::Texture>(gumletReq_);
  if (texture && renderer_) renderer_->GetMaterial().SetTexture("_MainTex", texture);
  // The old picture is released only after the material has been given the new one.
  assets_.Release(gumletTex_);
  gumletTex_ = std::exchange(gumletReq_, {});
}

void GumletModel::SetActive(bool active) const {
  if (gumletObj_) gumletObj_->SetActive(active);
}

void GumletModel::setGumlet(int layer, float alpha) const {
  // Opacity picks the layer: 0 hides the board, 0.5 puts it on the alpha twin, and 1 on the layer
  // itself.
  PutOnLayer(gumletObj_, alpha <= 0 ? GameLayer::kHidden : alpha < 1 ? GameLayer::AlphaTwinOf(layer) : layer);
  if (renderer_) renderer_->GetMaterial().SetFloat("_Alpha", alpha);
}

// Needs a built board, since the node is used without a check. At 180 degrees a second one breath
// takes two seconds, and the height swings between 0.995 and 1.005.
void GumletModel::Breathe() {
  gumletBreath_ = Repeat(gumletBreath_ + TimeManager::DeltaTime() * kBreathDegreesPerSecond, 360);
  gumletObj_->SetLocalScale({1, 1 + kBreathDepth * std::sin(glm::radians(gumletBreath_)), 1});
  gumletObj_->SetEuler(kFacing);
}
