// The hop-scotch's mat, the balloons and the snowball.
#include <algorithm>

#include "engine/scene/node.h"
#include "picnic/plays/field_plays.h"
#include "picnic/plays/play_rules.h"
#include "picnic/scene/picnic_effect_names.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/chara_yaw.h"
#include "render/effects/effect_data.h"

namespace picnic {

namespace {

using ActKey = CharaMotionDefine::ActKey;
using enum CharaMotionDefine::ActKey;

// Props without a friend are lowered to this height rather than destroyed, so they are at hand
// again without a new effect.
constexpr float kOutOfSight = -10;
constexpr float kOnGround = 0.01F;
constexpr Vec3 kAtWrist{-0.06F, 0, 0.02F};
constexpr Vec3 kAtPelvis{0.3F, 0, 0.1F};
constexpr Vec3 kTagAbove{0, 1, 0};
// The snowball sits before its roller, and its shadow under it.
constexpr float kBallAhead = 0.3F;
// The ball's scale is its radius over this: a size of 1.4 gives r = 0.7 and a scale of 1.
constexpr float kBallScale = 0.7F;
constexpr float kShadowScale = 0.4F;
constexpr Vec3 kShadowAt{0, 0.01F, 1};
constexpr int kFirstRoller = 4;

// A looping motion is turned down first, whatever its key, so a friend counts as rolling only
// during a one-off motion out of the two snowball lists.
bool Pushing(CharaModelHandle& model) {
  if (model.IsLoopAnimation()) return false;
  const ActKey m = model.GetCurrentAnimation();
  return std::ranges::find(snowBall1, m) != snowBall1.end() || std::ranges::find(snowBall2, m) != snowBall2.end();
}

}  // namespace

// The mat exists whatever the play is; without friends, or while the stage is not ready, it only
// moves down to -10. A new one is made when the colour's name has changed or an earlier attempt
// gave none.
void Kenkenpa::Advance() {
  const std::string& name = field_.props().kenpaName;
  if (kenpaEff && kenpaEff->EffectName != name) PropField::Destroy(kenpaEff);
  if (!kenpaEff) kenpaEff = field_.NewEffect(name);
  if (!kenpaEff) return;
  const bool shown = field_.StageReady() && !field_.Players(GameType::Kenpa, false).empty();
  Node& mat = *kenpaEff->effectObject;
  mat.SetLocalPosition(field_.Centre(shown ? kOnGround : kOutOfSight));
  mat.SetLocalEuler({0, field_.AnchorYaw(), 0});
}

// Works in three passes: where each friend could hold a balloon, which balloons exist and who had
// them, then the placing by the answer of HoldBalloons.
void Balloon::Advance() {
  std::vector<Balon>& balon = field_.props().balon;
  const bool ready = field_.StageReady();
  // Where each friend of the play holds a balloon: at her wrist, or by her hip when her hands are not free.
  std::vector<int> holders;
  std::vector<Vec3> points;
  for (const Player& p : field_.Players(GameType::Balon, false)) {
    Ref<Node> wrist = p.cc->hand ? nullptr : p.model->GetNodeTransform("j_wrist_r");
    Ref<Node> pelvis = p.model->GetNodeTransform("pelvis");
    // A friend with neither bone is left out of both lists, which keeps `holders` and `points` the
    // same length, as the last loop uses an index of one in the other.
    if (!wrist && !pelvis) continue;
    holders.push_back(p.cc->no);
    points.push_back(wrist ? wrist->TransformPoint(kAtWrist) : pelvis->TransformPoint(kAtPelvis));
  }
  std::vector<std::optional<int>> holding;
  for (Balon& b : balon) {
    if (b.eff && (b.name.empty() || b.name != b.eff->EffectName)) {
      // The tag hangs under the effect's node, so the reference is dropped before that node goes.
      b.tag = nullptr;
      PropField::Destroy(b.eff);
    }
    if (!b.eff) {
      b.no = -1;
      b.time = 0;
      if (!b.name.empty()) b.eff = field_.NewEffect(b.name);
      if (b.eff) {
        b.eff->effectObject->SetLocalPosition(field_.Centre(kOutOfSight));
        Node& tag = Node::Create("tag", b.eff->effectObject);
        tag.SetLocalPosition(kTagAbove);
        b.tag = tag;
      }
    }
    if (b.eff) b.time += field_.dt();
    // An entry without an effect goes in as nullopt to keep the lists in step; while the stage is
    // not ready they all do, so every holder is given up.
    holding.push_back(b.eff && ready ? std::optional<int>(b.no) : std::nullopt);
  }
  const std::vector<int> held = HoldBalloons(holding, holders, field_.random());
  for (size_t i = 0; i < balon.size(); ++i) {
    Balon& b = balon[i];
    if (!b.eff) continue;
    const auto at = std::ranges::find(holders, held[i]);
    if (at == holders.end()) {
      b.no = -1;
      // The time starts over as long as nobody holds the balloon, but not while the stage is being
      // swapped.
      if (ready) b.time = 0;
      b.eff->effectObject->SetLocalPosition(field_.Centre(kOutOfSight));
      continue;
    }
    b.no = held[i];
    b.eff->effectObject->SetLocalPosition(field_.ToField(points[at - holders.begin()]));
  }
}

// The entries keep their names, so a later Advance makes the same balloons again, without holders.
void Balloon::Clear() {
  for (Balon& b : field_.props().balon) {
    b.tag = nullptr;
    PropField::Destroy(b.eff);
    b.no = -1;
    b.time = 0;
  }
}

// With an anchor for the snow, the ball and its shadow are made once and then follow the first
// friend who is rolling. Without one, both are destroyed.
void Snow::Advance() {
  PicnicState& state = field_.state();
  if (!state.snPos) {
    Clear();
    return;
  }
  CharaModelHandle* pusher = nullptr;
  for (const Player& p : field_.Players(GameType::Snow, false)) {
    if (p.cc->pos.place >= kFirstRoller && Pushing(*p.model)) {
      pusher = p.model;
      break;
    }
  }
  const auto make = [this, &state](Shared<EffectData>& eff, const std::string& name) {
    // An effect that could not be had leaves `eff` empty, so the next frame tries again.
    if (eff) return;
    eff = field_.NewEffect(name);
    if (!eff) return;
    eff->effectObject->SetPosition(state.snPos->Position());
    eff->effectObject->SetEuler(Vec3(0));
  };
  make(snowEff, state.snowEffName);
  make(snowShadowEff, snowShadowPath);
  const SnowBall& ball = field_.props().snowBall;
  const float r = ball.snowBallSiz / 2;
  const Vec3 away{0, kOutOfSight, 0};
  if (snowEff) {
    Node& node = *snowEff->effectObject;
    // Raised by its radius, the ball rests on the roller's ground level, and its near side stays
    // 0.3 ahead of her however large it grows: r = 0.5 puts the centre 0.8 ahead.
    node.SetPosition(pusher ? pusher->GetNode().TransformPoint({0, r, r + kBallAhead}) : away);
    node.SetEuler({ball.snowBallAng, pusher ? CharaYaw::Of(pusher->GetNode()) : 0, 0});
    node.SetLocalScale(Vec3(r / kBallScale));
  }
  if (snowShadowEff) {
    Node& node = *snowShadowEff->effectObject;
    // The shadow stays one unit ahead, which is right below the ball's centre at r = 0.7, and only
    // its width and depth grow.
    node.SetPosition(pusher ? pusher->GetNode().TransformPoint(kShadowAt) : away);
    node.SetLocalScale({r / kShadowScale, 1, r / kShadowScale});
  }
}

void Snow::Clear() {
  PropField::Destroy(snowEff);
  PropField::Destroy(snowShadowEff);
}

}  // namespace picnic
