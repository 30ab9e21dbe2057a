/*
 * Turns the server's tree house records into the data behind the social tabs, the stamp log, the
 * public settings and a visited room. For the tabs, ReadUser fills what all four kinds of record
 * share, and each FromServer then adds what its own tab has. Fields that a tab does not fill keep
 * their defaults from the header.
 */
#include "data/tree_house/tree_house_social.h"

#include "core/prj_util.h"
#include "engine/base/collections.h"

namespace {

using PrjUtil::ConvertTimeToDateTime;
using Tab = TreeHouseSocialTabType;

// The values of follow_status.
constexpr int kFollowing = 2;
constexpr int kFollowed = 3;
constexpr int kMutual = 4;

// Status 4 passes both tests, 3 only this one and 2 only IsFollowing; other values pass neither.
bool IsFollowed(int status) { return status == kFollowed || status == kMutual; }
bool IsFollowing(int status) { return status == kFollowing || status == kMutual; }

// What the records of all four tabs have in common.
template <class Record>
TreeHouseSocialUser ReadUser(Tab tab, const Record& record) {
  // Designated initialisers must keep the order in which the struct declares its fields, so moving
  // a field there means moving it here. The times become flags: a send_stamp_time of 0 means that
  // no stamp was sent.
  return {.socialTabType = tab,
          .friendId = record.friend_id,
          .userName = record.name,
          .userRank = record.user_rank,
          .favoriteCharaId = record.favorite_chara_id,
          .favoriteCharaFaceId = record.favorite_chara_face_id,
          .houseName = record.public_info.room_name,
          .houseComment = record.public_info.comment,
          .isVisit = record.visit_flg != 0,
          .isFinishSendStamp = record.send_stamp_time != 0,
          .isReceiveFollow = IsFollowed(record.follow_status),
          .isSendFollow = IsFollowing(record.follow_status)};
}

}  // namespace

TreeHousePublicInfo::TreeHousePublicInfo(const Protocol::MasterRoomPublicInfo& info,
                                         const std::vector<Protocol::MasterRoomStampPoint>& stamps)
    : houseName(info.room_name), houseComment(info.comment), publicType(static_cast<PublicType>(info.public_type)) {
  for (const auto& stamp : stamps) {
    receiveStampList.push_back({stamp.stamp_id, stamp.total_point, stamp.weekly_point, stamp.daily_point});
  }
}

TreeHouseReceiveStampLog::TreeHouseReceiveStampLog(std::int64_t count,
                                                   const std::vector<Protocol::MasterRoomReceiveStamplog>& logs)
    : receiveStampNum(count) {
  for (const auto& log : logs) {
    // The one follow_status is split into two flags, so a mutual follow sets both.
    logList.push_back({log.stamp_id, log.user_name, log.user_rank, ConvertTimeToDateTime(log.receive_time),
                       log.stamp_point, IsFollowed(log.follow_status), IsFollowing(log.follow_status)});
  }
}

TreeHouseSocialUser TreeHouseSocialUser::FromServer(const Protocol::MasterRoomFollow& record) {
  TreeHouseSocialUser user = ReadUser(Tab::FOLLOW, record);
  user.updateTime = ConvertTimeToDateTime(record.update_time);
  // With a last visit at 100 and an update at 200 the row is new; equal times are not.
  user.isDispNew = record.last_visit_time < record.update_time;
  return user;
}

TreeHouseSocialUser TreeHouseSocialUser::FromServer(const Protocol::MasterRoomPassing& record) {
  // This tab gets points and a time, but isDispNew is not set and stays false.
  TreeHouseSocialUser user = ReadUser(Tab::PASSING, record);
  user.updateTime = ConvertTimeToDateTime(record.update_time);
  user.getStampPoint = record.stamp_point;
  return user;
}

TreeHouseSocialUser TreeHouseSocialUser::FromServer(const Protocol::MasterRoomRanking& record) {
  TreeHouseSocialUser user = ReadUser(Tab::RANKING, record);
  user.getStampPoint = record.stamp_point;
  user.rankingNo = record.rank;
  user.isDispNew = record.last_visit_time < record.update_time;
  return user;
}

TreeHouseSocialUser TreeHouseSocialUser::FromServer(const Protocol::MasterRoomStampLog& record) {
  TreeHouseSocialUser user = ReadUser(Tab::STAMP_HISTORY, record);
  // Tells the direction of the stamp; any send_flg other than 0 counts as sent by the player.
  user.stampActionType = record.send_flg != 0 ? StampActionType::SEND_BY_MINE : StampActionType::RECEIVE_BY_MINE;
  user.actionStampId = record.stamp_id;
  user.actionTime = ConvertTimeToDateTime(record.time);
  return user;
}

TreeHouseSocialVisitUserData TreeHouseSocialVisitUserData::FromAnswer(int friendId,
                                                                      const Protocol::MasterRoomVisitResponse& answer) {
  // The id comes from the caller, which has it from the request. Furniture and characters go
  // through the same converters as the player's own room, so both rooms have the same form.
  return {.friendId = friendId,
          .isFinishFollow = answer.follow_flg != 0,
          .roomName = answer.room_name,
          .userName = answer.user_name,
          .roomComment = answer.room_comment,
          .isFinishSendStamp = answer.send_stamp_time != 0,
          .FurnitureMappingList = Select(answer.furniture_list, &TreeHouseFurnitureMapping::FromServer),
          .PutCharaDataList = Select(answer.chara_list, &TreeHousePutCharaData::FromServer)};
}
