/*
 * Passes the effect name in an event's argument to `authPlayer`, which must be set before an event
 * arrives.
 */
#include "render/production/effect_event_handler.h"

#include "render/production/auth_params.h"
#include "render/production/auth_player.h"

REGISTER_COMPONENT(EffectEventHandler);

void EffectEventHandler::AuthEffectPlay(const anim::ClipEvent& event) const {
  authPlayer->PlayEffectByEventHandler(AuthEffectParam(event.argument).effectName);
}
