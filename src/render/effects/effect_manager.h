// EffectManager: loads effects by name, makes their instances, and knows their sounds and the camera they turn to.
//
//   co_await EffectManager::Load("Ef_buff_heal", AssetManager::OWNER::Battle);
//   if (const auto heal = EffectManager::InstantiateEffect("Ef_buff_heal", parent, layer)) heal->PlayEffect();
#pragma once

#include "assets/asset_manager.h"
#include "core/singleton.h"
#include "render/effects/effect_data.h"

namespace gfx {
class Camera;
}

// A name that leads to no effect is reported when it is requested. It counts as loaded, so that nobody waits for it,
// and has no instances.
class EffectManager : public ORVFW::Common::Singleton<EffectManager> {
 public:
  static inline const std::string PREFIX_EFFECT = "Ef_";
  // As a layer: the effect keeps its authored ones.
  static constexpr int DEFAULT_LAYER = 1;

  // Empty for a name without a category.
  static std::string GetEffectPrefabPath(const std::string& assetName);
  // The callback is not called for an effect outside the catalogue.
  static void ReqLoadEffect(const std::string& assetName, AssetManager::OWNER owner,
                            const ORVFW::Ab::Completed& callback = nullptr);
  // ReqLoadEffect, and the wait for it.
  static Routine Load(std::string assetName, AssetManager::OWNER owner);
  static void UnloadEffect(const std::string& assetName, AssetManager::OWNER owner);
  static bool IsLoadFinishEffect(const std::string& assetName);
  static bool IsExsistEffect(const std::string& assetName);

  // Hidden until it is played; empty when the effect is not loaded. Only a name with "scalable" takes the scale.
  static Shared<EffectData> InstantiateEffect(const std::string& assetName, Ref<Node> parent, int layer = DEFAULT_LAYER,
                                              float scale = 1);
  static void DestroyEffect(Shared<EffectData> effect);
  static void DestroyEffectAll();

  static Ref<gfx::Camera> BillboardCamera();
  static void SetBillboardCamera(Ref<gfx::Camera> camera);

  // Reads the table of sounds; earlier instances stay silent.
  Routine MappingSePackData();
  std::optional<EffectSeParameter::PackData> GetSoundPackData(const std::string& assetName) const;

 private:
  std::map<std::string, EffectSeParameter::PackData> sePackMap_;
  std::vector<Shared<EffectData>> effectList_;
  Ref<gfx::Camera> billboardCamera_;
};
