// The view mode's character: she greets the player, and answers a tap on her or beside her, stroking, and being left
// alone, with the contact motions and voices that the player owns for her.
#include <optional>

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/base/random.h"
#include "engine/base/together.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "home/chara/camera_turn.h"
#include "home/chara/chara_picking.h"
#include "home/chara/home_chara_ctrl.h"
#include "render/chara/chara_motions.h"
#include "render/chara/chara_yaw.h"
#include "render/effects/effect_manager.h"

using namespace CharaMotions;

namespace {

// While noOpeTim is at or below this she stays idle; above it a standing character turns to the
// player.
constexpr float kLeftAlone = 7;
// Stroking distance between two effects. If the amount grows by 40 a frame, the first effect comes
// at 160 and the next at 320, the first value above 310.
constexpr float kStrokeStep = 150;
constexpr float kStrokeDone = 1000;

bool IsBed(std::string_view name) { return name.starts_with("pos_bed"); }
bool IsChair(std::string_view name) { return name.starts_with("pos_chair"); }

}  // namespace

// What she does for one situation when the player owns no contact for it, together with the
// resting pose used after a motion from either source.
struct HomeCharaCtrl::Reaction {
  Situation situation;
  // Empty means that the default has no motion; rest and followResting then matter only if a
  // contact brings one.
  std::optional<ActKey> motion;
  // Random voices, when the contact has none of its own; a fixed voice comes first.
  std::vector<std::string> voices;
  ActKey rest;
  bool followResting;
};

// The empty name without a place matches neither bed nor chair, so she is treated as standing.
std::string HomeCharaCtrl::ViewPosName() const { return viewPos ? viewPos->Name() : ""; }

// Stores the place and poses the model at once if there is one. Without a model only the place is
// kept, and ViewChara calls this again after making her.
void HomeCharaCtrl::SetViewPos(Ref<Node> vp) {
  viewPos = vp;
  // Tells ViewCharaReactions to drop the running reaction, which would otherwise go on over the
  // new pose.
  viewChg = true;
  if (!viewChara || !viewChara->chara) return;
  CharaModelHandle& model = *viewChara->chara;
  Node& node = model.GetNode();
  if (vp) {
    node.SetPosition(vp->Position());
    CharaYaw::Set(node, CharaYaw::Of(*vp));
  } else {
    Vec3 cp;
    Vec3 tp;
    // GetPlacePos also fills cp here, so the position can be set only after this line.
    CharaYaw::Set(node, GetPlacePos(0, cp, tp));
    node.SetLocalPosition(cp);
  }
  // Cleared before the name is tested, so that leaving a bed or chair leaves no old pose flag set.
  viewChara->slp = viewChara->sit = false;
  const std::string name = ViewPosName();
  if (IsBed(name)) {
    viewChara->slp = true;
    Play(model, ActKey::H_ITEM_BED_LP, true, kHold);
    // Replaces the world position set above with the local one, raised by kBedLift. A place name
    // was matched, so vp can't be null here.
    node.SetLocalPosition(vp->LocalPosition() + Vec3(0, kBedLift, 0));
    CharaYaw::Set(node, vp->LocalEuler().y + 180);
    Follow(model, nullptr);
    model.shadowHeight = kNoShadow;
  } else if (IsChair(name)) {
    viewChara->sit = true;
    Play(model, ActKey::H_ITEM_CHR_LP, true, kHold);
    CharaYaw::Set(node, vp->LocalEuler().y + 180);
    Follow(model, fieldCamera->GetNode());
    model.shadowHeight = kNoShadow;
  } else {
    Play(model, ActKey::SCENARIO_STAND_BY, true, kHold);
    Follow(model, fieldCamera->GetNode());
    model.shadowHeight = node.Position().y + kShadowLift;
  }
}

// Returns true if the touch becomes a stroke. She must be owned, loaded, standing at a set place
// and hit by the finger, with no other stroke in progress.
bool HomeCharaCtrl::OnTouchStart(const ORVFW::Touch::Info& info) {
  const std::string name = ViewPosName();
  if (viewChara && IsOwned(viewChara->id) && IsLoaded(*viewChara) && strokeEff < 0 && viewPos && !IsBed(name) &&
      !IsChair(name) && CharaPicking::CheckChara(*fieldCamera, *viewChara->chara, info.CurrentPosition).z > 0) {
    // A negative amount with strokeEff at 0 means that the touch is held but not counted, as while
    // her stroke reaction is still pending or playing.
    strokeAmount = strokeOk ? -1 : 0;
    strokeEff = 0;
    strokePos = Vec2(0);
    return true;
  }
  strokeAmount = strokeEff = -1;
  return false;
}

