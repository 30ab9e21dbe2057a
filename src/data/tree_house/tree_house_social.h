// The tree house among other players: its public settings, stamps, the rows of the social tabs, and a visited room.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tree_house/tree_house_room.h"

// The visit and stamp commands send these as numbers, so their order is part of what the server is
// told. RequestGetSocialTabData takes INVALID as a wish for all parts.
NAMED_ENUM(TreeHouseSocialTabType, INVALID, FOLLOW, PASSING, RANKING, STAMP_HISTORY, PUBLIC, SEARCH);

struct TreeHousePublicInfo {
  MEMBER_ENUM(PublicType, PRIVATE, FOLLOW_ONLY, PUBLIC);
  struct ReceiveStamp {
    int stampId = 0;
    std::int64_t totalPoint = 0;
    std::int64_t monthlyPoint = 0;
    std::int64_t dailyPoint = 0;
  };

  // The only way to make one, so publicType needs no default. An empty list of stamps is allowed.
  TreeHousePublicInfo(const Protocol::MasterRoomPublicInfo& info,
                      const std::vector<Protocol::MasterRoomStampPoint>& stamps);

  std::string houseName;
  std::string houseComment;
  PublicType publicType;
  std::vector<ReceiveStamp> receiveStampList;
};

struct TreeHouseReceiveStampLog {
  struct Log {
    int stampId = 0;
    std::string userName;
    int userRank = 0;
    DateTime receiveTime;
    std::int64_t getStampPoint = 0;
    // The other player follows this one; this one follows the other.
    bool isReceiveFollow = false;
    bool isSendFollow = false;
  };

  TreeHouseReceiveStampLog(std::int64_t count, const std::vector<Protocol::MasterRoomReceiveStamplog>& logs);

  // The server sends this count beside the list, so it need not equal the size of logList.
  std::int64_t receiveStampNum;
  std::vector<Log> logList;
};

// One row for any of the four tabs; socialTabType tells which, and with it which of the fields
// below are filled.
struct TreeHouseSocialUser {
  MEMBER_ENUM(StampActionType, INVALID, SEND_BY_MINE, RECEIVE_BY_MINE);

  static TreeHouseSocialUser FromServer(const Protocol::MasterRoomFollow& record);
  static TreeHouseSocialUser FromServer(const Protocol::MasterRoomPassing& record);
  static TreeHouseSocialUser FromServer(const Protocol::MasterRoomRanking& record);
  static TreeHouseSocialUser FromServer(const Protocol::MasterRoomStampLog& record);

  TreeHouseSocialTabType socialTabType{};
  int friendId = 0;
  std::string userName;
  int userRank = 0;
  int favoriteCharaId = 0;
  int favoriteCharaFaceId = 0;
  std::string houseName;
  std::string houseComment;
  bool isVisit = false;
  // Also set by the answer to a sent stamp, if that room is still the visited one.
  bool isFinishSendStamp = false;
  // Filled for PASSING and RANKING; 0 in the other tabs.
  std::int64_t getStampPoint = 0;
  DateTime updateTime;
  // Filled for RANKING only.
  int rankingNo = 0;
  // This and the two fields below belong to STAMP_HISTORY; INVALID marks a row of another tab.
  StampActionType stampActionType = StampActionType::INVALID;
  int actionStampId = 0;
  DateTime actionTime;
  bool isReceiveFollow = false;
  bool isSendFollow = false;
  // The room has changed since the player's last visit.
  bool isDispNew = false;
};

// A snapshot of the room visited last. Each answer to a visit replaces it whole, and the answer to
// a stamp compares friendId to see whether it still applies.
struct TreeHouseSocialVisitUserData {
  static TreeHouseSocialVisitUserData FromAnswer(int friendId, const Protocol::MasterRoomVisitResponse& answer);

  // 0 after a visit that was refused.
  int friendId = 0;
  bool isFinishFollow = false;
  std::string roomName;
  std::string userName;
  std::string roomComment;
  bool isFinishSendStamp = false;
  std::vector<TreeHouseFurnitureMapping> FurnitureMappingList;
  std::vector<TreeHousePutCharaData> PutCharaDataList;
};
