/*
 * Takes each slot record through its visit. Friend waits for the scene's control unless a flow is
 * set already, Arrive makes the model and checks it over several frames, and Enter puts her at the
 * side and sets her first flow. Follow then runs the flows in turn, each naming its successor
 * through HandOver, until one ends without a successor and the model is dropped. The position
 * rules get a fresh snapshot of records and stage at each call, so a place written to one record
 * already counts when the next one chooses.
 */
#include "picnic/chara/picnic_charas.h"

#include <algorithm>
#include <utility>

#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "engine/base/collections.h"
#include "engine/base/random.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "picnic/chara/picnic_motions.h"
#include "picnic/scene/picnic_models.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/chara_motions.h"
#include "render/chara/chara_yaw.h"
#include "render/stage/stage_preset_ctrl.h"

namespace picnic {

PicnicCharas::PicnicCharas(PicnicState& state) : state_(state), random_(&GameRandom()) { StepRoutinesThroughFadeIn(); }

PicnicCharas::~PicnicCharas() {
  for (const Shared<CharaCtrl>& cc : state_.charaList) cc->ctrl = {};
}

bool PicnicCharas::StageReady() const { return state_.stageCtrl && state_.camera; }

std::vector<Member> PicnicCharas::Members() const {
  std::vector<Member> members;
  for (const Shared<CharaCtrl>& cc : state_.charaList) {
    // The hop-scotch rules count the hopper's place as free while its holder cheers, so the next
    // friend can take it before she has moved off.
    const bool cheers = cc->hdl && cc->hdl->IsCurrentAnimation(ActKey::PIC_KENKENPA_JOY);
    members.push_back({.no = cc->no, .pos = cc->pos, .placed = cc->IsPlaced(), .hand = cc->hand, .cheers = cheers});
  }
  return members;
}

// The snapshot still holds her own current place. Asked with an empty place, she finds her old
// spot held too, so a wanderer moves on to a different one while any is free.
Pos PicnicCharas::ChkPos(Pos p, int no) {
  const std::vector<Member> members = Members();
  return picnic::ChkPos(p, no, state_.gameType, members, *random_);
}

Ground PicnicCharas::MakeGround() const {
  Ground g;
  if (state_.chrPos) {
    g.anchor = CharaYaw::Flat(state_.chrPos->Position());
    g.yaw = CharaYaw::Of(*state_.chrPos);
  }
  g.placed = static_cast<int>(std::ranges::count_if(state_.charaList, [](const auto& cc) { return cc->IsPlaced(); }));
  g.sheetPos = state_.sheetPos;
  g.snowBallRot = state_.props.snowBall.snowBallRot;
  g.trainDist = state_.props.trainDist;
  g.trainRot = state_.props.trainRot;
  if (state_.fwPos) g.fwPos = state_.fwPos->Position();
  for (const Ref<Node>& anchor : state_.snowPos) {
    if (anchor) g.snowPos.push_back({anchor->Position(), anchor->Forward()});
  }
  for (const Shared<CharaCtrl>& cc : state_.charaList) {
    if (cc->hdl && cc->pos == Pos{GameType::Kenpa, 0}) g.hopper = cc->hdl->GetHaraPos();
  }
  // An index outside the cameras, or an empty entry, leaves the view unset; the side points then
  // fall back to the origin.
  if (state_.camNo >= 0 && state_.camNo < static_cast<int>(state_.camPos.size()) && state_.camPos[state_.camNo]) {
    g.view = SideFrame{state_.camPos[state_.camNo]->GetNode().WorldMatrix()};
  }
  return g;
}

Target PicnicCharas::TargetPos(Pos no, Vec3 np) const { return picnic::TargetPos(no, np, MakeGround()); }

Vec3 PicnicCharas::InOutPos(Pos p) const { return picnic::InOutPos(p.place, MakeGround().view); }

void PicnicCharas::SetCharaStay(CharaCtrl& cc) {
  Node& node = cc.hdl->GetNode();
  // Asked before the move: spots that face onwards take their direction from where she stood, and
  // from the spot itself there would be none.
  const Target t = TargetPos(cc.pos, node.Position());
  node.SetPosition(t.cp);
  PlayMotion(*cc.hdl, StayMotion(cc.pos, cc.hand), true);
  CharaYaw::Set(node, CharaYaw::Facing(t.cp, t.tp));
}

void PicnicCharas::SetCharaMove(CharaCtrl& cc) {
  CharaModelHandle& model = *cc.hdl;
  // Read before the play replaces it, since MovedHer needs the key of the motion that ends here.
  const Shown shown{model.GetCurrentAnimation(), model.IsPlaying()};
  if (const std::optional<ActKey> next = MoveMotion(shown, HeldBalloon(cc) != nullptr, cc.fly, cc.pos)) {
    PlayMotion(model, *next, true, CharaMotions::kSoft);
    if (MovedHer(shown.key, true)) ContinueFromPelvis(model, false);
  }
}

void PicnicCharas::Face(Node& node, Vec3 at) {
  const Vec3 from = node.Position();
  if (glm::length(CharaYaw::Flat(at - from)) > 0) CharaYaw::Set(node, CharaYaw::Facing(from, at));
}

void PicnicCharas::ContinueFromPelvis(CharaModelHandle& model, bool turn) {
  Node& node = model.GetNode();
  const Vec3 pelvis = model.GetHaraPos();
  // The pelvis point goes into the parent's space, and just x and z are kept, so a raised pelvis
  // does not lift her off the ground.
  const Vec3 local = node.Parent() ? node.Parent()->InverseTransformPoint(pelvis) : pelvis;
  model.SetPosition({local.x, 0, local.z});
  if (!turn) return;
  if (const Ref<Node> bone = model.GetNodeTransform("pelvis")) model.SetRotation(CharaYaw::Of(*bone));
}

// This only stores the flow: the running one has to return before Follow reaches it, and a second
// call before then replaces the first.
void PicnicCharas::HandOver(CharaCtrl& cc, Routine next) { cc.ctrl.next_ = std::move(next); }

bool PicnicCharas::ChgChara(const Shared<CharaCtrl>& cc) {
  if (!MustLeave(state_.energy, *cc)) return false;
  HandOver(*cc, charaOut(cc));
  return true;
}

void PicnicCharas::Enter(const Shared<CharaCtrl>& cc) {
  cc->pos = ChkPos({}, cc->no);
  cc->hdl->SetModelActive(true);
  cc->hdl->SetAlpha(1);
  if (!state_.camera) {
    HandOver(*cc, charaStay(cc));
    return;
  }
  Node& node = cc->hdl->GetNode();
  const Vec3 side = InOutPos(cc->pos);
  node.SetPosition(side);
  CharaYaw::Set(node, CharaYaw::Facing(side, TargetPos(cc->pos, side).cp));
  HandOver(*cc, charaIn(cc));
}

void PicnicCharas::StayAtEntry() {
  if (state_.energy <= 0) return;
  for (const Shared<CharaCtrl>& cc : state_.charaList) {
    if (!cc->hdl) continue;
    // Stored record by record, so each later friend finds the places before hers taken.
    cc->pos = ChkPos({}, cc->no);
    cc->hdl->SetModelActive(true);
    cc->hdl->SetAlpha(1);
    SetCharaStay(*cc);
    HandOver(*cc, charaStay(cc));
  }
}

void PicnicCharas::OnEnableScene() {
  started_ = false;
  inControl_ = false;
}

bool PicnicCharas::OnEnableSceneWait() {
  // The exchange starts the routines once per enabling, however often the hook is called.
  if (!std::exchange(started_, true)) {
    for (const Shared<CharaCtrl>& cc : state_.charaList) cc->visit = StartRoutine(Friend(cc));
    order_ = Records();
  }
  return true;
}

std::vector<const CharaCtrl*> PicnicCharas::Records() const {
  return Select(state_.charaList, [](const Shared<CharaCtrl>& cc) -> const CharaCtrl* { return cc.Get(); });
}

void PicnicCharas::FollowSlotOrder() {
  std::vector<const CharaCtrl*> now = Records();
  if (now == order_) return;
  OrderRoutines(Select(state_.charaList, [](const Shared<CharaCtrl>& cc) { return cc->visit; }));
  order_ = std::move(now);
}

// The wait is the loop's own step, so `continue` passes a frame as well. When Arrive sets a flow,
// Follow takes it up in the same frame.
Routine PicnicCharas::Friend(Shared<CharaCtrl> cc) {
  for (;; co_await NextFrame()) {
    if (!cc->ctrl) {
      if (!inControl_) continue;
      Arrive(cc);
      if (!cc->ctrl) continue;
    }
    co_await Follow(cc);
    if (cc->hdl) DropModel(*cc);
  }
}

// Each flow is moved out before it runs, which leaves `next_` open for the successor it may set.
// The guard clears the running mark even when the routine is destroyed halfway.
Routine PicnicCharas::Follow(Shared<CharaCtrl> cc) {
  cc->ctrl.runs_ = true;
  const ScopeGuard ended([cc] { cc->ctrl.runs_ = false; });
  while (cc->ctrl.next_) co_await std::move(cc->ctrl.next_);
}

// Works over several calls: one makes the model, later ones wait for its loading, and the last
// lets her enter. A slot that is empty or being edited (`bf` unlike `af`) stops it at any stage.
void PicnicCharas::Arrive(const Shared<CharaCtrl>& cc) {
  if (cc->bf != cc->af || cc->af <= 0 || !cc->chara) return;
  if (!cc->hdl) {
    cc->hdl = MakeChara(*state_.field, *cc->chara);
    cc->hid = cc->chara->id;
    cc->fly = cc->chara->staticData && cc->chara->staticData->baseData.isFlyingTypeByHome();
    cc->hand = cc->chara->equipPlayMotion() == CharaClothStatic::PlayMotionType::HandsNotUse;
    return;
  }
  if (!cc->hdl->IsFinishInitialize()) return;
  // The slot may have changed during loading: a model made for 12 while the slot now says 15 is
  // dropped, and a later call makes the new one.
  if (cc->hid != cc->bf) {
    DropModel(*cc);
    return;
  }
  if (state_.energy > 0 && state_.itemGet == ItemGet::kIdle && !StageReloadWanted()) Enter(cc);
}

}  // namespace picnic
