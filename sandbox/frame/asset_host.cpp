#include "sandbox/frame/asset_host.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include <sys/stat.h>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "sandbox/frame/server.h"

namespace sandbox {
namespace {

constexpr std::string_view kRoute = "/AssetBundles/";
// A real host keeps each release of the bundles in a folder of its own, and the title screen shows that folder's name.
constexpr std::string_view kReleaseFolder = "r1";
// The release, the platform, the version and the language.
constexpr std::size_t kFoldersBeforeFile = 4;

std::filesystem::path AssetFolder(const Server& server) { return server.options.contentFolder / "server/assets"; }

// What tells one content of a file from another: a file put in its place (another inode), or written over in place
// (another size, or a change time that no program sets), even with the modification time of the one before.
struct Version {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified = 0;
  std::int64_t changed = 0;
  bool operator==(const Version&) const = default;
};

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; }

std::optional<Version> VersionOf(const std::filesystem::path& file) {
  struct stat status{};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return Version{status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
                 Nanoseconds(status.st_ctim)};
}

// The bytes of a file, read once for all who download it at the same time, and again once it has changed: however
// many read a large bundle or the opening movie, the sandbox holds it once.
std::shared_ptr<const std::string> SharedFile(const std::filesystem::path& file) {
  struct Read {
    std::weak_ptr<const std::string> bytes;
    Version version;
  };
  static std::mutex mutex;
  static std::map<std::filesystem::path, Read> read;
  const std::optional<Version> version = VersionOf(file);
  if (!version) return nullptr;
  const std::scoped_lock lock(mutex);
  std::erase_if(read, [](const auto& entry) { return entry.second.bytes.expired(); });
  Read& entry = read[file];
  if (std::shared_ptr<const std::string> shared = entry.bytes.lock(); shared && entry.version == *version) {
    return shared;
  }
  std::optional<std::string> bytes = ReadFile(file);
  // Changed while it was read: the next reader reads it again.
  const std::optional<Version> after = VersionOf(file);
  if (!bytes) return nullptr;
  auto shared = std::make_shared<const std::string>(std::move(*bytes));
  entry = {shared, after == version ? *version : Version{}};
  return shared;
}

Reply ServeAsset(Server& server, const Message&, std::string_view restOfPath) {
  const std::vector<std::string_view> names = SplitViews(restOfPath, "/");
  if (names.size() <= kFoldersBeforeFile || names.front() != kReleaseFolder ||
      !std::ranges::all_of(names, IsPlainFileName)) {
    return {Reply::kNotFound};
  }
  std::filesystem::path file = AssetFolder(server);
  for (const std::string_view name : std::span(names).subspan(kFoldersBeforeFile)) file /= name;
  auto bytes = std::filesystem::is_regular_file(file) ? SharedFile(file) : nullptr;
  return bytes ? Reply{.file = std::move(bytes)} : Reply{Reply::kNotFound};
}

[[maybe_unused]] const bool kIsRouted = Server::AddRoute(kRoute, &ServeAsset);

}  // namespace

std::string AssetHostUrl(const Server& server) {
  return fmt::format("{}{}{}", server.rootUrl, kRoute.substr(1), kReleaseFolder);
}

std::string AssetVersion(const Server& server) {
  const std::string catalogue = ReadFile(AssetFolder(server) / "ab_list.txt").value_or("");
  return catalogue.substr(0, catalogue.find_first_of("\r\n"));
}

}  // namespace sandbox
