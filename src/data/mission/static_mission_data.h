// StaticMissionData: the master side of one mission.
#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace ORVFW::Mst {
struct MstMissionData;
}

NAMED_ENUM(MissionType, INVALID, DAILY, WEEKLY, TOTAL, EVENTTOTAL, SPECIAL, BEGINNER, EVENTDAILY, FRIENDS);

struct StaticMissionData {
  explicit StaticMissionData(const ORVFW::Mst::MstMissionData& row);

  // A special mission counts as a daily one, and sets `isSpecial`. FRIENDS and unknown kinds give INVALID.
  static ::MissionType Int2Missiontype(bool& isSpecial, int type);

  int MissionId;
  bool IsSpecial = false;  // Its reward is drawn when it is accepted.
  ::MissionType MissionType;
  std::string MissionContents;
  int SortNum;
  bool AlwaysDispFlg;  // Shown during its period even when the server does not list it.
  int Denominator;
  int RewardItemId;
  int RewardItemNum;
  int NeedMissionId;
  DateTime StartDateTime;
  DateTime EndDateTime;
};
