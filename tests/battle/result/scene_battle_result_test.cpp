// The result scene's visits: one that came without a record shows nothing and goes home, and the scene, which is kept,
// shows the next result as any other.
#include <gmock/gmock.h>

#include "tests/support/battle/result_world.h"

namespace battle {
namespace {

class SceneBattleResultTest : public ResultWorld {};

TEST_F(SceneBattleResultTest, AVisitWithoutARecordGoesHomeAndTheNextResultShowsAsUsual) {
  SceneManager::Instance()->SetNextScene(SceneName::SceneBattleResult, nullptr);
  ASSERT_TRUE(RunUntil([] {
    return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneHome &&
           !SceneManager::Instance()->IsSceneChange();
  }));
  EXPECT_FALSE(Board().IsActiveInHierarchy());

  const Shared<SceneBattleResultArgs> args = Play();
  End();
  ASSERT_NO_FATAL_FAILURE(Show(args));
  EXPECT_TRUE(Board().IsActiveInHierarchy());
  EXPECT_EQ(State().resultArgs, args);
  EXPECT_EQ(Text("Page01/TurnInfo/Txt_Turn"), "通關回合數 <size=28>4</size>");
}

}  // namespace
}  // namespace battle
