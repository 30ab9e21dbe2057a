// A continue that the server refuses, with the client killed under the refusal's window: the refusal answered the
// continue, so the device must not keep it for the next start to send unasked.
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "tests/robustness/drive_process.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace robustness;

// The veteran's 不散的暴風 to its continue window, whose YES the server refuses with an error that starts the game
// again; the window's text is listed, and the game then waits under it.
constexpr std::string_view kRefusedContinue =
    "include {0}/tests/journeys/to-home.steps\n"
    "include {0}/tests/journeys/quest-hub-first-visit.steps\n"
    "tap node Btn_EtceteraQuest/Base\nwait text 寶箱濁靈的巢穴\nwait idle\ntap text 濁靈大量出現！\n"
    "wait text 選擇關卡\nwait idle\ndrag 800 560 800 200\nframes 30\n"
    "tap node Quest_ListBar_Quest/81010105\nwait scene SceneBattleSelector\nwait text 選擇協助者\nwait idle\n"
    "tap text 小溪\nwait text 選擇隊伍\nwait idle\ntap node Btn_ToBattle\n"
    "settle until request SceneBattle\nwait scene SceneBattle\nwait idle\n"
    "tap node MenuAll/Btn_Fast\ntap node MenuAll/Btn_Auto\n"
    "wait node GUI_BattleContinue_Window/Base/Window/ButtonR\nwait idle\nframes 40\n"
    "fault QuestEnd error TITLE\ntap node GUI_BattleContinue_Window/Base/Window/ButtonR\n"
    "wait text 測試用錯誤\nframes 10\ndump\nframes 100000\n";

TEST(ContinueRefused, AContinueRefusedByTheServerIsNotKeptForTheNextStart) {
  const TemporaryFolder folder;
  const fs::path script = folder.Path() / "refused.journey";
  WriteFile(script, fmt::format(fmt::runtime(kRefusedContinue), fs::current_path().string()));
  const fs::path device = folder.Path() / "device";
  Drive drive(device, script, {"--player", "veteran"});
  const auto log = [&device] { return ReadFile(device / "drive.log").value_or(""); };
  ASSERT_TRUE(KillWhen(drive, Victim::kClient, [&log] { return log().find("測試用錯誤") != std::string::npos; }))
      << log();

  const std::optional<std::string> stored = ReadFile(device / "client/data/preferences.json");
  ASSERT_TRUE(stored);
  const auto texts = FromJson<StoredPreferences>(*stored).texts;
  // The battle stays to be resumed, where the continue is offered again.
  EXPECT_TRUE(texts.contains("battleRestart"));
  EXPECT_FALSE(texts.contains("battleContinueSent"));
}

}  // namespace
