// The master records of events.
#pragma once

#include <cstdint>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// The conditions of a cooperative event, level by level. eventId and questMapId also stand in
// MstEventCoopHardQuestData, and level completes the key.
struct MstEventCoopConditionData {
  static constexpr MstType kType = MstType::EVENT_COOP_CONDITION_DATA;
  int eventId = 0;
  int questMapId = 0;
  int level = 0;
  std::string levelName;
  int achieveCondition = 0;
  int type = 0;
  // One item with its number per row, so a level that gives several items needs several rows.
  int itemId = 0;
  int itemNum = 0;
  RECORD(eventId, questMapId, level, levelName, achieveCondition, type, itemId, itemNum);
};

// Has a period of its own, apart from that of the event in MstEventData, so a quest can open later
// or close earlier than its event.
struct MstEventCoopHardQuestData {
  static constexpr MstType kType = MstType::EVENT_COOP_HARD_QUEST_DATA;
  int eventId = 0;
  int questMapId = 0;
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  int achieveCondition = 0;
  RECORD(eventId, questMapId, startDatetime, endDatetime, achieveCondition);
};

// The central record of an event. It mostly holds keys: eventMissionGroupId and growthPresetId
// recur by name in the mission and growth records, and eventId in most of the others in this
// header.
struct MstEventData {
  static constexpr MstType kType = MstType::EVENT_DATA;
  int eventId = 0;
  std::string eventName;
  int eventCategory = 0;
  int eventChapterId = 0;
  int hardopenQuestid = 0;
  int extraopenQuestid = 0;
  int eventGachaId = 0;
  int eventMissionGroupId = 0;
  // There are two pairs of shop and coin. The first has no digit and the second ends in 2, so
  // eventShopId goes with eventCoinId and eventShopId2 with eventCoinId2.
  int eventShopId = 0;
  int eventCoinId = 0;
  int eventShopId2 = 0;
  int eventCoinId2 = 0;
  int eventBannerId = 0;
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  int dispCharaId = 0;
  std::string dispCharaBodyMotion;
  std::string dispCharaFaceMotion;
  int modeUiType = 0;
  std::string storyFilename;
  std::string bgFilename;
  std::string missionBannerFilename;
  std::string missionIconFilename;
  // Three groups of photo, ratio and highest ratio, with the digit before Max in the last name:
  // bonusRatio2Max limits bonusRatio2. An unused group keeps photo id 0.
  int bonusPhotoId1 = 0;
  int bonusRatio1 = 0;
  int bonusRatio1Max = 0;
  int bonusPhotoId2 = 0;
  int bonusRatio2 = 0;
  int bonusRatio2Max = 0;
  int bonusPhotoId3 = 0;
  int bonusRatio3 = 0;
  int bonusRatio3Max = 0;
  int growthPresetId = 0;
  int growthSelcharaRatio = 0;
  int homeDispFlg = 0;
  int paidItemId = 0;
  // Text, unlike the 64 bit start and end, so it has to be parsed before it can be compared with a
  // time.
  std::string resetTime;
  int coopStartLevel = 0;
  RECORD(eventId, eventName, eventCategory, eventChapterId, hardopenQuestid, extraopenQuestid, eventGachaId,
         eventMissionGroupId, eventShopId, eventCoinId, eventShopId2, eventCoinId2, eventBannerId, startDatetime,
         endDatetime, dispCharaId, dispCharaBodyMotion, dispCharaFaceMotion, modeUiType, storyFilename, bgFilename,
         missionBannerFilename, missionIconFilename, bonusPhotoId1, bonusRatio1, bonusRatio1Max, bonusPhotoId2,
         bonusRatio2, bonusRatio2Max, bonusPhotoId3, bonusRatio3, bonusRatio3Max, growthPresetId, growthSelcharaRatio,
         homeDispFlg, paidItemId, resetTime, coopStartLevel);
};

