#include "engine/ui/web/page_process.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <seccomp.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/diagnostics.h"
#include "engine/base/utf16.h"

namespace ui {
namespace {

std::atomic<int> running{0};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORREL_PAGE_UNDER_ASAN 1
#endif
#endif

// None of the game's environment: under the address sanitizer, which reserves more address space than any limit allows,
// only a bound of its own on the program's memory. The sanitizer's quarantine of freed blocks is kept small, so that
// the bound weighs what the program holds rather than what the sanitizer keeps back of what it has freed (a large
// page's layout frees and allocates its whole size more than once).
std::vector<std::string> Environment() {
#ifdef QUORREL_PAGE_UNDER_ASAN
  const char* options = std::getenv("ASAN_OPTIONS");
  return {fmt::format("ASAN_OPTIONS={}{}hard_rss_limit_mb={}:quarantine_size_mb=8:allocator_may_return_null=1",
                      options ? options : "", options && *options ? ":" : "", kPageProcessMemory >> 20)};
#else
  return {};
#endif
}

struct Socket {
  explicit Socket(int fd) : fd(fd) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() { Close(); }
  void Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  int fd;
};

// Hands what comes to `take` a chunk at a time until the end, or until `take` wants no more.
bool ReceiveAll(int fd, const std::function<bool(std::string_view)>& take) {
  constexpr std::size_t kChunk = std::size_t{64} << 10;
  std::string chunk(kChunk, '\0');
  while (true) {
    const ssize_t got = ::recv(fd, chunk.data(), kChunk, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return true;
    if (!take(std::string_view(chunk.data(), static_cast<std::size_t>(got)))) return false;
  }
}

// What the program wrote on its standard error, now that it has ended: a line of the log, no longer than a line.
void LogWhatItSaid(int fd) {
  constexpr std::size_t kLongestSaid = 1024;
  std::string said(kLongestSaid, '\0');
  std::size_t got = 0;
  for (ssize_t read = 0; got < said.size() && (read = ::read(fd, said.data() + got, said.size() - got)) != 0;) {
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) break;
    got += static_cast<std::size_t>(read);
  }
  said.resize(got);
  while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
  std::ranges::replace_if(said, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
  if (!said.empty()) LogLine(fmt::format("{} said: {}", kPageProgram, ToValidUtf8(said)));
}

// Sent at most this much at a time, so that an order given up stops soon.
constexpr std::size_t kSendChunk = std::size_t{64} << 10;

}  // namespace

std::string PageProcess::PageProgramPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (self.parent_path() / kPageProgram).string();
}

bool PageProcess::SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    if (isEnded_) return false;
    // The program may have died: that is its answer, not a signal that ends the game.
    const ssize_t sent = ::send(fd, bytes.data(), std::min(bytes.size(), kSendChunk), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
    bytesSent_ += static_cast<std::size_t>(sent);
  }
  return true;
}

std::optional<std::string> PageProcess::Run(std::span<const std::string_view> order, std::size_t longestAnswer) {
  std::string answer;
  // Up to the most, and one byte more, which tells an answer past it.
  const bool isWell = Run(order, [&](std::string_view bytes) {
    answer.append(bytes.substr(0, longestAnswer + 1 - answer.size()));
    return answer.size() <= longestAnswer;
  });
  if (!isWell) return std::nullopt;
  return answer;
}

