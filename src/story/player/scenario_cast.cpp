/*
 * Puts the characters of a scenario on stage and moves them. OnLoad makes one member per cast
 * entry, IsLoadFinish starts each model as it becomes ready, DoOrder applies a script row, and
 * CharacterUpdate carries the moves on frame by frame. What is still running lives in each
 * Friend's bMove, bFade, bMotion and bDisappear, and the next row settles it before starting
 * anything new. A CHARA_CTRL row is remembered in mCharaCtrl and holds the script until
 * CharacterUpdate finds the row done or sees a click.
 */
#include "story/player/scenario_cast.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/collections.h"
#include "render/chara/face_pack_data.h"
#include "render/effects/effect_data.h"
#include "render/effects/effect_manager.h"
#include "story/player/scenario_rules.h"

namespace {

using CHARA_MOVE = ScenarioDefine::CHARA_MOVE;
using ActKey = CharaMotionDefine::ActKey;

// Entrances start, and exits end, this far beside the place.
constexpr float kSideOffset = 2.2F;
// How far below the place a rise begins and a drop ends.
constexpr float kVerticalOffset = 1.6F;
// Units and degrees a second; fast moves are five times as quick.
constexpr float kWalkSpeed = 1.2F;
constexpr float kTurnSpeed = 300;
// Applies to walking and turning alike: the 2.2 units beside a place take about 1.8 seconds at a
// walk and 0.37 fast, and a quarter turn takes 0.3 seconds or 0.06.
constexpr float kFastFactor = 5;
// Units a second, gained each second: a drop of 1.6 units takes about half a second.
constexpr float kFallAcceleration = 12;
// A rise covers this share of what is left in each frame.
constexpr float kRiseShare = 5;
// A drop starts once the motion has played this long.
constexpr float kDropDelay = 0.5F;
constexpr float kFadeInSlow = 0.5F;
constexpr float kFadeInQuick = 0.1F;
constexpr float kFadeInJump = 0.05F;
constexpr float kFadeOutTime = 0.5F;
// A fade counts as over this close to its end, so the row need not wait for alpha to reach exactly
// 0 or 1.
constexpr float kFadedIn = 0.99F;
constexpr float kFadedOut = 0.01F;
constexpr float kDefaultCrossFade = 0.5F;
// A look-at point stands before the camera, its x three times that of its place.
constexpr float kFollowSpread = 3;
constexpr float kFollowHeight = 1;

// The moves in which a member walks on from beside her place, or off to beside it: how far to the side, which way
// she faces while she walks, and at which speed.
struct Walk {
  CHARA_MOVE move;
  bool in;
  // Signed distance along x from the place: the start of an entrance, the end of an exit.
  float side;
  float facing;
  // Becomes bMove, with a minus for an exit: 1 is a walk, 2 the fast one.
  int speed;
};
// The facing follows the direction of travel: coming in from the right she moves towards smaller x
// and faces -90, while going off to the right she faces 90.
constexpr Walk kWalks[] = {
    {CHARA_MOVE::DISAPPEAR_TO_RIGHT, false, kSideOffset, 90, 1},
    {CHARA_MOVE::DISAPPEAR_FAST_RIGHT, false, kSideOffset, 90, 2},
    {CHARA_MOVE::DISAPPEAR_TO_LEFT, false, -kSideOffset, -90, 1},
    {CHARA_MOVE::DISAPPEAR_FAST_LEFT, false, -kSideOffset, -90, 2},
    {CHARA_MOVE::APPEAR_FROM_RIGHT, true, kSideOffset, -90, 1},
    {CHARA_MOVE::APPEAR_FAST_RIGHT, true, kSideOffset, -90, 2},
    {CHARA_MOVE::APPEAR_FROM_LEFT, true, -kSideOffset, 90, 1},
    {CHARA_MOVE::APPEAR_FAST_LEFT, true, -kSideOffset, 90, 2},
};

// Null for a move that is no walk, which StartMove then looks up in its switch.
const Walk* FindWalk(CHARA_MOVE move) {
  for (const Walk& walk : kWalks) {
    if (walk.move == move) return &walk;
  }
  return nullptr;
}
constexpr const char* kGumletFaces = "Texture2D/ScenarioImage/";

// These models show a face as a texture, so face packs and look-at points are passed over for them
// throughout.
bool IsGumlet(std::string_view model) {
  return model.find("_1015_") != model.npos || model.find("_1016_") != model.npos;
}

// The character id in characters 3 to 6 of a body model's name.
std::string CharaIdOf(std::string_view model) { return model.size() >= 7 ? std::string(model.substr(3, 4)) : ""; }

// The signed turn of at most half a circle: from 350 to 10 the difference of -340 becomes 20, and
// from 10 to 350 it becomes -20.
float ShortestTurn(float from, float to) {
  float turn = std::fmod(to - from, 360.0F);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return turn;
}

}  // namespace

