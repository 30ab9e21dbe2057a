/*
 * Keeps a character's effects in their places: effects that callers attach, the special effects of
 * the character itself, and the entries of its accessory. Prepare sizes the last two groups and
 * requests their templates, and Place, called every frame, then makes or destroys their instances
 * through Keep and moves them to their bones. Attached effects arrive ready-made through SetEffect
 * and leave the list when their animation ends. A single CameraSlot, shared through World, decides
 * which accessory entry may stand before the camera.
 */
#include "render/chara/chara_effects.h"

#include "engine/base/collections.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "render/chara/chara_assets.h"
#include "render/chara/owned_node.h"
#include "render/effects/effect_manager.h"

namespace {

using CharaModelNames::SpecialEffect;

// By SpecialEffect.
const struct {
  std::string name;
  // The number of instances, each with its own bone in SpecialAnchor: 3 means the right ear, the
  // left ear and the tail.
  int count;
} kSpecialEffects[] = {{"", 0},
                       {CharaModelNames::tessikEffectName, 3},
                       {CharaModelNames::yabaEffectName, 1},
                       {CharaModelNames::zerrinEffectName, 1}};

constexpr float kAtPelvisBelow = -100;
constexpr float kDistanceFromCamera = 0.5F;

// The one place before the camera, which all characters share.
struct CameraSlot {
  // Both must match, because one accessory can have several entries that want the camera.
  bool IsHeldBy(const CharaEffects* chara, int typ) const { return accCamChara.Get() == chara && accCamType == typ; }

  Ref<CharaEffects> accCamChara;
  int accCamType = 0;
};

Ref<Node> NodeOf(const Shared<EffectData>& eff) { return eff ? eff->effectObject : nullptr; }

void PutBeforeCamera(Node& effect) {
  // Without a camera the effect goes to the world's origin, unturned.
  const Ref<gfx::Camera> camera = EffectManager::BillboardCamera();
  effect.SetPosition(camera ? camera->GetNode().TransformPoint(kForward * kDistanceFromCamera) : Vec3(0));
  effect.SetRotation(camera ? camera->GetNode().Rotation() : Quat());
}

}  // namespace

CharaEffects::~CharaEffects() {
  for (const Attached& attached : effect_) EffectManager::DestroyEffect(attached.eff);
  for (const auto& eff : specialEffects_) EffectManager::DestroyEffect(eff);
  for (const AccEff& slot : accEff_) EffectManager::DestroyEffect(slot.eff);
}

void CharaEffects::Prepare(SpecialEffect special, const Shared<AccessoryData>& accessory, CharaAssets& assets) {
  special_ = special;
  // The slots start out null, and Keep fills them once the character is visible.
  specialEffects_.resize(kSpecialEffects[ToInt(special)].count);
  assets.RequestEffect(kSpecialEffects[ToInt(special)].name);
  if (!accessory) return;
  for (const AccessoryDispData& entry : accessory->DispDataList) {
    // Entries without a name get a slot too, so that the index stays equal to the `typ` that
    // DispAccessory takes.
    accEff_.push_back({.name = entry.Name, .pos = entry.Position});
    assets.RequestEffect(entry.Name);
  }
}

void CharaEffects::SetEffect(const Shared<EffectData>& eff) {
  if (eff) effect_.push_back({eff, eff->effectObject ? eff->effectObject->LocalPosition() : Vec3(0)});
}

// Takes a copy, which keeps the effect alive while its entry is erased, so that it can still be
// handed to the manager.
void CharaEffects::DestroyEffect(Shared<EffectData> eff) {
  std::erase_if(effect_, [&](const Attached& attached) { return attached.eff == eff; });
  EffectManager::DestroyEffect(eff);
}

void CharaEffects::DispAccessory(int typ, bool sw, bool cf) {
  if (!HasIndex(accEff_, typ) || accEff_[typ].name.empty()) return;
  accEff_[typ].dsp = sw;
  if (accEff_[typ].pos != AccessoryDispPosition::Camera) return;
  auto& slot = World::System<CameraSlot>();
  if (!sw && slot.IsHeldBy(this, typ)) slot = {};
  // When the place is taken and `cf` is false, the entry keeps `dsp` but stays unseen. It does not
  // move up when the place falls free; that takes another call.
  if (sw && (cf || !slot.accCamChara)) slot = {this, typ};
}

