// Commands for registration, login and moving an account to another device.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/deck.h"
#include "net/protocol/endpoint.h"
#include "net/protocol/home.h"
#include "net/protocol/quest.h"

namespace ORVFW::HttpRequest::Protocol {

struct RegistAccountRequest : Request {
  std::string device;
  int dmm_viewer_id = 0;
  REQUEST_RECORD(device, dmm_viewer_id);
};

struct RegistAccountResponse : Response {
  std::string account_id;
  std::string uuid;
  std::string transfer_id;
  DERIVED_RECORD(Response, account_id, uuid, transfer_id);
};

struct LoginRequest : Request {
  std::string uuid;
  std::string secure_id;
  std::string version;
  int lang = 0;
  std::string device;
  std::string device_id;
  REQUEST_RECORD(uuid, secure_id, version, lang, device, device_id);
};

struct LoginResponse : Response {
  std::string sid;
  Assets assets;
  std::vector<Decks> decks;
  std::vector<Chara> charas;
  std::vector<Photo> photos;
  std::vector<Accessory> accessories;
  std::vector<Item> items;
  std::vector<Quest> quests;
  std::vector<Furniture> furnitures;
  std::vector<MasterSkill> master_skills;
  std::vector<int> pelkaboard_panels;
  int is_transfer_password = 0;
  std::int64_t training_last_starttime = 0;
  std::optional<std::vector<RewardInfo>> rewardinfoList;
  std::vector<int> pvpspecialReleaseIdList;
  std::optional<std::vector<std::int64_t>> loginLogList;  // The earlier logins, the latest first.
  std::int64_t tutorial_date = 0;
  std::string wexa_crypt;
  DERIVED_RECORD(Response, sid, assets, decks, charas, photos, accessories, items, quests, furnitures, master_skills,
                 pelkaboard_panels, is_transfer_password, training_last_starttime, rewardinfoList,
                 pvpspecialReleaseIdList, loginLogList, tutorial_date, wexa_crypt);
};

struct AccountTransferRequest : Request {
  std::string transfer_id;
  std::string password;
  int dmm_viewer_id = 0;
  std::string device;
  REQUEST_RECORD(transfer_id, password, dmm_viewer_id, device);
};

struct AccountTransferResponse : Response {
  int result = 0;
  std::string account_id;
  std::string uuid;
  int data_linked_flg = 0;
  DERIVED_RECORD(Response, result, account_id, uuid, data_linked_flg);
};

struct AccountTransferPasswordRegistRequest : Request {
  std::string transfer_id;
  std::string password;
  std::string uuid;
  std::string secure_id;
  REQUEST_RECORD(transfer_id, password, uuid, secure_id);
};

struct AccountTransferPasswordRegistResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

struct LoginDmmRequest : Request {
  std::string version;
  int lang = 0;
  std::string device;
  int dmm_viewer_id = 0;
  std::string onetime_token;
  REQUEST_RECORD(version, lang, device, dmm_viewer_id, onetime_token);
};

struct LoginDmmResponse : Response {
  std::string sid;
  std::string uuid;
  std::string account_id;
  Assets assets;
  std::vector<Decks> decks;
  std::vector<Chara> charas;
  std::vector<Photo> photos;
  std::vector<Accessory> accessories;
  std::vector<Item> items;
  std::vector<Quest> quests;
  std::vector<Furniture> furnitures;
  std::vector<MasterSkill> master_skills;
  std::vector<int> pelkaboard_panels;
  int is_transfer_password = 0;
  std::string transfer_id;
  std::int64_t training_last_starttime = 0;
  std::optional<std::vector<RewardInfo>> rewardinfoList;
  std::vector<int> pvpspecialReleaseIdList;
  std::optional<std::vector<std::int64_t>> loginLogList;  // The earlier logins, the latest first.
  std::int64_t tutorial_date = 0;
  DERIVED_RECORD(Response, sid, uuid, account_id, assets, decks, charas, photos, accessories, items, quests, furnitures,
                 master_skills, pelkaboard_panels, is_transfer_password, transfer_id, training_last_starttime,
                 rewardinfoList, pvpspecialReleaseIdList, loginLogList, tutorial_date);
};

struct AccountDeleteRequest : Request {
  int friend_code = 0;
  REQUEST_RECORD(friend_code);
};

struct AccountDeleteResponse : Response {};

struct FreezeAccountRequest : Request {};

struct FreezeAccountResponse : Response {};

struct DbgLoginRequest : Request {
  std::string secure_id;
  std::string version;
  int lang = 0;
  REQUEST_RECORD(secure_id, version, lang);
};

struct DbgLoginResponse : Response {
  std::string sid;
  DERIVED_RECORD(Response, sid);
};

struct DbgRegistAccountRequest : Request {
  std::string dbg_account;
  REQUEST_RECORD(dbg_account);
};

struct DbgRegistAccountResponse : Response {
  std::string account_id;
  std::string uuid;
  std::string transfer_id;
  DERIVED_RECORD(Response, account_id, uuid, transfer_id);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(RegistAccount, .url = "RegistAccount.do", .key = Key::kDefault, .timeout = 5, .method = Method::kGet);
PROTOCOL_COMMAND(Login, .url = "Login.do", .key = Key::kDefault, .method = Method::kGet);
PROTOCOL_COMMAND(AccountTransfer, .url = "common/AccountTransfer.do", .key = Key::kDefault);
PROTOCOL_COMMAND(AccountTransferPasswordRegist, .url = "common/AccountTransferPasswordRegist.do");
PROTOCOL_COMMAND(LoginDmm, .url = "LoginDmm.do", .key = Key::kDefault, .method = Method::kGet);
PROTOCOL_COMMAND(AccountDelete, .url = "common/AccountDelete.do", .key = Key::kDefault);
PROTOCOL_COMMAND(FreezeAccount, .url = "FreezeAccount.do");
PROTOCOL_COMMAND(DbgLogin, .url = "dbg/DbgLogin.do", .key = Key::kDefault, .method = Method::kGet);
PROTOCOL_COMMAND(DbgRegistAccount, .url = "dbg/DbgRegistAccount.do", .key = Key::kNone, .timeout = 5,
                 .method = Method::kGet);
