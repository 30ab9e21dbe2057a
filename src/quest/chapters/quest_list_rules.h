// QuestListRules: the quest list's choices as plain functions: which map it shows, how a bar is locked and what its
// lock says, the attribute icons, the sprites of a line and difficulty, and how the bars stack.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/quest/quest_dynamic_data.h"
#include "data/quest/quest_static_data.h"

namespace QuestListRules {

using Category = QuestStaticChapter::Category;

inline constexpr int kNoBar = -1;

// The id that a bar's, button's or map point's name carries; 0 for a name that is no number.
int IdOfName(std::string_view name);
// The remainder that stays within 0 to divisor - 1, also for a negative value.
int PositiveModulo(int value, int divisor);
inline constexpr int kNoDailyLimit = -1;

// The selected map when the chapter holds it playable, else its highest playable map, else 0.
int ChooseMapId(const std::vector<int>& playableMapIds, int selectedMapId);

// "本日剩餘N次", or nothing without a daily limit.
std::string RestCountText(int rest);

// The sprite of a bar or button: the side story's, a hard chapter's, or the normal one.
int BaseSpriteId(Category category, bool isHard);
// The outline colour of a bar's titles, by the same three.
std::string_view OutlineColorId(Category category, bool isHard);

// The attribute bits of a quest, in the order in which their icons show, with the sprite each one takes.
std::vector<int> AttributeSpriteIds(int attrMask);
int GetAttrSpriteId(int attrBit);

// A character-story bar, read from its index, its group and the player's character (levels 0 when not held).
struct CharaBar {
  int barIndex = 0;
  int listedQuests = 0;
  bool owned = false;
  int artsLevel = 0;
  int kizunaLevel = 0;
  int targetCharaArtsLevel = 0;
  int targetCharaKizunaLevel = 0;
};
bool IsCharaBarPlayable(const CharaBar& bar);
// Its numbers follow the bar, not the group's data.
std::string CharaBarLockText(const CharaBar& bar);
// The lock text at " ＆ ", empty pieces kept.
std::vector<std::string> SplitLockText(std::string_view text);

// Whether a greyed event group takes a bar: one with released quests does, one without only when it is the co-op
// hard group or its release quest is cleared.
bool TakesEventBar(int listedQuests, bool isCoopDifficult, bool releaseCleared);

// Where the bars go, given whether each is shown, the height its open panel takes and its present y. The first bar
// stays where it is; returns the content's height as the last entry.
struct BarPlace {
  bool shown = false;
  float openHeight = 0;
  float y = 0;
};
std::vector<float> StackBars(const std::vector<BarPlace>& bars, float offsetPosY);

// The quests that a list shows of a group: the released ones, by display priority, in a list of their own.
std::vector<Shared<QuestStaticQuestOne>> ListedQuests(const QuestStaticQuestGroup& group,
                                                      const QuestDynamicData& progress);
// A copy of the map's groups by display priority.
std::vector<Shared<QuestStaticQuestGroup>> SortedGroups(const QuestStaticMap& map);

}  // namespace QuestListRules