void CharaEffects::SetLayer(int layer) const {
  for (const Attached& attached : effect_) PutOnLayer(NodeOf(attached.eff), layer);
  for (const auto& eff : specialEffects_) PutOnLayer(NodeOf(eff), layer);
  for (const AccEff& slot : accEff_) PutOnLayer(NodeOf(slot.eff), layer);
}

void CharaEffects::Place(bool visible, int layer) {
  PlaceAttached();
  PlaceSpecial(visible, layer);
  PlaceAccessories(visible, layer);
}

Ref<Node> CharaEffects::Keep(Shared<EffectData>& eff, bool wanted, const std::string& name, int layer) const {
  if (eff && !wanted) EffectManager::DestroyEffect(std::exchange(eff, nullptr));
  // If no instance can be made the slot stays null, so the next frame tries again.
  if (!eff && wanted) {
    eff = EffectManager::InstantiateEffect(name, rig_.holder, layer);
    if (eff) eff->PlayEffect();
  }
  return NodeOf(eff);
}

void CharaEffects::PlaceAttached() {
  // Ended effects go first, so that the loop below moves only those that remain.
  std::erase_if(effect_, [](const Attached& attached) {
    const bool isOver = attached.eff->IsFinishByAnimation();
    if (isOver) EffectManager::DestroyEffect(attached.eff);
    return isOver;
  });
  for (auto [eff, offset] : effect_) {
    // `offset` is a copy, so the stored height stays below the limit and the pelvis is read anew
    // each frame. With a stored height of -150 and the pelvis at 0.9, the effect stands 0.9 above
    // the base point.
    if (offset.y < kAtPelvisBelow) offset.y = rig_.pelvis ? rig_.pelvis->Position().y : 1;
    if (eff->effectObject) eff->effectObject->SetPosition(rig_.BasePoint() + offset);
  }
}

void CharaEffects::PlaceSpecial(bool visible, int layer) {
  for (int index = 0; index < Count(specialEffects_); ++index) {
    const Ref<Node> effect = Keep(specialEffects_[index], visible, kSpecialEffects[ToInt(special_)].name, layer);
    // When the bone is missing, the effect is left where it is.
    if (const Ref<Node> anchor = effect ? SpecialAnchor(index) : nullptr) effect->SetPosition(anchor->Position());
  }
}

void CharaEffects::PlaceAccessories(bool visible, int layer) {
  for (int typ = 0; typ < Count(accEff_); ++typ) {
    AccEff& slot = accEff_[typ];
    const bool isBeforeCamera = slot.pos == AccessoryDispPosition::Camera;
    const bool hasPlace = !isBeforeCamera || World::System<CameraSlot>().IsHeldBy(this, typ);
    const Ref<Node> effect = Keep(slot.eff, visible && slot.dsp && hasPlace, slot.name, layer);
    if (!effect) continue;
    if (isBeforeCamera) {
      PutBeforeCamera(*effect);
    } else {
      const Ref<Node> anchor = AccessoryAnchor(slot.pos);
      // An entry whose position has no bone, or whose bone is missing, stands at the holder.
      effect->SetPosition((anchor ? anchor : rig_.holder)->Position());
    }
  }
}

Ref<Node> CharaEffects::SpecialAnchor(int index) const {
  if (special_ == SpecialEffect::kYaba) return rig_.pelvis;
  if (special_ == SpecialEffect::kZerrin) return FindNode(rig_.childAll, "j_chest");
  if (index == 2) return FindNode(rig_.tail.nodes, "j_osg_tail_c");
  return FindNode(rig_.ear.nodes, index == 0 ? "j_osg_ear_b_r" : "j_osg_ear_b_l");
}

Ref<Node> CharaEffects::AccessoryAnchor(AccessoryDispPosition position) const {
  switch (position) {
    case AccessoryDispPosition::Head:
      return rig_.headCtrl;
    case AccessoryDispPosition::Body:
      return rig_.pelvis;
    case AccessoryDispPosition::RightHand:
      return FindNode(rig_.childAll, "j_wrist_r");
    case AccessoryDispPosition::LeftHand:
      return FindNode(rig_.childAll, "j_wrist_l");
    default:
      return nullptr;
  }
}
