/*
 * Works out what the main story's panels show from the quest tables and the player's progress:
 * resource paths, point icons and lines, weather, marks, the map's scroll and the chapter's title.
 * The functions keep nothing between calls, so they can be called in any order. Where the number
 * of playable maps serves as a position in the chapter's list, the playable maps must be the
 * leading ones of that list.
 */
#include "quest/panels/main_story_rules.h"

#include <cmath>

#include <fmt/format.h>

#include "data/quest/quest_util.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "quest/panels/map_tile_rules.h"

namespace MainStoryRules {

namespace {

constexpr std::string_view kChapterAdd = "SceneQuest/GUI/Prefab/AE/Chapter/AEImage_ChapterAdd";
constexpr std::string_view kMabrinnAdd = "SceneQuest/GUI/Prefab/AE/ChapterMabrinn/AEImage_ChapterMabrinnAdd";
constexpr std::string_view kChapter02Add = "SceneQuest/GUI/Prefab/AE/Chapter02/AEImage_Chapter02Add";
// The main story's arc 1.5 has five chapters of its own; the rest of its table repeats the first.
constexpr int kMabrinnChapters = 5;

std::string Numbered(std::string_view path, int number) { return fmt::format("{}{:02}", path, number); }

// A quest without a record counts as not cleared; COMPLETE counts as cleared too.
bool IsCleared(const QuestDynamicData& progress, int questId) {
  const Shared<QuestDynamicQuestOne> record = progress.Find(questId);
  return record && (record->status() == QuestOneStatus::CLEAR || record->status() == QuestOneStatus::COMPLETE);
}

}  // namespace

ChapterAddFiles MainStoryChapterAddFiles() {
  ChapterAddFiles files;
  // The loop stops one slot short, because the last slot takes number 01 again.
  for (int i = 0; i < kChapterAddFiles - 1; ++i) files.at(i) = Numbered(kChapterAdd, i + 1);
  files.back() = Numbered(kChapterAdd, 1);
  return files;
}

ChapterAddFiles MabrinQuestChapterAddFiles() {
  ChapterAddFiles files;
  // Index 4 gives 05, and from index 5 on each slot gives 01.
  for (int i = 0; i < kChapterAddFiles; ++i) files.at(i) = Numbered(kMabrinnAdd, i < kMabrinnChapters ? i + 1 : 1);
  return files;
}

ChapterAddFiles MainStory2ChapterAddFiles() {
  ChapterAddFiles files;
  // The numbers start at 00 here, while the other two tables start at 01.
  for (int i = 0; i < kChapterAddFiles; ++i) files.at(i) = Numbered(kChapter02Add, i);
  return files;
}

ChapterAddFiles ChapterAddFilesOf(Category category) {
  switch (category) {
    case Category::MABRIN:
      return MabrinQuestChapterAddFiles();
    case Category::STORY2:
      return MainStory2ChapterAddFiles();
    default:
      return MainStoryChapterAddFiles();
  }
}

std::string_view MapNamePrefix(Category category) {
  if (category == Category::MABRIN) return MabrinMapNamePrefix;
  if (category == Category::STORY2) return MainStory2MapNamePrefix;
  return MainStory1MapNamePrefix;
}

float MapOffsetPosX(Category category, bool hasLeftInset) {
  return category == Category::MABRIN && hasLeftInset ? MabrinMapOffsetPosX : 0;
}

// Reads the order before the first underscore and the icon between it and the next one, if there
// is one; what follows is ignored. "3_012_a" gives order 3 and icon 12. If either part is not a
// number, the whole name is refused.
std::optional<PointTex> ParsePointTexName(std::string_view name) {
  const std::size_t cut = name.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  std::string_view rest = name.substr(cut + 1);
  rest = rest.substr(0, rest.find('_'));
  const std::optional<int> order = ParseInt(name.substr(0, cut));
  const std::optional<int> icon = ParseInt(rest);
  if (!order || !icon) return std::nullopt;
  return PointTex{.order = *order, .icon = *icon};
}

// Unlike ParsePointTexName, this does not check the part after the underscore: "12_abc" still
// sorts as 12. Names without a leading number and an underscore get 0.
int PointSortKey(std::string_view name) {
  const std::size_t cut = name.find('_');
  if (cut == std::string_view::npos) return 0;
  return ParseInt(name.substr(0, cut)).value_or(0);
}

std::string PointTexName(PointTex tex) { return fmt::format("{}_{:03}", tex.order, tex.icon); }

std::string PointIconPath(int icon) { return fmt::format("Texture2D/QuestPointIcon/MainStory_Mapicon_{:03}", icon); }

std::string LineName(int number) { return fmt::format("Line{:02}", number); }

// The chapter's own weather applies when it has no maps or is played through; until then the
// newest playable map decides.
int WeatherOf(const QuestStaticChapter& chapter, const std::vector<int>& playable, const QuestDynamicData& progress) {
  const std::vector<Shared<QuestStaticMap>>& maps = chapter.mapDataList;
  if (maps.empty()) return chapter.WeatherType;
  // Played through means that every map is playable and every quest of the last map is cleared;
  // earlier maps' quests are not looked at.
  bool throughLast = Count(playable) == Count(maps);
  for (const auto& group : maps.back()->questGroupList) {
    for (const auto& quest : group->questOneList) throughLast = throughLast && IsCleared(progress, quest->questId);
  }
  if (throughLast) return chapter.WeatherType;
  // With 3 playable maps this is index 2, the third map. With none it is -1, which HasIndex turns
  // down, so the first map's weather is used.
  const int newest = Count(playable) - 1;
  return HasIndex(maps, newest) ? maps.at(newest)->WeatherType : maps.front()->WeatherType;
}

// Keeps the selection if it can be played, else tries the id just before it: 105 falls back to
// 104. Failing both, the last playable map is taken.
int SelectedMapId(int selectedMapId, const std::vector<int>& playable) {
  if (Contains(playable, selectedMapId)) return selectedMapId;
  if (Contains(playable, selectedMapId - 1)) return selectedMapId - 1;
  return MapTileRules::LastPlayableMapId(playable);
}

// A point named after the map's object wins over the map's position in the list, so points may
// stand in another order than the maps.
int PointIndexOf(const QuestStaticMap& map, int mapIndex, const std::vector<std::string>& pointNames) {
  const int named = IndexOf(pointNames, map.mapObjName);
  return named >= 0 ? named : mapIndex;
}

bool IsLineOpen(std::string_view endName, int index, const std::vector<Shared<QuestStaticMap>>& maps,
                const std::vector<int>& playable) {
  const Shared<QuestStaticMap> end =
      FirstWhere(maps, [endName](const Shared<QuestStaticMap>& map) { return map->mapObjName == endName; });
  if (end) return Contains(playable, end->mapId);
  return index < Count(playable) - 1;
}

// The comparison includes equality, so the day still shows at the very moment of opening.
bool ShowsReleaseDay(const QuestStaticMap& map, DateTime now) { return map.LowStartTimeByGroup >= now; }

std::string ReleaseDayText(const QuestStaticMap& map) {
  if (!map.ReleaseDateFreeText.empty()) return map.ReleaseDateFreeText;
  return fmt::format("{}月{}日 公開", map.LowStartTimeByGroup.Month(), map.LowStartTimeByGroup.Day());
}

PointMarks MarksOf(Category category, const QuestStaticMap& map, bool playable, bool newest, bool nextChapterOpen,
                   const QuestDynamicData& progress) {
  PointMarks marks;
  const Shared<QuestStaticQuestGroup> group = FirstWhere(
      map.questGroupList, [&map](const Shared<QuestStaticQuestGroup>& each) { return each->mapId == map.mapId; });
  bool fresh = false;
  // A map without a group of its own gets neither the complete mark nor a fresh quest.
  if (group) {
    const MapTileRules::QuestCounts counts = MapTileRules::CountQuests({group}, progress);
    marks.complete = counts.complete >= Count(group->questOneList);
    fresh = counts.HasNew();
  }
  // STORY2 can mark several maps at once, each playable one with something new. The other lines
  // mark just the newest map, whatever its quests' state, and drop the mark once the next chapter
  // is open.
  if (category == Category::STORY2) {
    marks.newPoint2 = playable && fresh;
  } else {
    marks.newPoint = newest && !nextChapterOpen;
  }
  return marks;
}

// Centres the vehicle and then holds the map within its edges. With a reference width of 1000,
// scale 1 and a background of 3000, a vehicle at 1200 gives -700; one at 200 would give 300 and is
// held at 0; one at 2800 would give -2300 and is held at -2000.
float ScrolledMapX(float carX, int screenWidth, float scale, float bgWidth) {
  const float reference = QuestUtil::DEFAULT_SCREEN_WIDTH;
  // A width of zero or less falls back to the reference width, which also keeps the division below
  // from dividing by zero.
  const int width = screenWidth > 0 ? screenWidth : static_cast<int>(reference);
  const int halfWidth = width / 2;
  const float middle = reference / static_cast<float>(width) * static_cast<float>(halfWidth);
  const float x = -(carX - middle);
  // The furthest scroll to the left, where the background's right edge meets the screen's. The
  // limits are in order only while the background is at least as wide as the reference.
  const float least = reference * scale - std::abs(bgWidth * scale);
  if (x <= least) return least;
  if (x >= 0) return 0;
  return x;
}

ChapterTitle ChapterTitleOf(const QuestStaticChapter& chapter) {
  struct Line {
    Category category;
    int panel;
    std::string_view title;
    // Between the line's title and the chapter's.
    std::string_view gap;
  };
  static constexpr Line kLines[] = {
      {Category::STORY, 0, QuestUtil::TitleMain, ""},
      {Category::MABRIN, 1, QuestUtil::TitleMabrin, " "},
      {Category::STORY2, 2, QuestUtil::TitleMain2, " "},
  };
  const Line* line = FindWhere(kLines, [&chapter](const Line& one) { return one.category == chapter.category; });
  // A chapter of a category outside the table gets a default-made title.
  if (!line) return {};
  return {line->panel, fmt::format("{}{}第{}", line->title, line->gap, chapter.chapterName)};
}

}  // namespace MainStoryRules
