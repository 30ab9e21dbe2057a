// ChapterChangeRules: the choices of the hub's chapter-change presentations as plain functions: which chapter comes
// next, whether it opens with a chapter start or the line's mode end, which chapter-add animation a chapter takes,
// which mode-release notices a clear still owes, and how a line's mode end looks and where it leads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_status/user_flag_data.h"
#include "data/quest/quest_static_data.h"
#include "data/server_mst/data_manager_server_mst.h"

namespace ChapterChangeRules {

using Category = QuestStaticChapter::Category;
using EndType = QuestStaticChapter::ChapterEndType;
using ModeCategory = DataManagerServerMst::ModeReleaseData::ModeCategory;
using LockStatus = UserFlagData::ReleaseMode::LockStatus;

// What follows the after-battle part of a line's presentation.
NAMED_ENUM(Opening, None, ChapterStart, ModeEnd);

// The next chapter: the one after a chapter that has just ended, else the newest normal chapter that the player
// holds unless its first access has been seen, else the current one. `normalMapIds` are the line's playable maps
// without those of hard chapters, ascending; `endedChapterId` is 0 when no chapter has just ended.
int NextChapterId(const QuestStaticData& quests, const std::vector<int>& normalMapIds, int endedChapterId,
                  int currentChapterId, bool newestSeen);

struct OpeningFacts {
  bool currentIsHard = false;
  bool nextIsHard = false;
  bool nextSeen = false;
  bool nextExists = false;
  bool nextHasPlayableMap = false;
};
Opening OpeningOf(const OpeningFacts& facts);

// The index into a line's ten chapter-add animations for a chapter id, wrapping as the line counts; none for an empty
// list. Every other category takes the first of arc 1's.
std::optional<int> ChapterAddIndex(Category category, int chapterId, int listLength);
// The animation of position p in a chapter change, which does not wrap.
std::optional<int> ChapterChangeAddIndex(int position, int listLength);

// The seen-flag of a mode's notice, or none for the modes whose notice has no flag.
LockStatus* NoticeFlagOf(UserFlagData::ReleaseMode& flags, ModeCategory category);
// Whether a clear still owes the notice of a mode; the Mabrin and part-2 notices wait for their line's first map.
bool OwesNotice(ModeCategory category, const UserFlagData::ReleaseMode& flags, bool mabrinStarted, bool main2Started);

// How a line's mode end looks.
struct ModeEndLook {
  bool mainText = true;  // Else the side story's.
  std::string_view title;
  std::string picture;
  EndType endType = EndType::Default;
  std::optional<int> spriteIndex;
};
ModeEndLook ModeEndLookOf(Category category);
// The picture of a mode end: the end picture when the chapter closes its line.
std::string ModeEndPicture(const ModeEndLook& look, std::optional<EndType> chapterEndType);
// Whether the hub goes home after a line's mode end.
bool LeavesForHomeAfterModeEnd(Category category, std::optional<EndType> chapterEndType);

}  // namespace ChapterChangeRules
