// Commands for growing a master skill.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// Sends a master skill id with the items to use on it, and receives the assets and the skill's
// level and experience. The result repeats the skill id, so it can be applied without the request
// at hand.
struct MasterSkillGrowResult {
  int master_skill_id = 0;
  int level = 0;
  std::int64_t exp = 0;
  RECORD(master_skill_id, level, exp);
};

struct MasterSkillGrowRequest : Request {
  int master_skill_id = 0;
  std::vector<UseItem> use_items;
  REQUEST_RECORD(master_skill_id, use_items);
};

struct MasterSkillGrowResponse : Response {
  Assets assets;
  MasterSkillGrowResult level_result;
  DERIVED_RECORD(Response, assets, level_result);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(MasterSkillGrow, .url = "MasterSkillGrow.do");
