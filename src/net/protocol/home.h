// Commands for the home check and the home room's furniture.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// Declares the data for two exchanges. A home check sends one status value and gets presents,
// bonuses, friend points, closed features and roulette data back in one answer, while a furniture
// change sends placements and gets a result code. Rows such as this one are nested inside a
// response, whereas the request and response types inherit the common fields of their bases. Both
// responses also bring assets.
struct Bonus {
  int bonus_id = 0;
  int days = 0;
  int receive = 0;
  RECORD(bonus_id, days, receive);
};

// Each flag is 1 while its feature is closed.
struct Sealed {
  // The id and the two times are not flags. A flag left at its default 0 reads as open, so only an
  // explicit 1 closes a feature.
  int id = 0;
  int menu_picnic = 0;
  int menu_pvp = 0;
  int menu_shop = 0;
  int menu_gacha = 0;
  int quest_main = 0;
  int quest_grow = 0;
  int quest_side = 0;
  int quest_friends = 0;
  int quest_event = 0;
  int quest_training = 0;
  int stone_buy = 0;
  int pelkastatus_ranking = 0;
  int quest_special = 0;
  std::int64_t start_time = 0;
  std::int64_t end_time = 0;
  RECORD(id, menu_picnic, menu_pvp, menu_shop, menu_gacha, quest_main, quest_grow, quest_side, quest_friends,
         quest_event, quest_training, stone_buy, pelkastatus_ranking, quest_special, start_time, end_time);
};

struct RouletteData {
  int roulette_id = 0;
  int target_gacha_id = 0;
  int remaining_draw_count = 0;
  std::string action_id;
  std::int64_t created_at = 0;
  int assistant_chara_id = 0;
  std::string bg_texture_path;
  std::string start_text;
  std::string end_text;
  std::string performance_id;
  int roulette_model_id = 0;
  std::string texture_path;
  RECORD(roulette_id, target_gacha_id, remaining_draw_count, action_id, created_at, assistant_chara_id, bg_texture_path,
         start_text, end_text, performance_id, roulette_model_id, texture_path);
};

// One pairing of a place with a piece: placement_id 3 with furniture_id 120 puts furniture 120 at
// placement 3.
struct Furniture {
  int placement_id = 0;
  int furniture_id = 0;
  RECORD(placement_id, furniture_id);
};

struct HomeCheckRequest : Request {
  int pelkastatus = 0;
  REQUEST_RECORD(pelkastatus);
};

struct HomeCheckResponse : Response {
  Assets assets;
  int new_present_num = 0;
  std::vector<Bonus> bonuses;
  int friend_point = 0;
  int friend_use_num = 0;
  // Can be empty, so test it before reading a flag, as IsError does with error_code.
  Shared<Sealed> sealed_line;
  int master_room_stamp_flg = 0;
  int master_room_machine_nextsecond = 0;
  Shared<RouletteData> roulette_data;
  DERIVED_RECORD(Response, assets, new_present_num, bonuses, friend_point, friend_use_num, sealed_line,
                 master_room_stamp_flg, master_room_machine_nextsecond, roulette_data);
};

struct FurnitureChangeRequest : Request {
  std::vector<Furniture> furnitures;
  REQUEST_RECORD(furnitures);
};

struct FurnitureChangeResponse : Response {
  // IsError looks only at error_code, so a caller has to check this value separately.
  int placement_result = 0;
  Assets assets;
  DERIVED_RECORD(Response, placement_result, assets);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(HomeCheck, .url = "HomeCheck.do");
PROTOCOL_COMMAND(FurnitureChange, .url = "FurnitureChange.do");
