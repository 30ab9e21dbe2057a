// Commands for co-op events and the growth event's bonus character.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"
#include "net/protocol/quest.h"

namespace ORVFW::HttpRequest::Protocol {

// One row of a ranking, and also the player named in CoopMapInfo::hard_quest_clear_user. It has no
// friend_id, so a row can't be matched to a followed player by id.
struct CoopPlayerInfo {
  int rank = 0;
  std::string user_name;
  int favorite_chara_id = 0;
  int favorite_chara_face_id = 0;
  int user_level = 0;
  std::string comment;
  int point = 0;
  RECORD(rank, user_name, favorite_chara_id, favorite_chara_face_id, user_level, comment, point);
};

// The player's own points stand apart in mine_point, so they can be shown without searching
// ranked_user_list for a row of the player's own.
struct CoopRanking {
  std::int64_t target_time = 0;
  int mine_point = 0;
  std::vector<CoopPlayerInfo> ranked_user_list;
  RECORD(target_time, mine_point, ranked_user_list);
};

struct CoopMapInfo {
  int map_id = 0;
  int level = 0;
  // 64-bit, unlike the int points of a single player: a total of 3,000,000,000 would not fit in a
  // 32-bit int, which ends at 2,147,483,647.
  std::int64_t total_point = 0;
  int hard_quest_open_flg = 0;
  int hard_quest_clear_num = 0;
  std::int64_t hard_quest_start_time = 0;
  // Can be absent, so check it before reading the name or the points.
  Shared<CoopPlayerInfo> hard_quest_clear_user;
  std::vector<CoopRanking> ranking_list;
  RECORD(map_id, level, total_point, hard_quest_open_flg, hard_quest_clear_num, hard_quest_start_time,
         hard_quest_clear_user, ranking_list);
};

struct CoopLog {
  std::string user_name;
  int map_id = 0;
  int point = 0;
  RECORD(user_name, map_id, point);
};

struct CoopHardQuestEndInfo {
  int map_id = 0;
  std::int64_t hard_quest_start_time = 0;
  int info_type = 0;
  RECORD(map_id, hard_quest_start_time, info_type);
};

// Begins the co-op sequence of info, start and end. Values from one answer go into the next
// request, so the caller has to keep them in between.
struct CoopInfoRequest : Request {
  int event_id = 0;
  int map_id = 0;
  REQUEST_RECORD(event_id, map_id);
};

struct CoopInfoResponse : Response {
  std::vector<CoopMapInfo> map_info_list;
  std::vector<CoopLog> log_list;
  int event_item_num = 0;
  std::vector<Quest> quests;
  // Keep this as sent: CoopStartRequest has a field of the same name and type to carry it back.
  std::int64_t get_info_time = 0;
  // Absent when there is no such notice, so test it before use.
  Shared<CoopHardQuestEndInfo> hard_quest_end_info;
  DERIVED_RECORD(Response, map_info_list, log_list, event_item_num, quests, get_info_time, hard_quest_end_info);
};

struct CoopStartRequest : Request {
  int quest_id = 0;
  int deck_id = 0;
  int friend_id = 0;
  int helper_chara_id = 0;
  int pelkastatus = 0;
  // 64-bit ids of particular cards, as in Photo::photo_id. Collecting them in a vector of int
  // would cut off large values.
  std::vector<std::int64_t> photo_id_List;
  std::int64_t get_info_time = 0;
  int event_id = 0;
  REQUEST_RECORD(quest_id, deck_id, friend_id, helper_chara_id, pelkastatus, photo_id_List, get_info_time, event_id);
};

struct CoopStartResponse : Response {
  Assets assets;
  // Has to outlive the battle, since CoopEndRequest sends a hash_id back. Keep the full 64 bits.
  std::int64_t hash_id = 0;
  std::vector<DrewItem> drew_items;
  std::int64_t start_time = 0;
  std::vector<int> enemies;
  DERIVED_RECORD(Response, assets, hash_id, drew_items, start_time, enemies);
};

// Reports the battle's outcome. It has no event, deck or helper field, so quest_id and hash_id are
// what link it to the start.
struct CoopEndRequest : Request {
  int quest_id = 0;
  int end_type = 0;
  int eval = 0;
  int turn_num = 0;
  std::int64_t hash_id = 0;
  int arrival_wave = 0;
  int continue_cnt = 0;
  int okawari_cnt = 0;
  int maxChain_num = 0;
  int chain_cnt = 0;
  int max_damage = 0;
  REQUEST_RECORD(quest_id, end_type, eval, turn_num, hash_id, arrival_wave, continue_cnt, okawari_cnt, maxChain_num,
                 chain_cnt, max_damage);
};

// Besides assets this brings a list of quests, a type that comes with net/protocol/quest.h and has
// no place in Assets, so the caller has to take it over separately.
struct CoopEndResponse : Response {
  Assets assets;
  int result_quest = 0;
  std::vector<Quest> quests;
  int item_presentbox = 0;
  std::vector<DrewItem> drew_items;
  std::vector<KizunaBonus> kizuna_bonuspoint;
  DERIVED_RECORD(Response, assets, result_quest, quests, item_presentbox, drew_items, kizuna_bonuspoint);
};

struct GetGrowthEventCharaIdRequest : Request {
  int event_id = 0;
  REQUEST_RECORD(event_id);
};

// The ids are 0 until an answer fills them, so a default object must not be taken for a chosen
// character.
struct GetGrowthEventCharaIdResponse : Response {
  int chara_id = 0;
  int event_id = 0;
  std::int64_t select_chara_datetime = 0;
  std::int64_t quest_clear_datetime = 0;
  DERIVED_RECORD(Response, chara_id, event_id, select_chara_datetime, quest_clear_datetime);
};

struct SelectGrowthEventCharaIdRequest : Request {
  int event_id = 0;
  int chara_id = 0;
  REQUEST_RECORD(event_id, chara_id);
};

// Repeats the two ids of the request and has no Assets. The ids stand in the other order than in
// GetGrowthEventCharaIdResponse, and both are int, so a swap would compile; go by name.
struct SelectGrowthEventCharaIdResponse : Response {
  int event_id = 0;
  int chara_id = 0;
  DERIVED_RECORD(Response, event_id, chara_id);
};

}  // namespace ORVFW::HttpRequest::Protocol

// The three co-op commands are meant to be sent in this order, since the start and the end need
// values from the answer before them.
PROTOCOL_COMMAND(CoopInfo, .url = "CoopInfo.do");
PROTOCOL_COMMAND(CoopStart, .url = "CoopStart.do");
PROTOCOL_COMMAND(CoopEnd, .url = "CoopEnd.do");
PROTOCOL_COMMAND(GetGrowthEventCharaId, .url = "GetGrowthEventCharaId.do");
PROTOCOL_COMMAND(SelectGrowthEventCharaId, .url = "SelectGrowthEventCharaId.do");
