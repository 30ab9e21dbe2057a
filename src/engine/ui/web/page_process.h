// PageProcess: one run of the page program, `quorrel-page`, which is installed beside every program that shows pages
// and reads and lays out one page for the web view. The kernel holds it to the limits below, so that whatever a page
// makes the layout engine do (crash, loop, or ask for memory without end) costs only that program, never the game.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace ui {

// Its address space. The program, its libraries, its stacks and the font files that it measures letters with, mapped,
// take 70 MB of it before any page, and the largest page that the reading's bounds let through (2 MB of Chinese text)
// is laid out and answered within 200 MB; the rest is room for a heavy page's sheets. A page past that is one that the
// view could not show anyway.
inline constexpr std::size_t kPageProcessMemory = std::size_t{384} << 20;
// Of processor time, a little past the view's give-up, in case the game could not end it.
inline constexpr int kPageProcessSeconds = 4;
// An answer longer than this is not read: a page at the bounds of what the view takes answers far less.
inline constexpr std::size_t kLongestAnswer = std::size_t{48} << 20;
// The program's name, beside the one that runs.
inline constexpr std::string_view kPageProgram = "quorrel-page";

class PageProcess {
 public:
  // The program beside the one that runs, or another (one that is not there, say).
  explicit PageProcess(std::string program = PageProgramPath()) : program_(std::move(program)) {}
  PageProcess(const PageProcess&) = delete;
  PageProcess& operator=(const PageProcess&) = delete;

  // Starts the program, hands it the order's pieces one after another and returns what it answers once it has ended
  // well; nothing when it could not start, died, was ended or answered past `longestAnswer`. Blocks until then: run it
  // beside the frames. Once it is ended no more of the order is sent.
  std::optional<std::string> Run(std::span<const std::string_view> order, std::size_t longestAnswer = kLongestAnswer);
  // As Run, handing the answer to `take` as it comes rather than holding it: once `take` answers false, the program is
  // ended and no more is read. True when the program ended well and `take` took all that it answered.
  bool Run(std::span<const std::string_view> order, const std::function<bool(std::string_view)>& take);
  // Ends the program at once if it runs, and a run that has not started yet before it does. Any thread may call it.
  void End();
  bool IsEnded() const { return isEnded_; }
  // The program could not be started at all: it is missing, or not a program.
  bool CouldNotStart() const { return couldNotStart_; }
  // Of the order, so far.
  std::size_t BytesSent() const { return bytesSent_; }

  static std::string PageProgramPath();

 private:
  bool SendAll(int fd, std::string_view bytes);

  std::string program_;
  std::mutex lock_;
  // Of the program while it runs and has not been waited for, so that the number is never another's.
  int pid_ = 0;
  std::atomic<bool> isEnded_ = false;
  std::atomic<bool> couldNotStart_ = false;
  std::atomic<std::size_t> bytesSent_ = 0;
};

// The page program's own side, before it reads anything: holds it to the limits, and has it end with the thread of the
// game that started it.
void HoldToPageLimits();

// The page program's own side, once it has opened what it reads letters with and before it reads anything: from then on
// it may only read its order, write its answer and what it says, and take memory, as a browser's page renderer may. No
// file, socket or program of its own: whatever else it asks for ends it. Under AddressSanitizer, whose own reports
// read and write files, it is not shut in.
void ShutInPageProgram();

// Page programs running now, of this process.
int PageProcessesRunning();

}  // namespace ui
