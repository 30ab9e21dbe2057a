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

// Longer than any run of a test's script in the slowest build, sanitizers included.
constexpr auto kLongestRun = std::chrono::minutes(3);
constexpr auto kPoll = std::chrono::milliseconds(1);
// What the client may still do after its sandbox has died, before it too is gone.
constexpr auto kClientAfterSandbox = std::chrono::milliseconds(300);

// A quorrel-drive on the folders of one device and its server: `folder`/client and `folder`/server, its output in
// `folder`/drive.log.
class Drive {
 public:
  Drive(const std::filesystem::path& folder, const std::filesystem::path& script,
        const std::vector<std::string>& options = {}) {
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

  bool HasEnded() {
    int status = 0;
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return exitCode_.has_value();
  }

  // Its exit code, or minus its signal; nothing when it takes too long.
  std::optional<int> Wait() {
    const auto end = Clock::now() + kLongestRun;
    while (!HasEnded() && Clock::now() < end) std::this_thread::sleep_for(kPoll);
    return exitCode_;
  }

  void Kill() {
    if (HasEnded()) return;
    kill(id_, SIGKILL);
    Wait();
  }

 private:
  pid_t id_ = 0;
  std::optional<int> exitCode_;
};

// The client's preferences, as it stores them: its texts by key.
struct StoredPreferences {
  std::map<std::string, std::string> texts;
  RECORD(texts);
};

enum class Victim { kClient, kSandbox };

inline std::string_view NameOf(Victim victim) { return victim == Victim::kClient ? "client" : "sandbox"; }

// Kills the victim when the moment has come, and the client in any case, as a power cut of the server's machine
// leaves a client that the player then closes. False when the run ended, or took too long, before the moment came.
inline bool KillWhen(Drive& drive, Victim victim, const std::function<bool()>& moment) {
  const auto end = Clock::now() + kLongestRun;
  // The driver starts its sandbox a little after its own start.
  const auto hasCome = [&] { return moment() && (victim == Victim::kClient || drive.Sandbox()); };
  bool came = false;
  while (!(came = hasCome()) && !drive.HasEnded() && Clock::now() < end) std::this_thread::sleep_for(kPoll);
  if (victim == Victim::kSandbox) {
    if (const std::optional<pid_t> sandbox = drive.Sandbox()) kill(*sandbox, SIGKILL);
    std::this_thread::sleep_for(kClientAfterSandbox);
  }
  drive.Kill();
  return came;
}

}  // namespace robustness
