/*
 * Keeps a model's opacity, its dimming by a near neighbour and its camouflage, and writes them to
 * the collected materials. ResetLook clears the lists that CollectMaterials then fills. In a frame
 * the two Advance methods come first, then SettleLook clamps and combines their results, and
 * WriteMaterials takes the opacity it returns.
 */
#include "render/chara/fading_model.h"

#include "core/screen/culling_check.h"
#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/render/renderer.h"

namespace {

constexpr float kShortestFade = 0.0001F;
constexpr float kNeighborFadePerSecond = 5;
// A model starts to fade at the first distance, and comes back only beyond the second.
constexpr float kNeighborNear = 1;
constexpr float kNeighborFar = 1.25F;
constexpr float kFullCamouflage = 0.9F;
constexpr float kEbbingCamouflage = 0.77F;

}  // namespace

void FadingModel::SetAlpha(float a) {
  alpha_ = a;
  fade_ = 0;
}

// A time below the shortest fade jumps to full opacity, and SetAlpha clears fade_ again, so
// AdvanceFade never divides by a tiny or negative time here.
void FadingModel::FadeIn(float time) {
  fade_ = time;
  if (time < kShortestFade) SetAlpha(1);
  SetEnv();
}

void FadingModel::FadeOut(float time) {
  // The minus sign turns AdvanceFade downward: with a time of 0.5, a frame of 0.1 seconds takes
  // 0.2 off the opacity.
  fade_ = -time;
  if (time < kShortestFade) SetAlpha(0);
  SetEnv();
}

void FadingModel::SetMatCap(float mc) {
  if (HasMatCap()) matCap_ = Clamp01(mc);
}

void FadingModel::ResetLook(int layer) {
  layer_ = layer;
  alpha_ = 1;
  NeighboringAlpha = {0, -1, 0, 1};
  matCap_ = -1;
  camouflage = false;
  camouflageAlpha_ = 0;
  cullingList_.clear();
  materials_.clear();
}

void FadingModel::CollectMaterials(Node& model, std::string_view matCapName) {
  for (const auto& renderer : model.GetAllInChildren<gfx::Renderer>(Search::kAll)) {
    if (renderer->Materials().empty()) continue;
    Node& node = renderer->GetNode();
    cullingList_.emplace_back(node.GetOrAdd<CullingCheck>());
    Append(materials_, renderer->Materials());
    if ((matCapName.empty() || node.Name() == matCapName) && renderer->GetMaterial().Has("_Matcap")) matCap_ = 0;
  }
}

void FadingModel::AdvanceFade() {
  // fade_ stays set after the opacity has reached its end. SettleLook cuts off the overshoot, and
  // IsDisp still reads the direction from the sign.
  if (fade_ != 0) alpha_ += FrameTime::Delta() / fade_;
}

void FadingModel::AdvanceNeighboring(Vec3 position) {
  Vec4& neighbor = NeighboringAlpha;
  const float distance = glm::distance(Vec2(position.x, position.z), Vec2(neighbor.x, neighbor.z));
  // The gap between the two distances stops flicker: at 1.1 a model at full strength stays so,
  // while one already dimmed goes on dimming.
  const bool isNear = neighbor.y >= 0 && (distance <= kNeighborNear || (distance < kNeighborFar && neighbor.w < 1));
  const float step = FrameTime::Delta() * kNeighborFadePerSecond;
  neighbor.w = Clamp01(neighbor.w + (isNear ? -step : step));
  // Uses the point up, so the caller has to set it again for each frame in which it should count.
  neighbor.y = -1;
}

float FadingModel::SettleLook() {
  alpha_ = Clamp01(alpha_);
  const float shown = alpha_ * NeighboringAlpha.w;
  if (shown <= 0) return shown;
  if (shown < 1) {
    // Camouflage builds up only on a fully opaque model, so any fade starts it again from 0.
    camouflageAlpha_ = 0;
  } else if (camouflage) {
    camouflageAlpha_ = std::min(camouflageAlpha_ + TimeManager::DeltaTime(), kFullCamouflage);
  } else {
    // Once switched off, an amount of 0.9 drops to 0.77 at most in the first step and then runs
    // down to 0.
    camouflageAlpha_ = Clamp(camouflageAlpha_ - TimeManager::DeltaTime(), 0.0F, kEbbingCamouflage);
  }
  return shown;
}

void FadingModel::WriteMaterials(float shownAlpha) {
  for (const auto& material : materials_) {
    material->SetFloat("_Alpha", shownAlpha);
    material->SetFloat("_Camouflage", camouflageAlpha_);
  }
}
