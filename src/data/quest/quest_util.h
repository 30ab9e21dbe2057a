// QuestUtil: the quest rules that every screen listing quests or stories shares: which quest opens a mode or story
// line and whether the player has cleared it, the hard chapters, the campaign lines, what the player has selected,
// the release conditions of a map, the growth event's bonus and the backgrounds of the quest screens. It holds no
// widget; the banner, the quest bar and the windows that show these live in ui/quest/quest_util_widgets.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/campaign/campaign_data.h"
#include "data/event/release_effects.h"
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
// The most lines that one kind of campaign adds to a banner, and the divisor of campaign ratios.
inline constexpr int CampaignMaxCount = 1;
inline constexpr float Rate10000 = 10000.0F;

// What the player has selected in the quest screens. Two selections are the same place when chapter, map and category
// agree; the quest, friend, event and group picked there do not count.
struct SelectData {
  int chapterId = 0;
  int mapId = 0;
  int questOneId = 0;
  int friendId = 0;
  int eventId = 0;
  int questGroupId = 0;
  Category questCategory = Category::INVALID;

  bool operator==(const SelectData& other) const {
    return chapterId == other.chapterId && mapId == other.mapId && questCategory == other.questCategory;
  }
};

// The campaigns that the banner and the quest bar read, each list with the highest campaign id first.
struct CampaignLists {
  std::vector<Shared<CampaignQuestBonusData>> itemDrop;
  std::vector<Shared<CampaignQuestBonusData>> kizuna;
  std::vector<Shared<CampaignQuestStaminaData>> questStamina;
  std::vector<Shared<CampaignStaminaRecoveryData>> staminaRecovery;
};

// One line of a campaign banner, with the end of what it announces; the line of the limited quests has none.
struct CampaignLine {
  std::string message;
  std::optional<DateTime> end;
};

// One condition of the release-condition window.
struct ReleaseConditionLine {
  std::string text;
  bool enableClear = false;
};

struct ReleaseConditionWindowText {
  std::string title;
  std::vector<ReleaseConditionLine> lines;
};

// The background of a quest screen and how it is set.
struct QuestBackground {
  MEMBER_ENUM(Kind, Object, Texture, ScenarioInQuest, ScenarioInSideStory);
  Kind kind = Kind::Object;
  std::string name;

  bool operator==(const QuestBackground&) const = default;
};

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

// Campaign lines. `chapterId` 0 stands for every chapter of the category; `playableEtceteraMapIds` are the maps of
// other stories that hold playable quests.
std::vector<CampaignLine> CampaignLinesOf(const CampaignLists& campaigns, const QuestStaticData& quests,
                                          const std::vector<int>& playableEtceteraMapIds, Category category,
                                          int chapterId, DateTime now);
bool CheckCampaignQuestGroup(const CampaignLists& campaigns, const QuestStaticData& quests, int groupId, DateTime now);
// "2" for a ratio of 10000, "1.5" for 5000.
std::string CampaignMultiplierText(int ratio);
// The stamina taken off the chapter's quests by the newest open campaign that targets it, or -1.
int StaminaDiscount(const CampaignLists& campaigns, int chapterId, DateTime now);
int DiscountedStamina(int stamina, int discount);

// The quest bar's texts. The use item's owned count stands in red while it falls short.
std::string UseItemCountText(int owned, int need);
// Empty unless the quest has a daily limit (restPlayNum 0 or more) and its group has none (restGroupNum below 0).
std::string RestPlayCountText(int restPlayNum, int restGroupNum);
// "BRISA", "HARD" or "NORMAL".
std::string_view ModeColorId(const QuestStaticData& quests, const std::vector<int>& playableMapIds,
                             const SelectData& selectData, bool enableChangeColor);
// The sprite of a shown battle-mission mark.
std::string_view MissionMarkSprite(bool cleared);

// Hard chapters. `playableMapIds` are those of the selection's category.
std::vector<Shared<QuestStaticChapter>> CreateHardChapterDataList(const QuestStaticData& quests,
                                                                  const std::vector<int>& playableMapIds);
std::vector<Shared<QuestStaticChapter>> CreateHardChapterDataList(const QuestStaticData& quests);
bool IsHardMode(const QuestStaticData& quests, const std::vector<int>& playableMapIds, const SelectData& selectData);
bool IsHardMode(const QuestStaticData& quests, int chapterId);

// The window that lists what opens a map. `openTime` adds the line of the map's opening, met from `timeStampInScene`.
ReleaseConditionWindowText MakeReleaseConditionWindowText(const QuestStaticData& quests,
                                                          const QuestDynamicData& progress, int mapId,
                                                          std::optional<DateTime> openTime, DateTime timeStampInScene);

// The event's slot among `list`: its own, or a new record stored in the first free slot while `heldEvent` (the
// event manager's record of that id) runs with its chapter open.
void GetEnableEventReleaseEffects(std::vector<ReleaseEffects>& list, ReleaseEffects& slot, const Shared<EventData>& ev,
                                  const Shared<EventData>& heldEvent);
// The first running growth event decides for a group; for a quest, the first that lists its group.
bool EnableEventGrowthExpUpFromGroupQuestId(const std::vector<Shared<EventData>>& events, int groupId);
bool EnableEventGrowthExpUpFromQuesOneId(const std::vector<Shared<EventData>>& events, const QuestStaticData& quests,
                                         int questId);

// The background of a quest screen. `event` is the running event of the quest's chapter, or else the selected one.
QuestBackground BackgroundOf(const QuestStaticData& quests, int questId, Category category,
                             const Shared<EventData>& event);
// A map's background page: three points share a page, and the pages stack BG_OFFSET_POS_Y apart.
std::string MapPageTexturePath(std::string_view mapFolder, std::string_view mapPrefix, int index);
float MapPagePosY(int count);

// The same, on the player's data and the game's clock.
std::vector<std::string> GetCampaignMessageList(Category category, int chapterId);
std::vector<std::string> GetCampaignTimeList(Category category, int chapterId);
bool CheckCampaignQuestGroup(int groupId);
int StaminaDiscount(int chapterId);
std::vector<Shared<QuestStaticChapter>> CreateHardChapterDataList(const SelectData& selectData);
std::vector<Shared<QuestStaticChapter>> CreateHardChapterDataList();
bool IsHardMode(const SelectData& selectData);
bool IsHardMode(int chapterId);
// Whether the player has cleared a quest. The difficulty button opens when the line's hard-mode release quest is.
bool IsCleared(int questId);
ReleaseConditionWindowText MakeReleaseConditionWindowText(int mapId, std::optional<DateTime> openTime,
                                                          DateTime timeStampInScene);
void GetEnableEventReleaseEffects(std::vector<ReleaseEffects>& list, ReleaseEffects& slot, const Shared<EventData>& ev);
bool EnableEventGrowthExpUpFromGroupQuestId(int groupId);
bool EnableEventGrowthExpUpFromQuesOneId(int questId);
QuestBackground BackgroundOf(int questId, Category category, int eventId);

int ClearConditionQuestOneId(Category category);
bool ClearConditionGrayOutButton(Category category);
bool IsDispTavi();
bool IsUnLockInformationMabrinQuest(DateTime now);
bool IsUnLockInformationMainStory2(DateTime now);
std::vector<QuestStaticQuestOne::ReleaseConditions> GetEnableReleaseConditionsList(int mapId);

}  // namespace QuestUtil
