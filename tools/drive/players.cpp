#include "tools/drive/players.h"

#include "core/scene/scene_table.h"
#include "engine/base/collections.h"
#include "engine/base/enums.h"
#include "engine/base/frame_time.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tools/drive/game_state.h"
#include "tools/drive/hand.h"
#include "tools/drive/monkey_memory.h"
#include "tools/drive/session.h"

namespace drive {
namespace {

constexpr int kFramesBetweenTaps = 10;
constexpr int kLongestMonkeyPause = 12;
// Longer than any loading screen: a player who has had nothing to touch for so long closes the game.
constexpr double kDeadEndSeconds = 30;
// Several times as long as the monkey stays anywhere before it looks for the way out.
constexpr int kStuckTouches = 1000;

// The texts and node names of the buttons that lead onward, the most wanted first.
// An impatient player skips a story too ("略過").
constexpr std::string_view kOnward[] = {"同意", "確定", "決定",     "OK",       "是",       "下載",
                                        "跳過", "略過", "立即遊玩", "SKIP",     "Btn_Skip", "下一步",
                                        "開始", "關閉", "BtnClose", "Btn_Close"};
// Where a tap on nothing in particular may go, as shares of the screen.
const Vec2 kBlankSpots[] = {{0.5, 0.5}, {0.5, 0.7}, {0.5, 0.3}, {0.25, 0.5}, {0.75, 0.5}, {0.02, 0.5}};

// A share of the centred 16:9 area that the screens keep to, as a point of the screen: on a wider or squarer screen
// the bands beside it belong to no screen.
Vec2 SpotAt(Vec2 share) {
  const Vec2 size = platform::Screen::Current().Size();
  const Vec2 area(std::min(size.x, size.y * 16.0F / 9.0F), std::min(size.y, size.x * 9.0F / 16.0F));
  return (size - area) / 2.0F + share * area;
}

constexpr std::string_view kErrorWindow = "CmnOpenWindow_ServerError";
constexpr std::string_view kGuidesMask = "Tutorial_Mask";
// The battle asks this on the error window too.
constexpr std::string_view kSkipQuestion = "要跳過本次戰鬥教學嗎";

// The battle's guide offers its own way out, which a careful player leaves alone.
constexpr std::string_view kGuidesSkip = "Tutorial_alpha";
// The touch areas of a battle's hand of cards.
constexpr std::string_view kHandOfCards = "GUI_BattleFront/DeckAll/TouchCollision";
constexpr std::string_view kGuidesWords = "Tutorial_Mask/Serif/SerifWindow/Txt_Serif";
// The mark that tells that the guide's words wait for a touch, and its pointer.
constexpr std::string_view kGuidesPrompt = "Tutorial_Mask/Serif/SerifWindow/Txt_Touch";
constexpr std::string_view kGuidesPointer = "Tutorial_Mask/Stick";
constexpr std::string_view kBattle = "SceneBattle";
// Beside what a guide points at, as shares of the screen from the lower left: where a hand of cards lies, and the
// field.
const Vec2 kAsideSpots[] = {{0.3, 0.15}, {0.5, 0.65}, {0.7, 0.15}};

bool IsOnErrorWindow(const Clickable& clickable) {
  return clickable.node->Path().find(kErrorWindow) != std::string::npos && !IsTextShown(kSkipQuestion);
}

bool IsGuidesHole(const Clickable& clickable) {
  return clickable.node->Path().find(kGuidesMask) != std::string::npos && clickable.node->Name().starts_with("Frame");
}

// Where a finger in the hole reaches something that takes the touch below it, the middle first: a hole may frame
// several buttons with a gap between them. The hole's own point where nothing below takes it.
Vec2 PointThrough(const Clickable& hole) {
  const Rect rect = ui::ScreenRect(*hole.node);
  constexpr int kSteps = 4;
  std::vector<Vec2> spots;
  for (int row = 0; row <= kSteps; ++row) {
    for (int column = 0; column <= kSteps; ++column) {
      spots.push_back(rect.Min() + rect.Size() * Vec2(column + 0.5F, row + 0.5F) / float(kSteps + 1));
    }
  }
  SortBy(spots, [&rect](Vec2 spot) { return glm::length(spot - rect.Center()); });
  for (const Vec2& spot : spots) {
    for (const Ref<Node>& hit : ui::HitsAt(spot)) {
      if (hit->Path().find(kGuidesMask) != std::string::npos) continue;
      if (ui::FindHandler<ui::PointerClickHandler>(hit)) return spot;
      break;
    }
  }
  return hole.point;
}

// A careful player never skips a guide, and plays a battle's hand herself where no guide leads her: one card a tap,
// in turn.
std::optional<Vec2> ImpatientTap(bool careful = false, int turn = 0) {
  std::vector<Clickable> clickables = ReachableClickables();
  if (careful) {
    std::erase_if(clickables, [](const Clickable& clickable) {
      return clickable.node->Path().find(kGuidesSkip) != std::string::npos;
    });
  }
  if (std::ranges::any_of(clickables, IsOnErrorWindow)) return std::nullopt;
  // A guide's mask leaves the way on open through a hole, which the mask alone would hide among its own touch areas.
  if (const auto hole = std::ranges::find_if(clickables, IsGuidesHole); hole != clickables.end()) {
    return PointThrough(*hole);
  }
  for (const std::string_view wanted : kOnward) {
    for (const Clickable& clickable : clickables) {
      if (clickable.node->Name() == wanted || std::ranges::count(clickable.texts, wanted) > 0) return clickable.point;
    }
  }
  if (careful) {
    const std::vector<Ref<Node>> cards = ActiveNodesAt(kHandOfCards);
    if (!cards.empty()) return ui::ScreenRect(*cards[static_cast<std::size_t>(turn) % cards.size()]).Center();
  }
  // A guide leaves one button open.
  if (clickables.size() == 1) return clickables.front().point;
  for (const Vec2& spot : kBlankSpots) {
    if (!IsClickableAt(SpotAt(spot))) return SpotAt(spot);
  }
  return SpotAt({0.5F, 0.5F});
}

// Somewhere beside every hole of the guide: its words when they show, else a card's place or the field, in turn.
Vec2 AsideOf(const std::vector<Clickable>& holes, int turn) {
  std::vector<Vec2> spots;
  for (const Ref<Node>& words : ActiveNodesAt(kGuidesWords)) spots.push_back(ui::ScreenRect(*words).Center());
  for (const Vec2& spot : kAsideSpots) spots.push_back(SpotAt(spot));
  std::ranges::rotate(spots, spots.begin() + turn % static_cast<int>(spots.size()));
  const auto aside = std::ranges::find_if(spots, [&holes](Vec2 spot) {
    return std::ranges::none_of(holes,
                                [spot](const Clickable& hole) { return ui::ScreenRect(*hole.node).Contains(spot); });
  });
  return aside == spots.end() ? spots.front() : *aside;
}

// What the guide shows at a step: its words, and whether they wait for a touch.
std::string GuidesWords() {
  for (const Ref<Node>& words : ActiveNodesAt(kGuidesWords)) {
    if (const Ref<ui::Label> label = words->Get<ui::Label>(); label && !Trim(label->Text()).empty()) {
      return label->Text();
    }
  }
  return {};
}
bool GuidesWordsAwaitTouch() { return !ActiveNodesAt(kGuidesPrompt).empty(); }

// Where the tip of the guide's pointer rests on the screen: its pivot, placed in the overlay's design units.
std::optional<Vec2> GuidesPointerTip() {
  const std::vector<Ref<Node>> pointers = ActiveNodesAt(kGuidesPointer);
  if (pointers.empty()) return std::nullopt;
  const Node& pointer = *pointers.front();
  const Node& overlay = *pointer.RawParent();
  const Rect shown = ui::ScreenRect(overlay);
  const Vec2 size = overlay.GetRect().Size();
  return shown.Min() + pointer.GetRect().AnchoredPosition() * shown.Size() / size;
}

// As a shot's pixels from the top left, which `dump` and `tap at` use.
std::string OnShot(Vec2 point) {
  const Vec2 shown = platform::Screen::Current().ToWindow(point);
  return fmt::format("({:.0f}, {:.0f})", shown.x, shown.y);
}
std::string OnShot(const Rect& rect) {
  const platform::Screen& screen = platform::Screen::Current();
  const Vec2 corner = screen.ToWindow({rect.x, rect.Max().y});
  const Vec2 size = screen.ToWindow({rect.Max().x, rect.y}) - corner;
  return fmt::format("{:.0f} {:.0f} {:.0f}x{:.0f}", corner.x, corner.y, size.x, size.y);
}

// A careful player's pace through a guide: at each step that it frames she first reads, then taps beside the hole,
// sees that the step has taken no harm, and taps inside it. In a battle each such step must say something, and where
// the guide points, the pointer must rest at what the hole frames.
class CarefulPlayer {
 public:
  std::optional<Vec2> Tap() {
    const std::vector<Clickable> clickables = ReachableClickables();
    std::vector<Clickable> holes;
    std::ranges::copy_if(clickables, std::back_inserter(holes), IsGuidesHole);
    ++turn_;
    if (holes.empty() || std::ranges::any_of(clickables, IsOnErrorWindow)) {
      if (step_ && step_->tappedAside && !step_->awaitsTouch) {
        Fail("the tap beside the guide's hole at {} ended its step", OnShot(step_->hole));
      }
      step_.reset();
      return ImpatientTap(true, turn_);
    }
    // The first hole frames what to touch; a second one only shows what it changes.
    const Clickable& first =
        *std::ranges::min_element(holes, {}, [](const Clickable& hole) { return hole.node->Name(); });
    const Rect hole = ui::ScreenRect(*first.node);
    if (!step_ || !IsSameHole(step_->hole, hole)) {
      if (step_ && step_->tappedAside && !step_->awaitsTouch) {
        Fail("the tap beside the guide's hole at {} moved its step on", OnShot(step_->hole));
      }
      step_ = Step{.hole = hole, .since = FrameTime::Frame()};
    }
    // She reads before she taps: the guide's words have come in by now.
    if (FrameTime::Frame() - step_->since < kReadingFrames) return std::nullopt;
    if (!step_->checked) Check(*step_);
    if (!step_->tappedAside) {
      step_->tappedAside = true;
      return AsideOf(holes, turn_ / 2);
    }
    // Inside it. What shows next is another step, even where it frames the same place, as a second card of one member
    // does.
    step_.reset();
    return PointThrough(first);
  }

