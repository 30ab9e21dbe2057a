// PicnicCharas: the picnic's placed friends on the field. Each frame it advances every slot record's one routine (the
// walk in or between spots, the stay at a spot, the walk out), puts a loaded friend on the field while energy lasts,
// and drops the model of one whose routine ended.
#pragma once

#include <vector>

class CharaModelHandle;

#include "picnic/chara/picnic_positions.h"
#include "picnic/chara/stay_rules.h"
#include "picnic/scene/picnic_part.h"
#include "picnic/scene/picnic_state.h"

class RandomSource;

namespace picnic {

class PicnicCharas final : public PicnicPart {
 public:
  explicit PicnicCharas(PicnicState& state);
  // A record's routine holds its record: the routines go first, so that the records can.
  ~PicnicCharas() override;

  // The records' step of the frame.
  bool Update() override;

  // The snowball that the snow play's roller rolls and pats; its prop follows it.
  const SnowBall& snowBall() const { return snowBall_; }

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

  void SetCharaStay(CharaCtrl& cc);
  void SetCharaMove(CharaCtrl& cc);
  bool ChgChara(const Shared<CharaCtrl>& cc);
  void Enter(const Shared<CharaCtrl>& cc);
  // Starts `next` as the record's routine and runs its first step.
  static void HandOver(CharaCtrl& cc, Routine next);
  // One frame of the snow play's roller.
  void RollSnowBall(CharaModelHandle& model);

  // The routines (picnic_chara_walk.cpp, picnic_chara_stay.cpp).
  Routine charaIn(Shared<CharaCtrl> cc);
  Routine charaOut(Shared<CharaCtrl> cc);
  Routine charaStay(Shared<CharaCtrl> cc);

  PicnicState& state_;
  RandomSource* random_;
  SnowBall snowBall_;
  int snowBallLpCnt = 0;
};

}  // namespace picnic
