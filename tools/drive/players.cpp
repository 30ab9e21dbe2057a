#include "tools/drive/players.h"

#include "engine/base/frame_time.h"
#include "engine/base/random.h"
#include "engine/platform/screen.h"
#include "tools/drive/game_state.h"
#include "tools/drive/hand.h"
#include "tools/drive/session.h"

namespace drive {
namespace {

constexpr int kFramesBetweenTaps = 10;
constexpr int kLongestMonkeyPause = 12;
// Longer than any loading screen: a player who has had nothing to touch for so long closes the game.
constexpr double kDeadEndSeconds = 30;

// The texts and node names of the buttons that lead onward, the most wanted first.
// An impatient player skips a story too ("略過").
constexpr std::string_view kOnward[] = {"同意", "確定", "決定",     "OK",       "是",       "下載",
                                        "跳過", "略過", "立即遊玩", "SKIP",     "Btn_Skip", "下一步",
                                        "開始", "關閉", "BtnClose", "Btn_Close"};
// Where a tap on nothing in particular may go, as shares of the screen.
const Vec2 kBlankSpots[] = {{0.5, 0.5}, {0.5, 0.7}, {0.5, 0.3}, {0.25, 0.5}, {0.75, 0.5}, {0.02, 0.5}};

constexpr std::string_view kErrorWindow = "CmnOpenWindow_ServerError";
constexpr std::string_view kGuidesMask = "Tutorial_Mask";
// The battle asks this on the error window too.
constexpr std::string_view kSkipQuestion = "要跳過本次戰鬥教學嗎";

bool IsOnErrorWindow(const Clickable& clickable) {
  return clickable.node->Path().find(kErrorWindow) != std::string::npos && !IsTextShown(kSkipQuestion);
}

std::optional<Vec2> ImpatientTap() {
  const std::vector<Clickable> clickables = ReachableClickables();
  if (std::ranges::any_of(clickables, IsOnErrorWindow)) return std::nullopt;
  // A guide's mask leaves the way on open through a hole, which the mask alone would hide among its own touch areas.
  for (const Clickable& clickable : clickables) {
    if (clickable.node->Path().find(kGuidesMask) != std::string::npos && clickable.node->Name().starts_with("Frame")) {
      return clickable.point;
    }
  }
  for (const std::string_view wanted : kOnward) {
    for (const Clickable& clickable : clickables) {
      if (clickable.node->Name() == wanted || std::ranges::count(clickable.texts, wanted) > 0) return clickable.point;
    }
  }
  // A guide leaves one button open.
  if (clickables.size() == 1) return clickables.front().point;
  const Vec2 size = platform::Screen::Current().Size();
  for (const Vec2& spot : kBlankSpots) {
    if (!IsClickableAt(spot * size)) return spot * size;
  }
  return size / 2.0F;
}

}  // namespace

void Settle(Session& session, const std::function<bool()>& condition) {
  session.WaitUntil([&] {
    if (condition()) return true;
    // The touch plays out over the wait's own frames, so the condition is never overrun.
    const auto point = FrameTime::Frame() % kFramesBetweenTaps == 0 ? ImpatientTap() : std::nullopt;
    if (point) {
      platform::Input::Current().PressTouch(*point);
      platform::Input::Current().ReleaseTouch(*point);
    }
    return false;
  });
  // A finger that is still down must not click on whatever has just appeared.
  platform::Input::Current().Abandon();
}

void Monkey(Session& session, int taps) {
  SeededRandom random(session.Options().seed);
  const auto anywhere = [&random] {
    return Vec2{random.Value(), random.Value()} * Vec2(platform::Screen::Current().Size());
  };
  Hand hand(session);
  double touchableSince = FrameTime::Unscaled();
  for (int tap = 0; tap < taps; ++tap) {
    const std::vector<Clickable> clickables = ReachableClickables();
    if (!clickables.empty()) touchableSince = FrameTime::Unscaled();
    if (FrameTime::Unscaled() - touchableSince > kDeadEndSeconds) {
      // Not a failure of the run, which would end it, but a dead end for a player, so it is told.
      fmt::print(stderr, "the monkey found nothing to touch on \"{}\" for {} seconds, and starts the game again\n",
                 CurrentScene(), kDeadEndSeconds);
      session.Restart(false);
      touchableSince = FrameTime::Unscaled();
      continue;
    }
    const Vec2 point = clickables.empty() || random.Range(0, 4) == 0 ? anywhere() : random.Pick(clickables).point;
    const int whim = random.Range(0, 100);
    if (whim < 4) {
      hand.Press(platform::Key::Back);
    } else if (whim < 6) {
      hand.Hold(point);
    } else if (whim < 14) {
      hand.Drag(point, anywhere());
    } else {
      hand.Tap(point);
    }
    if (platform::Input::Current().TextEntryArea()) hand.Type("猴<b>1");
    session.RunFrames(random.Range(0, kLongestMonkeyPause));
    if (World::Current().IsQuitRequested()) session.Restart(false);
  }
}

}  // namespace drive