 private:
  struct Step {
    Rect hole;
    std::int64_t since = 0;
    bool checked = false;
    bool awaitsTouch = false;
    bool tappedAside = false;
  };
  // Long enough for the guide's words to come in.
  static constexpr std::int64_t kReadingFrames = 20;
  // How far beyond the hole the tip of the pointer may rest.
  static constexpr float kPointerSlack = 8;

  static bool IsSameHole(const Rect& one, const Rect& other) {
    return glm::all(glm::lessThan(glm::abs(one.Min() - other.Min()), Vec2(1))) &&
           glm::all(glm::lessThan(glm::abs(one.Size() - other.Size()), Vec2(1)));
  }

  static void Check(Step& step) {
    step.checked = true;
    step.awaitsTouch = GuidesWordsAwaitTouch();
    if (CurrentScene() != kBattle) return;
    const std::string words = GuidesWords();
    const std::optional<Vec2> tip = GuidesPointerTip();
    fmt::print(stderr, "guided step at {}: \"{}\"{}\n", OnShot(step.hole), Replace(words, "\n", " "),
               tip ? ", pointing at " + OnShot(*tip) : std::string());
    if (words.empty()) Fail("the battle's guide frames {} and says nothing", OnShot(step.hole));
    if (!tip) return;
    const Rect reach = Rect::Between(step.hole.Min() - kPointerSlack, step.hole.Max() + kPointerSlack);
    if (!reach.Contains(*tip)) Fail("the battle's guide frames {} but points at {}", OnShot(step.hole), OnShot(*tip));
  }

