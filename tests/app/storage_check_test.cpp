#include "app/start_up/storage_check.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "net/login/login_manager.h"
#include "tests/support/app/scripted_game.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/net/scripted_server.h"
#include "tests/support/temporary_folder.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Room for the preferences of a new player, not for the check.
constexpr rlim_t kNearlyFull = 4096;
constexpr int kFramesForAnswer = 60;

class StorageCheckTest : public ScriptedGame {
 protected:
  static CguiOpenWindowCtrl& Window() { return ServerErrorWindow(); }
  bool ShowsTheWindow() {
    return RunUntil([] { return Window().FinishedOpen(); });
  }
  void Retry() { Window().OnClickButton(Window().Choices().front().m_Button->GetNode()); }
};

TEST_F(StorageCheckTest, TheDataFolderTakesTheCheckAndThePreferences) {
  platform::Preferences::Current().SetString("kept", "yes");
  EXPECT_TRUE(DataInitializeResolver::CanStoreData());
  platform::Preferences stored;
  stored.Open(platform::Folders::Current().Data() / "preferences.json");
  EXPECT_EQ(stored.GetString("kept"), "yes");
  // The check leaves nothing behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform::Folders::Current().Data()), {}), 1);
}

TEST_F(StorageCheckTest, AFullDataFolderHoldsStartUpBeforeTheServerUntilThereIsRoom) {
  {
    const FileSizeLimit full(kNearlyFull);
    EXPECT_FALSE(DataInitializeResolver::CanStoreData());
    SceneManager::Instance()->SetSceneReboot();
    ASSERT_TRUE(ShowsTheWindow());
    EXPECT_THAT(Window().m_MassageText->Text(), HasSubstr("儲存空間"));
    // Still full: the question comes back, and no account has been asked for.
    Retry();
    RunFrames(kFramesForAnswer);
    ASSERT_TRUE(ShowsTheWindow());
    EXPECT_THAT(server.Endpoints(), IsEmpty());
  }
  // The test ends with the first request, which goes to the game server's root.
  const std::string getUrl = fmt::format("corvelsv/{}", GetUrlCmd::Descriptor::kEndpoint.url);
  server.Script(getUrl, {.body = "{}", .standing = true});
  Retry();
  ASSERT_TRUE(RunUntil([this] {
    // The server answers on a thread of its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !server.Endpoints().empty();
  }));
  EXPECT_EQ(server.Endpoints().front(), getUrl);
}

}  // namespace
