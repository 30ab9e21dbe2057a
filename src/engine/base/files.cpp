/*
 * Reads and replaces whole files through POSIX calls. WriteFile fills a temporary beside the
 * target and renames it over the path. TemporaryOf makes the temporary's name and IsTemporaryName
 * recognizes it for RemoveUnfinishedWrites, so the two must change together.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/scope_guard.h"
#include "engine/base/text.h"

namespace {

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take only part of the bytes or be interrupted by a signal, so the loop goes on
    // with what is left.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// WriteFile's temporary beside `path`: "<path>.<process>-<serial>.tmp".
constexpr std::string_view kTemporaryEnd = ".tmp";

// Process and serial keep concurrent writers to one path apart. Staying in the target's folder
// keeps the rename within one file system, which it needs.
std::string TemporaryOf(const std::filesystem::path& path, unsigned serial) {
  return fmt::format("{}.{}-{}{}", path.string(), getpid(), serial, kTemporaryEnd);
}

bool IsTemporaryName(std::string_view name) {
  if (!name.ends_with(kTemporaryEnd)) return false;
  name.remove_suffix(kTemporaryEnd.size());
  const std::size_t dash = name.rfind('-');
  const std::size_t dot = name.rfind('.', dash);
  const auto isNumber = [](std::string_view digits) {
    return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  };
  // "save.json.42-0.tmp" passes with the numbers 42 and 0, while "notes.tmp" has no dash and is
  // left alone. The dot may not come first, as the target's name stands before it.
  return dash != std::string_view::npos && dot != std::string_view::npos && dot > 0 &&
         isNumber(name.substr(dot + 1, dash - dot - 1)) && isNumber(name.substr(dash + 1));
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  const ScopeGuard closer([file] { close(file); });

  std::string bytes;
  // Grown a chunk at a time, the text would hold up to twice the file for as long as it is kept.
  struct stat about{};
  if (fstat(file, &about) == 0 && S_ISREG(about.st_mode)) bytes.reserve(static_cast<std::size_t>(about.st_size));
  std::array<char, 1 << 16> chunk;
  while (const ssize_t count = read(file, chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(chunk.data(), count);
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes, WriteOptions options) {
  // Reads errno, so it must directly follow the call that it checks.
  const auto require = [&path](bool succeeded) {
    if (!succeeded) Fail("cannot write {}: {}", path.string(), std::generic_category().message(errno));
  };

  std::error_code folderError;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), folderError);
  errno = folderError.value();
  require(!folderError);

  static std::atomic<unsigned> serial = 0;
  const std::string temporary = TemporaryOf(path, serial++);
  // The rename brings this file's mode along: the permissions of a file already at the path are
  // not kept.
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, options.ownerOnly ? 0600 : 0666);
  require(file >= 0);
  // Runs on success too; by then the rename has taken the temporary's name away and unlink finds
  // nothing.
  const ScopeGuard cleaner([&] {
    close(file);
    unlink(temporary.c_str());
  });
  require(WriteAll(file, bytes));
  // Must come before the rename, or a power cut could leave the path naming content that never
  // reached the disk.
  require(!options.durable || fsync(file) == 0);
  require(rename(temporary.c_str(), path.c_str()) == 0);
}

void RemoveUnfinishedWrites(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && IsTemporaryName(entry.path().filename().string())) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

bool IsPlainFileName(std::string_view name) {
  // The explicit length keeps the NUL in the set; without it the view would end there.
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && !HasText(name, "..") && name.find_first_of(kForbidden) == std::string::npos;
}

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }
