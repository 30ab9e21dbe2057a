// Commands for follows, helpers and the player's loan characters.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// A short form of Chara for the follow list, with no photos. Some names differ:
// kizunalimit_over_num here is kizuna_limit_over_num there, and acessory_equip is a number where
// Chara holds the accessory itself.
struct FollowsChara {
  int chara_id = 0;
  int level = 0;
  int rank = 0;
  int select_faceicon_id = 0;
  int promote_num = 0;
  int limit_over_num = 0;
  int kizunalimit_over_num = 0;
  int acessory_equip = 0;
  RECORD(chara_id, level, rank, select_faceicon_id, promote_num, limit_over_num, kizunalimit_over_num, acessory_equip);
};

struct FollowsUser {
  int friend_id = 0;
  std::string user_name;
  int level = 0;
  std::int64_t last_login_time = 0;
  int is_receive_follow = 0;
  std::int64_t is_receive_follow_datetime = 0;
  int is_send_follw = 0;
  std::int64_t is_send_follw_datetime = 0;
  std::string comment;
  std::vector<FollowsChara> help_charas;
  RECORD(friend_id, user_name, level, last_login_time, is_receive_follow, is_receive_follow_datetime, is_send_follw,
         is_send_follw_datetime, comment, help_charas);
};

// Unlike FollowsUser, this holds full Chara records, whose photo_list is filled for a lent
// character.
struct Helper {
  int friend_id = 0;
  std::string user_name;
  int level = 0;
  int add_point = 0;
  std::int64_t last_login_time = 0;
  int is_receive_follow = 0;
  std::int64_t is_receive_follow_datetime = 0;
  int is_send_follw = 0;
  std::int64_t is_send_follw_datetime = 0;
  // Held by value, so it exists even when nothing was sent for it; its chara_id is then still 0.
  Chara favorite_chara;
  std::string comment;
  std::vector<Chara> help_charas;
  RECORD(friend_id, user_name, level, add_point, last_login_time, is_receive_follow, is_receive_follow_datetime,
         is_send_follw, is_send_follw_datetime, favorite_chara, comment, help_charas);
};

struct FollowStatus {
  int friend_id = 0;
  int status = 0;
  std::int64_t is_send_follw_datetime = 0;
  RECORD(friend_id, status, is_send_follw_datetime);
};

// Names a loan character and its cards by id. The photo fields count from 00, while those of Deck
// count from 1: the fourth card is photo_id03 here and photo_id4 there.
struct MyHelper {
  int chara_id = 0;
  std::int64_t photo_id00 = 0;
  std::int64_t photo_id01 = 0;
  std::int64_t photo_id02 = 0;
  std::int64_t photo_id03 = 0;
  RECORD(chara_id, photo_id00, photo_id01, photo_id02, photo_id03);
};

struct FollowsListRequest : Request {};

struct FollowsListResponse : Response {
  std::vector<FollowsUser> followsList;
  Assets assets;
  DERIVED_RECORD(Response, followsList, assets);
};

struct HelperSearchRequest : Request {
  int target_friend_id = 0;
  REQUEST_RECORD(target_friend_id);
};

struct HelperSearchResponse : Response {
  int result_status = 0;
  // Can be absent, so check it before reading, for instance after a search for an id that finds
  // nobody.
  Shared<Helper> helper;
  DERIVED_RECORD(Response, result_status, helper);
};

struct HelperMineExcecRequest : Request {
  int action_type = 0;
  // One action_type applies to the whole list, so different actions need separate calls.
  std::vector<int> target_friend_id_list;
  REQUEST_RECORD(action_type, target_friend_id_list);
};

struct HelperMineExcecResponse : Response {
  // A list with one status per friend_id, although result_status is a single int in
  // HelperSearchResponse and MyHelperChangeResponse. Match entries by friend_id and not by
  // position.
  std::vector<FollowStatus> result_status;
  Assets assets;
  DERIVED_RECORD(Response, result_status, assets);
};

struct HelperBattleListRequest : Request {
  int questone_id = 0;
  REQUEST_RECORD(questone_id);
};

struct HelperBattleListResponse : Response {
  std::vector<Shared<Helper>> helperList;  // Entries may be absent.
  DERIVED_RECORD(Response, helperList);
};

struct MyHelperListRequest : Request {};

struct MyHelperListResponse : Response {
  // The name helperList stands for three element types in this family: Shared<Helper> in the
  // battle list, Chara here and MyHelper in the change request.
  std::vector<Chara> helperList;
  DERIVED_RECORD(Response, helperList);
};

struct MyHelperChangeRequest : Request {
  // Built from ids, so a list from MyHelperListResponse has to be converted first: chara_id is
  // copied, and the photo_id of a card in photo_list goes into one of the photo_idNN fields, not
  // its item_id.
  std::vector<MyHelper> helperList;
  REQUEST_RECORD(helperList);
};

struct MyHelperChangeResponse : Response {
  int result_status = 0;
  Assets assets;
  DERIVED_RECORD(Response, result_status, assets);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(FollowsList, .url = "FollowsList.do");
PROTOCOL_COMMAND(HelperSearch, .url = "HelperSearch.do");
PROTOCOL_COMMAND(HelperMineExcec, .url = "HelperMineExcec.do");
PROTOCOL_COMMAND(HelperBattleList, .url = "HelperBattleList.do");
PROTOCOL_COMMAND(MyHelperList, .url = "MyHelperList.do");
PROTOCOL_COMMAND(MyHelperChange, .url = "MyHelperChange.do");
