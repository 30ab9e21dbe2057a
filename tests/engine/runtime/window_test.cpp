/*
 * Works a real window on a virtual display with xdotool and gathers what arrives in it as words in
 * one string. The visitor's routine sends an input, waits until its effect shows and only then
 * sends the next, so the string keeps the order of arrival. Quitting saves the string to the
 * preferences, which the test reads back once RunInWindow has returned.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/base/waits.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/display.h"
#include "engine/runtime/windowed.h"
#include "tests/support/engine/runtime/test_widgets.h"
#include "tests/support/engine/runtime/virtual_display.h"
#include "tests/support/temporary_folder.h"

namespace runtime {
namespace {

using platform::Input;

constexpr double kLongestRun = 60;

// Works the window from outside, and notes what arrives in it.
class Visitor final : public Component {
 public:
  void OnStart() override {
    MakeTestButton(GetNode(), "Button", "按", {400, 200}, {this, [this] { seen_ += "click "; }});
    KeepLibrariesLoaded();
    StartRoutine(Visit());
  }

  void Update() override {
    const Input& input = Input::Current();
    if (input.Wheel() > 0) seen_ += "wheel ";
    if (input.WasPressed(platform::Key::Back)) seen_ += "escape ";
    seen_ += input.TypedText();
    // Ends a visit whose awaited word never comes, so that the test fails on the saved text and
    // does not hang.
    if (FrameTime::Unscaled() > kLongestRun) World::Current().RequestQuit();
  }

  // The space leads here because the clipboard text noted before it ends without one.
  void OnPause(bool paused) override { seen_ += paused ? " away" : " back"; }

  void OnQuit() override { platform::Preferences::Current().SetString("seen", seen_); }

 private:
  static void Xdotool(const std::string& commands) { EXPECT_TRUE(::Xdotool("Quorrel", commands)); }

  Routine Visit() {
    Xdotool("mousemove --window %1 1040 160 click 1");
    co_await Until([this] { return seen_.ends_with("click "); });

    // One and a half times as large, with a bar of 60 pixels above and below.
    Xdotool("windowmove %1 0 0 windowsize %1 1920 1200");
    co_await Until([] { return gfx::Display::Get().Target()->Size() == Vec2Int(1920, 1080); });
    // The old point now misses the button, so only one of the two clicks counts. The button's
    // point has moved to 1040 * 1.5 = 1560 and 160 * 1.5 + 60 = 300. Button 4 turns the wheel up.
    Xdotool("mousemove --window %1 1040 160 click 1 mousemove --window %1 1560 300 click 1 click 4");
    co_await Until([this] { return seen_.find("wheel") != std::string::npos; });
    // The pointer is given in unscaled units from the bottom: (300 - 60) / 1.5 = 160 from the top,
    // and 720 - 160 = 560.
    EXPECT_NEAR(Input::Current().PointerPosition().y, 560, 1);

    Input::Current().BeginTextEntry({0, 0, 100, 40});
    Xdotool("windowfocus --sync %1");
    // Keys that come with the focus are taken for the window manager's.
    co_await RealSeconds(0.5F);
    // Sent to no window by name, the keys go to the one with the focus, which is why it is focused
    // first.
    EXPECT_EQ(std::system("xdotool key Escape type ab"), 0);
    co_await Until([this] { return seen_.ends_with("ab"); });

    platform::Service<platform::Desktop>().SetClipboard("剪貼");
    seen_ += platform::Service<platform::Desktop>().Clipboard();

    // In the background, because no frame runs while the window is minimised.
    Xdotool("windowunmap %1 sleep 1 windowmap %1 &");
    co_await Until([this] { return seen_.ends_with(" back"); });
    // The signal has to end in an orderly quit, as the text is written only in OnQuit.
    std::raise(SIGTERM);
  }

  std::string seen_;
};

TEST(WindowTest, ARealWindowTakesMouseAndKeysAtAnySizeAndSavesWhenClosed) {
  const VirtualDisplay display;
  const TemporaryFolder folder;
  RunInWindow({.dataFolder = folder.Path()}, [] { MakeTestCanvas().Add<Visitor>(); });

  platform::Preferences saved;
  saved.Open(folder / "data/preferences.json");
  // The click and the wheel may be noted in either order, as both come from one command.
  EXPECT_THAT(saved.GetString("seen"),
              testing::MatchesRegex("click (click wheel|wheel click) escape ab剪貼 away back"));
}

}  // namespace
}  // namespace runtime
