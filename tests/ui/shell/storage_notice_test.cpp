#include "ui/shell/storage_notice.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine_path.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/ui/shell_test.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Not even the preferences of a new player fit.
constexpr rlim_t kFull = 8;
// Longer than any window takes to open.
constexpr int kQuietFrames = 120;

class Storage : public ShellTest {
 protected:
  Storage() {
    platform::Folders::Current().MoveTo(folder.Path());
    preferences.Open(folder.Path() / "preferences.json");
  }

  // The question stands in the window of the server's errors, above a download's loading screen.
  static CguiOpenWindowCtrl& Window() { return CanvasManager::HdlOpenWindowServerError(); }
  static bool IsAsking() { return Window().FinishedOpen(); }
  void Choose(std::string_view button) {
    ASSERT_TRUE(RunUntil(IsAsking));
    Tap(Window().GetNode().At("Base/Window"_path).At(EnginePath(button)));
  }
  bool StaysQuiet() { return !RunUntil(IsAsking, kQuietFrames); }
  static std::vector<std::string> Buttons() {
    std::vector<std::string> labels;
    for (const auto& choice : Window().Choices()) {
      if (choice.m_Button && choice.m_Button->GetNode().IsActive()) labels.push_back(choice.m_Text->Text());
    }
    return labels;
  }
  // Changes a setting, and saves as the application does every second.
  void ChangeAndSave(const std::string& value) {
    preferences.SetString("volume", value);
    preferences.TrySave();
  }

  TemporaryFolder folder;
  platform::Preferences& preferences = platform::Preferences::Current();
};

TEST_F(Storage, SettingsThatAreNotKeptAreToldOnceUntilASaveHasWorked) {
  {
    const FileSizeLimit full(kFull);
    ChangeAndSave("1");
    ASSERT_TRUE(RunUntil(IsAsking));
    EXPECT_THAT(Window().m_MassageText->Text(), HasSubstr("儲存空間"));
    EXPECT_THAT(Buttons(), ElementsAre("關閉", "重試"));
    Choose("ButtonL");
    // The game goes on, and the saves that still fail say nothing more.
    for (const char* value : {"2", "3"}) {
      ChangeAndSave(value);
      EXPECT_TRUE(StaysQuiet());
    }
  }
  ChangeAndSave("4");
  EXPECT_FALSE(preferences.SaveFailed());
  EXPECT_TRUE(StaysQuiet());

  {
    const FileSizeLimit full(kFull);
    ChangeAndSave("5");
    ASSERT_TRUE(RunUntil(IsAsking));
    // A retry that fails again is asked about again, since the player asked.
    Choose("ButtonR");
    ASSERT_TRUE(RunUntil(IsAsking));
  }
  Choose("ButtonR");
  EXPECT_TRUE(StaysQuiet());
  platform::Preferences stored;
  stored.Open(folder.Path() / "preferences.json");
  EXPECT_EQ(stored.GetString("volume"), "5");
}

TEST_F(Storage, DamagedSettingsAreToldOnceWithWhetherTheAccountIsKept) {
  preferences.KeepACopy("orvfw_login_");
  preferences.SetString("orvfw_login_account_one", "acc1");
  preferences.TrySave();
  const std::pair<bool, const char*> cases[] = {{true, "帳號資料已保留"}, {false, "引繼ID與密碼"}};
  for (const auto& [copied, told] : cases) {
    if (!copied) std::filesystem::remove(folder.Path() / "preferences.json.kept");
    WriteFile(folder.Path() / "preferences.json", "{");
    preferences.Open(folder.Path() / "preferences.json");
    ASSERT_TRUE(RunUntil(IsAsking));
    EXPECT_EQ(Window().m_TitleText->Text(), "無法讀取資料");
    EXPECT_THAT(Window().m_MassageText->Text(), HasSubstr(told));
    EXPECT_THAT(Buttons(), ElementsAre("確定"));
    Choose("ButtonC");
    EXPECT_TRUE(StaysQuiet());
  }
}

TEST_F(Storage, RequestsJoinTheOpenQuestionAndOnlyThoseThatCanGoOnAreClosedAway) {
  std::vector<std::string> retried;
  const auto retry = [&](std::string who) { return Callback<>(Unowned([&retried, who] { retried.push_back(who); })); };

  CanvasManager::AskToMakeRoom(retry("asset"));
  CanvasManager::AskToMakeRoom(retry("check"));
  ASSERT_TRUE(RunUntil(IsAsking));
  EXPECT_THAT(Buttons(), ElementsAre("重試"));
  Choose("ButtonC");
  EXPECT_THAT(std::exchange(retried, {}), ElementsAre("asset", "check"));
  EXPECT_TRUE(StaysQuiet());

  CanvasManager::AskToMakeRoom(retry("setting"), true);
  ASSERT_TRUE(RunUntil(IsAsking));
  CanvasManager::AskToMakeRoom(retry("asset"));
  Choose("ButtonL");
  // The one that cannot do without is asked again, now without the way out.
  ASSERT_TRUE(RunUntil(IsAsking));
  EXPECT_THAT(Buttons(), ElementsAre("重試"));
  EXPECT_THAT(retried, testing::IsEmpty());
  Choose("ButtonC");
  EXPECT_THAT(retried, ElementsAre("asset"));
  EXPECT_TRUE(StaysQuiet());
}

}  // namespace