// Keeps references to all four, so they have to outlive the cast.
ScenarioCast::ScenarioCast(ScenarioPlayState& play, Node& modelRoot, Node& camera, const ScenarioSetValues& setValues)
    : play_(play), modelRoot_(modelRoot), camera_(camera), setValues_(setValues) {}

void ScenarioCast::OnLoad() {
  // Offsets and places fall back to the set values separately, so a placement may supply just one
  // of the two.
  mCharaOffset = placement_ ? placement_->mCharaOffset : std::vector<ScenarioSetValues::CharaOffset>();
  mCharaPosition = placement_ ? placement_->mCharaPosition : std::vector<CharaPosition>();
  if (mCharaOffset.empty()) mCharaOffset = setValues_.mCharaOffset;
  if (mCharaPosition.empty()) mCharaPosition = setValues_.DefaultPositions();
  // Removes the follow points of an earlier load. Every child of the camera goes, so nothing else
  // may be kept under it.
  camera_.DestroyChildren();
  mFollow.clear();
  for (int i = 0; i < std::ssize(mCharaPosition); ++i) {
    Node& follow = Node::Create(fmt::format("follow{}", i), camera_);
    // One point for each place, at the same index: a place at x 0.5 gets its point at x 1.5.
    // ShowEntryFace relies on the shared index.
    follow.SetLocalPosition({mCharaPosition[i].position.x * kFollowSpread, kFollowHeight, 0});
    follow.SetActive(false);
    mFollow.emplace_back(follow);
  }
  mFriendList.clear();
  modelCnt = 0;
  const auto& cast = play_.Script().charaDatas;
  for (int k = 0; k < std::ssize(cast); ++k) {
    Friend& member = mFriendList.emplace_back();
    member.ID = k;
    member.mName = cast[k].name;
    // An entry without a model keeps its slot, so that the script's cast numbers still index the
    // list. It is not counted in modelCnt, so loading does not wait for it.
    if (cast[k].model.empty()) continue;
    Node& node = Node::Create(fmt::format("Model{:02}_{}", modelCnt, CharaIdOf(cast[k].model)), modelRoot_);
    CharaModelHandle& handle = node.Add<CharaModelHandle>();
    CharaModelParam param(cast[k].model, false, false);
    param.isDisableVoice = true;
    handle.Initialize(param);
    // Invisible until an entrance fades her in; IsLoadFinish makes the model active but leaves
    // alpha alone.
    handle.SetAlpha(0);
    member.obj = node;
    member.charaModelHandle = handle;
    // Points into mCharaOffset, or is null when the model has no entry there, so that list must
    // not change while members exist.
    member.charaModelOffset = FindWhere(
        mCharaOffset, [&](const ScenarioSetValues::CharaOffset& offset) { return offset.model == cast[k].model; });
    member.mEff = Node::Create("eff", node);
    member.gumlet = IsGumlet(cast[k].model);
    ++modelCnt;
  }
  // Runs parallel to mFriendList and records which models IsLoadFinish has already started.
  shown_.assign(mFriendList.size(), false);
}