// Adds up movement only while the finger is on her. Off her the touch is still kept, so stroking
// can go on when the finger returns.
bool HomeCharaCtrl::OnTouchMove(const ORVFW::Touch::Info& info) {
  if (strokeAmount < 0) return strokeEff >= 0;
  const Vec3 hit = CharaPicking::CheckChara(*fieldCamera, *viewChara->chara, info.CurrentPosition);
  if (hit.z <= 0) return true;
  strokePos = {hit.x, hit.y};
  strokeAmount += glm::length(deltaPosition(info.DeltaPosition, fieldCamera->ScreenRect().Size()));
  return true;
}

bool HomeCharaCtrl::OnTouchEnd(const ORVFW::Touch::Info& /*info*/) {
  strokeAmount = strokeEff = -1;
  return false;
}

// Draws a contact for the situation and remembers its id. With more than one to choose from the
// previous one is left out: of 3 and 5, after 3 comes 5. A single contact may repeat, and null
// means that there is none.
HomeCharaCtrl::Contact HomeCharaCtrl::GetViewContact(Situation st) {
  std::vector<Contact> found = Where(contactList, [&](const Contact& c) { return c->SituationType() == st; });
  int& last = viewContact[st];
  if (found.size() > 1) std::erase_if(found, [&](const Contact& c) { return c->GetId() == last; });
  if (found.empty()) {
    last = 0;
    return nullptr;
  }
  Contact chosen = random_->Pick(found);
  last = chosen->GetId();
  return chosen;
}

// Makes the model in her equipped clothes, poses it, waits until it is initialized and fades it
// in. Only then do the reactions and the stroke detection run side by side.
Routine HomeCharaCtrl::ViewChara(Shared<CharaCtrl> cc) {
  cc->busy = CharaCtrl::Busy::kUntouchable;
  cc->colli = 1;
  if (const Shared<CharaPackData> chara = OwnedChara(cc->id)) {
    cc->dress = chara->equipClothImageId();
    cc->longSkirt = chara->equipLongSkirt();
  }
  cc->chara = MakeChara(cc->id, cc->dress, cc->longSkirt, cc->accessory);
  SetVoiceSheet(*cc);
  SetViewPos(viewPos);
  // SetViewPos has just raised this flag; left set, it would make the reaction loop throw away her
  // greeting.
  viewChg = false;
  co_await Until([cc] { return cc->chara && cc->chara->IsFinishInitialize(); });
  cc->chara->FadeIn(kFadeIn);
  if (!cc->slp) Follow(*cc->chara, fieldCamera->GetNode());
  co_await NextFrame();
  // The two share their state: ViewCharaStrokes raises strokeOk, and ViewCharaReactions plays the
  // answer and clears it.
  co_await Together(ViewCharaReactions(cc), ViewCharaStrokes(cc));
}

Routine HomeCharaCtrl::ViewCharaReactions(Shared<CharaCtrl> cc) {
  // Her greeting, from the first frame of her reactions.
  Routine reaction = ViewCharaVoice(cc, "PRF01");
  for (;; co_await NextFrame()) {
    if (!viewChg && !reaction) reaction = ChooseViewReaction(cc);
    if (reaction) {
      // A new place for her drops the reaction before its next frame.
      co_await TogetherWhile({this, [this] { return !viewChg; }}, std::move(reaction));
      if (!viewChg) {
        // Held until the reaction has ended, so a touch begun during the stroke reaction isn't
        // counted as new stroking.
        strokeOk = false;
        continue;
      }
    }
    // The new place starts with no pending stroke and a fresh idle time.
    if (viewChg) {
      viewChg = strokeOk = false;
      noOpeTim = 0;
      strokeAmount = strokeEff = -1;
    }
  }
}

