// The props of the picnic's plays that more than the plays read: the flying objects that the friends follow with
// their eyes, the catch's thrower and catcher, the balloons that walkers hold and look at, and the train's phase,
// cars and notes that its friends drive from their stay.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "picnic/chara/picnic_positions.h"
#include "picnic/chara/stay_rules.h"
#include "picnic/scene/picnic_records.h"

class EffectData;
class Node;

namespace picnic {

// One balloon: the effect of its colour, and the friend (slot number) holding it.
struct Balon {
  std::string name;  // Empty: this entry has no balloon.
  Shared<EffectData> eff;
  float time = 0;  // Seconds since it went to its holder; 0 while nobody holds it.
  int no = -1;     // The holder's slot number, -1 for none.
  Ref<Node> tag;   // One unit above the balloon: where a holder looks.
};

// One note rising from a train car; its friend asks for it from her stay, with its delay.
struct TrNote {
  Shared<CharaCtrl> chr;  // None once it is cleared.
  float tim = 0;          // Seconds until it shows.
  Shared<EffectData> eff;
};

struct PlayProps {
  // The play choice names the props' colours.
  std::string catchName;
  std::string racketName;
  std::string shutleName;
  std::string kenpaName;

  // The thrown objects: the kick's ball, the catch's rubber ball, the badminton's and the battledore's
  // shuttlecocks. For each: the position key of the friend it flies to (-1 for none), its velocity, the countdown to
  // its receiver's motion, the cheers counter and (for the balls) its spin in degrees a second about its own axes.
  Shared<EffectData> ballEff;
  int ballEffNo = -1;
  Vec3 ballEffSpd{0};
  Vec3 ballEffRot{0};
  float ballTime = 0;
  Shared<EffectData> catchEff;
  int catchEffNo = -1;
  int catchEffReq = -1;  // The catch's next receiver, chosen as the throw begins.
  Ref<Node> catchEffBone;
  Vec3 catchEffSpd{0};
  Vec3 catchEffRot{0};
  float catchTime = 0;
  int catchCall = 0;
  Shared<EffectData> shutleEff;
  int badmintEffNo = -1;
  Vec3 badmintEffSpd{0};
  float badmintTime = 0;
  int badmintCall = 0;
  Shared<EffectData> haneEff;
  int haneEffNo = -1;
  int haneEffTyp = 0;
  Vec3 haneEffSpd{0};
  float haneTime = 0;
  int haneCall = 0;

  std::vector<Balon> balon;

  // The train: its phase as its leader sees it, the leader's loops, its speed, angle round the circle and the
  // spacing of its cars; the cars, in order; the notes asked for.
  TrainStep trainStep = TrainStep::kIdle;
  int trainLpCnt = 0;
  float trainSpd = 0;
  float trainRot = 0;
  float trainDist = trainDistMin;
  std::vector<Shared<CharaCtrl>> trainChr;
  std::vector<TrNote> trNote;

  // The snow's snowball, which its roller drives, and the times she has rolled it round.
  SnowBall snowBall;
  int snowBallLpCnt = 0;
};

}  // namespace picnic