// Meant to be asked repeatedly: each call starts the models that have become ready since the last,
// each of them once. A cast without models is ready at once, as 0 equals 0.
bool ScenarioCast::IsLoadFinish() {
  int ready = 0;
  for (std::size_t i = 0; i < mFriendList.size(); ++i) {
    Friend& member = mFriendList[i];
    // A model that fails to load counts as loaded, and plays without its figure.
    if (!member.HasModel() || !member.charaModelHandle->IsFinishInitialize()) continue;
    if (!shown_[i]) {
      shown_[i] = true;
      member.charaModelHandle->SetModelActive(true);
      member.charaModelHandle->PlayAnimation(member.standby, true, 1, 0, 0);
      member.charaModelHandle->enabledFaceMotion = true;
    }
    ++ready;
  }
  return ready == modelCnt;
}

void ScenarioCast::DoOrder(const ScenarioRowData& data) {
  OrderCharacter(data);
  // Marks the row that CharacterUpdate is to wait for. Orders in rows of another type run without
  // holding the script here.
  if (data.mType == ScenarioDefine::TYPE::CHARA_CTRL) play_.mCharaCtrl = play_.mScriptCnt;
}

ScenarioCast::Friend* ScenarioCast::MemberOf(int castIndex) {
  return HasIndex(mFriendList, castIndex) ? &mFriendList[castIndex] : nullptr;
}

const CharaPosition* ScenarioCast::PositionAt(int posID) const {
  return HasIndex(mCharaPosition, posID) ? &mCharaPosition[posID] : nullptr;
}

// The place of whoever speaks, or INTRODUCE when she is unknown, has no model or is not displayed.
int ScenarioCast::SpeakerPosition(int castIndex) const {
  constexpr int kIntroduce = static_cast<int>(ScenarioDefine::CHARA_POSITION::INTRODUCE);
  const Friend* speaker = FindWhere(mFriendList, [castIndex](const Friend& member) { return member.ID == castIndex; });
  if (!speaker || !speaker->HasModel() || !speaker->charaModelHandle->IsDisp()) return kIntroduce;
  return speaker->posID;
}

void ScenarioCast::PlaceAt(Friend& member, int posID) {
  const CharaPosition* place = PositionAt(posID);
  if (!place || !member.obj) return;
  Vec3 position = place->position;
  // The model's own offset decides the height and the scale, while x, z and the rotation stay
  // those of the place.
  if (member.charaModelOffset) position.y = member.charaModelOffset->position.y;
  member.obj->SetLocalPosition(position);
  member.obj->SetLocalEuler(place->rotation);
  member.obj->SetLocalScale(member.charaModelOffset ? member.charaModelOffset->scale : place->scale);
}

void ScenarioCast::SetFace(Friend& member, const std::string& faceId) {
  if (!member.HasModel()) return;
  const Ref<FacePackData> preset = FacePackData::Id2PackData(faceId);
  member.charaModelHandle->SetFacePackData(preset);
  // Only a face that names no preset is left to the motion.
  member.charaModelHandle->enabledFaceMotion = !preset;
}

// Needs a member with a model, as the handle is used unchecked. Besides the motion it brings back
// the idle face and the look-at point of her last entry.
void ScenarioCast::ReturnToStandby(Friend& member, float crossFade) {
  CharaModelHandle& handle = *member.charaModelHandle;
  handle.PlayAnimation(member.standby, true, 1, crossFade, crossFade);
  if (member.gumlet) return;
  SetFace(member, member.idleFaceId);
  member.faceId = member.idleFaceId;
  handle.eyeFollowObj = member.follow;
  handle.headFollowObj = member.follow;
}

