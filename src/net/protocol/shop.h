// Commands for the exchange shops.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"
#include "net/protocol/gacha.h"

namespace ORVFW::HttpRequest::Protocol {

// Lists the shop's goods and buys from them: ShopList answers with rows that carry a goodsId, and
// ShopBuy sends a goodsId with a number and gets assets and gacha results back.
struct ShopItemInfo {
  int goodsId = 0;
  int changeNum = 0;
  std::int64_t lastBuyTime = 0;
  RECORD(goodsId, changeNum, lastBuyTime);
};

struct ShopListRequest : Request {};

struct ShopListResponse : Response {
  std::vector<ShopItemInfo> infoList;
  DERIVED_RECORD(Response, infoList);
};

struct ShopBuyRequest : Request {
  // Declaration order is the argument order of ShopBuyCmd::Create; both are int, so swapped
  // arguments still compile.
  int goodsId = 0;
  int goodsNum = 0;
  REQUEST_RECORD(goodsId, goodsNum);
};

struct ShopBuyResponse : Response {
  Assets assets;
  int send_presentbox = 0;
  std::vector<GachaResult> gacha_result;
  DERIVED_RECORD(Response, assets, send_presentbox, gacha_result);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(ShopList, .url = "ShopList.do");
PROTOCOL_COMMAND(ShopBuy, .url = "ShopBuy.do");
