// The master records of quests, from chapters down to enemies and drops.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// The tables below form a chain of ids. A map names its chapterId, a quest group its mapId, a
// single quest its questGroupId and a wave its questOneId, so going down takes RowGroups on the
// parent's id. From the wave the direction turns: it names one enemiesId, whose row names
// enemyIds, and an enemy names a drawId; those steps suit an index, except the last, where one
// drawId can have many rows.
struct MstQuestChapterData {
  static constexpr MstType kType = MstType::QUEST_CHAPTER_DATA;
  int chapterId = 0;
  int category = 0;
  std::string chapterName;
  std::string chapterTitle;
  std::string mapPath;
  std::string topCharaComment;
  int loseReturnStaminaratio = 0;
  int retireReturnStaminaratio = 0;
  int hardChapterId = 0;
  int markerType = 0;
  int weatherType = 0;
  int endType = 0;
  RECORD(chapterId, category, chapterName, chapterTitle, mapPath, topCharaComment, loseReturnStaminaratio,
         retireReturnStaminaratio, hardChapterId, markerType, weatherType, endType);
};

// Found through compItemId, which MstQuestQuestoneData has as well. The five items are listed in
// pairs, id and then number, where MstQuestEnemiesData lists one kind after the other.
struct MstQuestCompData {
  static constexpr MstType kType = MstType::QUEST_COMP_DATA;
  int compItemId = 0;
  int itemId00 = 0;
  int itemNum00 = 0;
  int itemId01 = 0;
  int itemNum01 = 0;
  int itemId02 = 0;
  int itemNum02 = 0;
  int itemId03 = 0;
  int itemNum03 = 0;
  int itemId04 = 0;
  int itemNum04 = 0;
  RECORD(compItemId, itemId00, itemNum00, itemId01, itemNum01, itemId02, itemNum02, itemId03, itemNum03, itemId04,
         itemNum04);
};

// Rows with the same drawId belong together, so group them. For (5, item 101) and (5, item 102),
// an index on drawId would lose the second item.
struct MstQuestDrawItemData {
  static constexpr MstType kType = MstType::QUEST_DRAW_ITEM_DATA;
  int drawId = 0;
  int itemId = 0;
  int itemNum = 0;
  int rate = 0;
  RECORD(drawId, itemId, itemNum, rate);
};

// Five places, 00 to 04, where escapeEnemyHpratio03 belongs to enemyId03. A place that is not
// filled has enemyId 0, so a look-up must cope with an id that has no row.
struct MstQuestEnemiesData {
  static constexpr MstType kType = MstType::QUEST_ENEMIES_DATA;
  int enemiesId = 0;
  int enemyId00 = 0;
  int enemyId01 = 0;
  int enemyId02 = 0;
  int enemyId03 = 0;
  int enemyId04 = 0;
  int escapeEnemyHpratio00 = 0;
  int escapeEnemyHpratio01 = 0;
  int escapeEnemyHpratio02 = 0;
  int escapeEnemyHpratio03 = 0;
  int escapeEnemyHpratio04 = 0;
  RECORD(enemiesId, enemyId00, enemyId01, enemyId02, enemyId03, enemyId04, escapeEnemyHpratio00, escapeEnemyHpratio01,
         escapeEnemyHpratio02, escapeEnemyHpratio03, escapeEnemyHpratio04);
};

// drawId leads to the rows of MstQuestDrawItemData. MstQuestEnemyfriendsData has a drawId too.
struct MstQuestEnemyData {
  static constexpr MstType kType = MstType::QUEST_ENEMY_DATA;
  int enemyId = 0;
  int enemyCharaId = 0;
  int level = 0;
  int drawId = 0;
  RECORD(enemyId, enemyCharaId, level, drawId);
};

