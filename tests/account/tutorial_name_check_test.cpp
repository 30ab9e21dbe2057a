#include "account/tutorial/tutorial_name_check.h"

#include "data/data_manager.h"
#include "tests/support/data/data_test.h"
#include "tests/support/engine/base/steps_routines.h"

namespace {

class TutorialNameCheckTest : public DataTest {
 protected:
  // Sends the name as the first screen does and runs the check to its end.
  std::optional<bool> SendName(const std::string& name) {
    const auto before = DataManager::DmUserInfo().GetUpdateNameResult();
    DataManager::DmUserInfo().RequestActionUpdateUserName(name);
    Task<bool> check = IsNameAccepted(before);
    if (!RunUntil([&] { return !StepsRoutines::Step(check) || shell.window; })) return std::nullopt;
    if (shell.window) shell.Press(0);
    if (!RunUntil([&] { return !StepsRoutines::Step(check); })) return std::nullopt;
    return check.Result();
  }
};

// On the tutorial's first screen: a refused send is told by the gate's window, whose button enters the screen anew,
// and the name does not pass; once entered again, only an answer to the send of its own lets a name pass.
TEST_F(TutorialNameCheckTest, OnlyThisSendsOwnAnswerLetsTheNamePass) {
  using enum ORVFW::Http::ActionTypeMask;
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneTutorialFirst));
  // A step's save was taken, so the manager holds an accepted answer.
  server.Answer<PlayerInfoChangeCmd>({.result_name = 1, .result_comment = 1});
  DataManager::DmUserInfo().RequestActionUpdateTutorialStep(TutorialUtil::Sequence::USER_SETTING);
  ASSERT_TRUE(Answered());
  ASSERT_TRUE(DataManager::DmUserInfo().GetUpdateNameResult()->isSuccess);

  server.Refuse<PlayerInfoChangeCmd>(REFRESH);
  EXPECT_EQ(SendName("阿澄"), false);
  EXPECT_EQ(shell.requested, SceneName::SceneTutorialFirst);
  ASSERT_TRUE(EnteredAnew(SceneName::SceneTutorialFirst));

  server.Answer<PlayerInfoChangeCmd>({.result_name = 0, .result_comment = 1});
  EXPECT_EQ(SendName("管理員"), false);

  server.Answer<PlayerInfoChangeCmd>({.result_name = 1, .result_comment = 1});
  EXPECT_EQ(SendName("阿澄"), true);
}

}  // namespace
