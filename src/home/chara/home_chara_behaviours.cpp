// The behaviours of the room's characters: residents stay, walkers use a piece of furniture and leave, the flyer
// crosses the room, and a costume change swaps the model.
#include <cmath>
#include <numbers>

#include "core/time/time_manager.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/base/random.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "home/chara/camera_turn.h"
#include "home/chara/chara_motions.h"
#include "home/chara/home_chara_ctrl.h"
#include "home/chara/home_yaw.h"
#include "render/effects/effect_manager.h"

using namespace CharaMotions;

namespace {

constexpr float kSeatDrop = 0.468F;
constexpr float kTreeDrop = 0.508F;
constexpr float kTreeLift = 0.5F;
constexpr float kTreeBack = 0.167F;
constexpr float kTurnSpeed = 180;
constexpr float kNearWaypoint = 0.03F;
constexpr float kFlySpeed = 2;
constexpr float kSway = 0.1F;
constexpr float kBob = 0.25F;
constexpr float kUseSeconds = 6;
constexpr float kEmotionHeight = 1.7F;

Shared<CharaStaticData> StaticOf(int id) { return DataManager::DmChara().GetCharaStaticData(id); }

}  // namespace

void HomeCharaCtrl::ShowEmotion(CharaCtrl& cc, int index) {
  if (!isIcon || !cc.chara) return;
  const Shared<EffectData> effect =
      EffectManager::InstantiateEffect(emotionIcon.at(index), cc.chara->GetNode(), Layers::Find(charaLayer));
  if (!effect) return;
  effect->effectObject->SetLocalPosition({0, kEmotionHeight, 0});
  effect->PlayEffect();
  cc.chara->SetEffect(effect);
}

Routine HomeCharaCtrl::StayChara(Shared<CharaCtrl> cc) {
  cc->busy = CharaCtrl::Busy::kUntouchable;
  cc->colli = 1;
  int place = cc->place;
  cc->chara = MakeChara(cc->id, cc->dress, cc->longSkirt, cc->accessory);
  SetVoiceSheet(*cc);
  cc->slp = cc->sit = false;
  bool beam = false;
  {
    if (cc->typ == CharaCtrl::Kind::kAtSpot || cc->typ == CharaCtrl::Kind::kInGroup) {
      const Node& spot = *(cc->typ == CharaCtrl::Kind::kAtSpot ? routes.stayData : routes.doubleData).at(place);
      Vec3 at = spot.Position();
      HomeYaw::Set(cc->chara->GetNode(), HomeYaw::Of(spot));
      cc->chara->shadowHeight = at.y + kShadowLift;
      if (cc->typ == CharaCtrl::Kind::kAtSpot && spot.Name().ends_with("_sit")) {
        const Shared<CharaStaticData> info = StaticOf(cc->id);
        cc->slp = info && info->baseData.isTreeTypeByHome();
        cc->sit = !cc->slp;
        Play(*cc->chara, cc->slp ? ActKey::H_ACT_TREE_SLP_LP : ActKey::H_ITEM_CHR_LP, true, kHold);
        Follow(*cc->chara, nullptr);
        at.y -= cc->slp ? kTreeDrop : kSeatDrop;
        if (cc->slp) at += Vec3(0, kTreeLift, -kTreeBack);
        cc->chara->shadowHeight = kNoShadow;
        beam = true;
      }
      cc->chara->GetNode().SetLocalPosition(at);
    } else {
      Vec3 cp;
      Vec3 tp;
      HomeYaw::Set(cc->chara->GetNode(), GetPlacePos(place, cp, tp));
      cc->chara->GetNode().SetLocalPosition(cp);
      cc->chara->shadowHeight = cp.y + kShadowLift;
      const auto route = routes.rootData.find(place);
      const std::string first = route == routes.rootData.end() ? "" : route->second.front()->Name();
      const auto has = [&](std::string_view part) {
        const auto at = first.find(part);
        return at != std::string::npos && at > 0;
      };
      if (has("_bed_")) {
        Play(*cc->chara, ActKey::H_ITEM_BED_LP, true, kHold);
        Follow(*cc->chara, nullptr);
        cc->slp = true;
        if (routes.posBed) {
          cc->chara->GetNode().SetLocalPosition(routes.posBed->LocalPosition() + Vec3(0, kBedLift, 0));
          HomeYaw::Set(cc->chara->GetNode(), routes.posBed->LocalEuler().y + 180);
        }
        cc->chara->shadowHeight = kNoShadow;
      } else if (has("_chair_")) {
        Play(*cc->chara, ActKey::H_ITEM_CHR_LP, true, kHold);
        Follow(*cc->chara, nullptr);
        cc->sit = true;
        if (routes.posChr) {
          cc->chara->GetNode().SetLocalPosition(routes.posChr->LocalPosition());
          HomeYaw::Set(cc->chara->GetNode(), routes.posChr->LocalEuler().y + 180);
        }
        cc->chara->shadowHeight = kNoShadow;
      }
    }
  }
  co_await Until([cc] { return cc->chara && cc->chara->IsFinishInitialize(); });
  cc->chara->FadeIn(kFadeIn);
  cc->root = 1;
  co_await NextFrame();
  float tim = 2 + random_->Range(0.0F, 2.0F);
  Routine mov;
  Routine tch;
  for (;; co_await NextFrame()) {
    if (beam && cc->longSkirt) {
      if (mov && mov.Step()) {
        cc->colli = -1;
        co_await NextFrame();
      }
      co_return;
    }
    cc->busy = CharaCtrl::Busy::kBusy;
    if (tch) {
      if (!tch.Step()) tch = nullptr;
    } else if (touchId == cc->id) {
      contactId = cc->id;
      if (!cc->slp && !cc->sit) {
        tch = CharaTouch(cc, false);
      } else if (cc->sit) {
        Follow(*cc->chara, fieldCamera->GetNode());
      }
      touchId = 0;
    } else if (cc->place < 0) {
      if (cc->typ != CharaCtrl::Kind::kAtFurniture) cc->place = -cc->place;
    } else if (cc->place == place) {
      if (mov) {
        if (!mov.Step()) mov = nullptr;
      } else {
        tim -= Dt();
        if (tim > 0) {
          if (!cc->chara->IsPlaying()) {
            Play(*cc->chara, ActKey::H_HOM_WAIT0, true);
            cc->busy = CharaCtrl::Busy::kIdle;
          } else if (cc->chara->IsLoopAnimation()) {
            cc->busy = CharaCtrl::Busy::kIdle;
          }
        } else if (cc->slp || cc->sit) {
          tim = 0;
          if (contactId != cc->id) {
            cc->busy = CharaCtrl::Busy::kIdle;
            Follow(*cc->chara, nullptr);
          }
        } else {
          const int e = cc->typ == CharaCtrl::Kind::kInGroup ? 0 : random_->Range(0, 4);
          Play(*cc->chara, emotionAct.at(e));
          Follow(*cc->chara, nullptr);
          ShowEmotion(*cc, e);
          tim = 8 + random_->Range(0.0F, 2.0F);
        }
      }
    } else if (cc->typ != CharaCtrl::Kind::kAtFurniture) {
      place = cc->place;
    } else {
      cc->slp = cc->sit = false;
      if (cc->place == 0) {
        cc->direct = false;
        mov = CharaMove(cc, -place);
        if (mov.Step()) {
          cc->colli = -1;
          co_await NextFrame();
        }
        co_return;
      }
      cc->direct = true;
      place = cc->place;
      mov = CharaMove(cc, place);
    }
    cc->colli = mov ? -1 : 1;
  }
}

