// Commands for the profile, options, user flags, stamina and outside links.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// Covers the player's own data: assets, profile, options, flags for new entries, recovery, videos
// and links to outside services. Most exchanges are a single question and answer, but options and
// flags come in pairs, where one command reads a list and another writes it back. Some answers add
// nothing to the base Response, and success there is known from IsError alone. The link commands
// report through their own response_code and error_msg as well.
struct NewFlg {
  int any_id = 0;
  int category = 0;
  int new_mgmt_flg = 0;
  RECORD(any_id, category, new_mgmt_flg);
};

struct AssetRequest : Request {};

struct AssetResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

struct UserInfoRequest : Request {
  std::string name;
  REQUEST_RECORD(name);
};

struct UserInfoResponse : Response {
  // Arrives as one string. Any structure inside it is left for the caller to parse.
  std::string data;
  DERIVED_RECORD(Response, data);
};

struct PlayerInfoRequest : Request {};

struct PlayerInfoResponse : Response {
  Assets assets;
  PlayerInfo playerInfo;
  DERIVED_RECORD(Response, assets, playerInfo);
};

struct PlayerInfoChangeRequest : Request {
  // The full profile record is sent, not just the edited field, so start from the current
  // PlayerInfo; otherwise the untouched fields go out with their defaults.
  PlayerInfo playerInfo;
  REQUEST_RECORD(playerInfo);
};

struct PlayerInfoChangeResponse : Response {
  Assets assets;
  // The name and the comment are judged separately, so one can succeed while the other does not.
  // Check both.
  int result_name = 0;
  int result_comment = 0;
  DERIVED_RECORD(Response, assets, result_name, result_comment);
};

struct OptionGetRequest : Request {};

struct OptionGetResponse : Response {
  std::vector<int> optionList;
  DERIVED_RECORD(Response, optionList);
};

struct OptionSetRequest : Request {
  // Entries carry no ids, so position alone identifies an option. To change one, take the list
  // from OptionGet, alter that place and send everything back; a shortened list would shift or
  // lose the others.
  std::vector<int> optionList;  // All 57 entries.
  REQUEST_RECORD(optionList);
};

// Does not echo the stored options, so the caller keeps the list it sent once IsError is false.
struct OptionSetResponse : Response {};

struct NewFlgGetListRequest : Request {
  int category = 0;
  REQUEST_RECORD(category);
};

struct NewFlgGetListResponse : Response {
  std::vector<NewFlg> new_flg_list;
  DERIVED_RECORD(Response, new_flg_list);
};

struct NewFlgUpdateRequest : Request {
  // Each row has its own category, so one update can mix categories, whereas NewFlgGetList asks
  // for a single one.
  std::vector<NewFlg> new_flg_list;
  REQUEST_RECORD(new_flg_list);
};

struct NewFlgUpdateResponse : Response {
  int result = 0;
  DERIVED_RECORD(Response, result);
};

struct RecoveryRequest : Request {
  // Three ints in a row: Create expects the item, then its number, then the category.
  int itemId = 0;
  int itemNum = 0;
  int category = 0;
  REQUEST_RECORD(itemId, itemNum, category);
};

struct RecoveryResponse : Response {
  Assets assets;
  DERIVED_RECORD(Response, assets);
};

struct PlayVideoRequest : Request {
  int video_id = 0;
  REQUEST_RECORD(video_id);
};

struct PlayVideoResponse : Response {};

struct RegistWexaIdRequest : Request {
  std::string wexa_id;
  REQUEST_RECORD(wexa_id);
};

struct RegistWexaIdResponse : Response {};

struct AtomInviteRequest : Request {};

struct AtomInviteResponse : Response {
  std::string invite_url;
  // Separate from the base error_code: IsError can be false while this field and error_msg still
  // describe a problem.
  int response_code = 0;
  std::string error_msg;
  DERIVED_RECORD(Response, invite_url, response_code, error_msg);
};

struct AtomRewardRequest : Request {
  // Both fields are strings, so Create cannot catch the scheme and the id being passed the wrong
  // way round.
  std::string url_scheme;
  std::string wexa_id;
  REQUEST_RECORD(url_scheme, wexa_id);
};

struct AtomRewardResponse : Response {
  int reward_id = 0;
  std::string info_msg;
  int response_code = 0;
  std::string error_msg;
  DERIVED_RECORD(Response, reward_id, info_msg, response_code, error_msg);
};

struct FriendInviteRequest : Request {
  std::string wexa_id;
  REQUEST_RECORD(wexa_id);
};

struct FriendInviteResponse : Response {
  std::string invite_url;
  int response_code = 0;
  std::string error_msg;
  DERIVED_RECORD(Response, invite_url, response_code, error_msg);
};

struct CollaboURLRequest : Request {};

// The struct keeps this spelling, and the alias below gives it the regular Response ending that
// the other commands' answers use.
struct CollaboURLResponce : Response {
  std::string collabo_url;
  int response_code = 0;
  std::string error_msg;
  DERIVED_RECORD(Response, collabo_url, response_code, error_msg);
};

using CollaboURLResponse = CollaboURLResponce;

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(Asset, .url = "Asset.do");
// Names GET explicitly, as FriendInvite and CollaboURL do. The remaining commands here leave the
// method to the endpoint's default.
PROTOCOL_COMMAND(UserInfo, .url = "UserInfo.do", .method = Method::kGet);
PROTOCOL_COMMAND(PlayerInfo, .url = "PlayerInfo.do");
PROTOCOL_COMMAND(PlayerInfoChange, .url = "PlayerInfoChange.do");
PROTOCOL_COMMAND(OptionGet, .url = "OptionGet.do");
PROTOCOL_COMMAND(OptionSet, .url = "OptionSet.do");
PROTOCOL_COMMAND(NewFlgGetList, .url = "NewFlgGetList.do");
PROTOCOL_COMMAND(NewFlgUpdate, .url = "NewFlgUpdate.do");
PROTOCOL_COMMAND(Recovery, .url = "Recovery.do");
PROTOCOL_COMMAND(PlayVideo, .url = "PlayVideo.do");
PROTOCOL_COMMAND(RegistWexaId, .url = "RegistWexaId.do");
PROTOCOL_COMMAND(AtomInvite, .url = "atom/AtomInvite.do");
PROTOCOL_COMMAND(AtomReward, .url = "atom/AtomReward.do");
PROTOCOL_COMMAND(FriendInvite, .url = "FriendInvite.do", .method = Method::kGet);
// The URL is written Url, unlike the command name. Keep the two separate when renaming, since URL
// paths can be case-sensitive.
PROTOCOL_COMMAND(CollaboURL, .url = "CollaboUrl.do", .method = Method::kGet);
