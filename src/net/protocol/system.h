// Commands for server addresses, the account's status, the clock and master data.
#pragma once

#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// Covers what a client asks about the server and the account rather than about play: addresses,
// account state, platform state, configuration and master data. GetUrl goes to the root server and
// answers with the addresses. MstVersion lists master data by type with a version and a size, and
// MstData then fetches the rows of one type. A maintenance notice can come with the answers of
// both GetUrl and StatusCheck.
struct Maintenance {
  std::string title;
  std::string text;
  std::string link_adress;
  int link_type = 0;
  RECORD(title, text, link_adress, link_type);
};

struct MstVersion {
  std::string type;
  std::string version;
  std::int64_t byte_size = 0;
  RECORD(type, version, byte_size);
};

struct GetUrlRequest : Request {
  std::string version;
  int dmm_viewer_id = 0;
  REQUEST_RECORD(version, dmm_viewer_id);
};

struct GetUrlResponse : Response {
  std::string asset_bundle_url;
  std::string base_data_url;
  std::string notice_url;
  std::string asset_bundle_version;
  int is_need_version_up = 0;
  std::string server_id;
  std::string webview_url;
  // A handle that starts out empty, so test it before reading the notice.
  Shared<Maintenance> maintenance;
  DERIVED_RECORD(Response, asset_bundle_url, base_data_url, notice_url, asset_bundle_version, is_need_version_up,
                 server_id, webview_url, maintenance);
};

struct StatusCheckRequest : Request {
  // Create takes uuid, then version, then dmm_viewer_id. The first two are both strings, so the
  // compiler does not notice when they change places.
  std::string uuid;
  std::string version;
  int dmm_viewer_id = 0;
  REQUEST_RECORD(uuid, version, dmm_viewer_id);
};

struct StatusCheckResponse : Response {
  int result = 0;
  int maintenance_login = 0;
  int dif_version = 0;
  int friend_code = 0;
  int not_regist_flg = 0;
  int data_linked_flg = 0;
  int reaccept_flg = 0;
  // Empty by default, as in GetUrlResponse; maintenance_login is a separate number and can be read
  // without it.
  Shared<Maintenance> maintenance;
  DERIVED_RECORD(Response, result, maintenance_login, dif_version, friend_code, not_regist_flg, data_linked_flg,
                 reaccept_flg, maintenance);
};

struct PlatformStatusCheckRequest : Request {};

struct PlatformStatusCheckResponse : Response {
  int phase = 0;
  int stone_charge_num = 0;
  std::string repayment_id;
  int freeze_flg = 0;
  std::int64_t last_check_datetime = 0;
  DERIVED_RECORD(Response, phase, stone_charge_num, repayment_id, freeze_flg, last_check_datetime);
};

struct ServerConfigRequest : Request {
  int dmm_viewer_id = 0;
  REQUEST_RECORD(dmm_viewer_id);
};

struct ServerConfigResponse : Response {};

struct MstVersionRequest : Request {
  int dmm_viewer_id = 0;
  bool show_load_size = false;
  REQUEST_RECORD(dmm_viewer_id, show_load_size);
};

struct MstVersionResponse : Response {
  std::vector<MstVersion> mst_ver;
  DERIVED_RECORD(Response, mst_ver);
};

struct MstDataRequest : Request {
  // Names one kind of master data, matching MstVersion::type, so several kinds take several
  // commands.
  std::string type;
  int dmm_viewer_id = 0;
  REQUEST_RECORD(type, dmm_viewer_id);
};

struct MstDataResponse : Response {
  std::string data;  // Base64 of the gzip of the rows as JSON.
  DERIVED_RECORD(Response, data);
};

}  // namespace ORVFW::HttpRequest::Protocol

// Designated initialisers must keep the order in which the endpoint declares its members: url,
// server, key, timeout, method. A new setting has to go into its place in that order, not at the
// end.
PROTOCOL_COMMAND(GetUrl, .url = "common/GetUrl.do", .server = kRootServer, .key = Key::kDefault, .timeout = 30,
                 .method = Method::kGet);
PROTOCOL_COMMAND(StatusCheck, .url = "common/StatusCheck.do", .key = Key::kDefault);
PROTOCOL_COMMAND(PlatformStatusCheck, .url = "PlatformStatusCheck.do");
PROTOCOL_COMMAND(ServerConfig, .url = "common/ServerConfig.do", .key = Key::kDefault, .timeout = 5,
                 .method = Method::kGet);
PROTOCOL_COMMAND(MstVersion, .url = "common/MstVersion.do", .key = Key::kDefault, .timeout = 5, .method = Method::kGet);
PROTOCOL_COMMAND(MstData, .url = "common/MstData.do", .key = Key::kDefault, .method = Method::kGet);
