#include "sandbox/frame/asset_host.h"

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

Reply ServeAsset(Server& server, const Message&, std::string_view restOfPath) {
  const std::vector<std::string_view> names = SplitViews(restOfPath, "/");
  if (names.size() <= kFoldersBeforeFile || names.front() != kReleaseFolder ||
      !std::ranges::all_of(names, IsPlainFileName)) {
    return {Reply::kNotFound};
  }
  std::filesystem::path file = AssetFolder(server);
  for (const std::string_view name : std::span(names).subspan(kFoldersBeforeFile)) file /= name;
  auto bytes = std::filesystem::is_regular_file(file) ? ReadFile(file) : std::nullopt;
  return bytes ? Reply{.body = std::move(*bytes)} : Reply{Reply::kNotFound};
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
