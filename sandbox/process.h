// sandbox::Process: a quorrel-sandbox for as long as this object lives. Header-only, for the driver and the tests.
#pragma once

#include <csignal>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace sandbox {

class Process {
 public:
  // Starts the sandbox that lies beside this program, on this program's clock. Throws when it does not come up.
  Process(const std::filesystem::path& stateFolder, std::vector<std::string> arguments)
      : clockFile_(stateFolder / "clock") {
    WriteFile(clockFile_, "");
    ShareClock();
    arguments.insert(arguments.begin(),
                     {ProgramFolder() / "quorrel-sandbox", "--state", stateFolder, "--clock", clockFile_});
    arguments_ = std::move(arguments);
    Start(arguments_);
  }
  Process(const Process&) = delete;
  ~Process() { Stop(); }

  // Ends with a slash.
  const std::string& RootUrl() const { return rootUrl_; }
  // The most of the machine's memory that the sandbox has taken so far, in bytes; 0 when it does not run.
  std::size_t PeakBytes() const { return StatusBytes("VmHWM:"); }
  // The memory that the sandbox holds now, in bytes; 0 when it does not run.
  std::size_t ResidentBytes() const { return StatusBytes("VmRSS:"); }

  // Stops the sandbox as the end of a play does (SIGINT as a terminal's Ctrl-C does), and starts it again on the
  // same port with what it has stored. Whether it ended cleanly, having stored its accounts away (and, in a sanitized
  // build, leaked nothing).
  bool Stop(int signal = SIGTERM) {
    int status = -1;
    if (id_ > 0 && kill(id_, signal) == 0) waitpid(id_, &status, 0);
    id_ = 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  void StartAgain() {
    if (id_ > 0) return;
    const std::string port = rootUrl_.substr(rootUrl_.rfind(':') + 1, rootUrl_.rfind('/') - rootUrl_.rfind(':') - 1);
    std::vector<std::string> arguments = arguments_;
    arguments.insert(arguments.end(), {"--port", port});
    const std::string before = std::exchange(rootUrl_, "");
    Start(arguments);
    if (rootUrl_ != before) Fail("quorrel-sandbox came back at {}, not at {}", rootUrl_, before);
  }

  // Tells the sandbox the time. Call it in each frame before the updates.
  void ShareClock() const {
    // In place, because a new file for each frame would cost more than the frame.
    std::fstream(clockFile_, std::ios::in | std::ios::out)
        << (Clock::Current().UtcNow() - DateTime::UnixEpoch()).ticks / kTicksPerMillisecond << '\n';
  }

 private:
  std::size_t StatusBytes(std::string_view name) const {
    constexpr std::size_t kKibibyte = 1024;
    const std::string status = ReadFile(fmt::format("/proc/{}/status", id_)).value_or("");
    const std::size_t line = status.find(name);
    return line == std::string::npos ? 0 : kKibibyte * std::stoul(status.substr(line + name.size()));
  }

  void Start(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) Fail("cannot make a pipe for quorrel-sandbox");
    id_ = fork();
    if (id_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(output[1], STDOUT_FILENO);
      execv(argv[0], argv.data());
      _exit(EXIT_FAILURE);
    }
    close(output[1]);
    for (char next = 0; read(output[0], &next, 1) == 1 && next != '\n';) rootUrl_ += next;
    close(output[0]);
    if (rootUrl_.empty()) {
      Stop();
      Fail("{} did not start", argv[0]);
    }
  }

  std::filesystem::path clockFile_;
  std::vector<std::string> arguments_;
  std::string rootUrl_;
  pid_t id_ = 0;
};

}  // namespace sandbox
