// The play the placed friends perform until the next stage routine: from how many are placed, which play items lie
// in the play slots, and the stage (a snow or fireworks stage has its own play).
#pragma once

#include <string>
#include <vector>

#include "picnic/scene/picnic_records.h"

class RandomSource;

namespace picnic {

// The attributes (colours) of the placed play items, by the play each one brings.
struct PlayItems {
  std::vector<int> catchBall;
  std::vector<int> badminton;
  std::vector<int> hopscotch;
  std::vector<int> balloon;
  std::vector<int> battledore;
  std::vector<int> train;

  // Files an item under its play by its category and reaction; other combinations bring nothing.
  void Add(int category, int reaction, int attribute);
};

// The plays open to `placed` friends with these items: sitting and walking always, the games of two or more, and the
// hop-scotch and the balloons for anyone.
std::vector<GameType> Candidates(int placed, const PlayItems& items);

// The stage's play first (snow, then fireworks), else the play asked for, else a random candidate.
GameType ChoosePlay(const std::vector<GameType>& candidates, bool snowStage, bool fireworksStage, GameType requested,
                    RandomSource& random);

// The props' colours for the placed items: one of each play's items at random (the plain colour without one), the
// badminton's racket and shuttlecock alike, and a balloon for every balloon item (one plain balloon without any).
struct PropNames {
  std::string catchName;
  std::string racketName;
  std::string shutleName;
  std::string kenpaName;
  std::vector<std::string> balloons;
};
PropNames NamePropsOf(const PlayItems& items, RandomSource& random);

}  // namespace picnic
