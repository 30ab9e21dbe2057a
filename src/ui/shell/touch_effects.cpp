/*
 * Fills a pool once, then lends its effects to touches. A touch takes the first one that is not
 * playing, and Update hides it again when it has run out.
 */
#include "ui/shell/touch_effects.h"

#include "assets/asset_manager.h"
#include "engine/base/collections.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"

void TouchEffects::OnCreate() {
  for (int i = 0; i < TOUCH_EFFECT_MAX; ++i) {
    Node& effect = *AssetManager::InstantiateAssetData("Cmn/GUI/Prefab/Touch_Effect", GetNode());
    effect.SetName("touchParticle");
    effect.SetActive(false);
    touchEffectList_.emplace_back(effect.Require<gfx::ParticleSystem>());
  }
}

void TouchEffects::Update() {
  for (const auto& particle : touchEffectList_) {
    if (!particle->IsPlaying()) particle->GetNode().SetActive(false);
  }
}

void TouchEffects::OnTouchStart(const ORVFW::Touch::Info& info) {
  // While all five play, a further touch shows nothing.
  const auto particle = FirstWhere(touchEffectList_, [](const auto& effect) { return !effect->IsPlaying(); });
  const auto point = ui::Canvas::RootOf(GetNode())->camera->ScreenToLocal(info.CurrentPosition, GetNode());
  if (!particle || !point) return;
  particle->GetNode().SetLocalPosition({*point, 0});
  // Shown before Play, because Update hid the node after its last run.
  particle->GetNode().SetActive(true);
  particle->Play();
}