// Jumps to the end of whatever the last row left running. Otherwise the new row would start from a
// half-finished place or alpha, and old targets would go on steering her.
void ScenarioCast::Settle(Friend& member) {
  if (member.HasModel()) {
    CharaModelHandle& handle = *member.charaModelHandle;
    Node& node = *member.obj;
    if (member.bFade != 0) handle.SetAlpha(member.bFade > 0 ? 1 : 0);
    if (member.bDisappear) handle.SetAlpha(0);
    Vec3 position = node.LocalPosition();
    // From 3 up the move is vertical and fTagRot holds a speed or step, so just the height is set.
    // Below that it holds the yaw to end on.
    if (std::abs(member.bMove) >= 3) {
      position.y = member.fTagPos;
      node.SetLocalPosition(position);
    } else if (member.bMove != 0) {
      position.x = member.fTagPos;
      node.SetLocalPosition(position);
      node.SetLocalEuler({0, member.fTagRot, 0});
    }
    if (member.bMotion || member.bMove != 0) {
      // A negative move is an exit, so its end is an invisible figure.
      if (member.bMove < 0) handle.SetAlpha(0);
      handle.PlayAnimation(member.standby, true, 1, 0, 0);
      if (!member.gumlet) {
        SetFace(member, member.idleFaceId);
        handle.eyeFollowObj = member.follow;
        handle.headFollowObj = member.follow;
      }
    }
  }
  member.bFade = 0;
  member.bMove = 0;
  member.bDisappear = false;
  member.bMotion = false;
}

void ScenarioCast::OrderCharacter(const ScenarioRowData& data) {
  // Settles the whole cast, including members whom this row does not name.
  for (Friend& member : mFriendList) Settle(member);
  // The place, the move, the motion and the face must be there for an entry; the rest may be short.
  const std::size_t count = std::min({data.ID.size(), data.mCharaPosition.size(), data.mCharaMove.size(),
                                      data.mModelMotion.size(), data.mModelFaceId.size()});
  for (int i = 0; i < static_cast<int>(count); ++i) Apply(data, i);
}

// Where an entry puts a member, and what she plays as she arrives.
struct ScenarioCast::Staging {
  Vec3 position;
  Vec3 rotation;
  // INVALID stands for her standby motion, which PlayEntryMotion puts in.
  ActKey key = ActKey::INVALID;
  float crossFade = 0;
};

void ScenarioCast::Apply(const ScenarioRowData& data, int entry) {
  Friend* found = MemberOf(data.ID[entry]);
  if (!found) return;
  Friend& member = *found;
  member.posID = data.mCharaPosition[entry];
  const CharaPosition* place = PositionAt(member.posID);
  // A place that does not exist falls back to the first one, while posID keeps the row's number.
  // ShowEntryFace repeats the fallback for the follow point.
  if (!place) place = PositionAt(0);
  Staging staging{.position = place ? place->position : Vec3(),
                  .rotation = place ? place->rotation : Vec3(),
                  .key = data.mModelMotion[entry],
                  .crossFade = ScenarioDefine::MotionFadeIn(data.MotionFade(entry))};
  const Vec3 scale = member.charaModelOffset ? member.charaModelOffset->scale : (place ? place->scale : Vec3(1));
  if (member.charaModelOffset) staging.position.y = member.charaModelOffset->position.y;
  if (!member.HasModel()) return;
  member.obj->SetLocalScale(scale);

  // Has to run before the node is placed: an entrance keeps the true place as its target and
  // shifts the staging to where she starts.
  StartMove(member, data.mCharaMove[entry], staging);
  member.obj->SetLocalPosition(staging.position);
  member.obj->SetLocalEuler(staging.rotation);
  PlayEntryMotion(member, data, entry, staging);
  ShowEntryFace(member, data, entry);
  ShowEntryEffect(member, data, entry);
}

