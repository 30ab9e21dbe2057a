// The present box and its history.
#include "net/protocol/present.h"

#include <algorithm>

#include "data/mst/mst_general.h"
#include "sandbox/rules/present_box.h"

namespace sandbox {
namespace {

// The part [low, high) of a list, and never more than `limit` entries.
template <class Entry>
std::vector<Entry> Range(const std::vector<Entry>& list, int low, int high, int limit) {
  // A start below zero becomes 0 and one past the end becomes the list's size, which gives an
  // empty part.
  const auto first = static_cast<std::size_t>(std::clamp(low, 0, Count(list)));
  // With 30 entries, low 10, high 50 and limit 15, the end is min(50, 25) = 25, so entries 10 to
  // 24 come back. The lower bound `first` makes a high below low an empty part instead of a
  // reversed one.
  const auto last =
      static_cast<std::size_t>(std::clamp(std::min(high, low + limit), static_cast<int>(first), Count(list)));
  return {list.begin() + static_cast<std::ptrdiff_t>(first), list.begin() + static_cast<std::ptrdiff_t>(last)};
}

const MstAppConfig& Config(Call& call) { return call.server.master.Rows<MstAppConfig>().at(0); }

std::vector<UserPresent> Box(Call& call, int low, int high) {
  // Ended presents go before the cut, so the range counts positions among the remaining ones.
  DropEndedPresents(call);
  return Range(call.GetAccount().presents, low, high, Config(call).presentLimit);
}

std::vector<UserReceiveHistory> History(Call& call, int low, int high) {
  return Range(call.GetAccount().received, low, high, Config(call).historyLimit);
}

void OnPresentBox(Call& call, const PresentBoxRequest& request, PresentBoxResponse& response) {
  response.userPresentList = Box(call, request.rangeLow, request.rangeHigh);
}
SERVE(PresentBox);

void OnReceiveHistory(Call& call, const ReceiveHistoryRequest& request, ReceiveHistoryResponse& response) {
  response.userReceiveHistoryList = History(call, request.rangeLow, request.rangeHigh);
}
SERVE(ReceiveHistory);

void OnPresentGet(Call& call, const PresentGetRequest& request, PresentGetResponse& response) {
  DropEndedPresents(call);
  // Taking comes before Box and History are read, so both lists in the answer already show its
  // effect.
  PresentsTaken taken = TakePresents(call, request.targetIdList);
  response.receiveIdList = std::move(taken.ids);
  response.gacha_result = std::move(taken.prizes);
  response.userPresentList = Box(call, request.rangeLow, request.rangeHigh);
  response.userReceiveHistoryList = History(call, request.histRangeLow, request.histRangeHigh);
  // Counts the whole box, not just the part sent in userPresentList.
  response.assets.present_num = Count(call.GetAccount().presents);
}
SERVE(PresentGet);

}  // namespace
}  // namespace sandbox
