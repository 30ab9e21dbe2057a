// A quorrel-drive as a process of its own, with its sandbox, for the tests that kill one side or the other.
#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/record.h"
#include "engine/base/text.h"

namespace robustness {

using Clock = std::chrono::steady_clock;

constexpr auto kPoll = std::chrono::milliseconds(1);
// How often a wait looks at whether the run still goes on.
constexpr auto kProgressLook = std::chrono::milliseconds(50);
// A run that neither steps a frame nor computes for this long has hung: the longest that a frame waits without either
// is for a silent server, half a minute, and a crowded machine still gives every program its turns within seconds.
constexpr auto kStandstill = std::chrono::seconds(90);
// Longer in the game's own time than any of these scripts plays; each of its waits gives up after two minutes of it.
constexpr std::int64_t kLongestGameMilliseconds = 2 * 60 * 60 * 1000;
// What the client may still do after its sandbox has died, before it too is gone, in the game's own time.
constexpr std::int64_t kClientAfterSandboxMilliseconds = 300;

// The processor time that a process has had so far, in clock ticks; nothing once it is gone.
inline std::optional<std::int64_t> ProcessorTime(pid_t id) {
  const std::string stat = ReadFile(fmt::format("/proc/{}/stat", id)).value_or("");
  // After the name, which may hold blanks, in parentheses: the state, and then the user and system time as the 12th
  // and 13th figures.
  const std::size_t named = stat.rfind(')');
  if (named == std::string::npos) return std::nullopt;
  const std::string after = stat.substr(named + 2);
  const std::vector<std::string_view> figures = SplitViews(after, " ");
  constexpr std::size_t kUserTime = 11;
  if (figures.size() <= kUserTime + 1 || figures.front() == "Z") return std::nullopt;
  return ParseLong(figures[kUserTime]).value_or(0) + ParseLong(figures[kUserTime + 1]).value_or(0);
}

// A quorrel-drive on the folders of one device and its server: `folder`/client and `folder`/server, its output in
// `folder`/drive.log. Its waits go by the run's own progress, however busy the machine is: they give up only when it
// stands still (kStandstill) or has played longer in its own time than any script plays.
class Drive {
 public:
  Drive(const std::filesystem::path& folder, const std::filesystem::path& script,
        const std::vector<std::string>& options = {})
      : folder_(folder) {
    const std::filesystem::path program = ProgramFolder() / "quorrel-drive";
    std::vector<std::string> arguments = {program, "--data-dir", folder / "client", "--state", folder / "server"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(script);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string log = folder / "drive.log";
    std::filesystem::create_directories(folder);
    id_ = fork();
    if (id_ == 0) {
      const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      if (output < 0) _exit(EXIT_FAILURE);
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
      execv(argv[0], argv.data());
      _exit(EXIT_FAILURE);
    }
  }
  Drive(const Drive&) = delete;
  ~Drive() {
    if (!exitCode_) Kill();
  }

  // Its sandbox, once it has started one.
  std::optional<pid_t> Sandbox() const {
    const std::string children = ReadFile(fmt::format("/proc/{0}/task/{0}/children", id_)).value_or("");
    const std::optional<int> child = ParseInt(Trim(children.substr(0, children.find(' '))));
    return child > 0 ? child : std::nullopt;
  }

  // The run's own time: the driver's stepped clock, which it tells its sandbox at each frame, in milliseconds since
  // 1970. It stays in the folder when the run has ended.
  std::optional<std::int64_t> GameTime() const {
    return ParseLong(Trim(ReadFile(folder_ / "server/clock").value_or("")));
  }

  bool HasEnded() {
    int status = 0;
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return exitCode_.has_value();
  }

  // Until the condition holds or the run ends, for as long as the run goes on. True when the condition came.
  bool WaitFor(const std::function<bool()>& condition) {
    auto progress = Progress();
    // The game's time at the first frame that the wait sees.
    std::optional<std::int64_t> begun = progress.front();
    auto looked = Clock::now();
    auto moved = looked;
    while (!condition()) {
      if (HasEnded()) return false;
      std::this_thread::sleep_for(kPoll);
      if (Clock::now() - looked < kProgressLook) continue;
      looked = Clock::now();
      if (auto now = Progress(); now != progress) {
        progress = std::move(now);
        moved = looked;
      }
      if (!begun) begun = progress.front();
      const bool hasPlayedTooLong = begun && progress.front() > *begun + kLongestGameMilliseconds;
      if (hasPlayedTooLong || looked - moved > kStandstill) return false;
    }
    return true;
  }

  // Its exit code, or minus its signal; nothing when it stands still or plays too long.
  std::optional<int> Wait() {
    WaitFor([] { return false; });
    return exitCode_;
  }

  // Kills it, and waits until it and its sandbox, which dies with it, are gone, so that nothing holds their files.
  void Kill() {
    if (HasEnded()) return;
    const std::optional<pid_t> sandbox = Sandbox();
    kill(id_, SIGKILL);
    int status = 0;
    waitpid(id_, &status, 0);
    exitCode_ = -SIGKILL;
    while (sandbox && ProcessorTime(*sandbox)) std::this_thread::sleep_for(kPoll);
  }

 private:
  // What moves while the run goes on: its clock, and the processor time of it and of its sandbox.
  std::vector<std::optional<std::int64_t>> Progress() const {
    const std::optional<pid_t> sandbox = Sandbox();
    return {GameTime(), ProcessorTime(id_), sandbox ? ProcessorTime(*sandbox) : std::nullopt};
  }

  std::filesystem::path folder_;
  pid_t id_ = 0;
  std::optional<int> exitCode_;
};

// A moment of a run in its own time, which comes as the frame that holds it is as far through, by the real length of
// the frame before it, as the moment is through it in the game's time: so moments spread over the whole of a frame,
// the waits for its answers too, on a crowded machine as on a quiet one.
class GameMoment {
 public:
  GameMoment(const Drive& drive, double at) : drive_(drive), at_(at) {}