// Records the move for CharacterUpdate and adjusts the staging to fit. In bMove the sign tells in
// from out, 1 and 2 are walks, and 3 is vertical.
void ScenarioCast::StartMove(Friend& member, CHARA_MOVE move, Staging& staging) {
  CharaModelHandle& handle = *member.charaModelHandle;
  Vec3& position = staging.position;
  if (const Walk* walk = FindWalk(move)) {
    if (walk->in) {
      handle.FadeIn(kFadeInQuick);
      // The target is taken before the shift: from the right to a place at x 0, fTagPos is 0 and
      // she starts at 2.2. The yaw of the place is kept likewise, for her to turn to on arrival.
      member.fTagPos = position.x;
      member.fTagRot = staging.rotation.y;
      position.x += walk->side;
      staging.rotation.y = walk->facing;
      member.bMove = walk->speed;
      // No blending on an entrance, or the pose from before she was visible would show through.
      staging.crossFade = 0;
    } else {
      member.bMove = -walk->speed;
      // She stays at her place for now. Leaving to the right from x 1, she turns to 90 and walks
      // to 3.2.
      member.fTagPos = position.x + walk->side;
      member.fTagRot = walk->facing;
    }
    return;
  }
  switch (move) {
    case CHARA_MOVE::DISAPPEAR_FADE_OUT:
      handle.FadeOut(kFadeOutTime);
      member.bFade = -1;
      break;
    case CHARA_MOVE::DISAPPEAR_TO_UPWARD:
      // The exit is the motion itself: CharacterUpdate waits until it has played and then hides
      // her.
      member.bDisappear = true;
      staging.key = ActKey::BIRD_OUT;
      break;
    case CHARA_MOVE::DISAPPEAR_TO_DOWNWARD:
      member.bMove = -3;
      member.fTagPos = position.y - kVerticalOffset;
      // In a drop this is the speed gathered so far, so it starts from rest.
      member.fTagRot = 0;
      break;
    case CHARA_MOVE::APPEAR_FADE_IN:
      handle.FadeIn(kFadeInSlow);
      member.bFade = 1;
      staging.crossFade = 0;
      break;
    case CHARA_MOVE::APPEAR_FROM_UPWARD:
      handle.FadeIn(kFadeInQuick);
      // Makes the row wait for this motion until it is about to pass into standby.
      member.bMotion = true;
      staging.key = ActKey::BIRD_IN;
      staging.crossFade = 0;
      break;
    case CHARA_MOVE::APPEAR_FROM_DOWNWARD:
      handle.FadeIn(kFadeInQuick);
      member.bMove = 3;
      // She rises to the height of the place from 1.6 below it.
      member.fTagPos = position.y;
      position.y -= kVerticalOffset;
      staging.crossFade = 0;
      break;
    case CHARA_MOVE::DISAPPEAR_JUMP_OUT:
      member.bDisappear = true;
      staging.key = ActKey::JUMP_OUT;
      break;
    case CHARA_MOVE::APPEAR_JUMP_IN:
      handle.FadeIn(kFadeInJump);
      member.bMotion = true;
      staging.key = ActKey::JUMP_IN;
      staging.crossFade = 0;
      break;
    default:
      break;
  }
}

void ScenarioCast::PlayEntryMotion(Friend& member, const ScenarioRowData& data, int entry, const Staging& staging) {
  CharaModelHandle& handle = *member.charaModelHandle;
  const ActKey key = staging.key == ActKey::INVALID ? member.standby : staging.key;
  // A loop that already plays is not restarted, which would show as a jump. Her standby and its
  // fade stay as they were too.
  if (handle.IsCurrentAnimation(key) && handle.IsLoopAnimation()) return;
  // A walk takes as long as its distance, so its motion has to loop. Other motions play once and
  // then give way to standby.
  const bool walking = std::abs(member.bMove) == 1 || std::abs(member.bMove) == 2;
  handle.PlayAnimation(key, walking, 1, staging.crossFade, staging.crossFade);
  // Set after the motion is chosen, because an entry without one has just used the old standby.
  member.standby = ScenarioRules::StandbyMotionOf(key);
  member.standbyCF =
      HasIndex(data.mMotionFade, entry) ? ScenarioDefine::MotionFadeOut(data.mMotionFade[entry]) : kDefaultCrossFade;
}

