// Commands for gacha counters, draws and rate tables.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// The player's counters for one gacha. GachaResponse brings a list of them and GachaExecResponse a
// single one, to be matched to the stored record by gacha_id.
struct Gacha {
  int gacha_id = 0;
  int gacha_type = 0;
  int ceiling_count = 0;
  int total_sub_play_num = 0;
  int continue_play_num = 0;
  int disc_play_num = 0;
  std::int64_t last_play_time = 0;
  std::int64_t today_last_play_time = 0;
  int reset_num = 0;
  int box_remain_num = 0;
  RECORD(gacha_id, gacha_type, ceiling_count, total_sub_play_num, continue_play_num, disc_play_num, last_play_time,
         today_last_play_time, reset_num, box_remain_num);
};

struct RepItem {
  int rep_item_id = 0;
  int rep_item_num = 0;
  int is_new = 0;
  RECORD(rep_item_id, rep_item_num, is_new);
};

struct GachaItemOmakeResult {
  int item_id = 0;
  int item_num = 0;
  // Optional, so an absent list can be told from an empty one; check it before iterating.
  std::optional<std::vector<RepItem>> rep_item_list;
  int is_new = 0;
  RECORD(item_id, item_num, rep_item_list, is_new);
};

// One drawn item. Extras that belong to this item are nested in omake_item_list, while those of
// the draw as a whole stand beside the results in GachaExecResponse.
struct GachaResult {
  int item_id = 0;
  int item_num = 0;
  int rep_flg = 0;
  std::optional<std::vector<RepItem>> rep_item_list;
  // 64-bit, to name one card as Photo::photo_id does; item_id gives the kind.
  std::int64_t photo_id = 0;
  std::vector<GachaItemOmakeResult> omake_item_list;
  int is_new = 0;
  RECORD(item_id, item_num, rep_flg, rep_item_list, photo_id, omake_item_list, is_new);
};

// The rates of one rarity. GachaRateItem repeats the five rate columns under the same names, so a
// table can show both with one choice of column.
struct GachaRateRarity {
  int rarity = 0;
  double normal = 0;
  double decided = 0;
  double decided_3 = 0;
  double decided_4 = 0;
  double decided_ceiling = 0;
  RECORD(rarity, normal, decided, decided_3, decided_4, decided_ceiling);
};

struct GachaRateItem {
  int item_id = 0;
  int item_num = 0;
  int remain_num = 0;
  double normal = 0;
  double decided = 0;
  double decided_3 = 0;
  double decided_4 = 0;
  double decided_ceiling = 0;
  RECORD(item_id, item_num, remain_num, normal, decided, decided_3, decided_4, decided_ceiling);
};

// This and the next three records have the same shape but are unrelated types to the compiler.
// Code that handles all four has to be a template or take the inner vector.
struct RarityCharas {
  std::vector<GachaRateRarity> rarity;
  RECORD(rarity);
};

struct RarityPhotos {
  std::vector<GachaRateRarity> rarity;
  RECORD(rarity);
};

struct RarityItems {
  std::vector<GachaRateRarity> rarity;
  RECORD(rarity);
};

struct RarityMasterRoomFurnitures {
  std::vector<GachaRateRarity> rarity;
  RECORD(rarity);
};

// Holds the rates by rarity, split by kind of prize. The rates of single items come in the
// ViewResult records below, which split by the same four kinds.
struct RarityViewResult {
  RarityCharas rarity_charas;
  RarityPhotos rarity_photos;
  RarityItems rarity_items;
  RarityMasterRoomFurnitures rarity_master_room_furnitures;
  RECORD(rarity_charas, rarity_photos, rarity_items, rarity_master_room_furnitures);
};

// The items lie in two lists, so a full table for this kind needs both pickup and other. The three
// records that follow have the same shape and are again separate types.
struct CharaViewResult {
  std::vector<GachaRateItem> pickup;
  std::vector<GachaRateItem> other;
  RECORD(pickup, other);
};

struct PhotoViewResult {
  std::vector<GachaRateItem> pickup;
  std::vector<GachaRateItem> other;
  RECORD(pickup, other);
};

struct ItemViewResult {
  std::vector<GachaRateItem> pickup;
  std::vector<GachaRateItem> other;
  RECORD(pickup, other);
};

struct MasterRoomFurnitureViewResult {
  std::vector<GachaRateItem> pickup;
  std::vector<GachaRateItem> other;
  RECORD(pickup, other);
};

struct GachaRequest : Request {};

struct GachaResponse : Response {
  std::vector<Gacha> gachas;
  DERIVED_RECORD(Response, gachas);
};

struct GachaExecRequest : Request {
  int gacha_id = 0;
  int gacha_type = 0;
  int my_use_item_id = 0;
  REQUEST_RECORD(gacha_id, gacha_type, my_use_item_id);
};

struct GachaExecResponse : Response {
  Assets assets;
  // The counters of the gacha just drawn from. They replace that one stored record, and the
  // counters of other gachas stay as they are.
  Gacha gacha;
  std::vector<GachaResult> gacha_result;
  // Can be absent, so check it before use; gachatype_omake_preset next to it is a plain list,
  // which may simply be empty.
  Shared<GachaResult> gachatype_omake;
  std::vector<GachaResult> gachatype_omake_preset;
  DERIVED_RECORD(Response, assets, gacha, gacha_result, gachatype_omake, gachatype_omake_preset);
};

struct GachaRateViewRequest : Request {
  int gacha_id = 0;
  REQUEST_RECORD(gacha_id);
};

struct GachaRateViewResponse : Response {
  RarityViewResult gacha_rarity_result;
  CharaViewResult gacha_charas_result;
  PhotoViewResult gacha_photos_result;
  ItemViewResult gacha_item_result;
  MasterRoomFurnitureViewResult gacha_master_room_furniture_result;
  DERIVED_RECORD(Response, gacha_rarity_result, gacha_charas_result, gacha_photos_result, gacha_item_result,
                 gacha_master_room_furniture_result);
};

struct GachaResetRequest : Request {
  int gacha_id = 0;
  REQUEST_RECORD(gacha_id);
};

// Brings neither Gacha nor Assets, so the counters after a reset, such as reset_num and
// box_remain_num, have to be fetched with GachaCmd.
struct GachaResetResponse : Response {};

}  // namespace ORVFW::HttpRequest::Protocol

// The record Gacha keeps its name beside this command, which declares GachaDescriptor and
// GachaCmd.
PROTOCOL_COMMAND(Gacha, .url = "Gacha.do");
PROTOCOL_COMMAND(GachaExec, .url = "GachaExec.do");
PROTOCOL_COMMAND(GachaRateView, .url = "GachaRateView.do");
PROTOCOL_COMMAND(GachaReset, .url = "GachaReset.do");
