// Which stories the archive lists for replay: the chapter lists of each story kind, the labels of their rows and the
// look of an episode row, as plain functions over the quest tables and the player's progress.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/game_status/user_flag_data.h"
#include "data/quest/quest_one_pack_data.h"
#include "engine/base/date_time.h"
#include "story/archive/story_view_mode.h"

namespace story_view {

// What a chapter list depends on besides the quest tables.
struct ArchiveFacts {
  struct EventEnd {
    int eventChapterId = 0;
    DateTime endDatetime;
  };

  DateTime now;
  bool isMabrinOpen = false;
  bool isMainStory2Open = false;
  UserFlagData::TutorialFinish tutorials;
  // The stories of the released PvP special effects, in their order.
  std::vector<int> pvpStoryQuests;
  std::vector<EventEnd> events;
};

// The entries of one chapter page: entry key to quest ids, and the keys in display order.
struct ChapterList {
  std::map<int, std::vector<int>> chapterList;
  std::vector<int> chapterKey;
};

// The keys of the main story's category page, and of the PvP page's two fixed entries.
inline constexpr int kTutorialEntry = 0;
inline constexpr int kMainEntry = 1;
inline constexpr int kMabrinEntry = 2;
inline constexpr int kMain2Entry = 3;
inline constexpr int kPvpEventEntry = 0;
inline constexpr int kEtceteraEntry = 1;
// The first-play tutorial's quests, and the PvP, special PvP and training introductions.
inline constexpr int kTutorialQuests[] = {11, 12, 13, 14};
inline constexpr int kPvpFirstQuest = 21;
inline constexpr int kSpecialPvpQuest = 10;
inline constexpr int kTrainingQuest = 50100;

bool HasStory(const QuestStaticQuestOne& quest);
ChapterList GetChapter(QuestStaticChapter::Category category, const QuestStaticData& quests,
                       const QuestDynamicData& progress, const ArchiveFacts& facts);
// The player's own facts at this moment.
ArchiveFacts PlayerArchiveFacts();

// "第1章　起霧的草原": the name, or for a numbered story line its number, then the title.
std::string ChapterLabel(const QuestStaticChapter& chapter);
// The label of a row of a chapter page; `page` tells the category and PvP pages apart.
std::string ChapterRowLabel(StoryViewMode page, int key, const ChapterList& list, const QuestStaticData& quests);

// How an episode row shows its quest: the label, the portraits and the texts beside them.
struct EpisodeRow {
  std::string label;
  std::optional<std::string> portrait01;
  std::optional<std::string> portrait02;
  std::string text01;
  std::string text02;
  // A to E by the portraits and texts there are; X for none.
  char layout = 'X';
};
EpisodeRow EpisodeOf(const QuestOnePackData* pack);
std::string MemoryPortrait(int charaId);

// The scripts that an episode replays: the before-story, then the after-story, those that it has.
std::vector<std::string> ScriptsOf(const QuestStaticQuestOne& quest);

}  // namespace story_view
