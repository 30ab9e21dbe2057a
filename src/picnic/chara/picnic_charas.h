// PicnicCharas: the picnic's placed friends on the field. Each slot record has a routine of this part for the visit
// (Friend), which the walk steps in the records' order, right before the plays, in every frame and in each hook of the
// fade-in: it follows her flows (the walk in or between spots, the stay at a spot, the walk out), puts her on the field
// once her model has loaded while energy lasts, and drops the model of one whose flows ended. So a friend's step reads
// where the friends before her went in the same frame; once a change re-sorts the records, their routines follow the
// new order.
#pragma once

#include <vector>

#include "core/scene/scene_part.h"
#include "engine/base/callback.h"
#include "picnic/chara/picnic_positions.h"
#include "picnic/chara/stay_rules.h"
#include "picnic/scene/picnic_state.h"
#include "render/chara/chara_motions.h"

class RandomSource;

namespace picnic {

// A motion of the picnic's friends: every one they play turns their face's own motion on.
inline void PlayMotion(CharaModelHandle& model, CharaMotionDefine::ActKey key, bool loop = false,
                       CharaMotions::Fade fade = CharaMotions::kUsual) {
  CharaMotions::Play(model, key, loop, fade);
  model.enabledFaceMotion = true;
}

class PicnicCharas final : public ScenePart {
 public:
  explicit PicnicCharas(PicnicState& state);
  // A record's routine holds its record: the routines go first, so that the records can.
  ~PicnicCharas() override;

  void OnEnableScene() override;
  // Once the slot records are built: each one's routine, in their order.
  bool OnEnableSceneWait() override;
  // The entry with energy left: every record that holds a model stands at her spot, shown, and stays from the next
  // step on.
  void StayAtEntry();
  // In the fade-in the flows go on, and nobody new comes until the scene has control: the routines have taken their
  // step of this hook by then.
  void OnStartControl() override { inControl_ = true; }
  // The frame's step before the records' routines: they step in the records' order, which a change of members may have
  // sorted again since the last frame.
  void FollowSlotOrder();

  // The snowball that the snow play's roller rolls and pats; its prop follows it.
  const SnowBall& snowBall() const { return state_.props.snowBall; }

  // Whether the stage is yet to refresh the play: nobody walks in before.
  Callback<bool()> StageReloadWanted;

  // For tests: where the random choices come from.
  void SetRandom(RandomSource& random) { random_ = &random; }

 private:
  // The position model over the scene's records and stage (picnic_positions.h).
  Pos ChkPos(Pos p, int no);
  Target TargetPos(Pos no, Vec3 np) const;
  Vec3 InOutPos(Pos p) const;
  Ground MakeGround() const;
  std::vector<Member> Members() const;
  bool StageReady() const;
  // The records in their order now.
  std::vector<const CharaCtrl*> Records() const;

  void SetCharaStay(CharaCtrl& cc);
  void SetCharaMove(CharaCtrl& cc);
  bool ChgChara(const Shared<CharaCtrl>& cc);
  void Enter(const Shared<CharaCtrl>& cc);
  // A record without a flow: her model is made and, once loaded and while energy lasts, she enters.
  void Arrive(const Shared<CharaCtrl>& cc);
  // The record's routine for the visit.
  Routine Friend(Shared<CharaCtrl> cc);
  // Her flows, each after the one that handed over to it, in the same step.
  Routine Follow(Shared<CharaCtrl> cc);
  // Sets `next` as the record's flow: it follows the one that hands over, in the same step, or begins where her
  // routine takes it up.
  static void HandOver(CharaCtrl& cc, Routine next);
  // One frame of the snow play's roller.
  void RollSnowBall(CharaModelHandle& model);
  // One frame of the hop-scotch at her place: she stays there, goes back to wait, or is done and walks on.
  enum class Hop { kStay, kWait, kDone };
  Hop StayKenpa(CharaCtrl& cc);
  // One frame of a train car; the notes of her last motion wait until its clip shows.
  void StayTrain(const Shared<CharaCtrl>& cc, TrainNotes& pending);
  // Head and eyes follow the play's flying object while it is in the air.
  void FollowFlying(CharaCtrl& cc);
  // The catch's thrower turns to her partner along her throw.
  void TurnToPartner(CharaCtrl& cc);
  // The balloon she holds in the balloon play, or none.
  Balon* HeldBalloon(const CharaCtrl& cc) const;
  // Starts walking unless she walks already: with her balloon she parades.
  void StartWalk(CharaCtrl& cc);
  // A walker without a balloon watches the nearest ahead: her share of speed, and whether she stops for it.
  struct Watch {
    float share = 1;
    bool stops = false;
  };
  Watch WatchBalloons(CharaCtrl& cc, bool inStride);
  // Turns the node to face the point on the ground; a point right below leaves it as it is.
  static void Face(Node& node, Vec3 at);
  // The next motion goes on from where the pelvis stands (and, with `turn`, where it faces): call after the play.
  static void ContinueFromPelvis(CharaModelHandle& model, bool turn);

  // The routines (picnic_chara_walk.cpp, picnic_chara_stay.cpp).
  Routine charaIn(Shared<CharaCtrl> cc);
  Routine charaOut(Shared<CharaCtrl> cc);
  Routine charaStay(Shared<CharaCtrl> cc);

  // The steps of charaIn. With her balloon she parades at this share of her speed, looking up at it now and then.
  float ParadeBalloon(CharaModelHandle& model, Balon& held, float dist);
  // One frame of her walk to `target`, `d` the distance that the frame allows before her motion, the others and the
  // balloons slow her.
  void WalkOn(const Shared<CharaCtrl>& cc, Vec3 target, float dist, float d, bool held);
  // A hop-scotch waiter beside the hopping line becomes its watcher.
  void WatchHopper(CharaCtrl& cc, float share);
  Routine TurnToNextSpot(Shared<CharaCtrl> cc);
  Routine StopOnSpot(Shared<CharaCtrl> cc);
  // The steps of charaStay: the wait for the stage, and the motion that her play asks of her place (but the
  // hop-scotch's).
  Routine WaitForStage(Shared<CharaCtrl> cc);
  void PlayStayMotion(const Shared<CharaCtrl>& cc, TrainNotes& pendingNotes);

  PicnicState& state_;
  RandomSource* random_;
  // The records' order that their routines follow.
  std::vector<const CharaCtrl*> order_;
  bool started_ = false;
  bool inControl_ = false;
};

}  // namespace picnic
