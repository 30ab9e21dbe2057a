#include "tools/drive/session.h"

#include "engine/base/files.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "sandbox/process.h"
#include "tools/drive/game_state.h"
#include "tools/drive/sight.h"

namespace drive {
namespace {

using platform::Http;

constexpr double kLongestWait = 120;
constexpr int kSecondsBetweenStarts = 5;
// How long a silent transfer is waited for once one has been ordered.
constexpr std::chrono::seconds kStallPatience(2);

// A fixed time, so that runs repeat; but a sandbox that has run before never sees its clock go back.
DateTime SandboxStart(const std::filesystem::path& stateFolder, int hoursLater) {
  const DateTime first = DateTime::Of(2026, 6, 10, 4).AddHours(hoursLater);
  const std::int64_t milliseconds = ParseLong(Trim(ReadFile(stateFolder / "clock").value_or(""))).value_or(0);
  const DateTime last = DateTime::UnixEpoch() + TimeSpan{milliseconds * kTicksPerMillisecond};
  return std::max(first, last.AddSeconds(kSecondsBetweenStarts));
}

}  // namespace

Session::Session(SessionOptions options) : options_(std::move(options)) {
  ProblemReported().Add(this, &Session::OnProblem);
  if (!options_.records.empty()) records = ShotRecords(options_.approvedRecords, options_.records);
  if (options_.client.dataFolder.empty()) options_.client.dataFolder = scratch_.Data() / "client";
  if (options_.stateFolder.empty()) options_.stateFolder = scratch_.Data() / "sandbox";
  if (!options_.client.server.empty()) {
    Launch(Clock::Current().UtcNow());
    return;
  }

  Launch(SandboxStart(options_.stateFolder, options_.hoursLater));
  // A journey may order faults.
  std::vector<std::string> arguments = {"--player", options_.player, "--seed", std::to_string(options_.seed),
                                        "--faults"};
  if (options_.tutorialStep)
    arguments.insert(arguments.end(), {"--tutorial-step", std::to_string(*options_.tutorialStep)});
  if (!options_.client.settingsFile.empty()) {
    arguments.insert(arguments.end(), {"--settings", options_.client.settingsFile});
  }
  if (options_.logRequests) arguments.emplace_back("--log-requests");
  sandbox_ = std::make_unique<sandbox::Process>(options_.stateFolder, std::move(arguments));
  options_.client.server = sandbox_->RootUrl();
  platform::Settings::Current().SetServer(options_.client.server);
}

Session::~Session() {
  application_.reset();
  if (!unbuilt_.empty()) fmt::print(stderr, "not written yet: {}\n", Join(unbuilt_, ", "));
}

void Session::Launch(DateTime utcStart) {
  using Drawing = runtime::SteppedApplication::Drawing;
  application_.emplace(options_.client, utcStart, options_.seed,
                       options_.inWindow ? Drawing::kInWindow : Drawing::kPicturedFrames);
  Http::Current().answerDelay = options_.answerAfterFrames;
  // After the frame has waited for its transfers, which the sandbox thus answers at the time of their sending.
  World::Current().On(FramePhase::kInput).Add(this, &Session::ShareClock);
  started_ = false;
  scene_.clear();
}

void Session::ShareClock() {
  if (sandbox_) sandbox_->ShareClock();
}

void Session::StartGame() {
  if (std::exchange(started_, true)) return;
  options_.startGame();
  FailOnProblems();
}

void Session::Restart(bool onAnotherDevice, int hoursLater) {
  const DateTime now = Clock::Current().UtcNow().AddHours(hoursLater);
  Close();
  if (onAnotherDevice) options_.client.dataFolder = scratch_.Data() / fmt::format("device{}", ++devices_);
  Launch(now.AddSeconds(kSecondsBetweenStarts));
  StartGame();
}

void Session::Close() {
  application_.reset();
  FailOnProblems();
}

void Session::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    AwaitWorkers();
    if (stalled_ && !Http::Current().HasPending()) {
      stalled_ = false;
      pendingSince_.reset();
      --stallsOrdered_;
    }
    Http::Current().patience = stallsOrdered_ > 0 ? kStallPatience : runtime::SteppedApplication::kPatience;
    const auto before = std::chrono::steady_clock::now();
    application_->Step();
    if (stallsOrdered_ > 0) NoteStall(before);
    FailOnOverdue();
    FailOnProblems();
    TellScene();
    FailOnForbiddenText();
  }
}

