// Commands for the tree house, visits, stamps, saved layouts and the machine.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// Carries the player's room to and from the server: furniture, characters, public name and
// comment, saved layouts, visits, stamps and the machine. MasterRoomGetData is the broad read,
// where flags choose the parts. The set, save, load and public setting commands each handle one
// part, and visiting or stamping another room goes by friend_id. The machine's next second comes
// back from the broad read, from the machine's own read and from adding fuel.
struct MasterRoomFurniture {
  int index = 0;
  int furniture_id = 0;
  // An integer, so 1.5 units is stored as 1500, and anything finer than 0.001 is lost when a scene
  // position is written here.
  int position_x = 0;  // In thousandths of a scene unit.
  int position_y = 0;
  int position_z = 0;
  int angle = 0;
  int effect_flg = 0;
  RECORD(index, furniture_id, position_x, position_y, position_z, angle, effect_flg);
};

struct MasterRoomChara {
  int index = 0;
  int chara_id = 0;
  int cloth_id = 0;
  int accessory_id = 0;
  RECORD(index, chara_id, cloth_id, accessory_id);
};

struct MasterRoomPublicInfo {
  std::string room_name;
  std::string comment;
  int public_type = 0;
  RECORD(room_name, comment, public_type);
};

// Describes a saved layout without its furniture; the furniture arrives when MasterRoomLoadMyset
// is sent with this myset_id.
struct MasterRoomMyset {
  int myset_id = 0;
  std::string name;
  std::int64_t update_time = 0;
  RECORD(myset_id, name, update_time);
};

struct MasterRoomStampPoint {
  int stamp_id = 0;
  std::int64_t total_point = 0;
  std::int64_t weekly_point = 0;
  std::int64_t daily_point = 0;
  RECORD(stamp_id, total_point, weekly_point, daily_point);
};

struct MasterRoomReceiveStamplog {
  int stamp_id = 0;
  std::string user_name;
  int user_rank = 0;
  std::int64_t receive_time = 0;
  int follow_status = 0;
  std::int64_t stamp_point = 0;
  RECORD(stamp_id, user_name, user_rank, receive_time, follow_status, stamp_point);
};

// Follow, passing, ranking and stamp log rows repeat the same friend, rank, public info and
// favourite fields but share no base type. A change to one of these common fields has to be made
// in all four structs and in their RECORD lists.
struct MasterRoomFollow {
  int friend_id = 0;
  std::string name;
  int user_rank = 0;
  MasterRoomPublicInfo public_info;
  std::int64_t send_stamp_time = 0;
  int favorite_chara_id = 0;
  int favorite_chara_face_id = 0;
  std::int64_t update_time = 0;
  int visit_flg = 0;
  int follow_status = 0;
  std::int64_t last_visit_time = 0;
  RECORD(friend_id, name, user_rank, public_info, send_stamp_time, favorite_chara_id, favorite_chara_face_id,
         update_time, visit_flg, follow_status, last_visit_time);
};

// Differs from MasterRoomFollow in two fields: it has a stamp_point and lacks last_visit_time.
// Code that handles both rows cannot rely on either field.
struct MasterRoomPassing {
  int friend_id = 0;
  std::string name;
  int user_rank = 0;
  MasterRoomPublicInfo public_info;
  std::int64_t send_stamp_time = 0;
  int favorite_chara_id = 0;
  int favorite_chara_face_id = 0;
  std::int64_t stamp_point = 0;
  std::int64_t update_time = 0;
  int visit_flg = 0;
  int follow_status = 0;
  RECORD(friend_id, name, user_rank, public_info, send_stamp_time, favorite_chara_id, favorite_chara_face_id,
         stamp_point, update_time, visit_flg, follow_status);
};

struct MasterRoomRanking {
  int friend_id = 0;
  std::string name;
  int user_rank = 0;
  MasterRoomPublicInfo public_info;
  std::int64_t send_stamp_time = 0;
  int favorite_chara_id = 0;
  int favorite_chara_face_id = 0;
  std::int64_t stamp_point = 0;
  // The place in the ranking, not to be mixed up with user_rank above, which the other rows carry
  // as well.
  int rank = 0;
  int visit_flg = 0;
  int follow_status = 0;
  std::int64_t update_time = 0;
  std::int64_t last_visit_time = 0;
  RECORD(friend_id, name, user_rank, public_info, send_stamp_time, favorite_chara_id, favorite_chara_face_id,
         stamp_point, rank, visit_flg, follow_status, update_time, last_visit_time);
};

