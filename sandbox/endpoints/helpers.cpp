// The helpers that other players lend for a quest.
#include "sandbox/rules/helpers.h"

#include "net/protocol/helper.h"

namespace sandbox {
namespace {

void OnHelperBattleList(Call& call, const HelperBattleListRequest& request, HelperBattleListResponse& response) {
  response.helperList = RentalHelpers(call, request.questone_id);
}
SERVE(HelperBattleList);

}  // namespace
}  // namespace sandbox
