// Commands for growing, dressing and equipping characters.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// The outcome of a level-up for one character. RECORD gets nothing but the member names, so
// renaming a member also changes the only name the macro has for that field.
struct LevelResult {
  int chara_id = 0;
  int level = 0;
  std::int64_t exp = 0;
  int success_status = 0;
  int returnitem = 0;
  RECORD(chara_id, level, exp, success_status, returnitem);
};

// The six promote_flagNN members repeat those of Chara and are numbered from 00, so the sixth
// place is promote_flag05. They are separate ints, not a vector, so code that goes from a place
// number to a flag has to pick the member itself.
struct WildResult {
  int chara_id = 0;
  int promote_num = 0;
  int promote_flag00 = 0;
  int promote_flag01 = 0;
  int promote_flag02 = 0;
  int promote_flag03 = 0;
  int promote_flag04 = 0;
  int promote_flag05 = 0;
  RECORD(chara_id, promote_num, promote_flag00, promote_flag01, promote_flag02, promote_flag03, promote_flag04,
         promote_flag05);
};

// The accessory_id is the 64-bit one of Accessory. Its int item_id would convert to this field
// without a compile error, yet it is a different number.
struct EquipAccessory {
  int chara_id = 0;
  std::int64_t accessory_id = 0;  // 0 takes the worn one off.
  RECORD(chara_id, accessory_id);
};

// Travels from client to server, as an element of FriendsDataRequest. Nothing here computes
// total_param from the other figures, so whoever fills the record has to set it too.
struct FriendsData {
  int chara_id = 0;
  std::string chara_name;
  int hp_param_lv99 = 0;
  int atk_param_lv99 = 0;
  int def_param_lv99 = 0;
  int max_stock_kp = 0;
  int avoid_ratio = 0;
  int total_param = 0;
  RECORD(chara_id, chara_name, hp_param_lv99, atk_param_lv99, def_param_lv99, max_stock_kp, avoid_ratio, total_param);
};

struct RankUpResult {
  int chara_id = 0;
  int rankup_status = 0;
  RECORD(chara_id, rankup_status);
};

struct PpResult {
  int chara_id = 0;
  int pp_status = 0;
  RECORD(chara_id, pp_status);
};

struct ArtsResult {
  int chara_id = 0;
  int arts_status = 0;
  RECORD(chara_id, arts_status);
};

struct CcResult {
  int chara_id = 0;
  int cc_status = 0;
  RECORD(chara_id, cc_status);
};

// Adds no fields, so the OwnFields that TypedCommand takes by default is found in the base
// Request.
struct CharaRequest : Request {};

struct CharaResponse : Response {
  // A plain vector, unlike the optional lists of Assets, so an absent list and an empty one look
  // the same to the reader.
  std::vector<Chara> charas;
  DERIVED_RECORD(Response, charas);
};

struct CharaLevelUpRequest : Request {
  int chara_id = 0;
  // Entries give the amount to spend, while items in the answer's assets give the total still
  // held. With 12 held, spending 5 is use_item_num 5 here and item_num 7 in update_item_list, so
  // the caller stores the 7 and must not subtract it.
  std::vector<UseItem> use_items;
  REQUEST_RECORD(chara_id, use_items);
};

struct CharaLevelUpResponse : Response {
  Assets assets;
  LevelResult level_result;
  DERIVED_RECORD(Response, assets, level_result);
};

struct CharaWildRelRequest : Request {
  int chara_id = 0;
  int promote_step = 0;
  std::vector<int> promote_pos_num;
  int is_promoteup_action = 0;
  REQUEST_RECORD(chara_id, promote_step, promote_pos_num, is_promoteup_action);
};

struct CharaWildRelResponse : Response {
  Assets assets;
  WildResult wild_result;
  DERIVED_RECORD(Response, assets, wild_result);
};

struct CharaRankUpRequest : Request {
  int chara_id = 0;
  // The rank to reach, not the number of ranks to add: one step up from rank 3 is 4.
  int target_rank = 0;
  REQUEST_RECORD(chara_id, target_rank);
};

struct CharaRankUpResponse : Response {
  Assets assets;
  RankUpResult rankup_result;
  DERIVED_RECORD(Response, assets, rankup_result);
};

struct CharaPpRelRequest : Request {
  int chara_id = 0;
  int target_pp_step = 0;
  REQUEST_RECORD(chara_id, target_pp_step);
};

struct CharaPpRelResponse : Response {
  Assets assets;
  PpResult pp_result;
  DERIVED_RECORD(Response, assets, pp_result);
};

struct CharaArtsUpRequest : Request {
  int chara_id = 0;
  int target_arts_level = 0;
  REQUEST_RECORD(chara_id, target_arts_level);
};

struct CharaArtsUpResponse : Response {
  Assets assets;
  ArtsResult arts_result;
  DERIVED_RECORD(Response, assets, arts_result);
};

struct CharaChangeClothesRequest : Request {
  int chara_id = 0;
  // Chara holds the worn outfit under another name, equip_clothes_id.
  int clothes_id = 0;
  REQUEST_RECORD(chara_id, clothes_id);
};

struct CharaChangeClothesResponse : Response {
  Assets assets;
  CcResult cc_result;
  DERIVED_RECORD(Response, assets, cc_result);
};

struct CharaSelectFaceIconRequest : Request {
  int chara_id = 0;
  int icon_id = 0;
  REQUEST_RECORD(chara_id, icon_id);
};

