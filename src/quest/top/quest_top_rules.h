// QuestTopRules: the quest top's decisions as plain functions of what they are given: the new mark of a set of maps,
// the page of the story strip and the look of its arrows and dots, the selection that a press leaves, the texts of
// the event banners and the order of the events, the reward labels of a main-story chapter.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/event/event_data.h"
#include "data/quest/quest_dynamic_data.h"
#include "data/quest/quest_one_pack_data.h"
#include "data/quest/quest_static_data.h"
#include "data/quest/quest_util.h"
#include "engine/base/date_time.h"

namespace QuestTopRules {

using Category = QuestStaticChapter::Category;

// A set of maps is new when a quest of one of its groups has a progress record whose status is NEW. Ids that the
// tables do not hold are skipped.
bool SetDispNew(const QuestStaticData& quests, const QuestDynamicData& progress, const std::vector<int>& mapIds);
bool SetDispNew(const QuestDynamicData& progress, const std::vector<Shared<QuestStaticMap>>& maps);

// The strip pages: 0 arc 1, 1 the Mabrin line, 2 arc 2.
inline constexpr int kPagePart1 = 0;
inline constexpr int kPageMabrin = 1;
inline constexpr int kPagePart2 = 2;
// The line of a page; arc 1 for any page that is none of the three.
Category CategoryOfPage(int page);
// The page of a line, or `current` for a line that is not on the strip.
int PageOfCategory(Category category, int current);

// The line that the strip opens on at a redraw, from the new marks of the three lines and the line of the last main
// story quest played (INVALID without one).
Category StripCategory(bool storyNew, bool mabrinNew, bool story2New, Category lastPlayed);

// Which of the four page dots show: the first always, the second once the Mabrin line is announced, the third once
// arc 2 is. Their number is the strip's size, though the pages keep their lines.
std::array<bool, 4> VisibleDots(bool mabrinAnnounced, bool story2Announced);
int MainStorySize(bool mabrinAnnounced, bool story2Announced);
// The page an arrow turns to: -1 for an enabled left arrow, +1 for an enabled right one, 0 for a disabled one.
int TurnedPage(int page, int step, int size);

// The strip's look on a page.
struct StripLook {
  bool leftEnabled = false;
  bool rightEnabled = false;
  // The sprite of each dot below the size: 1 for the page shown, 0 for the others.
  std::vector<int> dotSprites;
  int titleSprite = 1;
};
StripLook StripLookOf(int currentIndex, int size, bool anyAnnounced);

// The lines whose new marks the strip's arrows show: those of the dots before the page, and those after it.
std::vector<Category> GetBtnStorySelectLNewList(int currentIndex);
std::vector<Category> GetBtnStorySelectRNewList(int currentIndex);

// The selection that a quest top press leaves, before the difficulty counter is aligned.
struct PresetInput {
  QuestUtil::SelectData selectData;
  // The category selected before the press.
  Category before = Category::INVALID;
  bool reuse = false;
  // The last quest played of the category, if its tables hold it.
  const QuestOnePackData* lastPlayed = nullptr;
  // The category's playable maps, in any order.
  std::vector<int> playableMapIds;
  // The chapter of a map, 0 for one that the tables do not hold.
  std::function<int(int mapId)> chapterOfMap;
};
struct PresetResult {
  QuestUtil::SelectData selectData;
  // The counter is aligned to the selection's difficulty.
  bool alignDifficulty = false;
};
// An event's last played quest is reused only when it belongs to the event's own chapter: another running event's
// quest would take the player out of the event that was pressed.
PresetResult PresetSelection(const PresetInput& input);
// The counter's parity follows the selection: 0 when it is normal and the selection is not hard, 1 when both are,
// unchanged otherwise.
int AlignedDifficultCount(int count, bool isNormalMode, bool isHardSelection);

// The events of the quest top, those with an open chapter first, then the others, each by event id descending.
std::vector<Shared<EventData>> OrderEvents(std::vector<Shared<EventData>> events,
                                           const std::function<int(const EventData&)>& weight);
// "6/1～6/30 23:59 為止" while the event's chapter is open, else "從6/10 12:05 開始！"; with the years when the period
// is not all within now's year ("2026/12/20～2027/1/5 23:59 為止").
std::string EventTermText(DateTime start, DateTime end, bool chapterOpen, DateTime now);
// The first group of the first map of the event's chapter, which gives its period; none when the chapter, its map or
// the group is missing.
Shared<QuestStaticQuestGroup> EventPeriodGroup(const QuestStaticData& quests, int chapterId);

// The label of the reward of the map at `mapPosition` of the chapter's maps sorted by id: "{0}話" counted from the
// last playable map, or for arc 2 the map's name over 通關.
std::string RewardLabel(int mapPosition, int playableCount, bool isStory2, const std::string& mapName);

}  // namespace QuestTopRules
