// The real client against the real sandbox.
#include <gmock/gmock.h>

#include "engine/platform/http.h"
#include "net/commands_in_flight.h"
#include "net/login/login_manager.h"
#include "net/manager.h"
#include "net/net_settings.h"
#include "net/protocol/player.h"
#include "net/typed_command.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/net/real_sandbox.h"

namespace {

using namespace ORVFW::Http;
using ORVFW::Login::LoginManager;

class AgainstSandboxTest : public WorldTest, public Tracked {
 protected:
  AgainstSandboxTest() {
    WriteFile(content / "server/assets/ab_list.txt", "7\n[EOF]\n");
    WriteFile(content / "server/assets/assets/a.bin", "0123456789");
    std::filesystem::create_directory_symlink(ProgramFolder() / "content/server/mst", content / "server/mst");
  }

  void Drain() {
    ASSERT_TRUE(RunUntil([] { return !ORVFW::Http::IsCmdProcessing(); }));
  }

  Shared<Protocol::LoginResponse> LogIn() {
    Shared<Protocol::LoginResponse> answer;
    LoginManager::GetUrl(nullptr, "1.0.0", 0, 2);
    Drain();
    LoginManager::LoadAccountData();
    LoginManager::Login({this, [&](const LoginCmd& cmd) { answer = cmd.GetResponse(); }},
                        NetSettings::Get().login_salt);
    Drain();
    return answer;
  }

  Shared<platform::HttpTransfer> Download(const std::string& file) {
    // The address names the release folder without a closing slash, as a real server gives it.
    const auto transfer = platform::Http::Current().Get(LoginManager::AssetBundleURL() + "/Android/7/ja/" + file);
    EXPECT_TRUE(RunUntil([&] { return transfer->IsDone(); }));
    return transfer;
  }

  TemporaryFolder content;
  RealSandbox sandbox{{"--content", content.Path()}};
};

TEST_F(AgainstSandboxTest, AnAccountOutlivesTheServerAndRunsOnTheClientsClock) {
  const int friendId = LogIn()->assets.player_info->friend_id;
  // Large enough to need more than a small form on the way there, and gzip on the way back.
  std::vector<Protocol::NewFlg> flags;
  for (int id = 1; id <= 500; ++id) flags.push_back({.any_id = id, .category = 1, .new_mgmt_flg = 1});
  NewFlgUpdateCmd::Create(flags);
  Drain();

  sandbox.Restart();
  clock.Advance(TimeSpan::FromDays(2));
  const auto login = LogIn();
  const auto stored = NewFlgGetListCmd::Create(0);
  Drain();
  EXPECT_EQ(login->assets.player_info->friend_id, friendId);
  EXPECT_EQ(stored->GetResponse()->new_flg_list.size(), flags.size());
  EXPECT_NEAR(login->server_time, (clock.UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds(), 1000);
}

TEST_F(AgainstSandboxTest, EachFaultSpoilsOneAnswerAndTheRetrySucceeds) {
  const auto login = LogIn();
  const std::tuple<const char*, int, bool> cases[] = {
      {"drop", 60003, true},     {"truncated", 60003, true}, {"http500", 60003, false},
      {"garbage", 60003, false}, {"timeout", 60001, false},
  };
  for (const auto& [kind, expectedError, isApplied] : cases) {
    SCOPED_TRACE(kind);
    const std::chrono::milliseconds patience = platform::Http::Current().patience;
    if (expectedError == 60001) platform::Http::Current().patience = std::chrono::milliseconds(500);
    sandbox.Fault(std::string("NewFlgUpdate ") + kind);
    const auto cmd = NewFlgUpdateCmd::Create({{.any_id = 1, .category = 1}});
    int error = 0;
    Command::SetupRequest(cmd, nullptr, nullptr, {this, [&](auto&, const ErrorCode& code) { error = code.id; }});
    ASSERT_TRUE(RunUntil([&] { return error != 0; }));
    EXPECT_EQ(error, expectedError);

    platform::Http::Current().patience = patience;
    const double failedAt = (clock.UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds();
    cmd->Retry();
    Drain();
    // An answer from before the failure is the stored one, replayed.
    EXPECT_EQ(cmd->GetResponse()->server_time < failedAt, isApplied);
  }

  sandbox.Fault("OptionGet.do error RETRY");
  const auto refused = OptionGetCmd::Create();
  Drain();
  EXPECT_EQ(refused->GetResponse()->error_code->typ, 8);
  EXPECT_THROW(sandbox.Fault("OptionGet nonsense"), Error);
}

TEST_F(AgainstSandboxTest, DownloadsAreServedAndCanBeSpoiled) {
  LogIn();
  EXPECT_EQ(LoginManager::AssetBundleVersion(), "7");
  sandbox.Fault("assets truncated");
  EXPECT_FALSE(Download("ab_list.txt")->IsError());
  EXPECT_TRUE(Download("assets/a.bin")->IsError());
  EXPECT_EQ(Download("assets/a.bin")->Body(), "0123456789");
  EXPECT_EQ(Download("assets/missing")->Status(), 404);
}

}  // namespace
