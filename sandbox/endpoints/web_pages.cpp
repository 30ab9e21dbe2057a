// The pages that the client shows in its web view: the terms, and the notices below web/.
#include "engine/base/files.h"
#include "sandbox/frame/server.h"

namespace sandbox {
namespace {

Reply Page(const Server& server, std::string_view name) {
  const bool isPlainName = name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos;
  const auto page =
      isPlainName ? ReadFile(server.options.contentFolder / "server/web" / fmt::format("{}.html", name)) : std::nullopt;
  return page ? Reply{.body = *page, .contentType = Reply::kHtml} : Reply{Reply::kNotFound};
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