  std::optional<Step> step_;
  int turn_ = 0;
};

std::vector<std::string> NamesOf(const std::vector<Clickable>& clickables) {
  std::vector<std::string> names;
  for (const Clickable& clickable : clickables) names.push_back(ButtonName(clickable.node->Path(), clickable.texts));
  return names;
}

// The way out of a mode, as a player who has seen enough of it takes it: the menu's home button, else its back button,
// else the device's back key.
void LeaveScene(Hand& hand) {
  for (const std::string_view path : kWaysOut) {
    if (const std::optional<Target> target = ReachNode(path)) return hand.Tap(target->point);
  }
  hand.Press(platform::Key::Back);
}

void PrintScenesNotReached(const MonkeyMemory& memory) {
  std::vector<std::string> missed;
  for (const SceneName scene : EnumValues<SceneName>()) {
    const std::string name = EnumName(scene);
    if (SceneTable::Current().Has(scene) &&
        std::ranges::count(memory.Reached(), name, &std::pair<std::string, int>::first) == 0) {
      missed.push_back(name);
    }
  }
  fmt::print("the monkey reached {} scenes{}{}\n", memory.Reached().size(), missed.empty() ? "" : ", but not ",
             Join(missed, " "));
}

// Taps now and then, where `tap` says, until the condition holds.
void TapUntil(Session& session, const std::function<bool()>& condition,
              const std::function<std::optional<Vec2>()>& tap) {
  session.WaitUntil([&] {
    if (condition()) return true;
    // The touch plays out over the wait's own frames, so the condition is never overrun.
    const auto point = FrameTime::Frame() % kFramesBetweenTaps == 0 ? tap() : std::nullopt;
    if (point) {
      platform::Input::Current().PressTouch(*point);
      platform::Input::Current().ReleaseTouch(*point);
    }
    return false;
  });
  // A finger that is still down must not click on whatever has just appeared.
  platform::Input::Current().Abandon();
}

}  // namespace

void Settle(Session& session, const std::function<bool()>& condition) {
  TapUntil(session, condition, [] { return ImpatientTap(); });
}

void Careful(Session& session, const std::function<bool()>& condition) {
  CarefulPlayer player;
  TapUntil(session, condition, [&player] { return player.Tap(); });
}

void Monkey(Session& session, int taps) {
  SeededRandom random(session.Options().seed);
  const auto anywhere = [&random] {
    return Vec2{random.Value(), random.Value()} * Vec2(platform::Screen::Current().Size());
  };
  Hand hand(session);
  MonkeyMemory memory;
  double touchableSince = FrameTime::Unscaled();
  int tap = 0;
  try {
    for (; tap < taps; ++tap) {
      const std::string was = memory.Scene();
      if (memory.Enter(CurrentScene())) {
        fmt::print("the monkey reached {} at touch {}\n", memory.Scene(), tap);
      } else if (memory.Scene() != was) {
        fmt::print("the monkey is back on {} at touch {}\n", memory.Scene(), tap);
      }
      if (memory.TouchesHere() == kStuckTouches) {
        // Not a failure either: a screen where a player can only go round in circles.
        fmt::print(stderr, "the monkey has found no way off {} in {} touches, at touch {}\n", memory.Scene(),
                   kStuckTouches, tap);
      }
      const std::vector<Clickable> clickables = ReachableClickables();
      if (!clickables.empty()) touchableSince = FrameTime::Unscaled();
      if (FrameTime::Unscaled() - touchableSince > kDeadEndSeconds) {
        // Not a failure of the run, which would end it, but a dead end for a player, so it is told with its touch:
        // this stream is not in step with the one that lists the scenes.
        fmt::print(
            stderr,
            "the monkey found nothing to touch on \"{}\" for {} seconds, at touch {}, and starts the game again\n",
            CurrentScene(), kDeadEndSeconds, tap);
        session.Restart(false);
        touchableSince = FrameTime::Unscaled();
        continue;
      }
      const std::vector<std::string> names = NamesOf(clickables);
      const std::optional<std::size_t> chosen = memory.Choose(names, random);
      const Vec2 point = chosen ? clickables[*chosen].point : anywhere();
      const int whim = random.Range(0, 100);
      if (memory.HasStayedTooLong() && whim % 2 == 0) {
        LeaveScene(hand);
      } else if (whim < 4) {
        hand.Press(platform::Key::Back);
      } else if (whim < 6) {
        hand.Hold(point);
      } else if (whim < 14) {
        hand.Drag(point, anywhere());
      } else {
        hand.Tap(point);
      }
      if (platform::Input::Current().TextEntryArea()) {
        // Mostly markup and a half-width digit; now and then a field written anew in full-width letters, as a name
        // must be, so that the letter screen of a new player lets her on.
        if (whim % 3 == 0) {
          hand.Press(platform::Key::SelectAll);
          // The frames that deliver the key may close the field.
          if (platform::Input::Current().TextEntryArea()) hand.Type("小猴");
        } else {
          hand.Type("猴<b>1");
        }
      }
      session.RunFrames(random.Range(0, kLongestMonkeyPause));
      if (World::Current().IsQuitRequested()) session.Restart(false);
    }
  } catch (const std::exception& failure) {
    // The seed and the touch repeat it.
    Fail("at touch {}, on {}: {}", tap, memory.Scene(), failure.what());
  }
  PrintScenesNotReached(memory);
}

}  // namespace drive
