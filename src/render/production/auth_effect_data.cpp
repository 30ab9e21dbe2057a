/*
 * Takes one effect of a production from its request to its removal. The constructor requests the
 * asset, Load waits for it and makes the instance, and until then Play does nothing. While it is
 * played, each call of Follow copies the locator's position and rotation to the holder, under
 * which the instance hangs.
 */
#include "render/production/auth_effect_data.h"

#include "engine/base/waits.h"
#include "engine/render/particle_system.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"

namespace {

// The request and the unloading both use this owner, so that the two stay paired.
constexpr auto kOwner = AssetManager::OWNER::EffectManager;
constexpr float kRefraction = 0.9F;

void ChooseLayer(Node& node) {
  if (!node.Name().ends_with("_refraction")) {
    return node.SetLayer(node.Name().starts_with("second") ? GameLayer::kAuthSub : GameLayer::kAuthMain);
  }
  node.SetLayer(GameLayer::kCamouflage);
  for (const Ref<gfx::Renderer>& renderer : node.GetAll<gfx::Renderer>()) {
    for (const Shared<gfx::Material>& material : renderer->Materials()) {
      material->SetFloat("_Camouflage", kRefraction);
      material->SetFloat("_Alpha", 1);
    }
  }
}

}  // namespace

AuthEffectData::AuthEffectData(std::string name, Ref<Node> locator, const std::string& holderName, Node& player,
                               bool option)
    : effectName(std::move(name)),
      AuthObj(std::move(locator)),
      Parent(Node::Create("Auth_" + holderName, player)),
      isOption(option) {
  EffectManager::ReqLoadEffect(effectName, kOwner);
}

Routine AuthEffectData::Load() {
  co_await Until([this] { return EffectManager::IsLoadFinishEffect(effectName); });
  effectData = EffectManager::InstantiateEffect(effectName, Parent);
  if (!effectData) co_return;
  // SetLayer is called node by node, so each is judged by its own name: a child of a "second" node
  // goes to kAuthMain unless its name begins that way too.
  for (const Ref<Node>& node : effectData->effectObject->Subtree()) ChooseLayer(*node);
}

void AuthEffectData::Play() {
  if (!effectData) return;
  Played = true;
  // Played has to be set already, or Follow would return at once. Moving the holder before the
  // effect is shown keeps it from appearing at its old place.
  Follow();
  effectData->PlayEffectWithoutSound();
  // PlayEffectWithoutSound shows the node and rewinds the clip but starts no particle system
  // itself.
  for (const auto& system : effectData->particleList) system->Play();
}

void AuthEffectData::Follow() const {
  if (!Played || !AuthObj) return;
  Parent->SetPosition(AuthObj->Position());
  Parent->SetRotation(AuthObj->Rotation());
}

// Hiding rewinds the clip and drops the particles.
void AuthEffectData::Stop() {
  if (effectData) effectData->SetActive(false);
  Played = false;
}

void AuthEffectData::Destory() {
  EffectManager::UnloadEffect(effectName, kOwner);
  // The member is emptied in the same step, so a later Play finds no instance and does nothing.
  EffectManager::DestroyEffect(std::exchange(effectData, nullptr));
  if (Parent) Parent->Destroy();
}
