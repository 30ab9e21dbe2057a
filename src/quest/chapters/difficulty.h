// Difficulty: the main-story lines' hard mode: the press counter whose parity is the mode, the release quest whose
// clear opens hard mode for a line, and what a switch does to the selected chapter and map.
#pragma once

#include <string>

#include "data/quest/quest_one_pack_data.h"
#include "data/quest/quest_util.h"
#include "quest/chapters/story_lines.h"

namespace Difficulty {

using Category = QuestStaticChapter::Category;

NAMED_ENUM(MainStoryDifficulty, Normal, Hard);

// The hub's share of the difficulty; the counter only grows, and its parity is the mode.
struct DifficultyState {
  int selectDifficultCount = 0;
  // The map selected when each mode was last left.
  int prevNormalModeMapId = 0;
  int prevHardModeMapId = 0;
};

// The part of the selection that a switch moves.
struct ChapterAndMap {
  int chapterId = 0;
  int mapId = 0;
};

inline constexpr int kDifficultyCount = 2;

// True for 0, 2, 4...; a negative count is never normal twice in a row either way, so it is taken as its parity.
bool IsNormalMode(int count);

// The quest whose clear opens hard mode for a line: the prerequisite of the first quest of the first hard twin.
// 0 without one: not a main-story line, no playable map, a first chapter without a twin, or a twin without quests.
int ReleaseQuestIdForHardMode(const QuestStaticData& quests, const std::vector<int>& playableMapIds, Category category);
// The same on the player's data, as its pack.
Shared<QuestOnePackData> GetQuestOnePackDataForReleaseIdStoryHardMode(Category category);

// Whether the selection may switch to hard mode: its chapter or its chapter's twin is one of the held hard chapters
// (`hardList`), or else the release quest's chapter or its twin is. With `isRewrite` the selection then moves to the
// release quest's chapter.
bool IsEnableHardMode(const QuestStaticData& quests, const std::vector<Shared<QuestStaticChapter>>& hardList,
                      int releaseQuestId, int& chapterId, bool isRewrite);
bool IsEnableHardMode(QuestUtil::SelectData& selectData, bool isRewrite);

// The difficulty buttons' lock opens once the release quest has been cleared; without a release quest it stays shut.
bool IsHardModeReleased(Category category);
// The lock mark's text: the release quest's chapter, group and 通關, or 沒有關卡資訊 without one.
std::string HardModeLockText(const QuestOnePackData* release);

// One press of a difficulty button that IsEnableHardMode allowed: remembers the map of the mode that is left, raises
// the counter and moves to the twin (or back to its normal chapter) with the map last selected there. A chapter that
// the tables do not hold leaves the selection as it was.
void SwitchDifficulty(const QuestStaticData& quests, DifficultyState& state, ChapterAndMap& selection);

}  // namespace Difficulty
