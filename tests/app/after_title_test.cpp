#include <gmock/gmock.h>

#include "app/game.h"
#include "app/start_up/data_initialize_resolver.h"
#include "core/scene/scene_table.h"
#include "data/data_manager.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"
#include "engine/platform/folders.h"
#include "engine/platform/services/push_messaging.h"
#include "engine/platform/settings.h"
#include "net/login/login_manager.h"
#include "tests/support/engine/base/steps_routines.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/net/real_sandbox.h"
#include "tests/support/temporary_folder.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

// The whole client against the sandbox, at the title.
class AfterTitleTest : public WorldTest {
 protected:
  void SetUp() override {
    platform::Folders::Current().MoveTo(dataFolder.Path());
    StartGame();
    // Start-up sets the client up as the game does, down to the keys.
    sandbox.emplace(std::vector<std::string>{}, LeftToTheGame::kStartUp);
    platform::Settings::Current().SetServer(sandbox->RootUrl());
    ASSERT_TRUE(RunUntil([] { return CanvasManager::IsInitialized(); }));
    SceneManager::Instance()->SetSceneReboot();
    ASSERT_TRUE(ReachesTitle());
  }

  // The start-up again, from its first step to the title.
  bool ReachesTitle() {
    return RunUntil([] {
      // Yes to the download.
      CguiOpenWindowCtrl& question = CanvasManager::HdlOpenWindowBasic();
      if (question.FinishedOpen()) question.OnClickButton(question.choiceR());
      return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneTitle &&
             !SceneManager::Instance()->IsSceneChange();
    });
  }

  bool RunAfterTitle() {
    Routine routine = DataInitializeResolver::InitializeActionAfterTitle();
    return RunUntil([&] { return !StepsRoutines::Step(routine); });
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

// The server finds the device's account moved to another: start-up tells so, forgets it, and begins anew with a new
// account, which the server does not find moved.
TEST_F(AfterTitleTest, AnAccountThatHasMovedIsForgottenAndTheNextStartMakesANewOne) {
  using ORVFW::Login::LoginManager;
  const std::string moved = LoginManager::Uuid();
  ASSERT_FALSE(moved.empty());
  sandbox->Notice("moved");
  SceneManager::Instance()->SetSceneReboot();
  // The start-up makes the shell anew, and its window with it.
  const auto window = []() -> CguiOpenWindowCtrl& { return CanvasManager::HdlOpenWindowBasic(); };
  ASSERT_TRUE(RunUntil([&] { return CanvasManager::IsInitialized() && window().FinishedOpen(); }));
  EXPECT_THAT(window().m_MassageText->Text(), testing::HasSubstr("已繼承至其他的裝置上"));
  const auto shown = std::ranges::find_if(
      window().Choices(), [](const auto& choice) { return choice.m_Button && choice.m_Button->GetNode().IsActive(); });
  ASSERT_NE(shown, window().Choices().end());
  window().OnClickButton(shown->m_Button->GetNode());
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(ReachesTitle());
  EXPECT_NE(LoginManager::Uuid(), moved);
}

// The shop's set-up of the stone packs goes through the game's own store manager, which the store describes them to.
TEST_F(AfterTitleTest, TheShopsSetUpFindsTheStoresDescriptionOfThePacks) {
  ASSERT_TRUE(RunAfterTitle());
  DataManager::DmPurchase().SetupProduct();
  ASSERT_TRUE(RunUntil([] { return DataManager::DmPurchase().IsFinishSetupProduct(); }));
  EXPECT_FALSE(DataManager::DmPurchase().GetPurchaseProductList().empty());
}

}  // namespace
