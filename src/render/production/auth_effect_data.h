// AuthEffectData: one effect of a production, in a holder that follows the effect's locator.
#pragma once

#include "engine/base/routine.h"
#include "engine/base/shared.h"
#include "render/effects/effect_data.h"

class AuthEffectData {
 public:
  // Makes the holder under `player`, and requests the effect.
  AuthEffectData(std::string name, Ref<Node> locator, const std::string& holderName, Node& player, bool option = false);

  // Waits for the effect and makes its hidden instance. One that does not exist has been reported, and stays away.
  Routine Load();
  void Play();
  void Follow() const;
  void Stop();
  // With its holder.
  void Destory();

  std::string effectName;
  Ref<Node> AuthObj;
  Ref<Node> Parent;
  bool Played = false;
  Shared<EffectData> effectData;
  // It belongs to a character, and starts with any other effect.
  bool isOption = false;
};