// The map of a large event: how far it moves, the rectangle it stays in and its files. It adds to
// MstEventData through eventId and repeats nothing else from it.
struct MstEventLargeEventData {
  static constexpr MstType kType = MstType::EVENT_LARGE_EVENT_DATA;
  int eventId = 0;
  int mapMoveX = 0;
  int mapMoveY = 0;
  // The range is an origin and a size, not two corners. An origin of 100 and a width of 400 end at
  // 500.
  int mapRangeOriginX = 0;
  int mapRangeOriginY = 0;
  int mapRangeWidth = 0;
  int mapRangeHeight = 0;
  // The offsets are double while the move and range are int, so putting both in one int expression
  // would cut off the fraction.
  double mapOffsetX = 0;
  double mapOffsetY = 0;
  std::string tipsFilepath01;
  std::string tipsFilepath02;
  std::string tipsFilepath03;
  std::string tipsFilepath04;
  std::string mapFilepath;
  std::string changemapFilepath01;
  int changemapQuest01 = 0;
  std::string changemapFilepath02;
  int changemapQuest02 = 0;
  // The third file has no quest field of its own, while the first two do. A loop over the changes
  // must not expect a third quest.
  std::string changemapFilepath03;
  std::string bgmFilepath;
  RECORD(eventId, mapMoveX, mapMoveY, mapRangeOriginX, mapRangeOriginY, mapRangeWidth, mapRangeHeight, mapOffsetX,
         mapOffsetY, tipsFilepath01, tipsFilepath02, tipsFilepath03, tipsFilepath04, mapFilepath, changemapFilepath01,
         changemapQuest01, changemapFilepath02, changemapQuest02, changemapFilepath03, bgmFilepath);
};

// A pure link table: one row per mission in a group, reached from eventMissionGroupId in
// MstEventData.
struct MstEventMissionData {
  static constexpr MstType kType = MstType::EVENT_MISSION_DATA;
  int eventMissionGroupId = 0;
  int missionId = 0;
  RECORD(eventMissionGroupId, missionId);
};

// Has the fields of MstBannerData and adds a first and a last quest, so showing one depends on
// progress as well as on time.
struct MstEventBannerData {
  static constexpr MstType kType = MstType::EVENT_BANNER_DATA;
  int id = 0;
  std::string bannerName;
  std::string bannerText;
  int startQuestId = 0;
  int endQuestId = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  // Same spelling as in MstBannerData. RECORD uses it too, so a change of name has to be made in
  // both places.
  std::string linkAdress;
  int linkType = 0;
  int linkValue = 0;
  int priority = 0;
  int platform = 0;
  RECORD(id, bannerName, bannerText, startQuestId, endQuestId, startTime, endTime, linkAdress, linkType, linkValue,
         priority, platform);
};

// An event can have many images. type separates the groups and sort gives the order, because the
// order of rows promises nothing.
struct MstEventImageData {
  static constexpr MstType kType = MstType::EVENT_IMAGE_DATA;
  int eventId = 0;
  int type = 0;
  int sort = 0;
  std::string imagePath;
  RECORD(eventId, type, sort, imagePath);
};

// There is a start and no end, so where a period stops cannot be read from its row alone.
struct MstEventPeriodData {
  static constexpr MstType kType = MstType::EVENT_PERIOD_DATA;
  int eventId = 0;
  std::int64_t startDatetime = 0;
  RECORD(eventId, startDatetime);
};

// Reached through growthPresetId and not eventId, so several events can use one set of bonuses.
struct MstEventGrowthData {
  static constexpr MstType kType = MstType::EVENT_GROWTH_DATA;
  int growthPresetId = 0;
  int charaId = 0;
  int bonusRatio = 0;
  RECORD(growthPresetId, charaId, bonusRatio);
};

// A character's bonuses within an event, with their own period. Here the fields say startTime and
// endTime, where MstEventData says startDatetime and endDatetime.
struct MstEventBonusCharaData {
  static constexpr MstType kType = MstType::EVENT_BONUS_CHARA_DATA;
  int eventId = 0;
  int charaId = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  int hpBonusRatio = 0;
  // Called str here, while the character records name the matching stat atk or attack.
  int strBonusRatio = 0;
  int defBonusRatio = 0;
  int kizunaBonusRatio = 0;
  int pickupFlag = 0;
  RECORD(eventId, charaId, startTime, endTime, hpBonusRatio, strBonusRatio, defBonusRatio, kizunaBonusRatio,
         pickupFlag);
};

}  // namespace ORVFW::Mst