struct MasterRoomStampLog {
  int friend_id = 0;
  int stamp_id = 0;
  std::string name;
  int user_rank = 0;
  MasterRoomPublicInfo public_info;
  std::int64_t send_stamp_time = 0;
  int favorite_chara_id = 0;
  int favorite_chara_face_id = 0;
  // The time of this log entry, held apart from send_stamp_time, which the follow, passing and
  // ranking rows have too.
  std::int64_t time = 0;
  int send_flg = 0;
  int visit_flg = 0;
  int follow_status = 0;
  RECORD(friend_id, stamp_id, name, user_rank, public_info, send_stamp_time, favorite_chara_id, favorite_chara_face_id,
         time, send_flg, visit_flg, follow_status);
};

struct MasterRoomGetDataRequest : Request {
  // Each flag asks for one part and starts at 0, so a request with default values asks for none of
  // them. The nine flags are also nine int arguments of Create in this order, where a 1 in the
  // wrong place fetches another part.
  int get_furniture_flg = 0;
  int get_chara_flg = 0;
  int get_receive_stamp_log_flg = 0;
  int get_myset_flg = 0;
  int get_follow_flg = 0;
  int get_passing_flg = 0;
  int get_ranking_flg = 0;
  int get_stamp_log_flg = 0;
  int get_public_info_flg = 0;
  REQUEST_RECORD(get_furniture_flg, get_chara_flg, get_receive_stamp_log_flg, get_myset_flg, get_follow_flg,
                 get_passing_flg, get_ranking_flg, get_stamp_log_flg, get_public_info_flg);
};

// Only the parts that were asked for are present.
struct MasterRoomGetDataResponse : Response {
  Assets assets;
  // An unset optional means that the part was not sent, while a set but empty vector means that
  // there are no entries. Test it before reading, and do not clear a kept list because this one is
  // unset.
  std::optional<std::vector<MasterRoomFurniture>> furniture_list;
  std::optional<std::vector<MasterRoomChara>> chara_list;
  std::optional<std::vector<MasterRoomReceiveStamplog>> receive_stamp_log_list;
  // A plain number, so 0 does not tell whether the value was left out or nothing was received.
  std::int64_t receive_stamp_num = 0;
  std::optional<std::vector<MasterRoomMyset>> myset_list;
  std::optional<std::vector<MasterRoomFollow>> follow_list;
  std::optional<std::vector<MasterRoomPassing>> passing_list;
  std::optional<std::vector<MasterRoomRanking>> ranking_list;
  std::optional<std::vector<MasterRoomStampLog>> stamp_log_list;
  // Uses an empty handle instead of an optional for a part that was not sent.
  Shared<MasterRoomPublicInfo> public_info;
  // No request flag bears this list's name; get_receive_stamp_log_flg names
  // receive_stamp_log_list, which is a different list.
  std::optional<std::vector<MasterRoomStampPoint>> receive_stamp_list;
  int master_room_machine_nextsecond = 0;
  DERIVED_RECORD(Response, assets, furniture_list, chara_list, receive_stamp_log_list, receive_stamp_num, myset_list,
                 follow_list, passing_list, ranking_list, stamp_log_list, public_info, receive_stamp_list,
                 master_room_machine_nextsecond);
};

struct MasterRoomSetFurnitureRequest : Request {
  // Sends a whole vector with no field for adding or removing a single piece. The answer has no
  // fields of its own, so the client has to keep the layout it sent.
  std::vector<MasterRoomFurniture> furniture_list;
  REQUEST_RECORD(furniture_list);
};

struct MasterRoomSetFurnitureResponse : Response {};

struct MasterRoomSetCharaRequest : Request {
  std::vector<MasterRoomChara> chara_list;
  REQUEST_RECORD(chara_list);
};

struct MasterRoomSetCharaResponse : Response {};

struct MasterRoomVisitRequest : Request {
  int friend_id = 0;
  // Sent again in MasterRoomSendStampRequest, so a caller that stamps during a visit needs to keep
  // the value.
  int root = 0;
  REQUEST_RECORD(friend_id, root);
};

