/*
 * Works out what the quest top shows and selects and hands back values for the caller to apply,
 * keeping no state between calls. The visible dots give the strip's size, which bounds page
 * turning and decides the arrows and dot sprites. The selection preset and the event and reward
 * functions stand apart from the strip.
 */
#include "quest/top/quest_top_rules.h"

#include <algorithm>

#include "core/prj_util.h"
#include "core/time/period_dates.h"
#include "engine/base/collections.h"
#include "quest/chapters/story_lines.h"

namespace QuestTopRules {

namespace {

// The lines of the four page dots, in order.
constexpr std::array kDotCategories = {Category::STORY, Category::MABRIN, Category::STORY2, Category::INVALID};

// A quest without a progress record does not count as new.
bool MapIsNew(const QuestDynamicData& progress, const QuestStaticMap& map) {
  for (const auto& group : map.questGroupList) {
    for (const auto& quest : group->questOneList) {
      const auto record = progress.Find(quest->questId);
      if (record && record->status() == QuestOneStatus::NEW) return true;
    }
  }
  return false;
}

}  // namespace

bool SetDispNew(const QuestStaticData& quests, const QuestDynamicData& progress, const std::vector<int>& mapIds) {
  return std::ranges::any_of(mapIds, [&](int mapId) {
    const auto map = ValueOr(quests.mapDataMap, mapId);
    return map && MapIsNew(progress, *map);
  });
}

bool SetDispNew(const QuestDynamicData& progress, const std::vector<Shared<QuestStaticMap>>& maps) {
  return std::ranges::any_of(maps, [&](const Shared<QuestStaticMap>& map) { return map && MapIsNew(progress, *map); });
}

Category CategoryOfPage(int page) {
  switch (page) {
    case kPageMabrin:
      return Category::MABRIN;
    case kPagePart2:
      return Category::STORY2;
    default:
      return Category::STORY;
  }
}

int PageOfCategory(Category category, int current) {
  switch (category) {
    case Category::STORY:
      return kPagePart1;
    case Category::MABRIN:
      return kPageMabrin;
    case Category::STORY2:
      return kPagePart2;
    default:
      return current;
  }
}

// A single new line wins; of two, Mabrin goes before arc 1 and arc 1 before arc 2. With all three
// new every test fails, and the last played line decides as it does when none is new.
Category StripCategory(bool storyNew, bool mabrinNew, bool story2New, Category lastPlayed) {
  if (mabrinNew && !(storyNew && story2New)) return Category::MABRIN;
  if (storyNew && !(mabrinNew && story2New)) return Category::STORY;
  if (story2New && !(storyNew && mabrinNew)) return Category::STORY2;
  return lastPlayed == Category::INVALID ? Category::STORY : lastPlayed;
}

std::array<bool, 4> VisibleDots(bool mabrinAnnounced, bool story2Announced) {
  return {true, mabrinAnnounced, story2Announced, false};
}

int MainStorySize(bool mabrinAnnounced, bool story2Announced) {
  const auto dots = VisibleDots(mabrinAnnounced, story2Announced);
  return static_cast<int>(std::ranges::count(dots, true));
}

// Wraps at both ends: with size 3, page 0 and step -1 give 2, page 2 and step 1 give 0. Size 0 is
// caught first, as it would be the divisor.
int TurnedPage(int page, int step, int size) {
  if (size <= 0) return 0;
  // C++ keeps the sign of a negative dividend, and a page from elsewhere may be anything.
  const int turned = (page + step + size) % size;
  return turned < 0 ? turned + size : turned;
}

StripLook StripLookOf(int currentIndex, int size, bool anyAnnounced) {
  StripLook look;
  if (!anyAnnounced) {
    look.dotSprites = {1};
    return look;
  }
  // The arrows do not wrap: of three pages, page 0 has only the right one, page 1 both, page 2
  // only the left.
  look.leftEnabled = currentIndex > 0;
  look.rightEnabled = currentIndex < size - 1;
  for (int i = 0; i < size; ++i) look.dotSprites.push_back(i == currentIndex ? 1 : 0);
  look.titleSprite = currentIndex == kPageMabrin ? 2 : currentIndex == kPagePart2 ? 3 : 1;
  return look;
}

std::vector<Category> GetBtnStorySelectLNewList(int currentIndex) {
  return StoryLines::GetBtnLeftCategoryList(currentIndex, {kDotCategories.begin(), kDotCategories.end()});
}

std::vector<Category> GetBtnStorySelectRNewList(int currentIndex) {
  return StoryLines::GetBtnRightCategoryList(currentIndex, {kDotCategories.begin(), kDotCategories.end()});
}

PresetResult PresetSelection(const PresetInput& input) {
  PresetResult result{.selectData = input.selectData};
  QuestUtil::SelectData& select = result.selectData;
  if (select.questCategory == Category::TRAINING) return result;
  const QuestOnePackData* last = input.lastPlayed;
  if (last && (!last->questMap || !last->questChapter)) last = nullptr;
  if (last && select.questCategory == Category::EVENT && last->questChapter->chapterId != select.chapterId) {
    last = nullptr;
  }
  // When the same category already stands on the last played map, the selection and its counter
  // are left alone; otherwise the selection moves to that map and the counter is aligned.
  if (input.reuse && last) {
    if (select.chapterId != 0 && select.questCategory == input.before && select.mapId == last->questMap->mapId) {
      return result;
    }
    select.mapId = last->questMap->mapId;
    select.chapterId = last->questChapter->chapterId;
    result.alignDifficulty = true;
    return result;
  }
  // Without a reusable last quest an event keeps its selection, and other lines take their lowest
  // map id: 12, 7, 9 gives 7. The empty check must precede the minimum, which is undefined for an
  // empty range.
  if (select.questCategory == Category::EVENT || input.playableMapIds.empty()) return result;
  select.mapId = std::ranges::min(input.playableMapIds);
  select.chapterId = input.chapterOfMap ? input.chapterOfMap(select.mapId) : 0;
  result.alignDifficulty = QuestStaticChapter::IsMainStory(select.questCategory);
  return result;
}

// Only a disagreement moves the counter: 3 outside normal mode becomes 0 for a selection that is
// not hard, 2 in normal mode becomes 1 for a hard one.
int AlignedDifficultCount(int count, bool isNormalMode, bool isHardSelection) {
  if (!isNormalMode && !isHardSelection) return 0;
  if (isNormalMode && isHardSelection) return 1;
  return count;
}

std::vector<Shared<EventData>> OrderEvents(std::vector<Shared<EventData>> events,
                                           const std::function<int(const EventData&)>& weight) {
  PrjUtil::InsertionSort(
      events, [](const Shared<EventData>& a, const Shared<EventData>& b) { return b->eventId <=> a->eventId; });
  // Equal weights must keep the id order of the first sort, so this one has to be stable: ids 3,
  // 5, 4 with weights 1, 0, 1 become 5, 4, 3, then 4, 3, 5.
  PrjUtil::InsertionSort(
      events, [&weight](const Shared<EventData>& a, const Shared<EventData>& b) { return weight(*b) <=> weight(*a); });
  return events;
}

std::string EventTermText(DateTime start, DateTime end, bool chapterOpen, DateTime now) {
  if (chapterOpen) {
    const std::string day = PeriodDates::DayPattern(start, end, now);
    return start.Format(day) + "～" + end.Format(day + " HH:mm") + " 為止";
  }
  // Only the start is shown, so it is passed as both ends and an end in another year does not add
  // the years.
  return "從" + start.Format(PeriodDates::DayPattern(start, start, now) + " HH:mm") + " 開始！";
}

// Only the first map is tried, even when a later one has groups.
Shared<QuestStaticQuestGroup> EventPeriodGroup(const QuestStaticData& quests, int chapterId) {
  const auto chapter = ValueOr(quests.chapterDataMap, chapterId);
  if (!chapter || chapter->mapDataList.empty()) return nullptr;
  const auto& map = chapter->mapDataList.front();
  if (!map || map->questGroupList.empty()) return nullptr;
  return map->questGroupList.front();
}

// With 5 playable maps, position 4 gives 1話 and position 5 gives 2話.
std::string RewardLabel(int mapPosition, int playableCount, bool isStory2, const std::string& mapName) {
  if (isStory2) return mapName + "\n" + PrjUtil::MakeMessage("通關");
  return fmt::format("{}話", mapPosition + 2 - playableCount);
}

}  // namespace QuestTopRules