// Five conditions, each a key with its value: evalValue01 makes sense only together with
// evalKey01.
struct MstQuestEvalData {
  static constexpr MstType kType = MstType::QUEST_EVAL_DATA;
  int evalId = 0;
  std::string evalName;
  int evalKey00 = 0;
  int evalValue00 = 0;
  int evalKey01 = 0;
  int evalValue01 = 0;
  int evalKey02 = 0;
  int evalValue02 = 0;
  int evalKey03 = 0;
  int evalValue03 = 0;
  int evalKey04 = 0;
  int evalValue04 = 0;
  RECORD(evalId, evalName, evalKey00, evalValue00, evalKey01, evalValue01, evalKey02, evalValue02, evalKey03,
         evalValue03, evalKey04, evalValue04);
};

// The step between a quest and its conditions. The quest's evalSetId finds this row, and the three
// ids here find three MstQuestEvalData rows.
struct MstQuestEvalSetData {
  static constexpr MstType kType = MstType::QUEST_EVAL_SET_DATA;
  int evalSetId = 0;
  int evalId00 = 0;
  int evalId01 = 0;
  int evalId02 = 0;
  RECORD(evalSetId, evalId00, evalId01, evalId02);
};

// There are six icon slots, 00 to 05. The map has a start but no end time, unlike the quest groups
// that name it in mapId.
struct MstQuestMapData {
  static constexpr MstType kType = MstType::QUEST_MAP_DATA;
  int mapId = 0;
  int chapterId = 0;
  std::string mapName;
  int questMapCategory = 0;
  int questRelWeek = 0;
  int dispItemIconId00 = 0;
  int dispItemIconId01 = 0;
  int dispItemIconId02 = 0;
  int dispItemIconId03 = 0;
  int dispItemIconId04 = 0;
  int dispItemIconId05 = 0;
  int mapPosX = 0;
  int mapPosY = 0;
  std::string mapObjName;
  std::int64_t startDatetime = 0;
  int startHideFlag = 0;
  int weatherType = 0;
  std::string freeword;
  RECORD(mapId, chapterId, mapName, questMapCategory, questRelWeek, dispItemIconId00, dispItemIconId01,
         dispItemIconId02, dispItemIconId03, dispItemIconId04, dispItemIconId05, mapPosX, mapPosY, mapObjName,
         startDatetime, startHideFlag, weatherType, freeword);
};

// The table type has QUEST twice in its name; that is the value to search for when tracing this
// table.
struct MstQuestQuestgroupData {
  static constexpr MstType kType = MstType::QUEST_QUEST_QUESTGROUP_DATA;
  int questGroupId = 0;
  int mapId = 0;
  int questGroupCategory = 0;
  std::string titleName;
  std::string storyName;
  int titleCategory = 0;
  int dispPriority = 0;
  int relCharaId = 0;
  int dispCharaId = 0;
  std::string dispCharaComment;
  int timeDispFlg = 0;
  int limitClearNum = 0;
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  std::string dispCharaBodyMotion;
  std::string dispCharaFaceMotion;
  int autoModeEnable = 0;
  int growthEventId = 0;
  std::string dispChara2BodyMotion;
  std::string dispChara2FaceMotion;
  // The fields of the second character put the 2 in different places: at the end here, but in the
  // middle of dispChara2BodyMotion and dispChara2FaceMotion.
  int dispCharaId2 = 0;
  int hideFlag = 0;
  RECORD(questGroupId, mapId, questGroupCategory, titleName, storyName, titleCategory, dispPriority, relCharaId,
         dispCharaId, dispCharaComment, timeDispFlg, limitClearNum, startDatetime, endDatetime, dispCharaBodyMotion,
         dispCharaFaceMotion, autoModeEnable, growthEventId, dispChara2BodyMotion, dispChara2FaceMotion, dispCharaId2,
         hideFlag);
};

