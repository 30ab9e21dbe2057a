#include "app/game.h"
#include "app/start_up/data_initialize_resolver.h"
#include "core/scene/scene_table.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"
#include "engine/platform/folders.h"
#include "engine/platform/services/push_messaging.h"
#include "engine/platform/settings.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/net/real_sandbox.h"
#include "tests/support/temporary_folder.h"
#include "ui/shell/canvas_manager.h"

namespace {

// The whole client against the sandbox, at the title.
class AfterTitleTest : public WorldTest {
 protected:
  void SetUp() override {
    platform::Folders::Current().MoveTo(dataFolder.Path());
    StartGame();
    sandbox.emplace();
    platform::Settings::Current().SetServer(sandbox->RootUrl());
    ASSERT_TRUE(RunUntil([] { return CanvasManager::IsInitialized(); }));
    SceneManager::Instance()->SetSceneReboot();
    ASSERT_TRUE(RunUntil([] {
      // Yes to the download.
      CguiOpenWindowCtrl& question = CanvasManager::HdlOpenWindowBasic();
      if (question.FinishedOpen()) question.OnClickButton(question.choiceR());
      return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneTitle;
    }));
  }

  bool RunAfterTitle() {
    Routine routine = DataInitializeResolver::InitializeActionAfterTitle();
    return RunUntil([&] { return !routine.Step(); });
  }

  TemporaryFolder dataFolder;
  std::optional<RealSandbox> sandbox;
};

TEST_F(AfterTitleTest, TheServerKeepsVolumesAndNoticesAndTheDeviceItsQuality) {
  auto& push = World::System<platform::LocalPushMessaging>();
  ASSERT_TRUE(RunAfterTitle());
  EXPECT_EQ(push.topics, (std::set<std::string>{"/topics/all", "/topics/all_force"}));

  UserOptionData onServer = DataManager::DmUserInfo().optionData->Clone();
  onServer.PushNotifyInfomation = false;
  onServer.Quality = 0;
  onServer.SetVolumeBGM(2);
  DataManager::DmUserInfo().RequestActionUpdateUserOption(onServer);
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  SceneManager::SetOption({0, 2, 9, 9, 9});
  push.topics.clear();

  DataManager::Instance()->Initialize();
  ASSERT_TRUE(RunAfterTitle());
  EXPECT_EQ(SceneManager::GetOption()[1], 2);
  EXPECT_EQ(SceneManager::GetOption()[2], 2);
  EXPECT_EQ(push.topics, std::set<std::string>{"/topics/all_force"});

  SetLogEnabled(true);
  testing::internal::CaptureStderr();
  push.tokenReceived("secret");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Received Registration Token: ***\n");
}

}  // namespace
