// The helpers that other players lend for a quest.
#include "sandbox/rules/helpers.h"

#include "net/protocol/helper.h"

namespace sandbox {
namespace {

void OnHelperBattleList(Call& call, const HelperBattleListRequest& request, HelperBattleListResponse& response) {
  response.helperList = RentalHelpers(call, request.questone_id);
}
SERVE(HelperBattleList);

// Any other player, by friend id, with the lent characters; 0 for nobody.
void OnHelperSearch(Call& call, const HelperSearchRequest& request, HelperSearchResponse& response) {
  const bool isMe = request.target_friend_id == call.GetHoldings().player.friend_id;
  const Account* found = isMe ? nullptr : ReadByFriendId(call, request.target_friend_id);
  if (!found) return;
  response.result_status = 1;
  response.helper = HelperRecordOf(call, *found);
}
SERVE(HelperSearch);

}  // namespace
}  // namespace sandbox
