// Commands for opening and resetting PelkaBoard panels.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// Opens a single board panel or resets an area, and returns assets both times. The reset answer
// also carries a list of panel ids.
struct PelkaboardOpenRequest : Request {
  // Panel 12 of attribute 3 is 3 * 1000 + 12 = 3012. Dividing by 1000 gets the attribute back only
  // while panel numbers stay below 1000.
  int panel_id = 0;  // Attribute * 1000 + panel number.
  REQUEST_RECORD(panel_id);
};

struct PelkaboardOpenResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

struct PelkaboardResetRequest : Request {
  int area_id = 0;
  int use_stone_flg = 0;
  REQUEST_RECORD(area_id, use_stone_flg);
};

struct PelkaboardResetResponse : Response {
  Assets assets;
  std::vector<int> pelkaboard_panels;
  DERIVED_RECORD(Response, assets, pelkaboard_panels);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(PelkaboardOpen, .url = "PelkaboardOpen.do");
PROTOCOL_COMMAND(PelkaboardReset, .url = "PelkaboardReset.do");
