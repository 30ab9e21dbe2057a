// StoryLines: which story line a chapter category is, the chapters of a line for a difficulty, and the map asset of
// each main-story line. The quest hub forwards its class operations of the same names here, so that every screen
// can ask them without a hub.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "data/quest/quest_static_data.h"
#include "engine/base/enums.h"

namespace StoryLines {

using Category = QuestStaticChapter::Category;
using ChapterList = std::vector<std::pair<int, Shared<QuestStaticChapter>>>;

// The index that the quest top's story switch counts.
NAMED_ENUM(MainStoryType, Part1, Part1_5, Part2);

inline constexpr std::string_view MainStoryMapPath = "Gui/QuestMap/GUI_Map_StoryQuest";
inline constexpr std::string_view MabrinMapPath = "Gui/QuestMap/GUI_Map_MabrinQuest";
inline constexpr std::string_view MainStory2MapPath = "Gui/QuestMap/GUI_Map_StoryQuest2";

// Where a character stands in a render texture beside the quest list.
struct RenderTextureTransform {
  float position[2];
  float rotation[3];
  float fov;
};
inline constexpr RenderTextureTransform DEFAULT_RENDER_TEXTURE_TRANSFORM = {{-400, -230}, {0, 0, 0}, 18};
inline constexpr RenderTextureTransform BRISA_STORY_RENDER_TEXTURE_TRANSFORM01 = {{-484, -120}, {0, 0, 0}, 20};
inline constexpr RenderTextureTransform BRISA_STORY_RENDER_TEXTURE_TRANSFORM02 = {{-330, -100}, {0, 0, 0}, 26};

// The difficulty filter of GetChapterDataByCategory: every chapter, the normal ones or the hard twins.
NAMED_ENUM(ChapterMode, kAllModes = -1, kNormalMode = 0, kHardMode = 1);
using enum ChapterMode;

bool IsMainStory(Category category);
bool IsMainStoryPart1(Category category);
bool IsMainStoryPart1_5(Category category);
bool IsMainStoryPart2(Category category);
bool IsMainStoryPart1(int count);
bool IsMainStoryPart1_5(int count);
bool IsMainStoryPart2(int count);
std::string_view GetMainStoryMapPath(Category category);
// Which of three widgets kept for the lines shows: 1 for arc 1.5, 2 for arc 2, 0 for every other category.
int LineIndex(Category category);

// The chapters that own one of `playableMapIds` (ascending), in the order of their lowest such map, of the mode: any
// value below the named ones lists all, any above them none.
ChapterList GetChapterDataByCategory(const QuestStaticData& quests, const std::vector<int>& playableMapIds,
                                     ChapterMode mode);
// The same on the player's data.
ChapterList GetChapterDataByCategory(Category category, ChapterMode mode);

// The quest top's switch: the categories before index i, and those after it (the last alone past the end).
std::vector<Category> GetBtnLeftCategoryList(int currentIndex, const std::vector<Category>& categoryList);
std::vector<Category> GetBtnRightCategoryList(int currentIndex, const std::vector<Category>& categoryList);

}  // namespace StoryLines
