// The battle's sounds reach the mixer as the cues that the steps name, once for each tale.
#include "battle/view/battle_sounds.h"

#include <gmock/gmock.h>

#include "battle/view/battle_view.h"
#include "tests/support/ui/widget_test.h"

namespace battle {
namespace {

class Sounds : public WidgetTest {};

TEST_F(Sounds, TheTalesSoundsPlayAsCues) {
  BattleView view;
  BattleSounds sounds;
  view.Add(sounds);
  view.PlaySound("prd_se_click");
  view.PlaySound("prd_se_chain_3_decide");
  RunFrames();
  EXPECT_THAT(TakeCues(), ::testing::ElementsAre("prd_se_click", "prd_se_chain_3_decide"));
}

// A part that adds itself and is added by its scene too hears each tale once: a hit's effects play once.
TEST_F(Sounds, APartAddedTwiceHearsEachTaleOnce) {
  BattleView view;
  BattleSounds sounds;
  view.Add(sounds);
  view.Add(sounds);
  view.PlaySound("prd_se_click");
  RunFrames();
  EXPECT_THAT(TakeCues(), ::testing::ElementsAre("prd_se_click"));
}

}  // namespace
}  // namespace battle
