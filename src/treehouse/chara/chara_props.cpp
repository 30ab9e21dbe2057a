/*
 * Keeps the effects around a character in step with her motion, frame by frame. CtrlCharaEffect
 * runs four steps, for mark, cup, drumstick and notes, and each keeps its effect in its own field
 * of the record. Effects are made only at full target opacity and dropped when the motion no
 * longer calls for them; during a fade, held items that still fit stay as they are. MakeEffect may
 * give nothing, so users test both the effect and its object before placing it, and a held item
 * that is missing is tried again in the next frame.
 */
#include "treehouse/chara/chara_props.h"

#include "engine/render/particle_system.h"
#include "engine/scene/layers.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"
#include "treehouse/chara/held_items.h"

namespace treehouse {

namespace {

using namespace motions;

constexpr Vec3 kNoteOffset{0, -0.25F, 0.45F};

// The node under her seat that carries an item put down: the last "pos_tea_cup..." or "action_obj_...__on".
Ref<Node> TableNodeOf(const Ref<Node>& point) {
  Ref<Node> found;
  if (!point) return found;
  for (const Ref<Node>& child : point->Children()) {
    const std::string& name = child->Name();
    if (name.starts_with("pos_tea_cup") || (name.starts_with("action_obj_") && name.ends_with("__on"))) found = child;
  }
  return found;
}

bool HangsUnder(const Shared<EffectData>& effect, const Ref<Node>& parent) {
  return effect && effect->effectObject && effect->effectObject->Parent() == parent;
}

// The mark stays where it was made, at her head.
void PlaceMark(EffectData& mark, const CharaModelHandle& model) {
  Node& node = *mark.effectObject;
  const Ref<Node> head = model.GetNodeTransform("j_head");
  // Without a head bone the model's own head position serves instead.
  node.SetPosition(head ? head->Position() : model.GetHeadPos());
  node.SetRotation(Quat(1, 0, 0, 0));
  node.SetLocalScale(Vec3(1));
}

void CtrlMark(CharaCtrl& cc, ActKey mot, const PropFrame& frame) {
  // The motion asked for may not be the one on the model yet; a mark goes only with the one really
  // playing.
  const bool current = frame.model.GetCurrentAnimation() == mot;
  if (cc.eff) {
    // Dropping ends the step, so a new mark comes in the next frame at the earliest.
    if (frame.targetAlpha < 1 || cc.eff->IsFinishByAnimation() || !current || !frame.mainCamera) DropEffect(cc.eff);
    return;
  }
  if (frame.targetAlpha < 1 || !current || !frame.mainCamera) return;
  const EmoTyp kind = EmotionStep(cc, mot, frame.group.result, frame.dt, frame.random);
  if (kind == EmoTyp::INVALID) return;
  cc.eff = MakeEffect(frame.field, EmotionEffectOf(kind));
  if (cc.eff && cc.eff->effectObject) PlaceMark(*cc.eff, frame.model);
}

// The watering can pours while the wrist is above its spout.
void Pour(const EffectData& can, const Ref<Node>& wrist) {
  const std::vector<Ref<gfx::ParticleSystem>> water =
      can.effectObject->GetAllInChildren<gfx::ParticleSystem>(Search::kAll);
  if (water.empty()) return;
  // Only the first particle system's node is switched, and its height stands for the spout. Wrist
  // at 1.0 and spout at 0.9 pours; lowering the wrist to 0.9 stops it.
  Node& spout = water.front()->GetNode();
  spout.SetActive(wrist->Position().y > spout.Position().y);
}

void CtrlCup(CharaCtrl& cc, ActKey mot, const PropFrame& frame) {
  const Ref<Node> wrist = frame.model.GetNodeTransform("j_wrist_r");
  // The hand goes before the table: the place on the piece counts only when the motion puts
  // nothing in her hand.
  const std::optional<HeldItem> inHand = wrist ? RightHandItemOf(mot, cc.act, cc.idx) : std::nullopt;
  const Ref<Node> table = TableNodeOf(frame.point);
  const std::optional<HeldItem> onTable = table ? TableItemOf(cc.act) : std::nullopt;
  if (!inHand) {
    if (!onTable) return DropEffect(cc.cup);
    if (frame.targetAlpha < 1) return;
    if (!cc.cup) cc.cup = MakeEffect(frame.field, onTable->effect);
    // One slot serves hand and table. An item put down is the same effect moved to the other
    // parent, and the parent check keeps it from being placed again every frame.
    if (cc.cup && cc.cup->effectObject && !HangsUnder(cc.cup, table))
      Hang(*cc.cup, table, onTable->position, onTable->euler);
    return;
  }
  if (frame.targetAlpha < 1) return;
  if (!cc.cup) cc.cup = MakeEffect(frame.field, inHand->effect);
  if (!cc.cup || !cc.cup->effectObject) return;
  if (!HangsUnder(cc.cup, wrist)) Hang(*cc.cup, wrist, inHand->position, inHand->euler);
  if (IsWateringCan(cc.cup->EffectName)) Pour(*cc.cup, wrist);
}

void CtrlDrumstick(CharaCtrl& cc, ActKey mot, const PropFrame& frame) {
  // The wrist is null both for other motions and for a model without that bone, and either way the
  // stick goes.
  const Ref<Node> wrist = IsXylophonePlay(mot) ? frame.model.GetNodeTransform("j_wrist_l") : nullptr;
  if (!wrist) return DropEffect(cc.stk);
  if (frame.targetAlpha < 1) return;
  if (!cc.stk) cc.stk = MakeEffect(frame.field, kLeftDrumstick.effect);
  if (cc.stk && cc.stk->effectObject && !HangsUnder(cc.stk, wrist))
    Hang(*cc.stk, wrist, kLeftDrumstick.position, kLeftDrumstick.euler);
}

void ClearNotes(CharaCtrl& cc) {
  // The strike trackers go back to rest with the notes, so that heights from an earlier
  // performance do not count in the next.
  cc.ResetStrikes();
  for (Shared<EffectData>& note : cc.onp) DropEffect(note);
  cc.onp.clear();
}

void CtrlNotes(CharaCtrl& cc, ActKey mot, const PropFrame& frame) {
  if (!IsXylophonePlay(mot)) return ClearNotes(cc);
  if (frame.targetAlpha < 1) return;
  // The effect is destroyed before its entry leaves the list. Entries are never null here, as only
  // notes with an object are added below.
  std::erase_if(cc.onp, [](Shared<EffectData>& note) {
    if (!note->IsFinishByAnimation()) return false;
    DropEffect(note);
    return true;
  });
  bool struck = false;
  const auto strike = [&](std::string_view bone, float& tracker) {
    // Both hands are stepped in every frame, even if the first has already struck, so both
    // trackers stay current. Two strikes in one frame give a single note.
    if (const Ref<Node> wrist = frame.model.GetNodeTransform(bone)) struck |= StrikeStep(tracker, wrist->Position().y);
  };
  strike("j_wrist_r", cc.stkR);
  strike("j_wrist_l", cc.stkL);
  const Ref<Node> pelvis = frame.model.GetNodeTransform("pelvis");
  if (!struck || !pelvis) return;
  Shared<EffectData> note = MakeEffect(frame.field, kNoteEffect);
  if (!note || !note->effectObject) return;
  // The offset is turned into a world position once: the note appears in front of the pelvis,
  // slightly below it, and is not parented to her.
  note->effectObject->SetPosition(pelvis->TransformPoint(kNoteOffset));
  note->effectObject->SetRotation(Quat(1, 0, 0, 0));
  note->effectObject->SetLocalScale(Vec3(1));
  cc.onp.push_back(std::move(note));
}

}  // namespace

Shared<EffectData> MakeEffect(Node& field, std::string_view name) {
  Shared<EffectData> effect = EffectManager::InstantiateEffect(std::string(name), field, GameLayer::kFieldPlayer);
  if (effect) effect->PlayEffect();
  return effect;
}

void DropEffect(Shared<EffectData>& effect) {
  // The caller's pointer is emptied before the effect is destroyed, so no field keeps a destroyed
  // effect, and a second call does nothing.
  if (effect) EffectManager::DestroyEffect(std::exchange(effect, nullptr));
}

void Hang(const EffectData& effect, const Ref<Node>& parent, Vec3 position, Vec3 euler) {
  Node& node = *effect.effectObject;
  // The parent comes first, because the position and angles set next are relative to it. The
  // effect must have its object.
  node.SetParent(parent, Keep::kLocal);
  node.SetLocalPosition(position);
  node.SetLocalEuler(euler);
}

void ClearHeld(CharaCtrl& cc) {
  DropEffect(cc.eff);
  DropEffect(cc.cup);
  DropEffect(cc.stk);
  ClearNotes(cc);
}

void CtrlCharaEffect(CharaCtrl& cc, ActKey mot, const PropFrame& frame) {
  CtrlMark(cc, mot, frame);
  CtrlCup(cc, mot, frame);
  CtrlDrumstick(cc, mot, frame);
  CtrlNotes(cc, mot, frame);
}

}  // namespace treehouse
