// Commands for the weekday training and its rankings.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"
#include "net/protocol/quest.h"

namespace ORVFW::HttpRequest::Protocol {

// Runs the weekday training and reads its rankings. TrainingInfo gives the season and the day,
// which the start, end, recovery and day ranking requests send along. TrainingStart answers with a
// hash_id, and TrainingEnd carries a hash_id back with the result of the run. The scores can then
// be read as the player's own, as a ranking for one day or as a point ranking for a whole season.
struct Party {
  std::vector<Chara> charaList;
  RECORD(charaList);
};

struct TrainingScore {
  int season_id = 0;
  int dayofweek = 0;
  std::int64_t hiscore = 0;
  std::int64_t playtime = 0;
  // Starts out empty, so a score can come without a party; test the handle first.
  Shared<Party> party;
  RECORD(season_id, dayofweek, hiscore, playtime, party);
};

struct TrainingRanking {
  int rank = 0;
  int user_id = 0;
  int friend_id = 0;
  std::string user_name;
  int favorite_chara_id = 0;
  int favorite_chara_face_id = 0;
  // The score is nested, so its season_id, dayofweek and party are reached through this member and
  // not from the row itself.
  TrainingScore trainingscore;
  int user_level = 0;
  RECORD(rank, user_id, friend_id, user_name, favorite_chara_id, favorite_chara_face_id, trainingscore, user_level);
};

// Unlike TrainingRanking, a row here has no user_id or friend_id. The player's own place therefore
// comes from myrank in the answer and cannot be looked up by id.
struct TrainingPointRankingData {
  int rank = 0;
  std::string user_name;
  int favorite_chara_id = 0;
  int favorite_chara_face_id = 0;
  int user_level = 0;
  std::int64_t rankingpoint = 0;
  std::int64_t total_score = 0;
  RECORD(rank, user_name, favorite_chara_id, favorite_chara_face_id, user_level, rankingpoint, total_score);
};

struct TrainingInfoRequest : Request {};

struct TrainingInfoResponse : Response {
  int season_id = 0;
  int dayofweek = 0;
  std::int64_t hiscore = 0;
  int today_recovery_num = 0;
  int today_play_num = 0;
  int firsttme_flag = 0;
  DERIVED_RECORD(Response, season_id, dayofweek, hiscore, today_recovery_num, today_play_num, firsttme_flag);
};

struct TrainingStartRequest : Request {
  // Five int fields in a row become five int arguments of TrainingStartCmd::Create, in this order.
  // Reordering them changes the meaning of existing calls without a compile error.
  int season_id = 0;
  int dayofweek = 0;
  int quest_id = 0;
  int deck_id = 0;
  int pelkastatus = 0;
  REQUEST_RECORD(season_id, dayofweek, quest_id, deck_id, pelkastatus);
};

struct TrainingStartResponse : Response {
  // Keep all 64 bits: TrainingEndRequest has the same type for it, and an int in between would cut
  // the value.
  std::int64_t hash_id = 0;
  std::int64_t training_starttime = 0;
  DERIVED_RECORD(Response, hash_id, training_starttime);
};

struct TrainingEndRequest : Request {
  int season_id = 0;
  int dayofweek = 0;
  std::int64_t hash_id = 0;
  // Declared 64 bits wide like TrainingScore::hiscore, while the counts and max_damage below are
  // plain int.
  std::int64_t score = 0;
  int finish_turn_num = 0;
  int okawari_cnt = 0;
  int maxChain_num = 0;
  int chain_cnt = 0;
  int max_damage = 0;
  int kill_num = 0;
  int end_type = 0;
  REQUEST_RECORD(season_id, dayofweek, hash_id, score, finish_turn_num, okawari_cnt, maxChain_num, chain_cnt,
                 max_damage, kill_num, end_type);
};

struct TrainingEndResponse : Response {
  Assets assets;
  int reward_id = 0;
  std::vector<KizunaBonus> kizuna_bonuspoint;
  DERIVED_RECORD(Response, assets, reward_id, kizuna_bonuspoint);
};

struct TrainingLimitRecoveryRequest : Request {
  int season_id = 0;
  int dayofweek = 0;
  REQUEST_RECORD(season_id, dayofweek);
};

struct TrainingLimitRecoveryResponse : Response {
  Assets assets;
  // The same counter as in TrainingInfoResponse, so a kept copy can be brought up to date from
  // this answer without asking for the info again.
  int today_recovery_num = 0;
  DERIVED_RECORD(Response, assets, today_recovery_num);
};

struct TrainingMyScoreRequest : Request {
  int season_id = 0;
  REQUEST_RECORD(season_id);
};

struct TrainingMyScoreResponse : Response {
  std::vector<TrainingScore> training_score;
  DERIVED_RECORD(Response, training_score);
};

struct TrainingRankingRequest : Request {
  int season_id = 0;
  int dayofweek = 0;
  std::int64_t last_update_time = 0;
  REQUEST_RECORD(season_id, dayofweek, last_update_time);
};

struct TrainingRankingResponse : Response {
  std::vector<TrainingRanking> training_ranking;
  std::int64_t last_update_time = 0;
  DERIVED_RECORD(Response, training_ranking, last_update_time);
};

struct TrainingPointRankingRequest : Request {
  // There is no dayofweek here, in contrast to TrainingRankingRequest: the points are asked for by
  // season.
  int season_id = 0;
  std::int64_t last_update_time = 0;
  REQUEST_RECORD(season_id, last_update_time);
};

struct TrainingPointRankingResponse : Response {
  std::vector<TrainingPointRankingData> training_point_ranking;
  std::int64_t last_update_time = 0;
  int myrank = 0;
  int confirm_flag = 0;
  DERIVED_RECORD(Response, training_point_ranking, last_update_time, myrank, confirm_flag);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(TrainingInfo, .url = "TrainingInfo.do");
PROTOCOL_COMMAND(TrainingStart, .url = "TrainingStart.do");
PROTOCOL_COMMAND(TrainingEnd, .url = "TrainingEnd.do");
PROTOCOL_COMMAND(TrainingLimitRecovery, .url = "TrainingLimitRecovery.do");
PROTOCOL_COMMAND(TrainingMyScore, .url = "TrainingMyScore.do");
PROTOCOL_COMMAND(TrainingRanking, .url = "TrainingRanking.do");
PROTOCOL_COMMAND(TrainingPointRanking, .url = "TrainingPointRanking.do");
