// The master records of missions and login bonuses.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// The display category is not a field of the table. GetDispCategory works it out from bonusId on
// each call, which is why RECORD does not list it; displayType and bonusType play no part in it.
struct MstBonusPresetData {
  static constexpr MstType kType = MstType::BONUS_PRESET_DATA;

  // The three standing bonuses each have a category of their own; all later ones share the fourth.
  int GetDispCategory() const { return std::clamp(bonusId, 0, 4); }

  // GetDispCategory limits this to the range 0 to 4: 2 stays 2, 4 and 57 both give 4, and 0 or a
  // negative id gives 0, which is outside the four categories.
  int bonusId = 0;
  std::string bannerName;
  int bonusLoopFlg = 0;
  std::string bonusName;
  int getFriendPointByFriend = 0;
  int charaId = 0;
  std::string charaMessage;
  int displayType = 0;
  int lastPlayDay = 0;
  int totalFlg = 0;
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  int bonusType = 0;
  RECORD(bonusId, bannerName, bonusLoopFlg, bonusName, getFriendPointByFriend, charaId, charaMessage, displayType,
         lastPlayDay, totalFlg, startDatetime, endDatetime, bonusType);
};

// Rows are told apart by bonusId and days together. Grouped by bonusId, (3, 1) and (3, 2) stay
// side by side in table order; an index on bonusId would keep the first alone.
struct MstBonusData {
  static constexpr MstType kType = MstType::BONUS_DATA;
  int bonusId = 0;
  int days = 0;
  int itemId = 0;
  int itemNum = 0;
  int pickupFlg = 0;
  RECORD(bonusId, days, itemId, itemNum, pickupFlg);
};

// Much like MstMissionData, but with a charaId and without missionType and the numbered condition
// fields. Code for one does not take the other, as they have no common base.
struct MstCharaMissionData {
  static constexpr MstType kType = MstType::CHARA_MISSION_DATA;
  int missionId = 0;
  int charaId = 0;
  int relType = 0;
  int denom = 0;
  std::string missionTitle;
  std::string missionContents;
  int groupStartFlg = 0;
  int alwaysDispFlg = 0;
  int needMissionId = 0;
  int sortNum = 0;
  int rewardItemId = 0;
  int rewardItemNum = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  RECORD(missionId, charaId, relType, denom, missionTitle, missionContents, groupStartFlg, alwaysDispFlg, needMissionId,
         sortNum, rewardItemId, rewardItemNum, startTime, endTime);
};

struct MstMissionData {
  static constexpr MstType kType = MstType::MISSION_DATA;
  int missionId = 0;
  std::string missionTitle;
  std::string missionContents;
  int missionType = 0;
  int relType = 0;
  int groupStartFlg = 0;
  int alwaysDispFlg = 0;
  int needMissionId = 0;
  // Four pairs, 00 to 03: missionNumType02 belongs with missionNum02. RECORD lists them pair by
  // pair.
  int missionNumType00 = 0;
  int missionNum00 = 0;
  int missionNumType01 = 0;
  int missionNum01 = 0;
  int missionNumType02 = 0;
  int missionNum02 = 0;
  int missionNumType03 = 0;
  int missionNum03 = 0;
  // There are two of these and four number pairs, so a slot number of 02 or 03 has no time to go
  // with it.
  std::int64_t missionDatetime00 = 0;
  std::int64_t missionDatetime01 = 0;
  int denom = 0;
  int sortNum = 0;
  int rewardItemId = 0;
  int rewardItemNum = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  RECORD(missionId, missionTitle, missionContents, missionType, relType, groupStartFlg, alwaysDispFlg, needMissionId,
         missionNumType00, missionNum00, missionNumType01, missionNum01, missionNumType02, missionNum02,
         missionNumType03, missionNum03, missionDatetime00, missionDatetime01, denom, sortNum, rewardItemId,
         rewardItemNum, startTime, endTime);
};

}  // namespace ORVFW::Mst
