// QuestUtil: which quest opens a mode or story line and whether the player has cleared it, and the titles of the
// quest lines, shared by every screen that lists quests or stories.
#pragma once

#include <string_view>
#include <vector>

#include "data/quest/quest_static_data.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/base/date_time.h"

struct QuestDynamicData;

namespace QuestUtil {

using Category = QuestStaticChapter::Category;
using ModeCategory = DataManagerServerMst::ModeReleaseData::ModeCategory;

inline constexpr std::string_view BRISA_STORY_BG = "Texture2D/Bg_Scenario/Jungle/bg_jungle";
inline constexpr std::string_view EVENT_BG = "PanelBg_Event";
inline constexpr float MOVING_SQR_MAGNITUDE = 40000;
inline constexpr float DEFAULT_SCREEN_WIDTH = 1280;
inline constexpr float DEFAULT_SCREEN_HEIGHT = 720;
inline constexpr float MAP_MASK_IMAGE_WIDTH = 90;
inline constexpr float BG_OFFSET_POS_Y = DEFAULT_SCREEN_HEIGHT;
inline const DateTime QuestClearDefaultDateTime = DateTime::Of(2000, 1, 1);

inline constexpr std::string_view TitleMain = "主線劇情";
inline constexpr std::string_view TitleMain2 = "主線劇情 S2";
inline constexpr std::string_view TitleMabrin = "霧鐘傳說";
inline constexpr std::string_view TitleFriends = "朋友劇情";
inline constexpr std::string_view TitleEvent = "活動劇情";
inline constexpr std::string_view TitleBrisa = "海風日記";
inline constexpr std::string_view TitleGrow = "成長關卡";
inline constexpr std::string_view TitleEtcetera = "特別關卡";
inline constexpr std::string_view MapTexturePrefix = "map_texture0";
inline constexpr std::string_view Map2TexturePrefix = "map2_texture0";
inline constexpr std::string_view MapTextureFolder = "QuestMap";
inline constexpr std::string_view MapTextureMabrinPrefix = "mabrin_map_texture0";
inline constexpr std::string_view MapTextureMabrinFolder = "MabrinMap";
inline constexpr std::string_view WindowWord01 = "本日的挑戰次數已用盡。\n挑戰次數會在每天的00:00重置。";

// The mode whose release row names the quest that opens a chapter category; GrowthQuest for the categories that
// have no mode of their own.
ModeCategory ModeOfCategory(Category category);

// The rules below read only what they are given, so that they can be tried on small tables.
int ClearConditionQuestOneId(const std::vector<DataManagerServerMst::ModeReleaseData>& modes, Category category);
// A quest without a progress record, or one not cleared yet, is not cleared.
bool IsCleared(const QuestDynamicData& progress, int questId);
bool IsDispTavi(const std::vector<DataManagerServerMst::ModeReleaseData>& modes, const QuestStaticData& quests,
                const QuestDynamicData& progress);
// Whether some chapter of the category has a map that has started by `now`.
bool HasStartedMap(const QuestStaticData& quests, Category category, DateTime now);
std::vector<QuestStaticQuestOne::ReleaseConditions> GetEnableReleaseConditionsList(const QuestStaticData& quests,
                                                                                   int mapId);

// The same, on the player's data.
int ClearConditionQuestOneId(Category category);
bool ClearConditionGrayOutButton(Category category);
bool IsDispTavi();
bool IsUnLockInformationMabrinQuest(DateTime now);
bool IsUnLockInformationMainStory2(DateTime now);
std::vector<QuestStaticQuestOne::ReleaseConditions> GetEnableReleaseConditionsList(int mapId);

}  // namespace QuestUtil
