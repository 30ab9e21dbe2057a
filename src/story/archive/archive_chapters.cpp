/*
 * Works out which stories the archive can replay, and how their rows read, from the quest tables
 * and the player's progress. GetChapter picks one of three builders by category, then sorts the
 * quest ids inside each entry. What depends on the clock or the player's flags comes in through
 * ArchiveFacts, which PlayerArchiveFacts gathers beforehand. The label and episode functions turn
 * a key or quest from those lists into text, portraits and script names.
 */
#include "story/archive/archive_chapters.h"

#include <fmt/format.h>

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"

namespace story_view {
namespace {

using enum QuestStaticChapter::Category;

// Climbs from quest to group to map to chapter. An id missing on the way gives null, so callers
// need to test only the result.
Shared<QuestStaticChapter> ChapterOfQuest(const QuestStaticData& quests, int questId) {
  const auto quest = ValueOr(quests.oneDataMap, questId);
  if (!quest) return nullptr;
  const auto group = ValueOr(quests.groupDataMap, quest->questGroupId);
  const auto map = group ? ValueOr(quests.mapDataMap, group->mapId) : nullptr;
  return map ? ValueOr(quests.chapterDataMap, map->chapterId) : nullptr;
}

Shared<QuestStaticMap> MapOfQuest(const QuestStaticData& quests, const QuestStaticQuestOne& quest) {
  const auto group = ValueOr(quests.groupDataMap, quest.questGroupId);
  return group ? ValueOr(quests.mapDataMap, group->mapId) : nullptr;
}

bool IsClearedStatus(QuestOneStatus status) {
  return status == QuestOneStatus::CLEAR || status == QuestOneStatus::COMPLETE;
}

void AddEntry(ChapterList& list, int key, std::vector<int> quests) {
  list.chapterKey.push_back(key);
  list.chapterList[key] = std::move(quests);
}

// Only the tutorial entry carries quests. The others stay empty because a press on them leads to
// another page, not to episodes.
ChapterList TutorialCategories(const ArchiveFacts& facts) {
  ChapterList list;
  AddEntry(list, kTutorialEntry, {std::begin(kTutorialQuests), std::end(kTutorialQuests)});
  AddEntry(list, kMainEntry, {});
  if (facts.isMabrinOpen) AddEntry(list, kMabrinEntry, {});
  if (facts.isMainStory2Open) AddEntry(list, kMain2Entry, {});
  return list;
}

ChapterList PvpChapters(const QuestStaticData& quests, const ArchiveFacts& facts) {
  ChapterList list;
  const auto addIntroduction = [&](bool finished, int questId) {
    const auto chapter = ChapterOfQuest(quests, questId);
    if (finished && chapter) AddEntry(list, chapter->chapterId, {questId});
  };
  addIntroduction(facts.tutorials.PvpFirst, kPvpFirstQuest);
  std::vector<int> special;
  if (facts.tutorials.SpecialPvpFirst && quests.oneDataMap.contains(kSpecialPvpQuest))
    special.push_back(kSpecialPvpQuest);
  Append(special, facts.pvpStoryQuests);
  if (!special.empty()) AddEntry(list, kPvpEventEntry, std::move(special));
  addIntroduction(facts.tutorials.TrainigFirst, kTrainingQuest);
  // Added without a condition, so the PvP list is never empty.
  AddEntry(list, kEtceteraEntry, {});
  return list;
}

ChapterList ClearedChapters(QuestStaticChapter::Category category, const QuestStaticData& quests,
                            const QuestDynamicData& progress, const ArchiveFacts& facts) {
  // The main story's chapters above this are not stories of the archive.
  constexpr int kLastArchivedMainChapter = 2000;
  ChapterList list;
  // An event quest can arrive twice, from the progress records and again from the finished event
  // below, so repeats are dropped here.
  const auto add = [&](int key, int questId) {
    auto& entry = list.chapterList[key];
    if (!Contains(entry, questId)) entry.push_back(questId);
  };
  for (const auto& record : progress.oneDataList) {
    if (!IsClearedStatus(record->status())) continue;
    const auto quest = ValueOr(quests.oneDataMap, record->questOneId);
    const auto chapter = ChapterOfQuest(quests, record->questOneId);
    if (!quest || !chapter || chapter->category != category || !HasStory(*quest)) continue;
    // The limit itself passes: chapter 2000 is listed, 2001 is not.
    if ((category == STORY || category == STORY2) && chapter->chapterId > kLastArchivedMainChapter) continue;
    // The chapter was found by way of this same map, so it cannot be null here.
    const auto map = MapOfQuest(quests, *quest);
    // Character stories are keyed by character id, which is how ArchiveLists::OnClickFriends looks
    // them up.
    add(category == CHARA ? map->questCharaId() : chapter->chapterId, quest->questId);
  }
  if (category == EVENT) {
    // A finished event can be replayed whole, cleared or not.
    for (const auto& chapter : quests.chapterDataList) {
      if (chapter->category != EVENT) continue;
      const auto* event =
          FindWhere(facts.events, [&](const auto& each) { return each.eventChapterId == chapter->chapterId; });
      // An event absent from facts.events goes on to the check of each group's own end. One that
      // ends exactly now counts as finished.
      if (event && event->endDatetime > facts.now) continue;
      for (const auto& map : chapter->mapDataList) {
        for (const auto& group : map->questGroupList) {
          if (group->endDatetime > facts.now) continue;
          for (const auto& quest : group->questOneList) {
            if (HasStory(*quest)) add(chapter->chapterId, quest->questId);
          }
        }
      }
    }
  }
  list.chapterKey = KeysOf(list.chapterList);
  return list;
}

}  // namespace

bool HasStory(const QuestStaticQuestOne& quest) {
  return !quest.scenarioBeforeId.empty() || !quest.scenarioAfterId.empty();
}

ChapterList GetChapter(QuestStaticChapter::Category category, const QuestStaticData& quests,
                       const QuestDynamicData& progress, const ArchiveFacts& facts) {
  ChapterList list;
  if (category == TUTORIAL) {
    list = TutorialCategories(facts);
  } else if (category == PVP || category == TRAINING || category == SCENARIO_SP_PVP) {
    list = PvpChapters(quests, facts);
  } else {
    list = ClearedChapters(category, quests, progress, facts);
  }
  // Only the ids within an entry are sorted; the order of the entries stays as the builder left it
  // in chapterKey.
  for (auto& [key, questIds] : list.chapterList) StableSort(questIds);
  return list;
}

ArchiveFacts PlayerArchiveFacts() {
  // The clock is read once, so that both unlock checks and the later end date comparisons use the
  // same moment.
  ArchiveFacts facts{.now = TimeManager::Now()};
  facts.isMabrinOpen = QuestUtil::IsUnLockInformationMabrinQuest(facts.now);
  facts.isMainStory2Open = QuestUtil::IsUnLockInformationMainStory2(facts.now);
  facts.tutorials = DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag;
  for (const auto& effect : DataManager::DmPvp().GetReleasePvpSpecialEffectList()) {
    facts.pvpStoryQuests.push_back(effect->ScenarioQuestOneId());
  }
  for (const auto& event : DataManager::DmEvent().GetEventDataList()) {
    facts.events.push_back({event->eventChapterId, event->endDatetime});
  }
  return facts;
}

// A stored name wins. The number stands in only for an empty name in the three numbered
// categories; elsewhere an empty name leaves the wide space and the title.
std::string ChapterLabel(const QuestStaticChapter& chapter) {
  std::string name = chapter.chapterName;
  const bool isNumbered = chapter.category == STORY || chapter.category == STORY2 || chapter.category == SIDE_STORY;
  if (name.empty() && isNumbered) name = fmt::format("第{}章 ", chapter.chapterNumber());
  return name + "　" + chapter.chapterTitle;
}

// Keys mean different things by page: 0 is the tutorial on the category page and the special
// stories on the PvP page, while other pages use chapter ids. The fixed keys are therefore tried
// before the chapter table.
std::string ChapterRowLabel(StoryViewMode page, int key, const ChapterList& list, const QuestStaticData& quests) {
  if (page == StoryViewMode::CATEGORY) {
    switch (key) {
      case kMain2Entry:
        return std::string(titleMain2);
      case kMabrinEntry:
        return std::string(titleMabrin());
      case kMainEntry:
        return std::string(titleMain);
      case kTutorialEntry: {
        const auto entry = list.chapterList.find(key);
        if (entry == list.chapterList.end() || entry->second.empty()) return "";
        const auto chapter = ChapterOfQuest(quests, entry->second.front());
        return chapter ? ChapterLabel(*chapter) : "";
      }
      default:
        break;
    }
  }
  if (page == StoryViewMode::PVP) {
    if (key == kPvpEventEntry) return std::string(titlePvpEvent);
    if (key == kEtceteraEntry) return std::string(QuestUtil::TitleEtcetera);
  }
  const auto chapter = ValueOr(quests.chapterDataMap, key);
  return chapter ? ChapterLabel(*chapter) : "";
}

// Pads the id to four digits: 7 gives icon_chara_0007.
std::string MemoryPortrait(int charaId) { return fmt::format("Texture2D/Icon_Chara/Chara/icon_chara_{:04}", charaId); }

// Without a pack or its quest the row stays blank with layout X.
EpisodeRow EpisodeOf(const QuestOnePackData* pack) {
  EpisodeRow row;
  if (!pack || !pack->questOne) return row;
  const QuestStaticQuestOne& quest = *pack->questOne;
  if (pack->questGroup) {
    row.label = pack->questGroup->titleName + " " + pack->questGroup->storyName + " " + quest.questName;
  } else {
    row.label = quest.questName;
  }
  const bool has01 = quest.memoryCharaId01 >= 1;
  const bool has02 = quest.memoryCharaId02 >= 1;
  if (has01) row.portrait01 = MemoryPortrait(quest.memoryCharaId01);
  if (has02) row.portrait02 = MemoryPortrait(quest.memoryCharaId02);
  row.text01 = quest.memoryText01;
  row.text02 = quest.memoryText02;
  // A lone portrait takes both lines beside it. With texts "a" and "b", the first portrait alone
  // gives D and puts "a" above "b" in text01; the second alone gives E and does the same in
  // text02. If the missing portrait's text is empty, the layout is B or C and nothing is joined.
  if (has01 && has02) {
    row.layout = 'A';
  } else if (has01) {
    row.layout = row.text02.empty() ? 'B' : 'D';
    if (row.layout == 'D') row.text01 += "\n" + row.text02;
  } else if (has02) {
    row.layout = row.text01.empty() ? 'C' : 'E';
    if (row.layout == 'E') row.text02 = row.text01 + "\n" + row.text02;
  }
  return row;
}

// Empty exactly when HasStory is false.
std::vector<std::string> ScriptsOf(const QuestStaticQuestOne& quest) {
  std::vector<std::string> scripts;
  for (const std::string& script : {quest.scenarioBeforeId, quest.scenarioAfterId}) {
    if (!script.empty()) scripts.push_back(script);
  }
  return scripts;
}

}  // namespace story_view
