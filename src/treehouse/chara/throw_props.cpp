// The throwing games' rings and balls on their way from the thrower's hand to the board.
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "render/chara/chara_model_handle.h"
#include "render/layers/game_layers.h"
#include "treehouse/chara/action_kinds.h"
#include "treehouse/chara/chara_props.h"
#include "treehouse/chara/throw_items.h"

namespace treehouse {

namespace {

using Effect = CharaCtrl::Effect;

// Where items go that have left the board.
constexpr Vec3 kOutOfSight{0, -10, 0};
// Alpha lost per second, so a full fade takes half a second.
constexpr float kFadeSpeed = 2;
// Degrees turned over one whole flight, as it is multiplied by the flight time from 0 to 1.
constexpr float kRingSpin = 700;
// A missing target scatters balls over this much.
constexpr float kMissingScatter = 0.6F;
constexpr float kScatterOfScale = 0.004F;
// Rings on one target stack upwards.
constexpr float kRingLift = 0.01F;
constexpr float kRingStack = 0.02F;
constexpr float kRingBack = -0.045F;
constexpr float kRingStackBack = 0.005F;
constexpr float kRingTurn = 10;

// Null when the piece has no model or no target of that number; `Throw` and `Rest` each have their
// own way on without one.
Ref<Node> TargetOf(const FurnitureCtrl& piece, int number) {
  if (!piece.mdl) return nullptr;
  const auto target = piece.throwTargets.find(number);
  return target == piece.throwTargets.end() ? nullptr : target->second;
}

// The layer is written only on a change, which spares a walk over the item's nodes in each frame.
void SetLayerOf(Effect& item, int layer) {
  Node& node = *item.eff->effectObject;
  if (node.Layer() != layer) node.SetLayerRecursively(layer);
}

void ShowAlpha(Effect& item) {
  if (!item.eff || !item.eff->effectObject) return;
  constexpr int charaLayer = GameLayer::kFieldPlayer;
  constexpr int charaAlphaLayer = GameLayer::kFieldPlayerAlpha;
  constexpr int ignoreLayer = GameLayer::kHidden;
  // A solid item is drawn on the character layer, a half-faded one on the alpha layer, and one at
  // 0 is hidden.
  const int layer = item.alpha >= 1 ? charaLayer : item.alpha > 0 ? charaAlphaLayer : ignoreLayer;
  SetLayerOf(item, layer);
  for (const Ref<gfx::Renderer>& renderer : item.mesh) {
    if (!renderer) continue;
    for (const Shared<gfx::Material>& material : renderer->Materials()) material->SetFloat("_Alpha", item.alpha);
  }
}

// Fixes the flight once, at the release: the target number, the landing point and the start. From
// then on the item hangs under the field and no longer follows the hand. The piece must have a
// model, which `CtrlThrowItems` checks first.
void Throw(Effect& item, const ThrowGame& game, const FurnitureCtrl& piece, Node& field, RandomSource& random) {
  item.typ = random.Range(1, kTargets + 1);
  const Ref<Node> target = TargetOf(piece, item.typ);
  const Node& aim = target ? *target : *piece.mdl;
  item.tag = aim.Position();
  if (!game.rings) {
    const float s = target ? target->LocalScale().x * kScatterOfScale : kMissingScatter;
    // The scatter lies in the piece's own sideways and upward plane, so it is turned by the
    // piece's yaw before it is added. A target of scale 50 spreads balls by up to 50 * 0.004 = 0.2
    // each way.
    const Vec3 scatter{random.Range(-s, s), random.Range(-s, s), 0};
    const float yaw = piece.obj->Euler().y;
    item.tag += Quat(glm::angleAxis(glm::radians(yaw), kUp)) * scatter;
  }
  // The start is read from the wrist, so this must come before `bone` is set to the field. Without
  // a bone the flight starts at its own end point.
  item.bas = item.bone ? item.bone->TransformPoint(game.hand) : item.tag;
  item.tim = 0;
  item.bone = field;
}

// A landed ring lies on its target, above the rings of lower index that lie there.
void Rest(Effect& item, const std::vector<Effect>& items, const FurnitureCtrl& piece) {
  Node& node = *item.eff->effectObject;
  const Ref<Node> target = TargetOf(piece, item.typ);
  if (!target) {
    node.SetPosition(kOutOfSight);
    return;
  }
  int below = 0;
  for (const Effect& other : items) {
    // Only landed rings count, so a ring still in the air lifts nothing.
    if (other.idx < item.idx && other.typ == item.typ && other.tim >= 1) ++below;
  }
  const float n = static_cast<float>(below);
  // The height is divided by the target's scale because `TransformPoint` scales it up again. With
  // two rings below, the height is 0.01 + 0.02 * 2 = 0.05 and the depth -0.045 + 0.005 * 2 =
  // -0.035.
  node.SetPosition(target->TransformPoint(
      {0, (kRingLift + kRingStack * n) / target->LocalScale().y, kRingBack + kRingStackBack * n}));
  // The turn differs with target and index, so stacked rings do not lie alike: target 2 with index
  // 1 gives (2 + 9 * 1) * 10 = 110 degrees.
  const float turn = static_cast<float>(item.typ + kTargets * item.idx) * kRingTurn;
  node.SetRotation(target->Rotation() * Quat(glm::angleAxis(glm::radians(turn), kUp)));
}

// Brings the item's effect in line with its state: makes it when needed, hangs it under `bone`,
// then fades it (below 0), leaves it in the hand (0) or places it in flight or on the target
// (above 0).
void Show(Effect& item, const std::vector<Effect>& items, const ThrowGame& game, const PropFrame& frame, bool rings,
          std::string_view effect) {
  // While the target alpha is below 1 only the effect goes; the item keeps its state and flight
  // time, from which a new effect is placed later.
  if (frame.targetAlpha < 1) {
    DropEffect(item.eff);
    return;
  }
  if (!item.eff) {
    item.eff = MakeEffect(frame.field, effect);
    if (!item.eff || !item.eff->effectObject) return;
    if (!rings) item.eff->effectObject->SetLocalEuler(Vec3(0));
    item.mesh = item.eff->effectObject->GetAllInChildren<gfx::Renderer>(Search::kAll);
    item.alpha = 0;
  }
  if (!item.eff->effectObject) return;
  Node& node = *item.eff->effectObject;
  // This runs only when the bone has changed. The local place is kept on the move to the new
  // parent, so a held item must then be put at the hand's offset.
  if (item.bone && node.Parent() != item.bone) {
    node.SetParent(item.bone, Keep::kLocal);
    if (item.typ == 0) {
      node.SetLocalPosition(game.hand);
      if (rings) node.SetLocalEuler(Vec3(0));
    }
    item.alpha = 1;
  }
  if (item.typ < 0) {
    item.alpha -= kFadeSpeed * frame.dt;
    if (rings ? item.alpha <= 0 : item.alpha < 0) {
      item.alpha = 0;
      node.SetPosition(kOutOfSight);
    }
  } else if (item.typ > 0) {
    item.alpha = 1;
    const float t = item.tim;
    // A landed ball stays at its scattered landing point, while a landed ring is handed to `Rest`
    // to be stacked.
    if (t < 1 || !rings) {
      node.SetPosition(t < 1 || rings ? FlightPoint(item.bas, item.tag, t, game.arc) : item.tag);
      if (rings) node.SetLocalEuler({0, kRingSpin * t, 0});
    } else {
      Rest(item, items, frame.piece);
    }
  }
  ShowAlpha(item);
}

}  // namespace

void ClearThrown(CharaCtrl& cc) {
  for (std::vector<Effect>* items : {&cc.ring, &cc.ball}) {
    for (Effect& item : *items) DropEffect(item.eff);
    items->clear();
  }
}

// Runs each throw from the motion's frame: the item whose index equals the throw's is grabbed,
// released and flown, while the others keep their state. Only the character with `idx` 0 does
// this, so the group's result has one writer here.
void CtrlThrowItems(CharaCtrl& cc, motions::ActKey mot, const PropFrame& frame, VoiceList& voices) {
  if (!IsThrowingAction(cc.act) || cc.idx != 0 || !frame.piece.mdl) return;
  const bool rings = IsRingToss(cc.act);
  const ThrowGame& game = rings ? kRingToss : kBallToss;
  const std::string_view effect =
      rings ? (cc.act == 1026 ? "Ef_info_treehouse_throwing_newyear" : "Ef_info_treehouse_throwing")
            : (cc.act == 1027 ? "Ef_info_treehouse_basketball" : "Ef_info_treehouse_ball");
  const motions::List throws = rings ? motions::List(motions::ring_mot) : motions::List(motions::ball_mot);
  std::vector<Effect>& items = rings ? cc.ring : cc.ball;
  while (items.size() < throws.size()) items.push_back({.idx = static_cast<int>(items.size()), .bone = frame.field});

  const int k = motions::IndexIn(throws, mot);
  const bool current = frame.model.GetCurrentAnimation() == mot;
  // The frame counts only once the model plays this motion; until then it is 0, so the clock of
  // the motion before cannot release an item early. Half of a 4 second motion is 0.5 * 4 * 30 =
  // frame 60.
  const float fr =
      current ? frame.model.GetAnimationTime() * frame.model.GetAnimationLength() * kThrowFramesPerSecond : 0;
  const Ref<Node> wrist = frame.model.GetNodeTransform("j_wrist_r");
  std::vector<int> targets;
  for (Effect& item : items) {
    const int before = item.typ;
    if (item.idx == k) {
      if (Released(game, k, fr)) {
        // A released item has a target of 1 or more, so the later frames of the same motion do not
        // throw it again.
        if (item.typ < 1) {
          Throw(item, game, frame.piece, frame.field, frame.random);
          voices = voiceTrw;
        }
      } else {
        item.typ = HeldStateAt(game, k, fr, item.typ);
      }
    } else if (k == 0) {
      // The first throw starts a new round: the other items go to -1 and fade away.
      item.typ = -1;
    }
    // A thrown item is left out, as `Throw` has already set its bone. A grabbed one falls back to
    // the field if the model has no wrist node.
    if (item.typ != before && item.typ <= 0) item.bone = item.typ == 0 && wrist ? wrist : Ref<Node>(frame.field);
    // The cap at 1 marks the landing, which `Rest` and its count of lower rings rely on.
    if (item.typ > 0) item.tim = std::min(item.tim + kFlightSpeed * frame.dt, 1.0F);
    Show(item, items, game, frame, rings, effect);
    targets.push_back(item.typ);
  }
  // An item counts from its release, not its landing; states 0 and -1 are passed over.
  frame.group.result = RoundResultOf(targets);
}

}  // namespace treehouse
