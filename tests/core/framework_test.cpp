#include "core/framework/resident_process.h"
#include "core/native/custom_scheme.h"
#include "core/native/native_bridges.h"
#include "core/native/native_classes.h"
#include "core/text/text_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using namespace ORVFW::Common;
using namespace ORVFW::Common::NativePlugin;
using Texts = ORVFW::Text::Manager;
using FrameworkTest = WorldTest;

NAMED_ENUM(Light, Red, Amber, Green);

TEST_F(FrameworkTest, AModeSettlesThroughStatesThatMoveOn) {
  std::string ran;
  const auto note = [&ran](const char* word) { return Callback<>(Unowned([&ran, word] { ran += word; })); };
  Mode<Light> mode({{"Red_Init", note("never ")},
                    {"Amber_Init", Unowned([&mode] { mode.set(Light::Green); })},
                    {"Amber_Term", note("left ")},
                    {"Green_Init", note("entered ")},
                    {"Green_Proc", note("ran ")}});
  mode.term();
  mode.set(Light::Amber);
  mode.proc();
  mode.init(Light::Green);
  EXPECT_EQ(ran, "left entered ran ");
}

TEST_F(FrameworkTest, TheResidentProcessAsksUntilTheHandlerIsDoneAndAgainAfterAReturn) {
  NativeClasses::DefineForDesktop();
  int asked = 0;
  platform::NativePlugins::Current().Define(NativeClasses::kCustomSchemeHandler, [&asked] {
    return Share(platform::NativeObject({{"analyzeCustomScheme", [&asked](const auto&) { return ++asked > 5; }}}));
  });
  Node::Create("Root").Add<ResidentProcess::Manager>();
  RunFrames(10);
  EXPECT_EQ(asked, 6);
  world.SetPaused(true);
  world.SetPaused(false);
  RunFrames(10);
  EXPECT_EQ(asked, 7);
}

TEST_F(FrameworkTest, LaunchUrlsJoinTheSchemeList) {
  NativeClasses::DefineForDesktop();
  CustomScheme::SetURLSchemeList({"ab://1", "", "a"});
  platform::Device::Current().launchArguments = {"/token=x://y", "a://2", "a://3;b://4"};
  EXPECT_TRUE(CustomScheme::AnalyzeCustomScheme() && CustomScheme::IsReady());
  EXPECT_EQ(CustomScheme::GetURLSchemeNum(), 3);
  EXPECT_EQ(CustomScheme::FindURLScheme("a"), "a://2");
  EXPECT_FALSE(CustomScheme::FindURLScheme("A"));
  platform::Preferences::Current().SetString("OrvfwCustomScheme", "ab://1;;a;a://2;");
  CustomScheme::EraseURLScheme("none://0");
  EXPECT_EQ(platform::Preferences::Current().GetString("OrvfwCustomScheme"), "ab://1;a;a://2");
  for (const char* entry : {"ab://1", "a", "a://2"}) CustomScheme::EraseURLScheme(entry);
  EXPECT_FALSE(CustomScheme::GetURLSchemeList());
  EXPECT_EQ(platform::Preferences::Current().GetString("OrvfwCustomScheme"), "");
}

TEST_F(FrameworkTest, TheBridgesReachTheDesktop) {
  EXPECT_THROW(Memory::FreeMemory(), Error);
  NativeClasses::DefineForDesktop();
  EXPECT_GT(Memory::FreeMemory(), 0);
  EXPECT_LT(Memory::UseMemory(), Memory::TotalMemory());
  EXPECT_EQ(BundleVersion::GetBundleName(), "quorrel");
  Clipboard::SetTextToClipboard("複製");
  EXPECT_EQ(platform::Service<platform::Desktop>().Clipboard(), "複製");
}

TEST_F(FrameworkTest, TextsResolvePlaceholdersAndThenTagsOnce) {
  Texts::Initialize();
  Texts::SetJson(
      R"({"count": 12, "nested": "[key count]", "line": "{0}{{[arg 1 ]}}[arg 2][key nested][sys who][key a-b]"})");
  EXPECT_EQ(Texts::GetText("line", {"[key count]", "一"}), "12{一}[arg 2][key count][未設定][key a-b]");
  EXPECT_EQ(Texts::GetText("absent"), "[未設定]");
  for (const char* broken : {"{0}", "{", "}"}) EXPECT_THROW(Texts::Process(broken), Error);
  EXPECT_ANY_THROW(Texts::AddJson("[1]"));
  Texts::AddJson("null");
  Texts::Terminate();
  EXPECT_FALSE(Texts::Instance());
}

TEST_F(FrameworkTest, CustomTagsGoToTheCallbackUntilItFails) {
  Texts::Initialize("icon|skip|fail");
  Texts::SetOnCustomKeyword(
      [](std::string body, int index, int length, const std::string& tag, const std::string& key) {
        if (tag == "fail") Fail("broken");
        return tag == "skip" ? body : body.replace(index, length, key);
      });
  EXPECT_EQ(Texts::Process("[skip a]好[icon b=c][fail d][icon e]"), "[skip a]好b=c[fail d][icon e]");
}

}  // namespace
