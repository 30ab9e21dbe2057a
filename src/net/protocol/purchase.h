// Commands for paid products and their receipts.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// Lists paid products with their limits, then submits a receipt for one and returns the outcome
// with updated assets.
struct PurchaseInfo {
  int productIdCommon = 0;
  int purchaseCount = 0;
  int sortIndex = 0;
  std::int64_t comebackstarttime = 0;
  RECORD(productIdCommon, purchaseCount, sortIndex, comebackstarttime);
};

struct PurchaseInfoRequest : Request {};

struct PurchaseInfoResponse : Response {
  Assets assets;
  std::vector<PurchaseInfo> purchaseInfoList;
  std::vector<int> soldOutIdList;
  // Test for -1 before comparing amounts, because a check such as "greater than 0" would treat no
  // limit as nothing left. The default 0 does not mean unlimited.
  int residuePurchaseNum = 0;  // -1 for no limit.
  DERIVED_RECORD(Response, assets, purchaseInfoList, soldOutIdList, residuePurchaseNum);
};

struct PurchaseRequest : Request {
  // A string here, while the answer's buyProductId is an int, so the two cannot be compared
  // directly. The receipt and signature that follow are strings too, which makes their order in
  // Create important.
  std::string productId;
  std::string receipt;
  std::string signature;
  int dmm_viewer_id = 0;
  std::string onetime_token;
  REQUEST_RECORD(productId, receipt, signature, dmm_viewer_id, onetime_token);
};

struct PurchaseResponse : Response {
  int resultStatus = 0;
  int buyProductId = 0;
  Assets assets;
  std::vector<int> new_release_idList;
  DERIVED_RECORD(Response, resultStatus, buyProductId, assets, new_release_idList);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(PurchaseInfo, .url = "PurchaseInfo.do");
PROTOCOL_COMMAND(Purchase, .url = "Purchase.do");
