// The pages that the client shows in its web view: the terms, and the notices below web/ with their style sheets and
// pictures.
#include <algorithm>
#include <utility>

#include "engine/base/files.h"
#include "sandbox/frame/server.h"

namespace sandbox {
namespace {

// A name without a suffix is a page.
constexpr std::pair<std::string_view, const char*> kKinds[] = {
    {".css", "text/css; charset=utf-8"}, {".png", "image/png"}, {"", Reply::kHtml}};

Reply Page(const Server& server, std::string_view name) {
  const auto& [suffix, contentType] =
      *std::ranges::find_if(kKinds, [&](const auto& kind) { return name.ends_with(kind.first); });
  const std::string_view stem = name.substr(0, name.size() - suffix.size());
  const bool isPlainName =
      !stem.empty() && stem.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos;
  const std::string file = fmt::format("{}{}", stem, suffix.empty() ? ".html" : suffix);
  const auto page = isPlainName ? ReadFile(server.options.contentFolder / "server/web" / file) : std::nullopt;
  return page ? Reply{.body = *page, .contentType = contentType} : Reply{Reply::kNotFound};
}

[[maybe_unused]] const bool kServesNotices =
    Server::AddRoute("/web/", [](Server& server, const Message&, std::string_view name) { return Page(server, name); });
[[maybe_unused]] const bool kServesTerms =
    Server::AddRoute("/service/rules_detail.asp",
                     [](Server& server, const Message&, std::string_view) { return Page(server, "terms"); });
[[maybe_unused]] const bool kServesAccountDeletion =
    Server::AddRoute("/vq3/event/vq3_230215/index.html",
                     [](Server& server, const Message&, std::string_view) { return Page(server, "account_deletion"); });

}  // namespace
}  // namespace sandbox
