#include "tools/drive/journey.h"

#include <filesystem>

#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/platform/attitude.h"
#include "engine/platform/screen.h"
#include "engine/ui/label.h"
#include "tools/drive/cast_check.h"
#include "tools/drive/game_state.h"
#include "tools/drive/hand.h"
#include "tools/drive/lit_share.h"
#include "tools/drive/players.h"
#include "tools/drive/record.h"
#include "tools/drive/stage.h"

namespace drive {
namespace {

using Text = const std::string&;

// Long enough to bridge the frames between one request or clip and the next.
constexpr int kIdleFrames = 15;
// Some screens always have a figure in motion.
constexpr int kRestlessFrames = 300;
// Long enough for a window's opening clip.
constexpr int kShowFrames = 30;

int CountOf(Text word) {
  const int count = ParseInt(word).value_or(-1);
  if (count < 0) Fail("\"{}\" is not a count", word);
  return count;
}

float SignedOf(Text word) {
  const std::optional<int> number = ParseInt(word);
  if (!number) Fail("\"{}\" is not a whole number", word);
  return static_cast<float>(*number);
}

// A script counts the pixels of a picture, from the top left.
std::vector<Vec2> PointsOf(Text words, std::size_t count) {
  std::vector<std::string> numbers = Split(words, " ");
  std::erase(numbers, "");
  if (numbers.size() != count * 2) Fail("this takes {} numbers", count * 2);
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < numbers.size(); i += 2) {
    points.push_back(platform::Screen::Current().FromWindow(Vec2(CountOf(numbers[i]), CountOf(numbers[i + 1]))));
  }
  return points;
}

Vec2 AimAtText(Session& session, Text text) {
  return Hand(session).Aim([&] { return ReachText(text); });
}

Vec2 AimAtNode(Session& session, Text path) {
  return Hand(session).Aim([&] { return ReachNode(path); });
}

// "{size}" in a picture's name is the screen's, as 1024x768, so that the runs of one journey at several sizes keep
// their pictures apart; a folder in the name is made.
std::filesystem::path ShotFile(Text name) {
  const Vec2Int size = platform::Screen::Current().NativeSize();
  const std::filesystem::path file = Replace(name, "{size}", fmt::format("{}x{}", size.x, size.y));
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  return file;
}

// The record of what shows goes with every picture; the picture itself is compared where words cannot say it all.
void Shoot(Session& session, Text name, bool comparePicture) {
  const std::filesystem::path file = ShotFile(name);
  session.SavePicture(file);
  session.records.Take(file, WrittenRecord(RecordScreen(ShownScene(), session.Options().lastRows)));
  if (comparePicture) session.records.TakePicture(file);
}

std::function<bool()> SceneIs(Text name) {
  return [scene = FullSceneName(name)] { return CurrentScene() == scene; };
}

std::function<bool()> TextShows(Text text) {
  return [text] { return IsTextShown(text); };
}

void WaitIdle(Session& session, Text /*nothing*/) {
  int quiet = 0;
  int still = 0;
  session.WaitUntil([&] {
    quiet = IsTalking() || IsChangingScene() ? 0 : quiet + 1;
    still = quiet == 0 || IsAnimating() ? 0 : still + 1;
    return still > kIdleFrames || quiet > kRestlessFrames;
  });
}

void Drag(Session& session, Text numbers) {
  const std::vector<Vec2> ends = PointsOf(numbers, 2);
  Hand(session).Drag(ends.front(), ends.back());
}

void Pinch(Session& session, Text numbers) {
  std::vector<std::string> words = Split(numbers, " ");
  std::erase(words, "");
  if (words.size() != 3) Fail("this takes a place and a distance");
  const float distance = SignedOf(words.back());
  words.pop_back();
  Hand(session).Pinch(PointsOf(Join(words, " "), 1).front(), distance);
}

void Wheel(Session& session, Text numbers) {
  std::vector<std::string> words = Split(numbers, " ");
  std::erase(words, "");
  if (words.size() != 3) Fail("this takes a place and the notches");
  const float notches = SignedOf(words.back());
  words.pop_back();
  Hand(session).Wheel(PointsOf(Join(words, " "), 1).front(), notches);
}

// "YAW PITCH ROLL" in whole degrees: the desktop's device turned so, as a player holding a phone would turn it.
void SetAttitude(Session& session, Text numbers) {
  std::vector<std::string> words = Split(numbers, " ");
  std::erase(words, "");
  if (words.size() != 3) Fail("this takes a yaw, a pitch and a roll");
  auto* device = dynamic_cast<platform::LocalAttitude*>(&platform::DeviceAttitude());
  if (device == nullptr) Fail("the game has a device attitude of its own");
  device->Set({SignedOf(words[0]), SignedOf(words[1]), SignedOf(words[2])});
  session.RunFrames();
}

void PressKey(Session& session, Text name) {
  for (const platform::Key key : EnumValues<platform::Key>()) {
    if (EqualsIgnoringCase(EnumName(key), name)) return Hand(session).Press(key);
  }
  Fail("there is no such key");
}

void Expect(bool holds) {
  if (!holds) Fail("it is not so");
}

void Open(Session& session, Text scene) {
  session.WaitUntil([] { return !CurrentScene().empty(); });
  OpenScene(scene);
  session.RunFrames();
}

void Show(Session& session, Text path) {
  ShowTemplate(path, !session.HasStarted());
  session.RunFrames(kShowFrames);
}

void Note(Session& session, Text nameAndPath) {
  const std::size_t blank = nameAndPath.find(' ');
  if (blank == std::string::npos) Fail("this takes a name and a path");
  const std::string path = nameAndPath.substr(blank + 1);
  session.WaitUntil([&] { return !ActiveNodesAt(path).empty(); });
  session.notes["$" + nameAndPath.substr(0, blank)] = ActiveNodesAt(path).front()->Require<ui::Label>().Text();
}

// The first whole number that a text shows, its thousands separators left out: 5 of "友好值Lv.5" and of "5/10", 1234
// of "1,234".
std::int64_t FirstNumberOf(std::string_view text) {
  const auto start = std::ranges::find_if(text, [](char c) { return c >= '0' && c <= '9'; });
  std::string digits;
  for (auto at = start; at != text.end() && ((*at >= '0' && *at <= '9') || *at == ','); ++at) {
    if (*at != ',') digits += *at;
  }
  if (digits.empty()) Fail("\"{}\" shows no number", text);
  return ParseLong(digits).value();
}

// "PATH SUM": the label's first number is the sum, whose terms are whole numbers or noted texts (their first numbers)
// joined by + and -, so that two screens that show one value each in their own way can be compared.
void ExpectNumber(Session& session, Text pathAndSum) {
  const std::size_t blank = pathAndSum.find(' ');
  if (blank == std::string::npos) Fail("this takes a path and a sum");
  const std::string path = pathAndSum.substr(0, blank);
  std::int64_t expected = 0;
  int sign = 1;
  for (const std::string& word : Split(pathAndSum.substr(blank + 1), " ")) {
    if (word.empty()) continue;
    if (word == "+" || word == "-") {
      sign = word == "+" ? 1 : -1;
      continue;
    }
    const std::optional<std::int64_t> number =
        word.starts_with('$') ? FirstNumberOf(session.notes.at(word)) : ParseLong(word);
    if (!number) Fail("\"{}\" is neither a number nor a note", word);
    expected += sign * *number;
  }
  session.WaitUntil([&] { return !ActiveNodesAt(path).empty(); });
  const std::int64_t shown = FirstNumberOf(ActiveNodesAt(path).front()->Require<ui::Label>().Text());
  if (shown != expected) Fail("it shows {} where the sum is {}", shown, expected);
}

// After a frame, so that what the last step let go of has been freed.
void PrintMemory(Session& session, Text label) {
  session.RunFrames();
  session.memory.Take(ReadFile("/proc/self/status").value_or(""));
  fmt::print("resident memory, {}: {:.1f} MB, at most {:.1f} MB so far\n", label, session.memory.ResidentMegabytes(),
             session.memory.PeakMegabytes());
  std::fflush(stdout);
}

// "PERCENT X Y WIDTH HEIGHT": at least that share of the area of the next frame's picture is lit, as a field that is
// drawn is, and one that has gone black is not. The share is told either way.
void ExpectDrawn(Session& session, Text words) {
  std::vector<std::string> numbers = Split(words, " ");
  std::erase(numbers, "");
  if (numbers.size() != 5) Fail("this takes a share and an area");
  const int least = CountOf(numbers[0]);
  const gfx::PixelRect area{{CountOf(numbers[1]), CountOf(numbers[2])}, {CountOf(numbers[3]), CountOf(numbers[4])}};
  const double share = LitShare(session.TakePicture(), area);
  fmt::print("lit: {:.1f}% of {}x{} at {} {}\n", share * 100, area.size.x, area.size.y, area.min.x, area.min.y);
  std::fflush(stdout);
  if (share * 100 < least) Fail("only {:.1f}% of the area is lit, less than {}%", share * 100, least);
}

// After the next frame, the battle's cast is drawn: each fighter whose model is shown, and each member's card its
// portrait, covers pixels of its own. Each one's count is told either way; a frame that fails is kept as
// undrawn-cast.png, to be looked at.
void ExpectCast(Session& session, Text) {
  const gfx::Picture frame = session.TakePicture();
  const std::vector<CastPiece> cast = MeasureCast();
  if (cast.empty()) Fail("no battle shows a cast");
  std::vector<std::string> counts;
  std::vector<std::string> undrawn;
  for (const CastPiece& piece : cast) {
    counts.push_back(fmt::format("{} {}", piece.name, piece.ownPixels));
    if (piece.ownPixels < kLeastOwnPixels) undrawn.push_back(piece.name);
  }
  fmt::print("cast: {}\n", Join(counts, ", "));
  std::fflush(stdout);
  if (undrawn.empty()) return;
  const std::filesystem::path kept = ShotFile("undrawn-cast.png");
  WriteFile(kept, frame.EncodePng());
  Fail("not drawn, fewer than {} pixels of its own: {} (the frame: {})", kLeastOwnPixels, Join(undrawn, ", "),
       kept.string());
}

// What the engine's device holds, by kind, and the memory beside it.
void PrintGlObjects(Session& session, Text label) {
  session.RunFrames();
  const gfx::GlObject::Counts held = gfx::GlObject::Held();
  using Kind = gfx::GlObject::Kind;
  const auto of = [&](Kind kind) { return held.at(ToInt(kind)); };
  fmt::print(
      "gl objects, {}: {} textures, {} buffers, {} vertex arrays, {} framebuffers, {} renderbuffers, {} programs\n",
      label, of(Kind::kTexture), of(Kind::kBuffer), of(Kind::kVertexArray), of(Kind::kFramebuffer),
      of(Kind::kRenderbuffer), of(Kind::kProgram));
  std::fflush(stdout);
}

struct StepKind {
  // With a closing blank when something must follow.
  std::string_view words;
  void (*play)(Session& session, Text rest);
};

const StepKind kStepKinds[] = {
    {"wait scene ", [](Session& s, Text name) { s.WaitUntil(SceneIs(name)); }},
    {"wait text ", [](Session& s, Text text) { s.WaitUntil(TextShows(text)); }},
    {"wait node ", [](Session& s, Text path) { s.WaitUntil([&] { return !ActiveNodesAt(path).empty(); }); }},
    {"wait idle", WaitIdle},
    {"frames ", [](Session& s, Text count) { s.RunFrames(CountOf(count)); }},
    {"tap text ", [](Session& s, Text text) { Hand(s).Tap(AimAtText(s, text)); }},
    {"tap node ", [](Session& s, Text path) { Hand(s).Tap(AimAtNode(s, path)); }},
    {"tap at ", [](Session& s, Text point) { Hand(s).Tap(PointsOf(point, 1).front()); }},
    {"hold text ", [](Session& s, Text text) { Hand(s).Hold(AimAtText(s, text)); }},
    {"hold node ", [](Session& s, Text path) { Hand(s).Hold(AimAtNode(s, path)); }},
    {"hold at ", [](Session& s, Text point) { Hand(s).Hold(PointsOf(point, 1).front()); }},
    {"press node ", [](Session& s, Text path) { Hand(s).HoldDown(AimAtNode(s, path)); }},
    {"press at ", [](Session& s, Text point) { Hand(s).HoldDown(PointsOf(point, 1).front()); }},
    {"release", [](Session& s, Text) { Hand(s).Release(); }},
    {"drag ", Drag},
    {"pinch ", Pinch},
    {"wheel ", Wheel},
    {"attitude ", SetAttitude},
    {"type ", [](Session& s, Text text) { Hand(s).Type(text); }},
    {"key ", PressKey},
    {"note ", Note},
    {"expect text ", [](Session&, Text text) { Expect(IsTextShown(text)); }},
    {"expect no-text ", [](Session&, Text text) { Expect(!IsTextShown(text)); }},
    {"expect node ", [](Session&, Text path) { Expect(!ActiveNodesAt(path).empty()); }},
    {"expect no-node ", [](Session&, Text path) { Expect(ActiveNodesAt(path).empty()); }},
    {"expect number ", ExpectNumber},
    {"forbid text ", [](Session& s, Text text) { s.forbiddenTexts.insert(text); }},
    {"allow text ", [](Session& s, Text text) { s.forbiddenTexts.erase(text); }},
    {"expect drawn ", ExpectDrawn},
    {"expect cast", ExpectCast},
    {"settle until scene ", [](Session& s, Text name) { Settle(s, SceneIs(name)); }},
    {"settle until request ",
     [](Session& s, Text name) { Settle(s, [&] { return RequestedScene() == FullSceneName(name); }); }},
    {"settle until text ", [](Session& s, Text text) { Settle(s, TextShows(text)); }},
    {"settle until no-text ", [](Session& s, Text text) { Settle(s, std::not_fn(TextShows(text))); }},
    {"careful until scene ", [](Session& s, Text name) { Careful(s, SceneIs(name)); }},
    {"careful until text ", [](Session& s, Text text) { Careful(s, TextShows(text)); }},
    {"careful until no-text ", [](Session& s, Text text) { Careful(s, std::not_fn(TextShows(text))); }},
    {"open ", Open},
    {"show ", Show},
    {"shot ", [](Session& s, Text file) { Shoot(s, file, false); }},
    {"picture ", [](Session& s, Text file) { Shoot(s, file, true); }},
    {"dump", [](Session&, Text) { fmt::print("{}", DescribeScreen(false)); }},
    {"memory ", PrintMemory},
    {"gl objects ", PrintGlObjects},
    {"monkey ", [](Session& s, Text taps) { Monkey(s, CountOf(taps)); }},
    {"fault ", [](Session& s, Text order) { s.OrderFault(order); }},
    {"notice ", [](Session& s, Text kind) { s.Control("notice", kind); }},
    {"server down", [](Session& s, Text) { s.SetServerUp(false); }},
    {"server up", [](Session& s, Text) { s.SetServerUp(true); }},
    {"restart", [](Session& s, Text) { s.Restart(false); }},
    {"restart elsewhere", [](Session& s, Text) { s.Restart(true); }},
    {"restart hours-later ", [](Session& s, Text hours) { s.Restart(false, CountOf(hours)); }},
};

const StepKind& KindOf(const Step& step) {
  for (const StepKind& kind : kStepKinds) {
    if (kind.words.ends_with(' ') ? step.line.starts_with(kind.words) : step.line == kind.words) return kind;
  }
  Fail("{}: {}: there is no such step", step.origin, step.line);
}

}  // namespace

void PlayJourney(const std::vector<Step>& steps, SessionOptions options) {
  for (const Step& step : steps) KindOf(step);
  Session session(std::move(options));
  if (steps.empty() || KindOf(steps.front()).play != Show) session.StartGame();
  for (const Step& step : steps) {
    const StepKind& kind = KindOf(step);
    try {
      const std::string rest(Trim(std::string_view(step.line).substr(kind.words.size())));
      kind.play(session, rest.starts_with('$') ? session.notes.at(rest) : rest);
    } catch (const std::exception& failure) {
      const std::string screen =
          World::Exists() ? fmt::format("\nScene \"{}\" shows:\n{}", CurrentScene(), DescribeScreen(true)) : "";
      const std::string records = session.records.Finish(false, session.ScenesEntered());
      Fail("{}: {}: {}{}{}", step.origin, step.line, failure.what(), screen, records.empty() ? "" : "\n" + records);
    }
  }
  session.Close();
  if (const std::string records = session.records.Finish(true, session.ScenesEntered()); !records.empty()) {
    Fail("{}", records);
  }
}

}  // namespace drive
