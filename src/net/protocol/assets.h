// Records for what a command changed in the player's holdings, and the records that several families share.
#pragma once

#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

struct PlayerInfo {
  std::string player_name;
  int player_type = 0;
  int player_rank = 0;
  std::int64_t player_exp = 0;
  int stamina = 0;  // As of `stamina_updated_at`.
  std::int64_t stamina_updated_at = 0;
  int tutorial_step = 0;
  int friend_id = 0;
  std::int64_t last_login_time = 0;
  std::string comment;
  int favorite_chara_id = 0;
  std::int64_t birthday = 0;
  int monthlypack_id = 0;
  std::int64_t monthlypack_endtime = 0;
  int monthlypack_id_next = 0;
  std::int64_t monthlypack_endtime_next = 0;
  std::int64_t first_daily_mission_achieve_time = 0;
  std::int64_t created_at = 0;
  RECORD(player_name, player_type, player_rank, player_exp, stamina, stamina_updated_at, tutorial_step, friend_id,
         last_login_time, comment, favorite_chara_id, birthday, monthlypack_id, monthlypack_endtime,
         monthlypack_id_next, monthlypack_endtime_next, first_daily_mission_achieve_time, created_at);
};

struct Photo {
  std::int64_t photo_id = 0;  // Names this one card; `item_id` names its kind.
  int item_id = 0;
  int level = 0;
  std::int64_t exp = 0;
  int limit_over_num = 0;
  int lock_flg = 0;
  int manage_status = 0;  // 1 and 2: no longer held.
  int img_flg = 0;
  std::int64_t insert_time = 0;
  std::int64_t update_time = 0;
  RECORD(photo_id, item_id, level, exp, limit_over_num, lock_flg, manage_status, img_flg, insert_time, update_time);
};

struct Accessory {
  std::int64_t accessory_id = 0;
  int item_id = 0;
  int level = 0;
  int owner_id = 0;
  int lock_flg = 0;
  int manage_status = 0;  // 1 and 2: no longer held.
  std::int64_t insert_time = 0;
  std::int64_t update_time = 0;
  RECORD(accessory_id, item_id, level, owner_id, lock_flg, manage_status, insert_time, update_time);
};

struct Chara {
  int chara_id = 0;
  int level = 0;
  std::int64_t exp = 0;
  int rank = 0;
  int kizuna_level = 0;
  std::int64_t kizuna_exp = 0;
  int scenario_status = 0;
  int equip_clothes_id = 0;
  int select_faceicon_id = 0;
  int promote_num = 0;
  int promote_flag00 = 0;
  int promote_flag01 = 0;
  int promote_flag02 = 0;
  int promote_flag03 = 0;
  int promote_flag04 = 0;
  int promote_flag05 = 0;
  int arts_level = 0;
  int photo_frame_step = 0;
  std::int64_t insert_time = 0;
  std::int64_t update_time = 0;
  std::vector<int> clothes_list;
  std::vector<Photo> photo_list;  // Filled where the character is lent or an opponent's.
  int limit_over_num = 0;
  int kizuna_limit_over_num = 0;
  Shared<Accessory> accessory;
  int accessory_effect = 0;  // Non-zero hides the effect.
  int favorite_flag = 0;
  RECORD(chara_id, level, exp, rank, kizuna_level, kizuna_exp, scenario_status, equip_clothes_id, select_faceicon_id,
         promote_num, promote_flag00, promote_flag01, promote_flag02, promote_flag03, promote_flag04, promote_flag05,
         arts_level, photo_frame_step, insert_time, update_time, clothes_list, photo_list, limit_over_num,
         kizuna_limit_over_num, accessory, accessory_effect, favorite_flag);
};

struct Item {
  int item_id = 0;
  int item_num = 0;  // The total held; in a sale, the count to sell.
  std::int64_t insert_time = 0;
  std::int64_t update_time = 0;
  RECORD(item_id, item_num, insert_time, update_time);
};

struct Mission {
  int mission_id = 0;
  std::int64_t mission_datetime = 0;  // Keys the day or week that the progress counts for.
  int mission_status = 0;
  int delivery_flg = 0;
  int accept_flg = 0;
  RECORD(mission_id, mission_datetime, mission_status, delivery_flg, accept_flg);
};

struct MasterSkill {
  int item_id = 0;
  int level = 0;
  std::int64_t exp = 0;
  RECORD(item_id, level, exp);
};

struct LotteryItem {
  int before_item_id = 0;
  Item after_item;
  int is_new = 0;
  RECORD(before_item_id, after_item, is_new);
};

// A list holds changes, not a snapshot, and is absent when nothing of its kind changed.
struct Assets {
  Shared<PlayerInfo> player_info;
  std::optional<std::vector<Chara>> update_chara_list;
  std::optional<std::vector<Item>> update_item_list;
  std::optional<std::vector<Photo>> update_photo_list;
  std::optional<std::vector<Mission>> update_mission_list;
  std::optional<std::vector<MasterSkill>> update_master_skill_list;
  std::optional<std::vector<LotteryItem>> lottery_item_list;
  std::optional<std::vector<Accessory>> update_accessory_list;
  int present_num = 0;  // 0 leaves the held count alone.
  RECORD(player_info, update_chara_list, update_item_list, update_photo_list, update_mission_list,
         update_master_skill_list, lottery_item_list, update_accessory_list, present_num);
};

struct UseItem {
  int use_item_id = 0;
  int use_item_num = 0;
  RECORD(use_item_id, use_item_num);
};

struct RewardInfo {
  int rewarditem_id = 0;
  int reason_type = 0;
  RECORD(rewarditem_id, reason_type);
};

}  // namespace ORVFW::HttpRequest::Protocol