// One quest within a group. It refers to other tables by evalSetId, compItemId and questGroupId,
// while the waves refer back to it by questOneId, so it holds no list of them.
struct MstQuestQuestoneData {
  static constexpr MstType kType = MstType::QUEST_QUESTONE_DATA;
  int questOneId = 0;
  int questGroupId = 0;
  int questOneCategory = 0;
  std::string questOneName;
  int dispPriority = 0;
  // Both scenario ids are strings, as is stagePresetId below, so they do not fit the int keys of
  // IndexRows and RowGroups.
  std::string scenarioBeforeId;
  std::string scenarioAfterId;
  // Five pairs, counted from 1 without a leading zero. An id is to be read with the type of the
  // same number: relQuestId3 with relQuestType3.
  int relQuestId1 = 0;
  int relQuestType1 = 0;
  int relQuestId2 = 0;
  int relQuestType2 = 0;
  int relQuestId3 = 0;
  int relQuestType3 = 0;
  int relQuestId4 = 0;
  int relQuestType4 = 0;
  int relQuestId5 = 0;
  int relQuestType5 = 0;
  int evalSetId = 0;
  int compItemId = 0;
  int difficulty = 0;
  int stamina = 0;
  int useItemId = 0;
  int useItemNum = 0;
  int goldNum = 0;
  int userExp = 0;
  int charaExp = 0;
  // MstQuestQuestgroupData has a field of this name too, so a quest and its group carry separate
  // limits.
  int limitClearNum = 0;
  int attkMask = 0;
  int continueImpossible = 0;
  std::string stagePresetId;
  int dummyHelperId01 = 0;
  int dummyHelperId02 = 0;
  int dummyHelperId03 = 0;
  int kizunaExp = 0;
  int kizunabonusCharaId = 0;
  int kizunabonusRatio = 0;
  int rewardPhoto = 0;
  int clearPerformance = 0;
  int rewardGroupId = 0;
  int memoryCharaId01 = 0;
  int memoryCharaId02 = 0;
  int memoryTextType = 0;
  std::string memoryText01;
  std::string memoryText02;
  int openKeyItemId = 0;
  int openKeyItemNum = 0;
  int recoveryKeyItemId = 0;
  int recoveryKeyItemNum = 0;
  int recoveryMaxNum = 0;
  int storyOnly = 0;
  int skippableFlag = 0;
  RECORD(questOneId, questGroupId, questOneCategory, questOneName, dispPriority, scenarioBeforeId, scenarioAfterId,
         relQuestId1, relQuestType1, relQuestId2, relQuestType2, relQuestId3, relQuestType3, relQuestId4, relQuestType4,
         relQuestId5, relQuestType5, evalSetId, compItemId, difficulty, stamina, useItemId, useItemNum, goldNum,
         userExp, charaExp, limitClearNum, attkMask, continueImpossible, stagePresetId, dummyHelperId01,
         dummyHelperId02, dummyHelperId03, kizunaExp, kizunabonusCharaId, kizunabonusRatio, rewardPhoto,
         clearPerformance, rewardGroupId, memoryCharaId01, memoryCharaId02, memoryTextType, memoryText01, memoryText02,
         openKeyItemId, openKeyItemNum, recoveryKeyItemId, recoveryKeyItemNum, recoveryMaxNum, storyOnly,
         skippableFlag);
};

// A quest's waves are the rows with its questOneId. RowGroups leaves them in table order, which
// need not be the order of waveId. enemiesId and vsFriendsSetId are separate fields, and the
// record does not stop both from being set.
struct MstQuestWaveData {
  static constexpr MstType kType = MstType::QUEST_WAVE_DATA;
  int waveId = 0;
  int questOneId = 0;
  int enemiesId = 0;
  int vsFriendsSetId = 0;
  std::string waveStartBgmId;
  std::string bossAuth;
  int rate = 0;
  int textinfoId = 0;
  RECORD(waveId, questOneId, enemiesId, vsFriendsSetId, waveStartBgmId, bossAuth, rate, textinfoId);
};

// A part of MstQuestRewardgroupData and not a table row: without a kType it cannot be used with
// GetMst. It has to come first, as std::optional needs the complete type.
struct MstQuestRewardgroupDataSub {
  int id = 0;
  int groupId = 0;
  RECORD(id, groupId);
};