struct MasterRoomVisitResponse : Response {
  std::vector<MasterRoomFurniture> furniture_list;
  std::vector<MasterRoomChara> chara_list;
  std::int64_t send_stamp_time = 0;
  int follow_flg = 0;
  // The room's name and comment are separate strings here, not a MasterRoomPublicInfo, and no
  // public_type comes with them.
  std::string room_name;
  int error_type = 0;
  std::string user_name;
  std::string room_comment;
  DERIVED_RECORD(Response, furniture_list, chara_list, send_stamp_time, follow_flg, room_name, error_type, user_name,
                 room_comment);
};

struct MasterRoomSendStampRequest : Request {
  int friend_id = 0;
  // Stands between friend_id and root, so Create takes three ints here where
  // MasterRoomVisitCmd::Create takes two.
  int stamp_id = 0;
  int root = 0;
  REQUEST_RECORD(friend_id, stamp_id, root);
};

struct MasterRoomSendStampResponse : Response {
  Assets assets;
  std::int64_t send_stamp_time = 0;
  DERIVED_RECORD(Response, assets, send_stamp_time);
};

struct MasterRoomSaveMysetRequest : Request {
  // Only the id is sent. Furniture that was moved on the client and not yet sent with
  // MasterRoomSetFurniture is not part of this request.
  int myset_id = 0;
  REQUEST_RECORD(myset_id);
};

struct MasterRoomSaveMysetResponse : Response {
  std::string myset_name;
  std::int64_t update_time = 0;
  DERIVED_RECORD(Response, myset_name, update_time);
};

struct MasterRoomLoadMysetRequest : Request {
  int myset_id = 0;
  REQUEST_RECORD(myset_id);
};

struct MasterRoomLoadMysetResponse : Response {
  std::string room_name;
  // Brings furniture and a room name but no characters, so loading a layout gives no new character
  // list.
  std::vector<MasterRoomFurniture> furniture_list;
  DERIVED_RECORD(Response, room_name, furniture_list);
};

struct MasterRoomPublicSettingRequest : Request {
  MasterRoomPublicInfo public_info;
  REQUEST_RECORD(public_info);
};

struct MasterRoomPublicSettingResponse : Response {
  // The name and the comment have a result each, so a caller has to look at both before it treats
  // the setting as accepted.
  int result_room_name = 0;
  int result_comment = 0;
  MasterRoomPublicInfo public_info;
  DERIVED_RECORD(Response, result_room_name, result_comment, public_info);
};

struct MasterRoomGetMachineDataRequest : Request {};

struct MasterRoomGetMachineDataResponse : Response {
  Assets assets;
  int master_room_machine_nextsecond = 0;
  DERIVED_RECORD(Response, assets, master_room_machine_nextsecond);
};

struct MasterRoomAddFuelRequest : Request {
  // A list, so one request can burn several kinds of item. The answer has the same fields as
  // MasterRoomGetMachineData, so both can update the machine in the same way.
  std::vector<UseItem> use_items;
  REQUEST_RECORD(use_items);
};

struct MasterRoomAddFuelResponse : Response {
  Assets assets;
  int master_room_machine_nextsecond = 0;
  DERIVED_RECORD(Response, assets, master_room_machine_nextsecond);
};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(MasterRoomGetData, .url = "MasterRoomGetData.do");
PROTOCOL_COMMAND(MasterRoomSetFurniture, .url = "MasterRoomSetFurniture.do");
PROTOCOL_COMMAND(MasterRoomSetChara, .url = "MasterRoomSetChara.do");
PROTOCOL_COMMAND(MasterRoomVisit, .url = "MasterRoomVisit.do");
PROTOCOL_COMMAND(MasterRoomSendStamp, .url = "MasterRoomSendStamp.do");
PROTOCOL_COMMAND(MasterRoomSaveMyset, .url = "MasterRoomSaveMyset.do");
PROTOCOL_COMMAND(MasterRoomLoadMyset, .url = "MasterRoomLoadMyset.do");
PROTOCOL_COMMAND(MasterRoomPublicSetting, .url = "MasterRoomPublicSetting.do");
PROTOCOL_COMMAND(MasterRoomGetMachineData, .url = "MasterRoomGetMachineData.do");
PROTOCOL_COMMAND(MasterRoomAddFuel, .url = "MasterRoomAddFuel.do");