bool PageProcess::Run(std::span<const std::string_view> order, const std::function<bool(std::string_view)>& take) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  Socket game(ends[0]);
  Socket program(ends[1]);

  // What the program says of itself goes to the game, which logs it, never to the game's own standard error.
  int said[2];
  if (::pipe2(said, O_CLOEXEC) != 0) return false;
  Socket saidHere(said[0]);
  Socket saidThere(said[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, program.fd, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, program.fd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, saidThere.fd, STDERR_FILENO);
  // Nothing else of the game's: not its connections, files or windows.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  const std::string& path = program_;
  std::string name(kPageProgram);
  char* arguments[] = {name.data(), nullptr};
  std::vector<std::string> environment = Environment();
  std::vector<char*> variables;
  for (std::string& each : environment) variables.push_back(each.data());
  variables.push_back(nullptr);

  pid_t pid = 0;
  {
    const std::scoped_lock hold(lock_);
    const int failed =
        isEnded_ ? ECANCELED : posix_spawn(&pid, path.c_str(), &actions, nullptr, arguments, variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
      if (!isEnded_) {
        LogLine(fmt::format("Cannot start {}: {}", path, std::strerror(failed)));
        couldNotStart_ = true;
      }
      return false;
    }
    pid_ = pid;
    ++running;
  }
  program.Close();
  saidThere.Close();

  const bool isSent = std::ranges::all_of(order, [&](std::string_view piece) { return SendAll(game.fd, piece); });
  ::shutdown(game.fd, SHUT_WR);
  const bool isTaken = isSent && ReceiveAll(game.fd, take);
  if (!isTaken) End();
  game.Close();

  // Waited for without taking its number back, so that End never signals a process that has taken the number since.
  siginfo_t ended{};
  while (::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  {
    const std::scoped_lock hold(lock_);
    pid_ = 0;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  --running;
  LogWhatItSaid(saidHere.fd);
  const bool isWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return isWell && isTaken;
}

void PageProcess::End() {
  const std::scoped_lock hold(lock_);
  isEnded_ = true;
  if (pid_ > 0) ::kill(pid_, SIGKILL);
}

void HoldToPageLimits() {
  // Ends with the thread that started it, which waits for it as long as it runs.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() == 1) ::_exit(1);
  const rlimit cpu{.rlim_cur = kPageProcessSeconds, .rlim_max = kPageProcessSeconds + 1};
  ::setrlimit(RLIMIT_CPU, &cpu);
  const rlimit core{.rlim_cur = 0, .rlim_max = 0};
  ::setrlimit(RLIMIT_CORE, &core);
#ifndef QUORREL_PAGE_UNDER_ASAN
  const rlimit memory{.rlim_cur = kPageProcessMemory, .rlim_max = kPageProcessMemory};
  ::setrlimit(RLIMIT_AS, &memory);
#endif
}

void ShutInPageProgram() {
#ifndef QUORREL_PAGE_UNDER_ASAN
  // Whatever is not allowed ends the program; a file that a library looks for is not there.
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
  if (!filter) ::_exit(1);
  const auto allow = [&](int call, auto... conditions) {
    if (seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, sizeof...(conditions), conditions...) != 0) ::_exit(1);
  };
  // Its order comes on the standard input, its answer goes to the standard output and what it says to the error.
  allow(SCMP_SYS(read), SCMP_A0(SCMP_CMP_EQ, STDIN_FILENO));
  allow(SCMP_SYS(write), SCMP_A0(SCMP_CMP_EQ, STDOUT_FILENO));
  allow(SCMP_SYS(write), SCMP_A0(SCMP_CMP_EQ, STDERR_FILENO));
  allow(SCMP_SYS(fstat), SCMP_A0(SCMP_CMP_LE, STDERR_FILENO));
  allow(SCMP_SYS(newfstatat), SCMP_A0(SCMP_CMP_LE, STDERR_FILENO));
  // Memory, as the allocator asks for it, never of a file.
  allow(SCMP_SYS(brk));
  allow(SCMP_SYS(mmap), SCMP_A3(SCMP_CMP_MASKED_EQ, MAP_ANONYMOUS, MAP_ANONYMOUS));
  allow(SCMP_SYS(munmap));
  allow(SCMP_SYS(mremap));
  allow(SCMP_SYS(madvise));
  allow(SCMP_SYS(mprotect), SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
  // Locks, the clock, and ending, aborting among it.
  allow(SCMP_SYS(futex));
  allow(SCMP_SYS(clock_gettime));
  allow(SCMP_SYS(gettimeofday));
  allow(SCMP_SYS(sched_yield));
  allow(SCMP_SYS(rt_sigreturn));
  allow(SCMP_SYS(rt_sigaction));
  allow(SCMP_SYS(getrandom));
  allow(SCMP_SYS(close));
  allow(SCMP_SYS(rt_sigprocmask));
  allow(SCMP_SYS(getpid));
  allow(SCMP_SYS(gettid));
  allow(SCMP_SYS(tgkill));
  allow(SCMP_SYS(exit));
  allow(SCMP_SYS(exit_group));
  for (const int call : {SCMP_SYS(open), SCMP_SYS(openat), SCMP_SYS(ioctl)}) {
    if (seccomp_rule_add(filter, SCMP_ACT_ERRNO(EACCES), call, 0) != 0) ::_exit(1);
  }
  if (seccomp_load(filter) != 0) ::_exit(1);
  seccomp_release(filter);
#endif
}

int PageProcessesRunning() { return running.load(); }

}  // namespace ui
