/*
 * Appends encoded lines to a file, and moves it aside under a dated, numbered name when the day
 * changes or it grows too long. WriteLine drives this by closing, rolling and creating again, in
 * that order, since an open stream would follow the renamed file. Failures are reported on the
 * console, and after a failed open or move extraIndex_ goes up, which changes the file's name.
 */
#include "Modules/Foundation/Loggers/rolling_file.h"

#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Modules/Foundation/Loggers/console_logger.h"
#include "Modules/Foundation/Loggers/logger_extension.h"
#include "Modules/Foundation/Utilities/time_x.h"

namespace HX::Foundation::Loggers {
namespace {

namespace fs = std::filesystem;

constexpr int kOpenAttempts = 10;
constexpr std::chrono::seconds kRetryPause(1);

// The default argument takes the name of the calling method, so a failure in WriteLine is labelled
// "[FileLogger.WriteLine]".
bool Reported(const Concurrency::Action& work, const char* operation = __builtin_FUNCTION()) {
  return Attempt(ConsoleLogger::Default(), work, {"FileLogger", operation});
}

std::error_code LastError() { return {errno, std::generic_category()}; }

bool IsFileLocked(const fs::path& path) {
  const int file = open(path.c_str(), O_RDWR | O_CLOEXEC);
  const bool locked = file < 0 || flock(file, LOCK_EX | LOCK_NB) != 0;
  // Read before close, which may change errno.
  const std::error_code reason = LastError();
  if (file >= 0) close(file);
  if (locked) {
    FuncWarn(ConsoleLogger::Default(), fs::absolute(path).string() + " is locked because of " + reason.message(),
             {"FileLogger", "IsFileLocked"});
  }
  return locked;
}

}  // namespace

RollingFile::RollingFile(std::string path, TextEncoding encoding, std::uintmax_t maxFileSize)
    : path_(std::move(path)), maxFileSize_(maxFileSize), encoding_(encoding), today_(TimeX::Now().Date()) {}

std::string RollingFile::FileName() const {
  const int index = extraIndex_;
  // Index 0 gives the plain path, and 1 adds ".01".
  return index < 1 ? path_ : fmt::format("{}.{:02}", path_, index);
}

std::string RollingFile::RolledPath(int index) const {
  return fmt::format("{}-{}-{:02}.log", FileName(), today_.Format("yyyyMMdd"), index);
}

void RollingFile::CreateFile() {
  // Each failure leads to another name after a pause. When every attempt fails the stream stays
  // closed, and WriteLine drops its lines.
  for (int attempt = 0; attempt < kOpenAttempts && !Reported([this] { Open(); }); ++attempt) {
    CloseFile();
    std::this_thread::sleep_for(kRetryPause);
    ++extraIndex_;
  }
}

void RollingFile::Open() {
  output_ = std::ofstream(CurrentPath(), std::ios::binary | std::ios::app);
  if (!output_) throw fs::filesystem_error("cannot open", CurrentPath(), LastError());
  // What an existing file already holds counts toward the limit, and only an empty file gets the
  // preamble.
  countedLength_ = fs::file_size(CurrentPath());
  if (countedLength_ == 0) Put(encoding_.preamble);
}

void RollingFile::Put(std::string_view bytes) {
  countedLength_ += bytes.size();
  // Clears the state left by an earlier failure, which would make this write fail too.
  output_.clear();
  if (!(output_ << bytes)) throw fs::filesystem_error("cannot write", CurrentPath(), LastError());
}

void RollingFile::CloseFile() {
  if (!output_.is_open()) return;
  Reported([this] {
    output_.close();
    if (!output_) throw fs::filesystem_error("cannot close", CurrentPath(), LastError());
  });
}

void RollingFile::RecreateFile(TextEncoding encoding) {
  encoding_ = encoding;
  CloseFile();
  CreateFile();
}

int RollingFile::FreeRolledIndex() {
  while (rollingCount_ < kMaxFileCount && fs::exists(RolledPath(rollingCount_))) ++rollingCount_;
  if (rollingCount_ < kMaxFileCount) return rollingCount_++;
  // The numbers are used up, so 00 is deleted and the rest move down. With a limit of three, 01
  // becomes 00, 02 becomes 01, and 2 is returned as free.
  fs::remove(RolledPath(0));
  for (int index = 1; index < kMaxFileCount; ++index) {
    if (fs::exists(RolledPath(index))) fs::rename(RolledPath(index), RolledPath(index - 1));
  }
  return kMaxFileCount - 1;
}

void RollingFile::Rolling() {
  const bool rolled = Reported([this] {
    if (!fs::exists(CurrentPath())) return;
    const int index = FreeRolledIndex();
    if (IsFileLocked(CurrentPath())) std::this_thread::sleep_for(kRetryPause);
    fs::rename(CurrentPath(), RolledPath(index));
  });
  // Lets the next CreateFile start under a new name instead of appending to the file that could
  // not be moved.
  if (!rolled) ++extraIndex_;
}

void RollingFile::WriteLine(std::string_view line, DateTime logTime) {
  if (logTime >= today_.AddDays(1)) {
    CloseFile();
    Rolling();
    // Changed only after Rolling, which puts the old date into the rolled file's name.
    today_ = TimeX::Now().Date();
    rollingCount_ = 0;
    CreateFile();
  }
  if (!output_.is_open()) return;
  Reported([&] { Put(encoding_.Encode(line)); });
  if (countedLength_ > maxFileSize_) {
    CloseFile();
    Rolling();
    CreateFile();
  }
}

}  // namespace HX::Foundation::Loggers
