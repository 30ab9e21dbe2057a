// Commands for the present box and its history.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"
#include "net/protocol/gacha.h"

namespace ORVFW::HttpRequest::Protocol {

// Pages through waiting presents, receives chosen ones and pages through the history. Ids from the
// present list feed the receive request, whose answer returns presents, history, assets and gacha
// results together, so no further listing calls are needed to redraw.
struct UserPresent {
  std::int64_t id = 0;
  std::string labelText;
  int itemId = 0;
  int itemNum = 0;
  std::int64_t receiveTime = 0;
  RECORD(id, labelText, itemId, itemNum, receiveTime);
};

// Has the fields of UserPresent except the id, so a history row cannot be used as a target for
// PresentGet.
struct UserReceiveHistory {
  std::string labelText;
  int itemId = 0;
  int itemNum = 0;
  std::int64_t receiveTime = 0;
  RECORD(labelText, itemId, itemNum, receiveTime);
};

struct PresentBoxRequest : Request {
  int rangeLow = 0;
  int rangeHigh = 0;
  REQUEST_RECORD(rangeLow, rangeHigh);
};

struct PresentBoxResponse : Response {
  std::vector<UserPresent> userPresentList;
  DERIVED_RECORD(Response, userPresentList);
};

struct PresentGetRequest : Request {
  // Takes UserPresent::id values, which are 64-bit. An itemId would also convert silently but
  // names a different thing.
  std::vector<std::int64_t> targetIdList;
  int rangeLow = 0;
  int rangeHigh = 0;
  // A second window, for the history list; the first pair covers the present list. Swapping the
  // pairs in Create compiles but pages the wrong lists.
  int histRangeLow = 0;
  int histRangeHigh = 0;
  REQUEST_RECORD(targetIdList, rangeLow, rangeHigh, histRangeLow, histRangeHigh);
};

struct PresentGetResponse : Response {
  std::vector<UserPresent> userPresentList;
  std::vector<std::int64_t> receiveIdList;
  Assets assets;
  std::vector<UserReceiveHistory> userReceiveHistoryList;
  std::vector<GachaResult> gacha_result;
  DERIVED_RECORD(Response, userPresentList, receiveIdList, assets, userReceiveHistoryList, gacha_result);
};

struct ReceiveHistoryRequest : Request {
  int rangeLow = 0;
  int rangeHigh = 0;
  REQUEST_RECORD(rangeLow, rangeHigh);
};

struct ReceiveHistoryResponse : Response {
  std::vector<UserReceiveHistory> userReceiveHistoryList;
  DERIVED_RECORD(Response, userReceiveHistoryList);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(PresentBox, .url = "PresentBox.do");
PROTOCOL_COMMAND(PresentGet, .url = "PresentGet.do");
PROTOCOL_COMMAND(ReceiveHistory, .url = "ReceiveHistory.do");