struct CharaSelectFaceIconResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

struct CharaLimitLevelUpRequest : Request {
  int chara_id = 0;
  REQUEST_RECORD(chara_id);
};

struct CharaLimitLevelUpResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

// Has the same single field as CharaLimitLevelUpRequest, but Chara counts the two limits apart, as
// kizuna_limit_over_num and limit_over_num.
struct CharaKizunaLimitLevelUpRequest : Request {
  int chara_id = 0;
  REQUEST_RECORD(chara_id);
};

struct CharaKizunaLimitLevelUpResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

// Carries no wanted value, so the request can't say whether the flag should end up on or off. The
// state to show afterwards is the favorite_flag that comes back with the character in assets.
struct CharaFavoriteFlagRequest : Request {
  int chara_id = 0;
  REQUEST_RECORD(chara_id);
};

struct CharaFavoriteFlagResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

struct CharaPxChangeRequest : Request {
  int chara_id = 0;
  int item_num = 0;
  REQUEST_RECORD(chara_id, item_num);
};

struct CharaPxChangeResponse : Response {
  Assets assets;
  // 0 is also the value before an answer is read, so it doesn't prove by itself that the server
  // sent a result.
  int result = 0;
  DERIVED_RECORD(Response, assets, result);
};

// Has the fields of CharaPxChangeRequest but must be a type of its own, because PROTOCOL_COMMAND
// finds the type by pasting Request onto the command's name.
struct CharaSpxChangeRequest : Request {
  int chara_id = 0;
  int item_num = 0;
  REQUEST_RECORD(chara_id, item_num);
};

struct CharaSpxChangeResponse : Response {
  Assets assets;
  int result = 0;
  DERIVED_RECORD(Response, assets, result);
};

struct CharaAccessoryOpenRequest : Request {
  int chara_id = 0;
  REQUEST_RECORD(chara_id);
};

struct CharaAccessoryOpenResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

struct CharaAccessoryEquipRequest : Request {
  // A list, so one call can cover several characters. Handing accessory 900 from character 1 to
  // character 2 can be written as {1, 0} and {2, 900}.
  std::vector<EquipAccessory> equip_accessory_list;
  REQUEST_RECORD(equip_accessory_list);
};

struct CharaAccessoryEquipResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

struct CharaAccessoryEffectStatusRequest : Request {
  int chara_id = 0;
  int status = 0;
  REQUEST_RECORD(chara_id, status);
};

struct CharaAccessoryEffectStatusResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

// Has no chara_id, so the status isn't tied to one character. A party has a pelkastatus of its own
// in Decks.
struct UpdateTotalPelkaStatusRequest : Request {
  int pelkastatus = 0;
  REQUEST_RECORD(pelkastatus);
};

struct UpdateTotalPelkaStatusResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

struct FriendsDataRequest : Request {
  std::vector<FriendsData> friends_data;
  REQUEST_RECORD(friends_data);
};

// Has no Assets, so there are no changed holdings to merge after this command.
struct FriendsDataResponse : Response {
  int result = 0;
  DERIVED_RECORD(Response, result);
};

}  // namespace ORVFW::HttpRequest::Protocol

// These stand outside the namespace because the macro opens it itself, and below the structs
// because it refers to them by name. With just a url given, a command goes to the game server by
// POST, with the account key in its digest and a timeout of 10 seconds. Sending one also needs
// net/typed_command.h, since TypedCommand is merely declared here.
PROTOCOL_COMMAND(Chara, .url = "Chara.do");
PROTOCOL_COMMAND(CharaLevelUp, .url = "CharaLevelUp.do");
PROTOCOL_COMMAND(CharaWildRel, .url = "CharaWildRel.do");
PROTOCOL_COMMAND(CharaRankUp, .url = "CharaRankUp.do");
PROTOCOL_COMMAND(CharaPpRel, .url = "CharaPpRel.do");
PROTOCOL_COMMAND(CharaArtsUp, .url = "CharaArtsUp.do");
PROTOCOL_COMMAND(CharaChangeClothes, .url = "CharaChangeClothes.do");
PROTOCOL_COMMAND(CharaSelectFaceIcon, .url = "CharaSelectFaceIcon.do");
PROTOCOL_COMMAND(CharaLimitLevelUp, .url = "CharaLimitLevelUp.do");
PROTOCOL_COMMAND(CharaKizunaLimitLevelUp, .url = "CharaKizunaLimitLevelUp.do");
PROTOCOL_COMMAND(CharaFavoriteFlag, .url = "CharaFavoriteFlag.do");
PROTOCOL_COMMAND(CharaPxChange, .url = "CharaPxChange.do");
PROTOCOL_COMMAND(CharaSpxChange, .url = "CharaSpxChange.do");
PROTOCOL_COMMAND(CharaAccessoryOpen, .url = "CharaAccessoryOpen.do");
PROTOCOL_COMMAND(CharaAccessoryEquip, .url = "CharaAccessoryEquip.do");
PROTOCOL_COMMAND(CharaAccessoryEffectStatus, .url = "CharaAccessoryEffectStatus.do");
PROTOCOL_COMMAND(UpdateTotalPelkaStatus, .url = "UpdateTotalPelkaStatus.do");
// The record FriendsData and this command can share a name, because the macro adds a suffix to
// what it declares: FriendsDataDescriptor and FriendsDataCmd.
PROTOCOL_COMMAND(FriendsData, .url = "FriendsData.do");
