// What a client asks before it has logged in: the addresses, its account's status and the time.
#include "net/protocol/system.h"

#include "net/protocol/account_results.h"
#include "sandbox/frame/asset_host.h"
#include "sandbox/frame/call.h"

namespace sandbox {
namespace {

void OnGetUrl(Call& call, const GetUrlRequest&, GetUrlResponse& response) {
  response.base_data_url = call.server.rootUrl + "corvelsv/";
  response.asset_bundle_url = AssetHostUrl(call.server);
  response.asset_bundle_version = AssetVersion(call.server);
  response.webview_url = call.server.rootUrl + "web/";
  response.server_id = call.server.serverId;
}
SERVE(GetUrl);

void OnStatusCheck(Call& call, const StatusCheckRequest& request, StatusCheckResponse& response) {
  const Account* account = call.server.accounts.FindWhere([&](const Account& candidate) {
    return candidate.identity.uuid == request.uuid || Contains(candidate.identity.superseded_uuids, request.uuid);
  });
  const bool hasMoved = account && account->identity.uuid != request.uuid;
  response.result = ToInt(hasMoved ? STATIS_RESULT::UUID_FAILURE : STATIS_RESULT::SUCCESS);
  response.not_regist_flg = account ? 0 : 1;
  if (account && !hasMoved) {
    response.friend_code = account->holdings.player.friend_id;
    response.reaccept_flg = 1;
  }
}
SERVE(StatusCheck);

// The time is in every answer.
void OnServerConfig(Call&, const ServerConfigRequest&, ServerConfigResponse&) {}
SERVE(ServerConfig);

}  // namespace
}  // namespace sandbox