  // Looked at often, as the run goes on.
  bool HasCome() {
    const std::optional<std::int64_t> time = drive_.GameTime();
    if (!time) return false;
    if (!current_ || current_->time != *time) {
      previous_ = current_;
      current_ = Frame{*time, Clock::now()};
    }
    if (static_cast<double>(*time) >= at_) return true;
    if (!previous_) return false;
    const double gameLength = static_cast<double>(current_->time - previous_->time);
    const double through = (at_ - static_cast<double>(current_->time)) / gameLength;
    return through < 1 && Clock::now() - current_->seen >= (current_->seen - previous_->seen) * through;
  }

 private:
  struct Frame {
    std::int64_t time;
    Clock::time_point seen;
  };

  const Drive& drive_;
  double at_;
  std::optional<Frame> current_;
  std::optional<Frame> previous_;
};

// The client's preferences, as it stores them: its texts by key.
struct StoredPreferences {
  std::map<std::string, std::string> texts;
  RECORD(texts);
};

enum class Victim { kClient, kSandbox };

inline std::string_view NameOf(Victim victim) { return victim == Victim::kClient ? "client" : "sandbox"; }

// Kills the victim when the moment has come, and the client in any case, as a power cut of the server's machine
// leaves a client that the player then closes. False when the run ended, or went on no more, before the moment came.
inline bool KillWhen(Drive& drive, Victim victim, const std::function<bool()>& moment) {
  // The driver starts its sandbox a little after its own start.
  const bool came = drive.WaitFor([&] { return moment() && (victim == Victim::kClient || drive.Sandbox()); });
  if (victim == Victim::kSandbox) {
    if (const std::optional<pid_t> sandbox = drive.Sandbox()) kill(*sandbox, SIGKILL);
    if (const std::optional<std::int64_t> now = drive.GameTime()) {
      drive.WaitFor([&] { return drive.GameTime() >= *now + kClientAfterSandboxMilliseconds; });
    }
  }
  drive.Kill();
  return came;
}

}  // namespace robustness
