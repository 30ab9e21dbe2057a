// The play choice, on cases worked out by hand.
#include "picnic/chara/play_choice.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"

namespace picnic {
namespace {

using ::testing::ElementsAre;
using enum GameType;

TEST(PlayChoice, TheItemsAndTheCountOpenThePlays) {
  PlayItems items;
  items.Add(1, 101, 3);  // a rubber ball
  items.Add(2, 202, 5);  // a balloon
  items.Add(2, 202, 7);  // another
  items.Add(1, 202, 9);  // a ball with a toy's reaction brings nothing
  items.Add(3, 404, 1);  // a stage item brings no play here
  EXPECT_THAT(items.catchBall, ElementsAre(3));
  EXPECT_THAT(items.balloon, ElementsAre(5, 7));
  EXPECT_TRUE(items.badminton.empty());

  EXPECT_THAT(Candidates(1, items), ElementsAre(Sit, Walk, Balon));
  EXPECT_THAT(Candidates(2, items), ElementsAre(Sit, Walk, Kick, Hana, Catch, Balon));
  PlayItems all;
  for (const int reaction : {101, 102}) all.Add(1, reaction, 0);
  for (const int reaction : {201, 202, 203, 204}) all.Add(2, reaction, 0);
  EXPECT_THAT(Candidates(5, all), ElementsAre(Sit, Walk, Kick, Hana, Catch, Badmint, Hane, Train, Kenpa, Balon));
  EXPECT_THAT(Candidates(0, {}), ElementsAre(Sit, Walk));
}

TEST(PlayChoice, TheStageGoesFirstThenTheRequestThenChance) {
  SeededRandom random(7);
  const std::vector<GameType> candidates{Sit, Walk};
  EXPECT_EQ(ChoosePlay(candidates, true, true, Catch, random), Snow);
  EXPECT_EQ(ChoosePlay(candidates, false, true, Catch, random), FireWork);
  // The requested play stands even when the candidates lack it.
  EXPECT_EQ(ChoosePlay(candidates, false, false, Train, random), Train);
  for (int i = 0; i < 20; ++i) {
    const GameType chosen = ChoosePlay(candidates, false, false, Invalid, random);
    EXPECT_TRUE(chosen == Sit || chosen == Walk);
  }
}

}  // namespace
}  // namespace picnic
