// Commands for listing and selling items.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// Carries two exchanges: a listing that takes no arguments, and a sale that names the items and
// returns assets with a result. Both use the same Item record, so changing it affects listing and
// selling alike.
struct ItemListRequest : Request {};

struct ItemListResponse : Response {
  std::vector<Item> items;
  DERIVED_RECORD(Response, items);
};

struct ItemSellRequest : Request {
  std::vector<Item> sell_item_list;
  REQUEST_RECORD(sell_item_list);
};

struct ItemSellResponse : Response {
  Assets assets;
  int result = 0;
  DERIVED_RECORD(Response, assets, result);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(ItemList, .url = "ItemList.do");
PROTOCOL_COMMAND(ItemSell, .url = "ItemSell.do");
