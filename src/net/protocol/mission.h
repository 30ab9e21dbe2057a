// Commands for mission lists and their rewards.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"
#include "net/protocol/gacha.h"

namespace ORVFW::HttpRequest::Protocol {

// Lists missions by type and accepts their rewards through an ordinary and a special command. The
// two accept requests have the same fields, but they are separate types with separate URLs, and
// only the special answer adds gacha results. This row pairs a mission with a time in
// milliseconds, which the plain id list cannot express.
struct AcceptMission {
  int mission_id = 0;
  std::int64_t mission_datetime = 0;
  RECORD(mission_id, mission_datetime);
};

struct MissionListRequest : Request {
  std::vector<int> mission_types;
  REQUEST_RECORD(mission_types);
};

struct MissionListResponse : Response {
  std::vector<Mission> missions;
  Assets assets;
  DERIVED_RECORD(Response, missions, assets);
};

struct MissionBonusAcceptRequest : Request {
  // An unset optional is distinct from an engaged but empty list, so leave out the form that is
  // not in use instead of filling it with an empty vector.
  std::optional<std::vector<int>> mission_id_list;
  std::optional<std::vector<AcceptMission>> accept_mission_list;
  REQUEST_RECORD(mission_id_list, accept_mission_list);
};

struct MissionBonusAcceptResponse : Response {
  Assets assets;
  int accept_result = 0;
  DERIVED_RECORD(Response, assets, accept_result);
};

struct MissionBonusSpecialAcceptRequest : Request {
  std::optional<std::vector<int>> mission_id_list;
  std::optional<std::vector<AcceptMission>> accept_mission_list;
  REQUEST_RECORD(mission_id_list, accept_mission_list);
};

struct MissionBonusSpecialAcceptResponse : Response {
  Assets assets;
  std::vector<GachaResult> gacha_result;
  int accept_result = 0;
  DERIVED_RECORD(Response, assets, gacha_result, accept_result);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(MissionList, .url = "MissionList.do");
PROTOCOL_COMMAND(MissionBonusAccept, .url = "MissionBonusAccept.do");
PROTOCOL_COMMAND(MissionBonusSpecialAccept, .url = "MissionBonusSpecialAccept.do");
