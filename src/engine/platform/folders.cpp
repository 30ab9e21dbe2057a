/*
 * Places the data and cache folders and makes them on disk. UseUserFolders or MoveTo chooses the
 * place; without either, the first call of Data or Cache settles on a temporary folder. Making
 * them is tried at once and again at later calls until it succeeds.
 */
#include "engine/platform/folders.h"

#include <cstdlib>
#include <optional>

#include "engine/base/diagnostics.h"
#include "engine/scene/world.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const char* underHome) {
  // The XDG rules ignore a relative value.
  if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute()) return value;
  const char* home = std::getenv("HOME");
  if (!home || !*home) Fail("neither {} nor HOME is set", variable);
  return fs::path(home) / underHome;
}

// Nothing when the folder cannot be made, which `error` then tells.
std::optional<fs::path> MakePrivateFolder(const fs::path& path, std::error_code& error) {
  // create_directories is true only when it made the folder, so the permissions of one that
  // already existed stay as they are.
  if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
  fs::path real = error ? fs::path() : fs::canonical(path, error);
  if (error) return std::nullopt;
  return real;
}

}  // namespace

Folders& Folders::Current() { return World::System<Folders>(); }

Folders::~Folders() {
  std::error_code ignored;
  // Only a folder made by EnsurePlaced is deleted; chosen ones stay.
  if (!temporary_.empty()) fs::remove_all(temporary_, ignored);
}

const fs::path& Folders::Data() {
  EnsurePlaced();
  return data_;
}

const fs::path& Folders::Cache() {
  EnsurePlaced();
  return cache_;
}

bool Folders::Holds(const fs::path& path) {
  std::error_code error;
  const fs::path real = fs::weakly_canonical(path, error);
  // The added slash keeps "/a/data2" from passing as part of "/a/data"; the root itself does not
  // count either.
  const auto isUnder = [&real](const fs::path& root) { return real.native().starts_with(root.native() + '/'); };
  return !error && (isUnder(Data()) || isUnder(Cache()));
}

void Folders::UseUserFolders(std::string_view application) {
  Use(UserFolder("XDG_DATA_HOME", ".local/share") / application, UserFolder("XDG_CACHE_HOME", ".cache") / application);
}

void Folders::MoveTo(const fs::path& root) { Use(root / "data", root / "cache"); }

void Folders::Use(const fs::path& data, const fs::path& cache) {
  data_ = fs::absolute(data).lexically_normal();
  cache_ = fs::absolute(cache).lexically_normal();
  made_ = toldUnmade_ = false;
  TryToMake();
}

void Folders::TryToMake() {
  std::error_code error;
  const std::optional<fs::path> data = MakePrivateFolder(data_, error);
  const std::optional<fs::path> cache = data ? MakePrivateFolder(cache_, error) : std::nullopt;
  if (cache) {
    // The real paths, with links resolved, replace the chosen ones, since Holds compares resolved
    // paths by their text.
    data_ = *data;
    cache_ = *cache;
    // One line is logged for each choice of folders, however often the attempt is repeated.
    made_ = true;
  } else if (!std::exchange(toldUnmade_, true)) {
    LogLine(
        fmt::format("The folders {} and {} cannot be made yet: {}", data_.string(), cache_.string(), error.message()));
  }
}

void Folders::EnsurePlaced() {
  if (!data_.empty()) {
    if (!made_) TryToMake();
    return;
  }
  std::string pattern = fs::temp_directory_path() / "quorrel-XXXXXX";
  // mkdtemp writes the name it found over the X's, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
  temporary_ = pattern;
  MoveTo(temporary_);
}

}  // namespace platform
