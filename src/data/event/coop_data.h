// CoopData: the state that all players share in a co-op event, joined with the event's master records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/item/item_data.h"
#include "engine/base/collections.h"
#include "net/protocol/event.h"

NAMED_ENUM(CoopRewardType, Undefined, BonusReward, PointReward, ReleaseReward);

// A total of points to reach on one level of a map. The ReleaseReward completes the level.
struct CoopConditionData {
  static constexpr int ConditionId() { return 0; }
  static constexpr bool IsStart() { return false; }

  int EventId = 0;
  int Level = 0;
  std::string LevelName;
  int MapId = 0;
  CoopRewardType RewardType{};
  int AchievementCondition = 0;
  ItemInput AchievementItem;
};

// One window of time in which a map's hard quest is open.
struct CoopHardQuestData {
  int EventId = 0;
  int MapId = 0;
  DateTime StartDatetime;
  std::int64_t Starttime = 0;  // In server milliseconds, by which the server names the window.
  DateTime EndDatetime;
  int AchievementCondition = 0;
};

struct CoopData {
  struct DispLog {
    std::string UserName;
    int MapId = 0;
    int Point = 0;
  };

  struct HardQuestEndInfo {
    MEMBER_ENUM(InfoType, Invalid, Timeout, Achievement, AchievementAndClear);

    int MapId = 0;
    DateTime startDateTime;
    InfoType type{};
  };

  struct MapInfo {
    struct RankingInfo {
      DateTime RankedTime;
      int MyPoint = 0;
      std::vector<Protocol::CoopPlayerInfo> UserRankingList;
    };

    MapInfo(const Protocol::CoopMapInfo& mapInfo, int evId);

    float ProgressRate() const;
    bool IsClear() const { return TotalPoint >= EndPoint; }
    // The conditions of this map and level, lowest first.
    std::vector<Shared<CoopConditionData>> MapRewardConditionalDataList() const;

    int EventId;
    int MapId;
    int Level;
    std::int64_t TotalPoint;
    std::int64_t EndPoint = 1;
    bool IsHardQuestOpen;
    int HardQuestClearNum;
    std::int64_t HardQuestStartTime;
    Shared<Protocol::CoopPlayerInfo> HardClearUser;
    std::vector<RankingInfo> RankingInfoList;
    // The highest condition once all have been passed; empty for a level without any.
    Shared<CoopConditionData> StaticNextCoopConditionData;
    Shared<CoopHardQuestData> StaticCoopHardQuestData;
  };

  CoopData(const Protocol::CoopInfoResponse& res, int evId);

  // Replaces the answer's maps and the fetch time, and leaves the rest.
  void UpdateMapData(const Protocol::CoopInfoResponse& res, int evId);
  DateTime InfoGetDateTime() const;

  int EventId;
  int EventItemId = 0;
  int EventItemNum;
  std::vector<DispLog> DispLogList;
  OrderedMap<int, Shared<MapInfo>> MapInfoMap;
  std::vector<Protocol::Quest> QuestList;
  HardQuestEndInfo HardQuestEndInfoData;
  std::int64_t InfoGetTime = 0;
};