// Chooses at most one reaction, in the order finished stroke, tap on her, tap beside her, left
// alone. Null means that nothing is due this frame.
Routine HomeCharaCtrl::ChooseViewReaction(const Shared<CharaCtrl>& cc) {
  const std::string name = ViewPosName();
  const bool lying = IsBed(name) || IsChair(name);
  if (strokeOk) {
    // Stops the count so that the same stroke can't raise strokeOk again; strokeEff is left alone,
    // so the finger remains held.
    strokeAmount = -1;
    return ViewCharaStroke(cc);
  }
  if (touchId == cc->id) {
    noOpeTim = 0;
    contactId = cc->id;
    touchId = 0;
    cc->busy = CharaCtrl::Busy::kBusy;
    strokeAmount = strokeEff = -1;
    return IsBed(name) ? ViewCharaSleep(cc) : IsChair(name) ? ViewCharaSitdown(cc) : ViewCharaTouch(cc);
  }
  if (touchOut) {
    noOpeTim = 0;
    touchOut = false;
    // On a bed or chair the outside tap is used up and the idle time restarted, but she doesn't
    // react.
    if (lying) return nullptr;
    cc->busy = CharaCtrl::Busy::kBusy;
    return ViewCharaOut(cc);
  }
  if (noOpeTim <= kLeftAlone) {
    cc->busy = CharaCtrl::Busy::kIdle;
  } else if (lying) {
    noOpeTim = 0;
  } else {
    cc->busy = CharaCtrl::Busy::kBusy;
    return ViewCharaTurn(cc);
  }
  return nullptr;
}

Routine HomeCharaCtrl::ViewCharaStrokes(Shared<CharaCtrl> cc) {
  for (;; co_await NextFrame()) {
    // Negative while no stroking touch is held.
    if (strokeEff < 0) continue;
    noOpeTim = 0;
    if (strokeAmount > kStrokeDone) {
      cc->busy = CharaCtrl::Busy::kBusy;
      strokeOk = true;
    } else if (strokeAmount >= 0 && strokeAmount > strokeEff + kStrokeStep) {
      // Advanced before the effect is checked, so a step whose effect isn't loaded is skipped,
      // along with its sound, and not made up later.
      strokeEff = strokeAmount;
      if (!EffectManager::IsLoadFinishEffect(strokeEffName)) continue;
      const Shared<EffectData> effect =
          EffectManager::InstantiateEffect(strokeEffName, cc->chara->GetNode(), Layers::Find(charaLayer));
      if (!effect) continue;
      effect->effectObject->SetLocalPosition({strokePos.x, strokePos.y, 0});
      effect->PlayEffect();
      cc->chara->SetEffect(effect);
      SoundManager::Play("prd_se_friends_stroke");
    }
  }
}

Routine HomeCharaCtrl::ViewCharaVoice(Shared<CharaCtrl> cc, std::string vt) {
  for (float tim = PlayVoice(*cc, vt); tim > 0; tim -= Dt()) co_await NextFrame();
}

// An owned contact replaces the defaults as a whole: if it lacks a motion or a voice, that part is
// left out and not filled from the reaction.
Routine HomeCharaCtrl::ViewCharaReaction(Shared<CharaCtrl> cc, Reaction reaction) {
  std::optional<std::string> motion;
  std::optional<std::string> voice;
  if (const Contact contact = GetViewContact(reaction.situation)) {
    if (!contact->MotionKey().empty()) motion = contact->MotionKey();
    const std::vector<std::string> voices = contact->VoiceKeyList();
    if (!voices.empty()) voice = random_->Pick(voices);
  } else {
    if (reaction.motion) motion = std::string(EnumName(*reaction.motion));
    if (!reaction.voices.empty()) voice = random_->Pick(reaction.voices);
  }
  float tim = voice ? PlayVoice(*cc, *voice) : 0;
  if (motion) {
    Play(*cc->chara, *motion);
    Follow(*cc->chara, fieldCamera->GetNode());
    co_await NextFrame();
    // Voice and motion run together, so the motion's time is taken off the voice's. A voice of 3
    // seconds over a motion of 2 leaves 1 to wait at the end. A looping motion ends this wait at
    // once.
    for (; cc->chara->IsPlaying() && !cc->chara->IsLoopAnimation(); co_await NextFrame()) tim -= Dt();
    Play(*cc->chara, reaction.rest, true);
    Follow(*cc->chara, reaction.followResting ? Ref<Node>(fieldCamera->GetNode()) : nullptr);
  }
  for (; tim > 0; tim -= Dt()) co_await NextFrame();
}

Routine HomeCharaCtrl::ViewCharaSleep(Shared<CharaCtrl> cc) {
  static const Reaction kSleep{
      Situation::SLEEP_TAP, std::nullopt, {ViewTouchSlp.begin(), ViewTouchSlp.end()}, ActKey::H_ITEM_BED_LP, false};
  return ViewCharaReaction(std::move(cc), kSleep);
}