// The withheld transfer has stalled once it has been pending for the whole stall patience: a frame waits that long
// for it after its sending. Counted from the start of the frame that sent it, since the wait may lie in the next frame
// while the time between the frames goes uncounted; a frame's own length, on a loaded machine, says nothing of it.
void Session::NoteStall(std::chrono::steady_clock::time_point frameStart) {
  if (!Http::Current().HasPending()) {
    pendingSince_.reset();
    return;
  }
  if (!pendingSince_) pendingSince_ = frameStart;
  if (std::chrono::steady_clock::now() - *pendingSince_ >= kStallPatience) stalled_ = true;
}

void Session::FailOnForbiddenText() const {
  for (const std::string& text : forbiddenTexts) {
    if (IsTextShown(text)) Fail("a frame shows \"{}\", which is forbidden here", text);
  }
}

void Session::TellScene() {
  std::string scene = ShownScene();
  if (scene.empty() || scene == scene_) return;
  fmt::print(stderr, "scene {}\n", scene);
  scenesEntered_.insert(scene);
  scene_ = std::move(scene);
}

void Session::SavePicture(const std::filesystem::path& file) {
  AwaitWorkers();
  // Only looked at, so made quickly: a journey's run writes one for each of its shots.
  WriteFile(file, application_->StepAndReadPicture().EncodePng(gfx::Picture::Compression::kQuick));
  FailOnProblems();
  FailOnForbiddenText();
}

gfx::Picture Session::TakePicture() {
  AwaitWorkers();
  gfx::Picture picture = application_->StepAndReadPicture();
  FailOnProblems();
  FailOnForbiddenText();
  return picture;
}

void Session::WaitUntil(const std::function<bool()>& condition) {
  const double end = FrameTime::Unscaled() + kLongestWait;
  while (!condition()) {
    if (World::Current().IsQuitRequested()) Fail("the game has quit");
    if (FrameTime::Unscaled() >= end) Fail("it did not happen within two minutes");
    RunFrames();
  }
}

void Session::Control(const std::string& what, const std::string& order) {
  const auto transfer = Http::Current().Send(
      {.url = platform::Settings::Current().Server() + "/control/" + what, .isPost = true, .body = order});
  // No frame may pass, or the game could reach the endpoint first.
  Http::Current().Await(*transfer);
  if (!transfer->IsDone() || transfer->IsError()) Fail("the server refuses this {}: {}", what, transfer->ErrorText());
}

void Session::OrderFault(const std::string& order) {
  Control("fault", order);
  if (order.ends_with(" timeout") || order.ends_with(" hold")) ++stallsOrdered_;
}

void Session::SetServerUp(bool isUp) {
  if (!sandbox_) Fail("only the sandbox that the journey started can go down");
  if (isUp) {
    sandbox_->StartAgain();
  } else {
    sandbox_->Stop();
  }
}

void Session::OnProblem(const Problem& problem) {
  if (problem.kind == Problem::Kind::kUnbuilt) {
    unbuilt_.push_back(problem.text);
  } else {
    problems_.push_back((problem.kind == Problem::Kind::kMissingAsset ? "missing asset: " : "") + problem.text);
  }
}

// The game would time out on its own clock, which moves only between the waits: a server that keeps an answer coming
// slowly would hold the journey up for ever.
void Session::FailOnOverdue() {
  const std::vector<std::string> overdue = Http::Current().TakeOverdue();
  if (overdue.empty()) return;
  Fail("the server kept sending {} for {} s of real time without finishing it", Join(overdue, ", "),
       std::chrono::duration_cast<std::chrono::seconds>(Http::Current().patience).count());
}

void Session::FailOnProblems() {
  if (!problems_.empty()) Fail("the client reported: {}", Join(std::exchange(problems_, {}), "\n  "));
}

}  // namespace drive
