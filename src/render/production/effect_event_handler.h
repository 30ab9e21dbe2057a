// EffectEventHandler: on a production's root, it has the player start the effects that the clip's events name.
#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

class AuthPlayer;

class EffectEventHandler final : public Component {
 public:
  void AuthEffectPlay(const anim::ClipEvent& event) const;

  Ref<AuthPlayer> authPlayer;
};
