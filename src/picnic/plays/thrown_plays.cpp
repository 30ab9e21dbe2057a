/*
 * Moves the thrown objects from friend to friend and keeps the rackets and battledores with their
 * players. ThrownPlay::Advance integrates the flight and turns a landing into Land and a countdown
 * that has run out into Hit; the plays override these steps where they differ. Dispatch picks the
 * next receiver, aims the arc at her and sets the countdown that HitDue reads in later frames. The
 * flight's state lies in the shared props. Pin comes after Advance and the frame's animation,
 * since it copies the bones' positions.
 */
#include "picnic/plays/thrown_plays.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "picnic/scene/picnic_effect_names.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"

namespace picnic {

namespace {

using enum CharaMotionDefine::ActKey;

// The spin of a flying ball, in degrees a second about each of its axes; a ball that hardly moves does not spin.
constexpr float kSpinLeast = 90;
constexpr float kSpinMost = 720;
constexpr float kStill = 0.1F;
// A hit or throw is due in this stretch of its countdown; the countdown then rests far below it.
constexpr float kHitWindow = -50;
constexpr float kKickWindow = -0.2F;
// Below both kHitWindow and kThrowing, so a hit that has begun is not due again, and the catch can
// tell that its throw is on.
constexpr float kStarted = -200;
// The catch's thrower holds the ball once her throw has begun.
constexpr float kThrowing = -100;
constexpr float kHeldFall = -100;
// The badminton and the battledore cheer every fifth hit.
constexpr int kHitsPerCheer = 5;
// A double stroke's second hit by free hands comes this long before the shuttlecock is down.
constexpr float kSecondHitLead = 0.5F;
constexpr Vec3 kHeldAt{-0.06F, 0, 0.08F};
constexpr const char* kWrist = "j_wrist_r";
constexpr const char* kWeapon = "j_weapon_a";
constexpr const char* kBattledoreSound = "prd_se_picnic_battledore";
constexpr float kOutOfSight = -10;

// A key that is no longer among the players gives none, which is how a receiver who left or
// started walking drops out of the flight.
std::optional<Player> WithKey(const std::vector<Player>& players, std::optional<int> key) {
  if (!key) return std::nullopt;
  const auto at = std::ranges::find_if(players, [&key](const Player& p) { return p.key() == *key; });
  if (at == players.end()) return std::nullopt;
  return *at;
}

std::vector<int> Keys(const std::vector<Player>& players) {
  std::vector<int> keys;
  for (const Player& p : players) keys.push_back(p.key());
  return keys;
}

// The counters and the spin start again.
void Restart(Flight& f) {
  if (f.call) *f.call = 0;
  if (f.rot) *f.rot = Vec3(0);
}

std::optional<int> KeyOf(const Player* p) { return p ? std::optional<int>(p->key()) : std::nullopt; }

std::vector<Player> Without(const std::vector<Player>& players, const Player& gone) {
  std::vector<Player> rest;
  for (const Player& p : players) {
    if (p.cc != gone.cc) rest.push_back(p);
  }
  return rest;
}

}  // namespace

Node& ThrownPlay::Object() const { return *flight_.eff->effectObject; }

// One frame of the flight: renew the object if needed, move it, then let the play hold it, land it
// or start the receiver's hit, at most one of these. The object's own position is the flight's
// position, so anything that moves it, such as a pin to a hand, also moves the start of the next
// step.
void ThrownPlay::Advance() {
  Flight& f = flight_;
  const std::string& name = ObjectName();
  if (f.eff && f.eff->EffectName != name) PropField::Destroy(f.eff);
  if (!f.eff) {
    f.eff = field_.NewEffect(name);
    if (f.eff) Object().SetLocalPosition(field_.Centre(kBelowGround));
    // The flight starts over even when no effect could be had, so an object made in a later frame
    // does not inherit an old speed or receiver.
    f.no = -1;
    f.spd = Vec3(0);
    f.time = 0;
    Restart(f);
    Made();
  }
  const float dt = field_.dt();
  const bool ready = field_.StageReady();
  const std::vector<Player> players = ready ? field_.Players(play_, true) : std::vector<Player>{};
  if (f.eff) {
    f.time -= dt;
    // Gravity changes the speed before the speed moves the object, so each step already uses the
    // new speed.
    f.spd.y -= kGravity * dt;
    const Vec3 now = Object().LocalPosition();
    Vec3 p;
    if (!ready) {
      p = NotReady(now);
    } else {
      const std::optional<Player> receiver = WithKey(players, f.no);
      const Player* current = receiver ? &*receiver : nullptr;
      const float h = receiver ? Receive(*receiver).height : kBelowGround;
      p = now + f.spd * dt;
      if (!Holding(players, current, p, h)) {
        // Without the test for falling, an object sent up from a point below the next receiver's
        // height would land again in the very next frame.
        if (p.y <= h && f.spd.y < 0) {
          p.y = h;
          Land(players, current, p);
        } else if (receiver && HitDue(*receiver)) {
          // Hit may shorten the list it is given, as the catch does, while HandProps below still
          // needs every player.
          std::vector<Player> others = players;
          Hit(others, *receiver);
        }
      }
    }
    Node& object = Object();
    if (f.rot) {
      object.SetLocalPosition(p);
      if (f.rot) object.SetLocalEuler(object.LocalEuler() + *f.rot * dt);
    } else {
      const Vec3 to = field_.state().field ? field_.state().field->TransformPoint(p) : p;
      // An object without spin turns its front along its path. This has to come before the move,
      // and a step of almost no length is skipped because it has no direction.
      if (glm::length(to - object.Position()) > 1e-5F) object.LookAt(to);
      object.SetLocalPosition(p);
    }
  }
  // Runs without a flying object too. While the stage is not ready the list is empty, so the held
  // props are taken away.
  HandProps(players);
}

void ThrownPlay::Clear() {
  PropField::Destroy(flight_.eff);
  flight_.no = -1;
  flight_.spd = Vec3(0);
  flight_.time = 0;
  Restart(flight_);
}

Vec3 ThrownPlay::NotReady(Vec3 /*p*/) {
  flight_.no = -1;
  flight_.spd = Vec3(0);
  return field_.Centre(kBelowGround);
}

std::optional<Player> ThrownPlay::ChooseNext(const std::vector<Player>& players, const Player* current) {
  return WithKey(players, PickAnother(Keys(players), KeyOf(current), field_.random()));
}

bool ThrownPlay::HitDue(const Player& /*receiver*/) const { return Due(flight_.time, kHitWindow); }

// Sends the object from `p` to the next receiver, or to the centre just below the ground when
// there is none.
void ThrownPlay::Dispatch(const std::vector<Player>& players, const Player* current, Vec3 p) {
  Flight& f = flight_;
  const std::optional<Player> next = ChooseNext(players, current);
  Vec3 target = field_.Centre(kBelowGround);
  float lead = 0;
  f.no = -1;
  if (next) {
    // Must come before Receive: the battledore draws its stroke here, and the receive height,
    // target and lead depend on it.
    Drawing();
    const Catching c = Receive(*next);
    // The target goes from the receiver's own frame to the world and then to the field, where the
    // flight is reckoned.
    target = field_.ToField(next->model->GetNode().TransformPoint(c.target));
    lead = c.lead;
    f.no = next->key();
  }
  const Arc arc = ApexFlight(p, target, next.has_value());
  f.spd = arc.spd;
  if (f.rot) {
    RandomSource& random = field_.random();
    *f.rot = glm::length(f.spd) < kStill
                 ? Vec3(0)
                 : Vec3(random.Range(kSpinLeast, kSpinMost), random.Range(kSpinLeast, kSpinMost),
                        random.Range(kSpinLeast, kSpinMost));
  }
  // The countdown ends when the receiver must begin her motion, not when the object arrives: a
  // flight of 1.8 seconds with a lead of 0.5 gives 1.3. A lead longer than the flight makes the
  // hit due at once.
  f.time = next ? arc.duration - lead : -1;
  Dispatched(next.has_value());
}

void ThrownPlay::StartMotion(const Player& player, CharaMotionDefine::ActKey key, bool spin) const {
  CharaModelHandle& model = *player.model;
  model.PlayAnimation(key, false, 1, 0.2F, 0.1F, false);
  model.enabledFaceMotion = true;
  if (!spin) return;
  if (const Shared<EffectData> eff =
          EffectManager::InstantiateEffect(spinEffName, model.GetNode(), model.GetNode().Layer())) {
    eff->effectObject->SetLocalPosition({0, -999, 0});
    eff->PlayEffect();
    model.SetEffect(eff);
  }
}

// Friends in a one-off motion are left out, so a cheer does not cut off a hit or another cheer.
std::vector<Player> ThrownPlay::Loopers(const std::vector<Player>& others) {
  std::vector<Player> loopers;
  for (const Player& p : others) {
    if (p.model->IsLoopAnimation()) loopers.push_back(p);
  }
  return loopers;
}

void ThrownPlay::Cheer(const std::vector<Player>& loopers, int times, CharaMotionDefine::ActKey (*call)(bool)) const {
  // Each draw is made from the same list, so one friend can be drawn twice and fewer than `times`
  // may cheer.
  for (int i = 0; i < times && !loopers.empty(); ++i) {
    const Player& p = field_.random().Pick(loopers);
    StartMotion(p, call(p.cc->hand), false);
  }
}

void ThrownPlay::CheerNowAndThen(const std::vector<Player>& players, const Player& hitter,
                                 CharaMotionDefine::ActKey (*call)(bool)) {
  int& calls = *flight_.call;
  if (++calls < kHitsPerCheer) return;
  const std::vector<Player> loopers = Loopers(Without(players, hitter));
  // The count stays at five or more when nobody is free to cheer, so the next hit tries again
  // instead of waiting for another five.
  if (loopers.empty()) return;
  calls = 0;
  Cheer(loopers, 1, call);
}

// The kick: the ball is kept once made; a friend not standing in a loop when it comes lets it bounce on.

BallKick::BallKick(PropField& field)
    : ThrownPlay(field, GameType::Kick,
                 {field.props().ballEff, field.props().ballEffNo, field.props().ballEffSpd, field.props().ballTime,
                  nullptr, &field.props().ballEffRot}) {}

const std::string& BallKick::ObjectName() const { return ballEffName; }

Catching BallKick::Receive(const Player& receiver) const { return KickCatching(receiver.cc->fly); }

// The window is only 0.2 seconds wide and the receiver must be in a loop within it; otherwise she
// does not kick, and the ball flies on until it lands.
bool BallKick::HitDue(const Player& receiver) const {
  return receiver.model->IsLoopAnimation() && Due(flight_.time, kKickWindow);
}

void BallKick::Hit(std::vector<Player>& /*players*/, const Player& receiver) {
  StartMotion(receiver, PIC_BALL_KICK, false);
}

// While the stage is away the ball is not hidden at once but sent towards the centre anew each
// frame. The empty list makes sure that no receiver is chosen.
Vec3 BallKick::NotReady(Vec3 p) {
  Dispatch({}, nullptr, p);
  return p + flight_.spd * field_.dt();
}

// The catch: the thrower holds the ball through her throw and sends it to the friend she chose as it began.

CatchBall::CatchBall(PropField& field)
    : ThrownPlay(field, GameType::Catch,
                 {field.props().catchEff, field.props().catchEffNo, field.props().catchEffSpd, field.props().catchTime,
                  &field.props().catchCall, &field.props().catchEffRot}) {}

void CatchBall::Advance() {
  // Cleared every frame, so Pin moves the ball only if Holding has named a hand in this same
  // frame.
  field_.props().catchEffBone = nullptr;
  ThrownPlay::Advance();
}

Catching CatchBall::Receive(const Player& receiver) const { return CatchCatching(receiver.cc->hand); }

std::optional<Player> CatchBall::ChooseNext(const std::vector<Player>& players, const Player* current) {
  int& req = field_.props().catchEffReq;
  std::optional<Player> next;
  if (req >= 0) {
    // The friend chosen as the throw began may have left by now; then there is no receiver, and no
    // other is drawn in her place.
    next = WithKey(players, req);
  } else {
    next = ThrownPlay::ChooseNext(players, current);
  }
  req = -1;
  return next;
}

void CatchBall::Hit(std::vector<Player>& players, const Player& receiver) {
  const bool hand = receiver.cc->hand;
  StartMotion(receiver, CatchThrow(hand), hand);
  flight_.time = kStarted;
  players = Without(players, receiver);
  // Chosen now, before the ball leaves the hand, and kept until ChooseNext uses it up; -1 when the
  // thrower is alone.
  field_.props().catchEffReq = players.empty() ? -1 : field_.random().Pick(Keys(players));
  *flight_.call += 1;
  const std::vector<Player> loopers = Loopers(players);
  if (loopers.empty()) return;
  *flight_.call = 0;
  // Between one and all of the looping friends are drawn to cheer.
  Cheer(loopers, field_.random().Range(0, static_cast<int>(loopers.size())) + 1, &CatchCall);
}

Vec3 CatchBall::NotReady(Vec3 p) {
  field_.props().catchEffReq = -1;
  return ThrownPlay::NotReady(p);
}

// Takes over from landing and hitting once the throw has begun: returning true makes Advance skip
// both, even while the ball is still on its way down.
bool CatchBall::Holding(const std::vector<Player>& players, const Player* receiver, Vec3& p, float h) {
  if (!receiver || !receiver->model->IsCurrentAnimation(PIC_CATCHBALL_THROW) || flight_.time >= kThrowing) return false;
  Ref<Node>& bone = field_.props().catchEffBone;
  bone = receiver->model->GetNodeTransform(kWrist);
  switch (CatchHold(receiver->model->GetMotionTime(true), p.y <= h && flight_.spd.y < 0)) {
    case Hold::kRelease:
      // The arc starts from where the ball was last pinned, not from the step just reckoned with
      // the held ball's fall. The bone stays set, so Pin puts the ball at the wrist once more in
      // this frame.
      p = Object().LocalPosition();
      Dispatch(players, receiver, p);
      break;
    case Hold::kHeld:
      // Pin lifts the ball back to the wrist each frame, so a fast fall is needed for it to count
      // as down again: at 60 frames a second it drops about 1.7 units in one step.
      flight_.spd = {0, kHeldFall, 0};
      *flight_.rot = Vec3(0);
      p.y = h;
      break;
    case Hold::kComing:
      bone = nullptr;
      break;
  }
  return true;
}

void CatchBall::Pin() {
  const Ref<Node>& bone = field_.props().catchEffBone;
  if (flight_.eff && bone) Object().SetLocalPosition(field_.ToField(bone->TransformPoint(kHeldAt)));
}

// The rackets and battledores.

void HandProps::DropRenamed(const std::string& name) {
  // An entry goes when its effect is missing or bears another name; Give then makes one in the new
  // colour.
  for (auto at = eff_.begin(); at != eff_.end();) {
    if (at->second && at->second->EffectName == name) {
      ++at;
      continue;
    }
    PropField::Destroy(at->second);
    at = eff_.erase(at);
  }
}

void HandProps::Give(const std::vector<Player>& players, const std::string& name) {
  for (const Player& p : players) {
    if (eff_.contains(p.key())) continue;
    // Nothing is stored when the effect cannot be had, so the next frame tries again.
    if (Shared<EffectData> eff = field_.NewEffect(name)) eff_[p.key()] = std::move(eff);
  }
}

void HandProps::Keep(const std::vector<Player>& players) {
  for (auto entry = eff_.begin(); entry != eff_.end();) {
    const int key = entry->first;
    const auto at = std::ranges::find_if(players, [key](const Player& p) { return p.key() == key; });
    // A prop stays only while its owner is among the players and has a bone to hold it by.
    if (at != players.end() && (at->model->GetNodeTransform(kWrist) || at->model->GetNodeTransform(kWeapon))) {
      ++entry;
      continue;
    }
    PropField::Destroy(entry->second);
    entry = eff_.erase(entry);
  }
}

// Places each prop by its owner's wrist with the play's offset, or exactly on the weapon bone when
// her `hand` flag is set or she has no wrist bone.
void HandProps::Pin() const {
  for (const auto& [key, eff] : eff_) {
    if (!eff || !eff->effectObject) continue;
    Node& node = *eff->effectObject;
    const auto owner = std::ranges::find_if(
        field_.state().charaList, [key](const Shared<CharaCtrl>& cc) { return cc->pos.Key() == key && cc->hdl; });
    Vec3 move = move_;
    Vec3 turn = turn_;
    Ref<Node> bone;
    if (owner != field_.state().charaList.end()) {
      const CharaModelHandle& model = *(*owner)->hdl;
      if (!(*owner)->hand) bone = model.GetNodeTransform(kWrist);
      if (!bone) {
        bone = model.GetNodeTransform(kWeapon);
        move = turn = Vec3(0);
      }
    }
    if (bone) {
      node.SetPosition(bone->Position());
      node.SetRotation(bone->Rotation());
    } else {
      node.SetLocalPosition({0, kOutOfSight, 0});
      node.SetLocalRotation(Quat(1, 0, 0, 0));
      if (owner != field_.state().charaList.end()) continue;
    }
    // The node has just taken the bone's pose, so `move` is measured along the bone's axes.
    // Turning first would send the offset in another direction.
    node.SetPosition(node.TransformPoint(move));
    node.SetRotation(node.Rotation() * FromEuler(turn));
  }
}

void HandProps::Clear() {
  for (auto& [key, eff] : eff_) PropField::Destroy(eff);
  eff_.clear();
}

// The badminton: across the net, the rackets in the colour of the shuttlecock.

Badminton::Badminton(PropField& field)
    : ThrownPlay(field, GameType::Badmint,
                 {field.props().shutleEff, field.props().badmintEffNo, field.props().badmintEffSpd,
                  field.props().badmintTime, &field.props().badmintCall}),
      racketEff(field, {-0.05F, 0, 0.02F}, {115, 90, 0}) {}

void Badminton::Advance() {
  // Old colours go before the base step, which calls HandProps at its end, so the new rackets
  // appear in the same frame.
  racketEff.DropRenamed(field_.props().racketName);
  ThrownPlay::Advance();
}

void Badminton::Clear() {
  ThrownPlay::Clear();
  racketEff.Clear();
}

Catching Badminton::Receive(const Player& receiver) const { return BadmintonCatching(receiver.cc->hand); }

std::optional<Player> Badminton::ChooseNext(const std::vector<Player>& players, const Player* current) {
  // The receiver's whole side is left out, so the shuttlecock crosses the net; after a fall
  // without a receiver anyone may be next.
  return WithKey(players, PickOtherSide(Keys(players), KeyOf(current), field_.random()));
}

void Badminton::Hit(std::vector<Player>& players, const Player& receiver) {
  const bool hand = receiver.cc->hand;
  StartMotion(receiver, BadmintonHit(hand), hand);
  flight_.time = kStarted;
  CheerNowAndThen(players, receiver, &BadmintonCall);
}

void Badminton::HandProps(const std::vector<Player>& players) {
  if (field_.StageReady()) racketEff.Give(players, field_.props().racketName);
  racketEff.Keep(players);
}

// The battledore: across the line, a stroke of three kinds, the third touched twice.

Hanetsuki::Hanetsuki(PropField& field)
    : ThrownPlay(field, GameType::Hane,
                 {field.props().haneEff, field.props().haneEffNo, field.props().haneEffSpd, field.props().haneTime,
                  &field.props().haneCall}),
      hagoEff(field, {-0.08F, -0.03F, 0.03F}, {-101, 2, 60}) {}

void Hanetsuki::Clear() {
  ThrownPlay::Clear();
  hagoEff.Clear();
  field_.props().haneEffTyp = 0;
}

const std::string& Hanetsuki::ObjectName() const { return haneEffName; }

Catching Hanetsuki::Receive(const Player& receiver) const {
  return HanetsukiCatching(receiver.cc->hand, field_.props().haneEffTyp);
}

std::optional<Player> Hanetsuki::ChooseNext(const std::vector<Player>& players, const Player* current) {
  return WithKey(players, PickOtherSide(Keys(players), KeyOf(current), field_.random()));
}

void Hanetsuki::Hit(std::vector<Player>& players, const Player& receiver) {
  const bool hand = receiver.cc->hand;
  StartMotion(receiver, HanetsukiHit(hand, field_.props().haneEffTyp), hand);
  flight_.time = kStarted;
  CheerNowAndThen(players, receiver, &HanetsukiCall);
}

// A type 2 stroke comes down twice on the same receiver. The first landing changes the type to 3
// and sends the shuttlecock up over her; at the second the type is no longer 2, so it is
// dispatched to someone else.
void Hanetsuki::Land(const std::vector<Player>& players, const Player* receiver, Vec3& p) {
  int& type = field_.props().haneEffTyp;
  if (!receiver || type != kDoubleStroke) {
    Dispatch(players, receiver, p);
    return;
  }
  type = kSecondTouch;
  const bool hand = receiver->cc->hand;
  Touch touch = SecondTouch(hand);
  touch.target = field_.ToField(receiver->model->GetNode().TransformPoint(touch.target));
  flight_.spd = TouchVelocity(p, p.y, touch);
  // Brings the countdown back above the hit window, so she gets a second hit motion, now for type
  // 3. Without `hand` it stays far below and only the shuttlecock moves.
  if (hand) flight_.time = touch.duration - kSecondHitLead;
  SoundManager::Play(kBattledoreSound);
}

// The upper bound is exclusive, so the draw gives 0, 1 or 2; type 3 comes only from Land.
void Hanetsuki::Drawing() { field_.props().haneEffTyp = field_.random().Range(0, kDoubleStroke + 1); }

void Hanetsuki::Dispatched(bool receiver) {
  if (receiver) SoundManager::Play(kBattledoreSound);
}

void Hanetsuki::HandProps(const std::vector<Player>& players) {
  if (field_.StageReady()) hagoEff.Give(players, hagoEffName);
  hagoEff.Keep(players);
}

}  // namespace picnic
