/*
 * Gives the prop routines their view of the field: who plays, where the centre is, and effects
 * placed under it. A missing anchor or field is answered with a fallback, so routines can run
 * while parts of the scene are absent.
 */
#include "core/time/time_manager.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "picnic/plays/prop_routine.h"
#include "picnic/scene/picnic_models.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/chara_yaw.h"
#include "render/chara/walk_motions.h"
#include "render/effects/effect_manager.h"

namespace picnic {

float PropField::dt() const { return TimeManager::DeltaTime(); }

std::vector<Player> PropField::Players(GameType g, bool standing) const {
  std::vector<Player> players;
  for (const Shared<CharaCtrl>& cc : state_.charaList) {
    if (cc->bf <= 0 || !cc->IsPlaced() || !cc->hdl || !cc->ctrl || !cc->pos.In(g)) continue;
    if (standing && WalkMotions::IsMoveMotion(*cc->hdl)) continue;
    // The model is a plain pointer into the friend's handle, good only while she keeps that
    // handle, so the list is for use within the frame.
    players.push_back({cc, cc->hdl.Get()});
  }
  return players;
}

Vec3 PropField::Centre(float height) const {
  Vec3 at{0};
  if (state_.chrPos) at = ToField(state_.chrPos->Position());
  // The height replaces the anchor's own; without an anchor the point lies over the field's
  // origin.
  at.y = height;
  return at;
}

float PropField::AnchorYaw() const { return state_.chrPos ? CharaYaw::Of(*state_.chrPos) : 0; }

Vec3 PropField::ToField(Vec3 world) const { return state_.field ? state_.field->InverseTransformPoint(world) : world; }

Shared<EffectData> PropField::NewEffect(const std::string& name) const {
  if (!state_.field) return nullptr;
  Shared<EffectData> eff = EffectManager::InstantiateEffect(name, state_.field, Layers::Find(charaLayer), 1);
  if (eff) eff->PlayEffect();
  return eff;
}

// Empties the caller's own handle, so calling it again does nothing.
void PropField::Destroy(Shared<EffectData>& eff) {
  if (eff) EffectManager::DestroyEffect(eff);
  eff = nullptr;
}

}  // namespace picnic