void ScenarioCast::ShowEntryFace(Friend& member, const ScenarioRowData& data, int entry) {
  CharaModelHandle& handle = *member.charaModelHandle;
  if (member.gumlet) {
    handle.SetGumletTex(kGumletFaces + data.mModelFaceId[entry]);
    return;
  }
  member.faceId = data.mModelFaceId[entry];
  member.idleFaceId = data.IdleFaceId(entry);
  SetFace(member, member.faceId);
  // The list may be shorter than the row's entries; a missing flag means that she does not look at
  // the camera's point.
  const bool looks = HasIndex(data.mCharaFaceRot, entry) && data.mCharaFaceRot[entry];
  const int placeIndex = PositionAt(member.posID) ? member.posID : 0;
  member.follow = looks && HasIndex(mFollow, placeIndex) ? mFollow[placeIndex] : nullptr;
  handle.eyeFollowObj = member.follow;
  handle.headFollowObj = member.follow;
}

void ScenarioCast::ShowEntryEffect(Friend& member, const ScenarioRowData& data, int entry) {
  // The old effect goes even when the entry names no new one, and the pointer is cleared with it
  // so that it is not destroyed twice.
  EffectManager::DestroyEffect(std::exchange(member.mEffData, nullptr));
  const int effect = data.CharaEffect(entry);
  // Effects are numbered from 1: number 2 takes mLoadEffect[1], and 0 means none.
  if (effect >= 1 && HasIndex(mLoadEffect, effect - 1)) {
    member.mEffData =
        EffectManager::InstantiateEffect(mLoadEffect[effect - 1], member.mEff, EffectManager::DEFAULT_LAYER, 1);
    if (member.mEffData) member.mEffData->PlayEffect();
  }
}

// Here done says whether she and the members before her have anything left to wait for. The move
// ends only when it is true, so the result can replace the caller's flag.
bool ScenarioCast::MoveVertically(Friend& member, bool done, float deltaTime) {
  CharaModelHandle& handle = *member.charaModelHandle;
  Node& node = *member.obj;
  Vec3 position = node.LocalPosition();
  if (member.bMove == 3) {
    // The step for this frame, a fifth of what is left: from 1.6 below she rises 0.32, then 0.256.
    // The steps shrink without ever arriving, so the end is set outright once her motion loops.
    member.fTagRot = (member.fTagPos - position.y) / kRiseShare;
    if (handle.IsLoopAnimation() && done) {
      position.y = member.fTagPos;
      node.SetLocalPosition(position);
      member.bMove = 0;
      return true;
    }
    position.y += member.fTagRot;
    node.SetLocalPosition(position);
    return false;
  }
  // The animation time is a share of the length, so the product is the seconds played. A motion
  // that does not loop gets its first half second before she drops.
  const float played = handle.GetAnimationTime() * handle.GetAnimationLength();
  if (!handle.IsLoopAnimation() && played < kDropDelay) return false;
  member.fTagRot += kFallAcceleration * deltaTime;
  position.y -= deltaTime * member.fTagRot;
  if (position.y <= member.fTagPos && done) {
    handle.SetAlpha(0);
    position.y = member.fTagPos;
    node.SetLocalPosition(position);
    member.bMove = 0;
    return true;
  }
  node.SetLocalPosition(position);
  return false;
}

