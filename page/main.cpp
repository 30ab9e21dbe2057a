// quorrel-page: reads and lays out one page for the game's web view, or decodes one of its pictures, in a process of its
// own. The order comes on the standard input and the answer goes to the standard output, both as the view's work writes
// them (page_work.h).

#include <cstdio>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/ui/web/page_process.h"
#include "engine/ui/web/page_work.h"

namespace {

// Nothing when it is longer than the largest order, which none of the game's is.
std::optional<std::string> ReadAll(int fd) {
  std::string bytes;
  char chunk[1 << 16];
  for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) != 0;) {
    if (got < 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(got));
    if (bytes.size() > ui::kLargestOrder) return std::nullopt;
  }
  return bytes;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

int main() {
  ui::HoldToPageLimits();
  try {
    ui::OpenPageFonts();
    ui::ShutInPageProgram();
    const std::optional<std::string> order = ReadAll(STDIN_FILENO);
    if (!order) ::_exit(1);
    const std::string answer = ui::AnswerOrder(*order);
    // Ended at once: what the page built is the kernel's to take back, however deep it nests.
    ::_exit(WriteAll(STDOUT_FILENO, answer) ? 0 : 1);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", ui::kPageProgram.data(), error.what());
    ::_exit(1);
  }
}
