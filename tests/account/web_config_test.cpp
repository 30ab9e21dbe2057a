#include "account/AuthSystem/web_config/web_config_loader.h"
#include "account/AuthSystem/web_config/web_config_setting.h"
#include "engine/platform/settings.h"
#include "tests/support/Modules/captured_log.h"
#include "tests/support/engine/base/steps_routines.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/net/real_sandbox.h"

namespace {

using namespace HX::GameModel::WebConfigSystem;
using Status = HX::WebConfig::StatusCode;

struct Updater final : IWebConfigUpdate {
  void OnWebConfigUpdate(bool /*skip*/, const HX::WebConfig& config) override {
    builds.push_back(config.BundleBuildNumber);
  }
  std::vector<int> builds;
};

class WebConfigTest : public WorldTest {
 protected:
  LocalServer::Answer Serve(const std::string& target) const {
    if (target == "/index") return {fmt::format(R"({{"BaseUrl":"{}","Files":["a","b"]}})", server.Url("/c_"))};
    if (target == "/no-files") return {R"({"BaseUrl":"x"})"};
    if (target == "/c_a") return {R"({"BundleUrl":"first","BundleBuildNumber":1})"};
    if (target == "/c_b") return {R"({"BundleBuildNumber":2})"};
    if (target == "/c_empty") return {"{}"};
    if (target == "/c_list") return {"[]"};
    return {.status = 404};
  }

  template <class... Where>
  Status Load(Where... where) {
    status = Status::NotReady;
    WebConfigLoader::Load(where..., Unowned([this](Status code, const Shared<HX::WebConfig>&) { status = code; }));
    EXPECT_TRUE(RunUntil([&] { return status != Status::NotReady; }));
    return status;
  }
  Status LoadFiles(std::vector<std::string> files) { return Load(server.Url("/c_"), files); }

  CapturedLog log;
  Status status{};
  LocalServer server{[this](const LocalServer::Request& request) { return Serve(request.target); }};
};

TEST_F(WebConfigTest, LaterFilesWinAndTheUpdatersHearOfIt) {
  const auto setting = WebConfigSetting::Instance();
  EXPECT_FALSE(StepsRoutines::Step(WebConfigHelper::LoadWebConfig())) << "skipped by default";
  const auto updater = MakeShared<Updater>();
  setting->AddUpdater(updater);
  setting->SetSkipWebConfig(false);
  setting->SetSkipWebConfig(false);
  setting->WebConfigIndexFileUrl = server.Url("/index");
  Routine load = WebConfigHelper::LoadWebConfig();
  ASSERT_TRUE(RunUntil([&] { return !StepsRoutines::Step(load); }));
  EXPECT_FALSE(WebConfigHelper::HasError());
  EXPECT_EQ(setting->RuntimeConfig()->Name, "Remote");
  EXPECT_EQ(setting->RuntimeConfig()->WebConfig->BundleUrl, "first");
  EXPECT_EQ(setting->RuntimeConfig()->WebConfig->LineChannelID.size(), 10) << "a default";

  setting->WebConfigIndexFileUrl = server.Url("/missing");
  load = WebConfigHelper::LoadWebConfig();
  ASSERT_TRUE(RunUntil([&] { return !StepsRoutines::Step(load); }));
  EXPECT_TRUE(WebConfigHelper::HasError());
  EXPECT_EQ(updater->builds, (std::vector{0, 2}));
}

TEST_F(WebConfigTest, TellsHowALoadEnded) {
  const RealSandbox sandbox;
  EXPECT_EQ(Load(sandbox.RootUrl() + "webconfig/index.json"), Status::Ready);
  EXPECT_EQ(LoadFiles({"a", "a"}), Status::Ready);
  EXPECT_EQ(LoadFiles({"empty"}), Status::WebOpenError);
  EXPECT_EQ(LoadFiles({"a", "missing"}), Status::Exception);
  EXPECT_EQ(LoadFiles({"a", "list"}), Status::Exception);
  EXPECT_EQ(Load(server.Url("/no-files")), Status::Exception);
  EXPECT_THROW(Load(std::string()), std::invalid_argument);
  EXPECT_THROW(LoadFiles({}), std::invalid_argument);
}

// Until a remote file says otherwise, the sign-ins use the first environment's centre and LINE channel.
TEST_F(WebConfigTest, TheDefaultsComeFromTheFirstEnvironment) {
  platform::Settings::Current().Override(
      "publisher: {environments: [{AuthCenterUrl: 'https://one.invalid/', LineChannelID: '1000000011'},"
      " {AuthCenterUrl: 'https://two.invalid/', LineChannelID: '1000000022'}]}");
  const HX::WebConfig config = HX::WebConfig::ForDevelopment();
  EXPECT_EQ(config.LineChannelID, "1000000011");
  EXPECT_EQ(config.AuthCenterUrl, "https://one.invalid/");
}

}  // namespace
