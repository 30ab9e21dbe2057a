// MainStoryRules: what the main story's map shows for a chapter (its points, lines, weather, selected map, scroll and
// title panel), worked out from the quest tables and the player's progress without any widget.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/quest/quest_dynamic_data.h"
#include "data/quest/quest_static_data.h"
#include "engine/base/date_time.h"

namespace MainStoryRules {

using Category = QuestStaticChapter::Category;

inline constexpr std::string_view MainStory1MapNamePrefix = "MainStory_";
inline constexpr std::string_view MabrinMapNamePrefix = "MabrinStory_";
inline constexpr std::string_view MainStory2MapNamePrefix = "MainStory_";
inline constexpr float MabrinMapOffsetPosX = 100;
// A point catches touches over this square.
inline constexpr float kPointTouchSize = 200;
inline constexpr int kChapterAddFiles = 10;

using ChapterAddFiles = std::array<std::string, kChapterAddFiles>;
// The chapter-number decorations of each line, by chapter number.
ChapterAddFiles MainStoryChapterAddFiles();
ChapterAddFiles MabrinQuestChapterAddFiles();
ChapterAddFiles MainStory2ChapterAddFiles();
// The decorations that a line's chapter presentations use: Mabrin's and part 2's their own, every other line part 1's.
ChapterAddFiles ChapterAddFilesOf(Category category);

// The prefix that names every chapter map of the line in the map art.
std::string_view MapNamePrefix(Category category);
float MapOffsetPosX(Category category, bool hasLeftInset);

// A point's picture under the map's "Tex" is named by the point's order and its icon, "1_001".
struct PointTex {
  int order = 0;
  int icon = 0;
};
std::optional<PointTex> ParsePointTexName(std::string_view name);
// The order before the first "_"; 0 for a name without one or without a number there.
int PointSortKey(std::string_view name);
std::string PointTexName(PointTex tex);
std::string PointIconPath(int icon);
// The curve from point `number` - 1 to point `number`, counted from 1.
std::string LineName(int number);

// The weather of the chapter once all of it is played through, else that of its newest playable map.
int WeatherOf(const QuestStaticChapter& chapter, const std::vector<int>& playable, const QuestDynamicData& progress);

// The selection's map when it is playable, else the one below it, else the newest.
int SelectedMapId(int selectedMapId, const std::vector<int>& playable);

// The point of a map: the one named by the map's object name, else the one at the map's place in the chapter.
int PointIndexOf(const QuestStaticMap& map, int mapIndex, const std::vector<std::string>& pointNames);

// Line `index` (from 0) runs to the point `endName`: white when that map is playable, or, when no map has that name,
// while the points up to its end are playable.
bool IsLineOpen(std::string_view endName, int index, const std::vector<Shared<QuestStaticMap>>& maps,
                const std::vector<int>& playable);

// A map that has not opened yet shows the day it opens.
bool ShowsReleaseDay(const QuestStaticMap& map, DateTime now);
std::string ReleaseDayText(const QuestStaticMap& map);

struct PointMarks {
  bool complete = false;
  bool newPoint = false;
  bool newPoint2 = false;
};
// `newest`: the map is the last playable one; `nextChapterOpen`: the next chapter has a playable map.
PointMarks MarksOf(Category category, const QuestStaticMap& map, bool playable, bool newest, bool nextChapterOpen,
                   const QuestDynamicData& progress);

// Where the map stands so that the vehicle at `carX` is in the middle of a screen `screenWidth` pixels wide, without
// showing past either end of a background `bgWidth` wide, in a frame scaled by `scale`.
float ScrolledMapX(float carX, int screenWidth, float scale, float bgWidth);

// The chapter panel of the line (0 to 2), or none for a chapter of another line; and its title.
struct ChapterTitle {
  int panel = -1;
  std::string text;
};
ChapterTitle ChapterTitleOf(const QuestStaticChapter& chapter);

}  // namespace MainStoryRules
