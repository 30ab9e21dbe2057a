// What a client asks before it has logged in: the addresses, its account's status and the time.
#include "net/protocol/system.h"

#include "engine/base/text.h"
#include "net/protocol/account_results.h"
#include "sandbox/frame/asset_host.h"
#include "sandbox/frame/call.h"

namespace sandbox {
namespace {

constexpr int kLinkInWebView = 2;

// Like the fault control, only for a sandbox started for a test: a player's sandbox is put into maintenance by nobody.
Reply OnControlNotice(Server& server, const Message& message, std::string_view) {
  if (!server.options.takesFaults) return {Reply::kNotFound};
  const auto notice = ParseEnum<Server::Notice>(Trim(message.body));
  if (notice) server.notice = *notice;
  return {notice ? Reply::kOk : Reply::kBadRequest};
}
[[maybe_unused]] const bool kServesNoticeControl = Server::AddRoute("/control/notice", &OnControlNotice);

void OnGetUrl(Call& call, const GetUrlRequest&, GetUrlResponse& response) {
  response.base_data_url = call.server.rootUrl + "corvelsv/";
  response.asset_bundle_url = AssetHostUrl(call.server);
  response.asset_bundle_version = AssetVersion(call.server);
  response.webview_url = call.server.rootUrl + "web/";
  response.server_id = call.server.serverId;
}
SERVE(GetUrl);

void OnStatusCheck(Call& call, const StatusCheckRequest& request, StatusCheckResponse& response) {
  const std::optional<Account> account = call.server.accounts.FindByDevice(request.uuid);
  using enum Server::Notice;
  const Server::Notice notice = call.server.notice;
  if (notice == maintenance) {
    response.maintenance =
        Share(Maintenance{"維護中", "伺服器正在進行維護。\n詳細內容請見公告。", "maintenance", kLinkInWebView});
  }
  response.dif_version = notice == version_up ? 1 : 0;

  const bool hasMoved = account && (account->identity.uuid != request.uuid || notice == moved);
  response.result = ToInt(hasMoved ? STATIS_RESULT::UUID_FAILURE : STATIS_RESULT::SUCCESS);
  response.not_regist_flg = account ? 0 : 1;
  if (account && !hasMoved) {
    response.friend_code = account->holdings.player.friend_id;
    // The terms are accepted at the title's tap, before the game's login that follows it: the login of the start
    // that made the account comes before any tap.
    response.reaccept_flg = account->identity.login_times.size() >= 2 ? 1 : 0;
  }
}
SERVE(StatusCheck);

// The time is in every answer.
void OnServerConfig(Call&, const ServerConfigRequest&, ServerConfigResponse&) {}
SERVE(ServerConfig);

}  // namespace
}  // namespace sandbox