Routine HomeCharaCtrl::MoveChara(Shared<CharaCtrl> cc) {
  cc->busy = CharaCtrl::Busy::kUntouchable;
  cc->colli = 1;
  const int place = cc->place;
  const HomeFurnitureStatic::Category cat = routes.CategoryOf(place);
  cc->direct = true;
  if (!cc->chara) {
    cc->direct = false;
    cc->chara = MakeChara(cc->id, cc->dress, cc->longSkirt, cc->accessory);
    SetVoiceSheet(*cc);
    Vec3 entrance;
    Vec3 tp;
    GetPlacePos(-place, entrance, tp);
    Vec3 toward;
    GetPlacePos(place, toward, tp);
    cc->chara->GetNode().SetLocalPosition(entrance);
    HomeYaw::Set(cc->chara->GetNode(), HomeYaw::Facing(entrance, toward));
  }
  cc->chara->SetAlpha(1);
  co_await Until([cc] { return cc->chara && cc->chara->IsFinishInitialize(); });
  Routine mov = CharaMove(cc, place);
  Routine tch;
  // Walking in, and touches on the way: true while the walk goes on.
  const auto walk = [&](bool out) {
    cc->busy = CharaCtrl::Busy::kBusy;
    if (tch) {
      if (!tch.Step()) tch = nullptr;
      return true;
    }
    if (touchId == cc->id) {
      contactId = cc->id;
      tch = CharaTouch(cc, true);
      touchId = 0;
      return true;
    }
    if ((out || cc->place == place) && mov.Step()) {
      cc->colli = -1;
      cc->busy = CharaCtrl::Busy::kIdle;
      return true;
    }
    return false;
  };
  while (walk(false)) co_await NextFrame();
  mov = nullptr;
  cc->busy = CharaCtrl::Busy::kUntouchable;
  const auto using_ = [cc, place] { return cc->place == place; };
  float tim = random_->Range(0.1F, 1.0F);
  if (using_()) co_await WaitAtPlace(cc, place, tim);
  if (using_()) {
    const Shared<CharaStaticData> info = StaticOf(cc->id);
    const bool awake = info && info->baseData.isNightTypeByHome() == nightTime;
    using enum HomeFurnitureStatic::Category;
    if (awake && (cat == DESK || cat == CHAIR || cat == ORNAMENT || cat == BED)) {
      Play(*cc->chara, ActKey::H_ACT_SEE_ST);
      Follow(*cc->chara, nullptr);
      co_await NextFrame();
      co_await While([cc] { return cc->chara->IsPlaying() && !cc->chara->IsLoopAnimation(); });
      Play(*cc->chara, ActKey::H_ACT_SEE_LP, true, kSoft);
      co_await WaitAtPlace(cc, place, kUseSeconds);
      Play(*cc->chara, ActKey::H_ACT_SEE_EN, false, kSoft);
      co_await NextFrame();
      co_await While([cc] { return cc->chara->IsPlaying() && !cc->chara->IsLoopAnimation(); });
    } else if (awake && (cat == STORAGE || cat == ELECTRONICS)) {
      Play(*cc->chara, ActKey::H_ITEM_STR, true);
      Follow(*cc->chara, nullptr);
      co_await WaitAtPlace(cc, place, kUseSeconds);
    } else if (awake) {
      co_await WaitAtPlace(cc, place, kUseSeconds);
    } else {
      Play(*cc->chara, ActKey::H_HOM_YAW, true);
      Follow(*cc->chara, nullptr);
      co_await WaitAtPlace(cc, place, kUseSeconds);
    }
  }
  if (cc->place == place) cc->place = -place;
  // The frame step gives another place, with a new behaviour, or 0.
  co_await Until([cc] { return cc->place >= 0; });
  cc->direct = false;
  mov = CharaMove(cc, -place);
  while (walk(true)) co_await NextFrame();
}