struct MstQuestRewardgroupData {
  static constexpr MstType kType = MstType::QUEST_REWARDGROUP_DATA;
  // This id is a pair of numbers and may be empty, so test it before reading it. A pointer to this
  // member will not do as a key for RowGroups; pass a function that returns id->groupId and
  // decides on a key for an empty id. A row with id 12 and groupId 3 then lands in group 3.
  std::optional<MstQuestRewardgroupDataSub> id;
  int itemId = 0;
  int num = 0;
  RECORD(id, itemId, num);
};

// Here the field is questoneId with a small o, where the quest and wave records have questOneId.
struct MstQuestModeOpenData {
  static constexpr MstType kType = MstType::QUEST_MODE_OPEN_DATA;
  int id = 0;
  int releaseMode = 0;
  int questoneId = 0;
  std::string title;
  std::string text;
  RECORD(id, releaseMode, questoneId, title, text);
};

// Has enemyId like MstQuestEnemyData but is a table of its own, so an id must be looked up in the
// right one of the two. The four photos are sets of three fields, and photoLv2 and photoLimit2
// belong to photoId2.
struct MstQuestEnemyfriendsData {
  static constexpr MstType kType = MstType::QUEST_ENEMYFRIENDS_DATA;
  int enemyId = 0;
  int charaId = 0;
  int rank = 0;
  int level = 0;
  int kizunaLevel = 0;
  int yasei = 0;
  int miracleLevel = 0;
  int miracleMax = 0;
  int drawId = 0;
  int photoId1 = 0;
  int photoLv1 = 0;
  int photoLimit1 = 0;
  int photoId2 = 0;
  int photoLv2 = 0;
  int photoLimit2 = 0;
  int photoId3 = 0;
  int photoLv3 = 0;
  int photoLimit3 = 0;
  int photoId4 = 0;
  int photoLv4 = 0;
  int photoLimit4 = 0;
  int clothId = 0;
  RECORD(enemyId, charaId, rank, level, kizunaLevel, yasei, miracleLevel, miracleMax, drawId, photoId1, photoLv1,
         photoLimit1, photoId2, photoLv2, photoLimit2, photoId3, photoLv3, photoLimit3, photoId4, photoLv4, photoLimit4,
         clothId);
};

// targetId has to be read with category. Rows (1, 100) and (2, 100) would share a group if grouped
// by targetId alone, so check the category of each row found.
struct MstQuestQuestdropItemData {
  static constexpr MstType kType = MstType::QUEST_QUESTDROP_ITEM_DATA;
  int category = 0;
  int targetId = 0;
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  int bonusDrawId = 0;
  RECORD(category, targetId, startDatetime, endDatetime, bonusDrawId);
};

// Adds a photo to the fields of MstQuestQuestdropItemData, so one target may have a row for each
// photo. Here too, category and targetId go together.
struct MstQuestPhotoDropItemData {
  static constexpr MstType kType = MstType::QUEST_PHOTO_DROP_ITEM_DATA;
  int category = 0;
  int targetId = 0;
  int photoId = 0;
  int photoLimitOverNum = 0;
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  int bonusDrawId = 0;
  int bonusDrawNum = 0;
  int targetHelperFlg = 0;
  RECORD(category, targetId, photoId, photoLimitOverNum, startDatetime, endDatetime, bonusDrawId, bonusDrawNum,
         targetHelperFlg);
};

// A wave's textinfoId is the field that matches infoId.
struct MstQuestTextinfoData {
  static constexpr MstType kType = MstType::QUEST_TEXTINFO_DATA;
  int infoId = 0;
  int dispType = 0;
  int turnCnt = 0;
  std::string text;
  int dispTime = 0;
  RECORD(infoId, dispType, turnCnt, text, dispTime);
};

}  // namespace ORVFW::Mst
