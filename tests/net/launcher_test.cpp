#include <gmock/gmock.h>
#include <unistd.h>

#include "core/upcall.h"
#include "engine/base/waits.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "net/launcher/dmm_help_manager.h"
#include "net/launcher/dmm_helper.h"
#include "net/launcher/launcher_windows.h"
#include "tests/support/engine/base/steps_routines.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using namespace DMMHelper;
using testing::ElementsAre;
using testing::IsEmpty;

class FakeSdk : public NetGameApiSdk {
 public:
  void Initialize(const std::string& access, const std::string& viewer, const std::string& onetime, bool) override {
    identity = fmt::format("{} {} {}", viewer, onetime, access);
  }
  void Ask(Kind kind, Succeeded succeeded, Failed failed) override {
    accepts ? succeeded(kind, {"new access", "new onetime", 300}) : failed(kind, 1);
  }

  std::string identity;
  bool accepts = true;
};

class FakeWindows : public LauncherWindows {
 public:
  void ShowBasic(std::string, std::string text, Callback<>) override { shown.push_back(text); }
  Routine ShowOverlay(std::string title, std::string) override {
    shown.push_back(title);
    co_await Frames(3);
  }
  bool IsServerErrorOpen() override { return serverErrorOpen; }

  std::vector<std::string> shown;
  bool serverErrorOpen = false;
};

class LauncherTest : public WorldTest, public Tracked {
 protected:
  LauncherTest() { platform::Provide<NetGameApiSdk>(sdk); }

  // Whether the hand-over came to an end.
  bool HandOver(std::vector<std::string> arguments = {"viewer_id=12", "onetime_token=o", "access_token=a"}) {
    platform::Device::Current().launchArguments = std::move(arguments);
    Routine handOver = manager.ResolveinItialize();
    return RunUntil([&] { return !StepsRoutines::Step(handOver); }, 30);
  }

  // Test programs that run side by side must not meet on one port.
  static int SetHelper(bool enabled) {
    const int port = 10'000 + getpid() % 20'000;
    platform::Settings::Current().Override(fmt::format("launcher_helper: {{enabled: {}, port: {}}}", enabled, port));
    return port;
  }

  std::shared_ptr<FakeSdk> sdk = std::make_shared<FakeSdk>();
  FakeWindows& windows = Upcall<LauncherWindows>::Wire<FakeWindows>();
  DMMHelpManager& manager = Node::Create("Root").Add<DMMHelpManager>();
};

TEST_F(LauncherTest, TakesTheIdentityFromTheArgumentsAndRefreshesItsTokensHourly) {
  ASSERT_TRUE(HandOver({"--access_token=a=cut", "other", "viewer_id=1", "/onetime_token=o", "viewer_id=12"}));
  EXPECT_EQ(sdk->identity, "12 o a");
  EXPECT_EQ(DMMHelpManager::VewerID(), 12);

  clock.Advance(TimeSpan::FromMinutes(59));
  RunFrames();
  EXPECT_EQ(DMMHelpManager::OnetimeToken(), "o");
  clock.Advance(TimeSpan::FromMinutes(1));
  RunFrames();
  EXPECT_EQ(DMMHelpManager::OnetimeToken(), "new onetime");
  EXPECT_EQ(manager.AccessToken(), "new access");
}

TEST_F(LauncherTest, ALaunchWithoutAWholeIdentityShowsTheErrorAndGoesNoFurther) {
  for (const char* viewer : {"", "viewer_id", "viewer_id=", "viewer_id=twelve"}) {
    windows.shown.clear();
    EXPECT_FALSE(HandOver({viewer, "onetime_token=o", "access_token=a"})) << viewer;
    EXPECT_THAT(windows.shown, ElementsAre("遊戲啟動方式錯誤"));
  }
  EXPECT_EQ(sdk->identity, "");
}

TEST_F(LauncherTest, PointsAreAskedForOnlyAfterAnAcceptedLogin) {
  std::vector<int> points;
  const auto ask = [&] { manager.GetDmmPoint({this, [&](int value) { points.push_back(value); }}); };
  sdk->accepts = false;
  ASSERT_TRUE(HandOver());
  ask();
  sdk->accepts = true;
  ASSERT_TRUE(HandOver());
  ask();
  sdk->accepts = false;
  ask();
  EXPECT_THAT(points, ElementsAre(300, -1));
  EXPECT_THAT(windows.shown, IsEmpty());
}

TEST_F(LauncherTest, TheFourthConnectionErrorOpensAWindowUnlessTheServerErrorIsShown) {
  ASSERT_TRUE(HandOver());
  for (const auto& [errors, serverErrorOpen, windowCount, left] :
       {std::tuple(3, false, 0, 3), std::tuple(4, true, 0, 0), std::tuple(4, false, 1, 0)}) {
    manager.abErrorCnt = errors;
    windows.serverErrorOpen = serverErrorOpen;
    RunFrames(10);
    EXPECT_EQ(windows.shown.size(), windowCount);
    EXPECT_EQ(manager.abErrorCnt, left);
  }
}

TEST_F(LauncherTest, ErrorsWhileTheConnectionWindowIsOpenAreToldOfByIt) {
  ASSERT_TRUE(HandOver());
  manager.abErrorCnt = 4;
  RunFrames(2);
  ASSERT_EQ(windows.shown.size(), 1);
  manager.abErrorCnt = 5;
  RunFrames();
  EXPECT_EQ(windows.shown.size(), 1);
  RunFrames(10);
  EXPECT_EQ(windows.shown.size(), 1);
  EXPECT_EQ(manager.abErrorCnt, 0);
}

TEST_F(LauncherTest, TheLocalHelperListensOnlyWhenTheSettingAsksForIt) {
  const auto startHelper = [&] {
    Node::Create("Helper").Add<DMMHelperServer>().SetLoginResult({"34", "ho", "ha"});
    RunFrames();
  };
  const int port = SetHelper(false);
  startHelper();
  EXPECT_NO_THROW(LoopbackSocket{port});

  SetHelper(true);
  startHelper();
  ASSERT_TRUE(HandOver({}));
  EXPECT_EQ(sdk->identity, "34 ho ha");
}

TEST_F(LauncherTest, TheHelpersClientIgnoresOtherSenders) {
  const LoopbackSocket helper(SetHelper(true));
  std::string viewer;
  Node::Create("Client").Add<DMMHelperClient>().GetLoginResult(
      {this, [&](const LoginResult& result) { viewer = result.viewer_id; }});
  const int clientPort = helper.Receive().value().senderPort;

  LoopbackSocket(LoopbackSocket::kAnyPort).Send(R"({"viewer_id":"666"})", clientPort);
  RunFrames(3);
  helper.Send(R"({"viewer_id":"7"})", clientPort);
  RunFrames(3);
  EXPECT_EQ(viewer, "7");
}

}  // namespace
