/*
 * Sorts chapter categories into story lines and picks the chapters and map asset of each line. The
 * chapter list is built from playable map ids: each id leads through its map to the owning
 * chapter, and a chapter is kept once, if its difficulty fits the mode. The overload without quest
 * data fetches the player's data and calls the other, which reads only its arguments.
 */
#include "quest/chapters/story_lines.h"

#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"

namespace StoryLines {

bool IsMainStory(Category category) { return QuestStaticChapter::IsMainStory(category); }
bool IsMainStoryPart1(Category category) { return category == Category::STORY; }
bool IsMainStoryPart1_5(Category category) { return category == Category::MABRIN; }
bool IsMainStoryPart2(Category category) { return category == Category::STORY2; }
// The int overloads take the switch's index, not a Category, so a category cast to int must not be
// passed here.
bool IsMainStoryPart1(int count) { return count == static_cast<int>(MainStoryType::Part1); }
bool IsMainStoryPart1_5(int count) { return count == static_cast<int>(MainStoryType::Part1_5); }
bool IsMainStoryPart2(int count) { return count == static_cast<int>(MainStoryType::Part2); }

std::string_view GetMainStoryMapPath(Category category) {
  if (category == Category::MABRIN) return MabrinMapPath;
  if (category == Category::STORY2) return MainStory2MapPath;
  return MainStoryMapPath;
}

int LineIndex(Category category) {
  if (category == Category::MABRIN) return 1;
  if (category == Category::STORY2) return 2;
  return 0;
}

ChapterList GetChapterDataByCategory(const QuestStaticData& quests, const std::vector<int>& playableMapIds,
                                     ChapterMode mode) {
  ChapterList result;
  // A value beyond the named ones lists all below them and none above.
  if (ToInt(mode) > ToInt(kHardMode)) return result;
  // Null when the data lacks the map or its chapter; both loops below skip such an id.
  const auto chapterOfMap = [&quests](int mapId) -> Shared<QuestStaticChapter> {
    const auto map = ValueOr(quests.mapDataMap, mapId);
    return map ? ValueOr(quests.chapterDataMap, map->chapterId) : nullptr;
  };
  // The twins of the normal chapters, as far as the player holds a map of them.
  std::vector<int> hardIds;
  // A chapter is hard when some chapter names it as hardChapterId. If chapter 1 names 101, a
  // playable map of 101 puts 101 in hardIds, even when no map of chapter 1 is playable.
  for (const int mapId : playableMapIds) {
    const auto chapter = chapterOfMap(mapId);
    if (!chapter) continue;
    const bool isTwin = FindWhere(quests.chapterDataList, [&](const Shared<QuestStaticChapter>& normal) {
                          return normal->hardChapterId != 0 && normal->hardChapterId == chapter->chapterId;
                        }) != nullptr;
    if (isTwin && !Contains(hardIds, chapter->chapterId)) hardIds.push_back(chapter->chapterId);
  }
  for (const int mapId : playableMapIds) {
    const auto chapter = chapterOfMap(mapId);
    if (!chapter) continue;
    const bool listed = FindWhere(result, [&](const auto& entry) { return entry.first == chapter->chapterId; });
    if (listed) continue;
    const bool isHard = Contains(hardIds, chapter->chapterId);
    // In normal mode the left side is false, so only chapters outside hardIds pass; in hard mode
    // only those inside.
    if (ToInt(mode) < 0 || (mode == kHardMode) == isHard) result.emplace_back(chapter->chapterId, chapter);
  }
  return result;
}

ChapterList GetChapterDataByCategory(Category category, ChapterMode mode) {
  const DataManagerQuest& quests = DataManager::DmQuest();
  return GetChapterDataByCategory(*quests.QuestStaticData, quests.GetPlayableMapIdList(category), mode);
}

std::vector<Category> GetBtnLeftCategoryList(int currentIndex, const std::vector<Category>& categoryList) {
  // With 3 categories, index 5 is cut to 2 and gives the first two; index 0 or below gives none.
  const int end = std::min(currentIndex, Count(categoryList) - 1);
  if (end <= 0) return {};
  return {categoryList.begin(), categoryList.begin() + end};
}

std::vector<Category> GetBtnRightCategoryList(int currentIndex, const std::vector<Category>& categoryList) {
  if (categoryList.empty()) return {};
  if (currentIndex >= Count(categoryList)) return {categoryList.back()};
  return {categoryList.begin() + std::max(currentIndex + 1, 0), categoryList.end()};
}

}  // namespace StoryLines
