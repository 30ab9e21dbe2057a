// Commands for the PelkaStatus ranking.
#pragma once

#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// Fetches the PelkaStatus ranking: the request sends a last_update_time, and the answer brings the
// rows, a last_update_time of its own and myrank beside the list.
struct PelkastatusRankData {
  int rank = 0;
  std::string user_name;
  int favorite_chara_id = 0;
  int favorite_chara_face_id = 0;
  int user_level = 0;
  int pelkastatus = 0;
  int user_id = 0;
  int notdisp_flag = 0;
  RECORD(rank, user_name, favorite_chara_id, favorite_chara_face_id, user_level, pelkastatus, user_id, notdisp_flag);
};

struct PelkastatusRankingRequest : Request {
  // The request's single own field, so PelkastatusRankingCmd::Create takes this one 64-bit value
  // and nothing else.
  std::int64_t last_update_time = 0;
  REQUEST_RECORD(last_update_time);
};

struct PelkastatusRankingResponse : Response {
  std::vector<PelkastatusRankData> pelkastatus_ranking;
  std::int64_t last_update_time = 0;
  int myrank = 0;
  DERIVED_RECORD(Response, pelkastatus_ranking, last_update_time, myrank);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(PelkastatusRanking, .url = "PelkastatusRanking.do");
