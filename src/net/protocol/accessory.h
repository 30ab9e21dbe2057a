// Commands for growing, locking and selling accessories.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

struct AccessoryGrowRequest : Request {
  std::int64_t accessory_id = 0;
  std::vector<std::int64_t> materials;
  REQUEST_RECORD(accessory_id, materials);
};

struct AccessoryGrowResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

struct AccessorySellRequest : Request {
  std::vector<std::int64_t> accessory_idList;
  REQUEST_RECORD(accessory_idList);
};

struct AccessorySellResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

struct AccessoryStatusRequest : Request {
  std::vector<std::int64_t> lock_accessory_id_list;
  std::vector<std::int64_t> lock_clear_accessory_id_list;
  REQUEST_RECORD(lock_accessory_id_list, lock_clear_accessory_id_list);
};

struct AccessoryStatusResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(AccessoryGrow, .url = "AccessoryGrow.do");
PROTOCOL_COMMAND(AccessorySell, .url = "AccessorySell.do");
PROTOCOL_COMMAND(AccessoryStatus, .url = "AccessoryStatus.do");
