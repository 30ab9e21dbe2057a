// The rope train: its ropes, the whistle at the front car's mouth, the notes over the cars' heads, its speed and
// travel round the circle, and the ropes pinned between the cars' hands after the frame's animation.
#include <algorithm>

#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "picnic/plays/field_plays.h"
#include "picnic/plays/play_rules.h"
#include "picnic/scene/picnic_effect_names.h"
#include "picnic/scene/picnic_models.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/chara_yaw.h"
#include "render/effects/effect_manager.h"

namespace picnic {

namespace {

using ActKey = CharaMotionDefine::ActKey;
using enum CharaMotionDefine::ActKey;

// The front and rear bars, then the rope pieces between the cars.
constexpr size_t kRopes = 10;
// Pin and Advance both rely on the first two entries of trainEff being the bars, so the order in
// which the ropes are made matters.
constexpr size_t kBars = 2;
constexpr float kRopeLength = 1.79F;
constexpr float kHandSide = 0.184F;
constexpr Vec3 kOnMouth{0, 0, 0.12F};
constexpr Vec3 kWhistleTurn{0, 180, -90};
// Idle ropes and the whistle are parked here, 10 below their parent's origin, and stay ready for
// the next train.
constexpr Vec3 kAway{0, -10, 0};
constexpr const char* kWhistleSound = "prd_se_picnic_whistle";

bool Calls(const CharaModelHandle& model) { return model.IsCurrentAnimation(PIC_TRAIN_CALL); }

// A car's hand point on one side: the hand, else beside the pelvis, else beside the model's own point.
Vec3 HandPoint(const CharaModelHandle& model, bool right, bool missing) {
  const float side = right ? kHandSide : -kHandSide;
  // A model without the wrist node falls through to the pelvis, just like one whose hand is
  // declared missing.
  if (!missing) {
    if (const Ref<Node> hand = model.GetNodeTransform(right ? "j_wrist_r" : "j_wrist_l")) return hand->Position();
  }
  if (const Ref<Node> pelvis = model.GetNodeTransform("pelvis")) return pelvis->TransformPoint({side, 0, 0});
  return model.GetNode().TransformPoint({side, 1, 0});
}

}  // namespace

// Leaves the cars in order in props.trainChr, from which Pin places the ropes; whistle, speed and
// sound follow from the front car.
void Train::Advance() {
  PlayProps& props = field_.props();
  PicnicState& state = field_.state();
  // If an effect can't be made, the loop stops with those it has and the next call goes on from
  // there.
  while (trainEff.size() < kRopes) {
    Shared<EffectData> rope = field_.NewEffect(trainEff.size() < kBars ? train1EffName : train2EffName);
    if (!rope) break;
    rope->effectObject->SetLocalPosition(kAway);
    trainEff.push_back(std::move(rope));
  }
  if (!trWhistleEff) {
    trWhistleEff = EffectManager::InstantiateEffect(trWhistleEffName, nullptr, Layers::Find(charaLayer));
    if (trWhistleEff) trWhistleEff->PlayEffect();
  }
  // The train runs only once every placed friend has taken her car.
  std::vector<Player> cars = field_.StageReady() ? field_.Players(GameType::Train, true) : std::vector<Player>{};
  const auto placed = std::ranges::count_if(state.charaList, [](const Shared<CharaCtrl>& cc) { return cc->bf >= 1; });
  if (static_cast<std::ptrdiff_t>(cars.size()) != placed) cars.clear();
  std::ranges::sort(cars, {}, [](const Player& p) { return p.key(); });
  props.trainChr.clear();
  for (const Player& p : cars) props.trainChr.push_back(p.cc);

  // Without cars the field itself is passed, which Whistle takes as the sign to park the whistle.
  Ref<Node> mouth = cars.empty() ? state.field : cars.front().model->GetNodeTransform("j_mouth");
  if (!mouth && !cars.empty()) mouth = cars.front().model->GetNode();
  Whistle(mouth);
  Notes(!cars.empty());

  const float dt = field_.dt();
  ActKey front = H_HOM_WAIT0;
  float u = 0;
  if (!cars.empty()) {
    // The time of the motion shown, which a motion just asked for has not yet replaced.
    front = cars.front().model->GetCurrentAnimation();
    u = cars.front().model->GetAnimationTime(std::string(EnumName(front)));
  }
  // The new speed comes first, since turn and spacing are both worked out from it; without cars it
  // drops to 0 at once.
  props.trainSpd = cars.empty() ? 0 : TrainSpeed(front, u, props.trainSpd, dt);
  props.trainRot = TrainTurn(props.trainRot, props.trainSpd, dt);
  props.trainDist = TrainSpacing(props.trainSpd);

  const bool blows = !cars.empty() && TrainBlows(front);
  // trainSE remembers that the sound was started, so it begins once per blowing motion instead of
  // on every frame.
  if (blows && !trainSE) {
    trainSEhdl = SoundManager::Play(kWhistleSound);
    trainSE = true;
  } else if (!blows && trainSE) {
    trainSEhdl.Stop();
    trainSE = false;
  }
}

void Train::Whistle(const Ref<Node>& parent) {
  if (!trWhistleEff || !trWhistleEff->effectObject || !parent) return;
  Node& whistle = *trWhistleEff->effectObject;
  // The pose is local to the parent, so it needs setting just when the parent changes; after that
  // the whistle moves with the mouth.
  if (whistle.Parent() == parent) return;
  whistle.SetParent(parent);
  whistle.SetLocalPosition(parent == field_.state().field ? kAway : kOnMouth);
  whistle.SetLocalEuler(kWhistleTurn);
}

// An entry first counts tim down, then shows an effect that follows the head until its animation
// ends or the model is gone. Clearing chr when the train stops ends both waiting and shown notes.
void Train::Notes(bool running) {
  std::vector<TrNote>& notes = field_.props().trNote;
  const float dt = field_.dt();
  for (TrNote& note : notes) {
    if (!running) note.chr = nullptr;
    const bool hasModel = note.chr && note.chr->hdl;
    if (note.eff) {
      if (note.eff->IsFinishByAnimation() || !hasModel) {
        PropField::Destroy(note.eff);
        note.chr = nullptr;
      } else {
        note.eff->effectObject->SetPosition(note.chr->hdl->GetNodePos("j_head"));
      }
    } else if (note.chr) {
      note.tim -= dt;
      // Without a model the entry keeps waiting while tim runs on below 0; a failed effect,
      // however, gives the note up.
      if (note.tim <= 0 && hasModel) {
        note.eff = field_.NewEffect(trNoteEffName);
        if (note.eff) note.eff->effectObject->SetPosition(note.chr->hdl->GetNodePos("j_head"));
        if (!note.eff) note.chr = nullptr;
      }
    }
  }
  std::erase_if(notes, [](const TrNote& n) { return !n.chr && !n.eff; });
}

void Train::Pin() {
  const std::vector<Shared<CharaCtrl>>& cars = field_.props().trainChr;
  std::vector<CharaModelHandle*> models;
  for (const Shared<CharaCtrl>& cc : cars) {
    if (cc->hdl) models.push_back(cc->hdl.Get());
  }
  // One car without a model would shift the index of those behind it and join ropes to the wrong
  // hands, so all ropes are put away instead.
  if (models.size() != cars.size()) models.clear();
  const size_t n = models.size();
  std::array<Vec3, kRopes> at{};
  for (size_t i = 0; i < trainEff.size(); ++i) {
    if (!trainEff[i] || !trainEff[i]->effectObject) continue;
    Node& rope = *trainEff[i]->effectObject;
    // With three cars the bars take cars 0 and 2, pieces 2 and 3 car 1, pieces 4 and 5 car 2, and
    // pieces 6 to 9 are parked. With no cars n - 1 wraps round, but the next test parks the rope
    // before c is used.
    const size_t c = i < kBars ? (i == 0 ? 0 : n - 1) : i / 2;
    if (n == 0 || c >= n) {
      rope.SetLocalPosition(kAway);
      at[i] = rope.Position();
      continue;
    }
    const CharaModelHandle& car = *models[c];
    if (i < kBars) {
      const bool calls = Calls(car);
      at[i] = (HandPoint(car, true, calls) + HandPoint(car, false, calls)) / 2.0F;
      rope.SetPosition(at[i]);
      rope.SetEuler({0, CharaYaw::Of(car.GetNode()) + (i == 1 ? 180.0F : 0.0F), 0});
      continue;
    }
    // Even pieces run along the right hands, odd ones along the left. Piece 4 starts at car 2 and
    // ends at at[2], the point of car 1 on the same side, so at[] must be filled in ascending
    // order, bars first.
    const bool right = i % 2 == 0;
    Vec3 start = HandPoint(car, right, false);
    // The last car's points take the rear bar's height, as the head's take the front bar's below,
    // so the ropes meet the bars.
    if (c == n - 1) start.y = at[1].y;
    Vec3 end = at[i - 2];
    if (i < kBars + 2) {
      const CharaModelHandle& head = *models.front();
      // While the head calls, just her right hand is replaced by the pelvis point; the left still
      // holds its rope.
      end = HandPoint(head, right, i == kBars && Calls(head));
      end.y = at[0].y;
    }
    at[i] = start;
    rope.SetPosition(start);
    // Points that nearly coincide give no direction to look along, so the rope keeps its rotation.
    if (glm::length(end - start) > 1e-5F) rope.LookAt(end);
    rope.SetLocalScale({1, 1, glm::length(end - start) / kRopeLength});
  }
}

// Emptying trainEff makes the next Advance build the ropes from the start.
void Train::Clear() {
  for (Shared<EffectData>& rope : trainEff) PropField::Destroy(rope);
  trainEff.clear();
  PropField::Destroy(trWhistleEff);
  for (TrNote& note : field_.props().trNote) PropField::Destroy(note.eff);
  field_.props().trNote.clear();
  field_.props().trainChr.clear();
  if (trainSE) trainSEhdl.Stop();
  trainSE = false;
}

}  // namespace picnic
