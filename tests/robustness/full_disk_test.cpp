// What the game writes beside its data, on a disk that is full.
#include <cstdio>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/base/diagnostics.h"
#include "engine/base/files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporary_folder.h"

namespace {

// While it lives, standard error goes to a file that already holds more than the limit lets grow.
class ErrorsToAFile {
 public:
  explicit ErrorsToAFile(const std::filesystem::path& file) : saved_(dup(STDERR_FILENO)) {
    WriteFile(file, "what the log held before\n");
    std::fflush(stderr);
    const int log = open(file.c_str(), O_WRONLY | O_APPEND);
    dup2(log, STDERR_FILENO);
    close(log);
  }
  ErrorsToAFile(const ErrorsToAFile&) = delete;
  ErrorsToAFile& operator=(const ErrorsToAFile&) = delete;
  ~ErrorsToAFile() {
    std::clearerr(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

TEST(FullDisk, ALogThatTheDiskRefusesIsLostWithoutStoppingWhatIsLogged) {
  const TemporaryFolder folder;
  const ErrorsToAFile errors(folder.Path() / "log.txt");
  const FileSizeLimit full(1);
  EXPECT_NO_THROW(LogLine("The preferences are not saved"));
}

}  // namespace