Routine HomeCharaCtrl::FlyChara(Shared<CharaCtrl> cc) {
  cc->busy = CharaCtrl::Busy::kUntouchable;
  cc->colli = 1;
  cc->chara = MakeChara(cc->id, cc->dress, cc->longSkirt, cc->accessory);
  SetVoiceSheet(*cc);
  cc->chara->shadowHeight = kNoShadow;
  Follow(*cc->chara, nullptr);
  std::vector<Vec3> path;
  for (const Ref<Node>& waypoint : routes.flyData.at(cc->place)) path.push_back(waypoint->Position());
  Vec3 pos = path.front();
  cc->chara->GetNode().SetLocalPosition(pos);
  int r = 1;
  const bool ud = path[0].y > path[1].y + kNearWaypoint;
  HomeYaw::Set(cc->chara->GetNode(), ud ? HomeYaw::kAway : HomeYaw::Facing(path[0], path[1]));
  cc->chara->SetAlpha(1);
  co_await Until([cc] { return cc->chara && cc->chara->IsFinishInitialize(); });
  Play(*cc->chara, ActKey::H_HOM_FLY_MOV_ST);
  Routine tch;
  float tt = 0;
  for (; r < Count(path); co_await NextFrame()) {
    cc->busy = CharaCtrl::Busy::kBusy;
    if (tch) {
      if (!tch.Step()) tch = nullptr;
      continue;
    }
    if (touchId == cc->id) {
      contactId = cc->id;
      tch = FlyCharaTouch(cc);
      touchId = 0;
      continue;
    }
    const float dt = Dt();
    const float y0 = HomeYaw::Of(cc->chara->GetNode());
    const float want = ud ? HomeYaw::kAway : HomeYaw::Facing(cc->chara->GetNode().Position(), path[r]);
    HomeYaw::Set(cc->chara->GetNode(), y0 + std::clamp(HomeYaw::Delta(y0, want), -dt * kTurnSpeed, dt * kTurnSpeed));
    const float dist = glm::distance(pos, path[r]);
    if (dist < kNearWaypoint) {
      ++r;
    } else {
      pos += (path[r] - pos) * std::clamp(kFlySpeed * dt / dist, 0.0F, 1.0F);
      tt += dt;
      const float s = std::sin(tt * std::numbers::pi_v<float>);
      cc->chara->GetNode().SetLocalPosition(pos + (ud ? Vec3(s * kSway, 0, 0) : Vec3(0, s * kBob, 0)));
    }
    cc->busy = CharaCtrl::Busy::kIdle;
    if (!cc->chara->IsPlaying()) Play(*cc->chara, ActKey::H_HOM_FLY_MOV_LP, true, kCut);
  }
}

Routine HomeCharaCtrl::DressUp(Shared<CharaCtrl> cc) {
  const Ref<CharaModelHandle> cmh = MakeChara(cc->id, cc->dress, cc->longSkirt, cc->accessory);
  co_await Until([cc] { return !cc->chara || cc->chara->IsFinishInitialize(); });
  if (cc->chara) {
    cmh->GetNode().SetLocalPosition(cc->chara->GetNode().LocalPosition());
    cmh->GetNode().SetLocalRotation(cc->chara->GetNode().LocalRotation());
  }
  cmh->SetAlpha(1);
  co_await Until([cmh] { return !cmh || cmh->IsFinishInitialize(); });
  if (!cmh) co_return;
  if (cc->chara) {
    cmh->PlayAnimation(cc->chara->GetCurrentAnimation(), cc->chara->IsLoopAnimation(), 1, 0, 0);
    cc->chara->GetNode().Destroy();
  }
  cc->chara = cmh;
}

Routine HomeCharaCtrl::WaitAtPlace(Shared<CharaCtrl> cc, int place, float seconds) {
  for (float left = seconds; left > 0 && cc->place == place; left -= Dt()) co_await NextFrame();
}
