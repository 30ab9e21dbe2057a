// Commands for PvP seasons, opponents and battles.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"
#include "net/protocol/quest.h"

namespace ORVFW::HttpRequest::Protocol {

// Follows a PvP season from its overview to a finished battle. PvP returns the current state with
// its opponents, other commands refresh opponents, recover challenges or select a deck, and
// PvPStart and PvPEnd frame the battle. The start answer supplies a hash_id, and the end request
// has a field of the same name and type to carry it. Several answers repeat the challenge count
// with its time, so the client's copy can be updated without asking for everything again.
struct OppUser {
  int friend_id = 0;
  std::string user_name;
  int player_rank = 0;
  int difficulty = 0;
  std::vector<Chara> opp_chara_list;
  std::vector<int> pelkaboard_panel_list;
  int tactics_param1 = 0;
  int tactics_param2 = 0;
  int tactics_param3 = 0;
  int npc_flag = 0;
  int topRank = 0;
  RECORD(friend_id, user_name, player_rank, difficulty, opp_chara_list, pelkaboard_panel_list, tactics_param1,
         tactics_param2, tactics_param3, npc_flag, topRank);
};

struct PvPDefenseResult {
  int pvp_id = 0;
  std::int64_t battle_datetime = 0;
  int decision = 0;
  RECORD(pvp_id, battle_datetime, decision);
};

struct PvPInfo {
  // Called type_id in the requests below, while season_id and pvp_id keep their names.
  int pvp_type = 0;
  int season_id = 0;
  int pvp_id = 0;
  int before_season_id = 0;
  int pvp_point_before = 0;
  int pvp_rank_before = 0;
  int pvp_point_now = 0;
  int pvp_rank_now = 0;
  int set_deck_id = 0;
  // Copy the count and its time together; a new count beside an old time would describe a moment
  // that never existed.
  int limit_chal_count = 0;  // As of `last_chal_datetime`.
  std::int64_t last_chal_datetime = 0;
  std::vector<OppUser> opp_user_list;
  std::vector<PvPDefenseResult> pvp_defense_result;
  RECORD(pvp_type, season_id, pvp_id, before_season_id, pvp_point_before, pvp_rank_before, pvp_point_now, pvp_rank_now,
         set_deck_id, limit_chal_count, last_chal_datetime, opp_user_list, pvp_defense_result);
};

// Reached through PvPResult::bonus_info, which can be empty, so a battle without this record is a
// normal case to handle.
struct SpecialPvPBonusInfo {
  int rewarditem_id = 0;
  int rewarditem_num = 0;
  int reason_type = 0;
  RECORD(rewarditem_id, rewarditem_num, reason_type);
};

struct PvPResult {
  int pvp_rank = 0;
  int pvp_point = 0;
  int limit_chal_count = 0;
  std::int64_t last_chal_datetime = 0;
  int winning_num = 0;
  int c_incr_coin = 0;
  int use_pvp_stamina = 0;
  int photobonus_num = 0;
  Shared<SpecialPvPBonusInfo> bonus_info;
  RECORD(pvp_rank, pvp_point, limit_chal_count, last_chal_datetime, winning_num, c_incr_coin, use_pvp_stamina,
         photobonus_num, bonus_info);
};

struct PvPRequest : Request {
  // The default 0 is the settling value, so a request that is not meant to settle a season must
  // set this field.
  int re_flg = 0;  // 0 settles the ended season `defense_season_id`.
  int defense_season_id = 0;
  REQUEST_RECORD(re_flg, defense_season_id);
};

struct PvPResponse : Response {
  Assets assets;
  std::vector<PvPInfo> pvp_info_list;
  DERIVED_RECORD(Response, assets, pvp_info_list);
};

struct PvPOppUpdateListRequest : Request {
  int type_id = 0;
  int season_id = 0;
  int pvp_id = 0;
  REQUEST_RECORD(type_id, season_id, pvp_id);
};

struct PvPOppUpdateListResponse : Response {
  Assets assets;
  // This list, the count and the time have the same names and types as in PvPInfo, so they can be
  // copied into the stored entry. The answer has no season or pvp id; match it with those that
  // were sent.
  std::vector<OppUser> opp_user_list;
  int limit_chal_count = 0;
  std::int64_t last_chal_datetime = 0;
  DERIVED_RECORD(Response, assets, opp_user_list, limit_chal_count, last_chal_datetime);
};

struct PvPChalRecoveryRequest : Request {
  int type_id = 0;
  int season_id = 0;
  REQUEST_RECORD(type_id, season_id);
};

struct PvPChalRecoveryResponse : Response {
  // Recovery returns assets as well as the challenge pair, so update both sides of the exchange.
  Assets assets;
  int limit_chal_count = 0;
  std::int64_t last_chal_datetime = 0;
  DERIVED_RECORD(Response, assets, limit_chal_count, last_chal_datetime);
};

struct PvPDeckSelectRequest : Request {
  int type_id = 0;
  int season_id = 0;
  int deck_id = 0;
  REQUEST_RECORD(type_id, season_id, deck_id);
};

struct PvPDeckSelectResponse : Response {
  // Only a code comes back, not the chosen deck, so the caller has to remember the deck_id it
  // sent.
  int result = 0;
  DERIVED_RECORD(Response, result);
};

struct PvPStartRequest : Request {
  int type_id = 0;
  int season_id = 0;
  int pvp_id = 0;
  // The opponent is given by a friend id, the key that OppUser also carries, not by a position in
  // the opponent list.
  int opp_friend_id = 0;
  int pvp_use_stamina = 0;
  REQUEST_RECORD(type_id, season_id, pvp_id, opp_friend_id, pvp_use_stamina);
};

struct PvPStartResponse : Response {
  // Keep this until the battle ends. The answer has no assets, so holdings cannot be refreshed
  // until PvPEnd.
  std::int64_t hash_id = 0;
  DERIVED_RECORD(Response, hash_id);
};

struct PvPEndRequest : Request {
  int type_id = 0;
  int season_id = 0;
  int pvp_id = 0;
  std::int64_t hash_id = 0;
  int turn_num = 0;
  // A run of ints follows, from the result to the status. Create cannot tell them apart, so a new
  // field in the middle shifts the later arguments for existing callers.
  int battle_result = 0;
  int okawari_cnt = 0;
  int maxChain_num = 0;
  int chain_cnt = 0;
  int max_damage = 0;
  int pelkastatus = 0;
  REQUEST_RECORD(type_id, season_id, pvp_id, hash_id, turn_num, battle_result, okawari_cnt, maxChain_num, chain_cnt,
                 max_damage, pelkastatus);
};

struct PvPEndResponse : Response {
  Assets assets;
  PvPResult pvp_result;
  std::vector<int> pvpspecialReleaseIdList;
  // KizunaBonus comes from the quest header, so changing that record changes the PvP answer too.
  std::vector<KizunaBonus> kizuna_bonuspoint;
  DERIVED_RECORD(Response, assets, pvp_result, pvpspecialReleaseIdList, kizuna_bonuspoint);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(PvP, .url = "PvP.do");
PROTOCOL_COMMAND(PvPOppUpdateList, .url = "PvPOppUpdateList.do");
PROTOCOL_COMMAND(PvPChalRecovery, .url = "PvPChalRecovery.do");
PROTOCOL_COMMAND(PvPDeckSelect, .url = "PvPDeckSelect.do");
PROTOCOL_COMMAND(PvPStart, .url = "PvPStart.do");
PROTOCOL_COMMAND(PvPEnd, .url = "PvPEnd.do");