// An exit turns first and then walks; an entrance walks first and then turns to the yaw of the
// place. True once both are over and she is back in standby.
bool ScenarioCast::MoveHorizontally(Friend& member, float deltaTime) {
  Node& node = *member.obj;
  const float factor = std::abs(member.bMove) == 2 ? kFastFactor : 1;
  const auto turn = [&] {
    const float yaw = node.LocalEuler().y;
    const float left = ShortestTurn(yaw, member.fTagRot);
    const float step = kTurnSpeed * factor * deltaTime;
    // The last bit is set outright, so a long frame cannot carry her past the angle and make her
    // swing back. The walk below ends in the same way.
    if (std::abs(left) <= step) {
      node.SetLocalEuler({0, member.fTagRot, 0});
      return true;
    }
    node.SetLocalEuler({0, yaw + (left > 0 ? step : -step), 0});
    return false;
  };
  const bool exit = member.bMove < 0;
  if (exit && !turn()) return false;
  Vec3 position = node.LocalPosition();
  const float left = member.fTagPos - position.x;
  const float step = kWalkSpeed * factor * deltaTime;
  if (std::abs(left) > step) {
    position.x += left > 0 ? step : -step;
    node.SetLocalPosition(position);
    return false;
  }
  position.x = member.fTagPos;
  node.SetLocalPosition(position);
  // An entrance comes through here in each frame of its turn, already standing on the target.
  if (!exit && !turn()) return false;
  if (exit) member.charaModelHandle->SetAlpha(0);
  member.bMove = 0;
  // Ends the looping walk motion, which would otherwise go on with her standing still.
  ReturnToStandby(member, member.standbyCF);
  return true;
}

void ScenarioCast::CharacterUpdate(float deltaTime) {
  // Gathers over the members whether the row is over; one with something still running makes it
  // false.
  bool done = true;
  for (Friend& member : mFriendList) {
    if (!member.HasModel()) continue;
    CharaModelHandle& handle = *member.charaModelHandle;
    if (member.bDisappear) {
      // An exit motion holds back the members after it, and the row, for this frame.
      if (handle.IsPlaying()) return;
      handle.PlayAnimation(member.standby, true, 1, 0, 0);
      handle.SetAlpha(0);
      member.bDisappear = false;
      return;
    }
    const bool playing = handle.IsPlaying();
    // A loop has no end to wait for, so it cannot hold the row.
    if (playing && handle.IsLoopAnimation()) {
      member.bMotion = false;
    } else if (playing && (1 - handle.GetAnimationTime()) * handle.GetAnimationLength() >= member.standbyCF) {
      done = done && !member.bMotion;
    } else {
      // Less than standbyCF seconds are left, so the blend into standby starts now: a motion of 2
      // seconds at time 0.8 has 0.4 left, which is under a fade of 0.5.
      if (!(handle.IsCurrentAnimation(member.standby) && handle.IsLoopAnimation())) {
        ReturnToStandby(member, member.standbyCF);
      }
      member.bMotion = false;
    }
    if (std::abs(member.bMove) >= 3) {
      done = MoveVertically(member, done, deltaTime);
    } else if (member.bMove != 0 && !MoveHorizontally(member, deltaTime)) {
      done = false;
    }
    // The model carries out the fade itself; here it is just watched, so that the row waits for
    // it.
    if (member.bFade > 0 && handle.GetAlpha() < kFadedIn) done = false;
    if (member.bFade < 0 && handle.GetAlpha() > kFadedOut) done = false;
  }
  // Applies only while the script still stands on the awaited row. A click ends the wait early,
  // and Settle finishes the open moves when the next order comes.
  if ((done || play_.bClickScreen) && play_.mCharaCtrl >= 0 && play_.mScriptCnt == play_.mCharaCtrl) {
    play_.JumpTo(play_.mCharaCtrl + 1);
  }
}

void ScenarioCast::DestroyFinishedEffects() {
  for (Friend& member : mFriendList) {
    // Drops effects that have played out, without waiting for the member's next entry.
    if (member.mEffData && member.mEffData->IsFinishByAnimation()) {
      EffectManager::DestroyEffect(std::exchange(member.mEffData, nullptr));
    }
  }
}

void ScenarioCast::DestroyEffects() {
  for (Friend& member : mFriendList) EffectManager::DestroyEffect(std::exchange(member.mEffData, nullptr));
}

void ScenarioCast::Disable() {
  // The effects hang below the members' nodes, so they go before the nodes do.
  DestroyEffects();
  for (Friend& member : mFriendList) {
    if (member.obj) member.obj->Destroy();
  }
  mFriendList.clear();
  shown_.clear();
}