Routine HomeCharaCtrl::ViewCharaSitdown(Shared<CharaCtrl> cc) {
  static const Reaction kSit{
      Situation::SITDOWN_TAP, std::nullopt, {ViewTouchsit.begin(), ViewTouchsit.end()}, ActKey::H_ITEM_CHR_LP, true};
  return ViewCharaReaction(std::move(cc), kSit);
}

Routine HomeCharaCtrl::ViewCharaTouch(Shared<CharaCtrl> cc) {
  // Built on each call, unlike the static reactions around it, because its motion is drawn anew
  // for each tap.
  const Reaction touch{Situation::STAND_TAP,
                       random_->Pick(std::vector(ViewTouchMot.begin(), ViewTouchMot.end())),
                       {},
                       ActKey::SCENARIO_STAND_BY,
                       true};
  return ViewCharaReaction(std::move(cc), touch);
}

Routine HomeCharaCtrl::ViewCharaOut(Shared<CharaCtrl> cc) {
  // There is no default motion or voice, so without an owned contact this ends at once.
  static const Reaction kOut{Situation::STAND_OUT_TAP, std::nullopt, {}, ActKey::SCENARIO_STAND_BY, true};
  return ViewCharaReaction(std::move(cc), kOut);
}

Routine HomeCharaCtrl::ViewCharaStroke(Shared<CharaCtrl> cc) {
  static const Reaction kStroke{
      Situation::STAND_STROKING, ActKey::FRIENDSHIP_STROKE_REACTION, {"PRF02"}, ActKey::SCENARIO_STAND_BY, true};
  return ViewCharaReaction(std::move(cc), kStroke);
}

// Turns her to the player after she was left alone. An owned contact supplies voice and motion;
// without one she plays the three FRIENDSHIP_SEE motions in silence.
Routine HomeCharaCtrl::ViewCharaTurn(Shared<CharaCtrl> cc) {
  const Contact ccs = GetViewContact(Situation::STAND_NEGLECT);
  const std::vector<std::string> voices = ccs ? ccs->VoiceKeyList() : std::vector<std::string>{};
  const std::string motion = ccs ? ccs->MotionKey() : std::string(EnumName(ActKey::FRIENDSHIP_SEE_ST));
  float tim = voices.empty() ? 0 : PlayVoice(*cc, random_->Pick(voices));
  if (motion.empty()) {
    co_await TurnToCamera(cc, ActKey::SCENARIO_STAND_BY, true, false);
    // The blend in TurnToCamera lasts about this long, and the voice has been playing meanwhile.
    tim -= 1 / kGreetSpeed;
  } else {
    // The motion runs once, and the yaw turns with it.
    CameraTurn turn(*cc->chara, fieldCamera->GetNode(), false);
    while (turn.Step(*cc->chara)) co_await NextFrame();
    Play(*cc->chara, motion, false, kUsual, turn.turn.has);
    CharaYaw::Set(cc->chara->GetNode(), turn.yb);
    Follow(*cc->chara, fieldCamera->GetNode());
    co_await NextFrame();
    for (; cc->chara->IsPlaying() && !cc->chara->IsLoopAnimation(); co_await NextFrame()) {
      tim -= Dt();
      // Tied to the motion's own time, so the turn is complete when the motion is. The line after
      // the loop sets the exact yaw in case it stopped earlier.
      CharaYaw::Set(cc->chara->GetNode(), turn.yb + turn.yd * cc->chara->GetAnimationTime(motion));
    }
    CharaYaw::Set(cc->chara->GetNode(), turn.yb + turn.yd);
    // Without a contact of her own she looks at the player a while.
    for (const ActKey next :
         ccs ? std::vector<ActKey>{} : std::vector{ActKey::FRIENDSHIP_SEE_LP, ActKey::FRIENDSHIP_SEE_EN}) {
      Play(*cc->chara, next, false, kSoft);
      Follow(*cc->chara, fieldCamera->GetNode());
      co_await NextFrame();
      co_await While([cc] { return cc->chara->IsPlaying() && !cc->chara->IsLoopAnimation(); });
    }
    Play(*cc->chara, ActKey::SCENARIO_STAND_BY, true);
    Follow(*cc->chara, fieldCamera->GetNode());
  }
  for (; tim > 0; tim -= Dt()) co_await NextFrame();
  // Reset only at the end; otherwise the next choice would start another turn straight away.
  noOpeTim = 0;
}
