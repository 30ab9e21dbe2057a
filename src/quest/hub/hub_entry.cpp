/*
 * Works out how the hub opens from the arguments, the selection before the entry and a set of
 * facts, without touching the scene. RestoreOf takes one of two paths: a known quest restores its
 * own line, map and group, and without one the arguments' category decides. Both paths hand event
 * lines to RestoreEvent. Each fills an EntryRestore whose defaults mean the quest top with nothing
 * else started, so a case that sets no panel opens there.
 */
#include "quest/hub/hub_entry.h"

#include <algorithm>

#include "data/scene_args/scene_quest_args.h"

namespace quest_hub {

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// The event step: the event of the quest, or the one that the arguments name.
void RestoreEvent(const SceneQuestArgs& args, const EntryFacts& facts, EntryRestore& restore) {
  // An unknown event or one whose chapter is closed changes nothing, so the entry stays on the
  // panel chosen so far.
  if (!facts.event || !facts.event->chapterOpen) return;
  restore.event = facts.event;
  restore.blur = BlursBehindChapterSelect(Category::EVENT, facts.event->category);
  // Without its panel the panel chosen so far stays.
  const bool panelExists =
      facts.event->category == EventCategory::Scenario ? facts.scenarioPanelExists : facts.eventPanelExists;
  if (panelExists) {
    // Quest ids start at 1 here: with 0 or less the event's own opening sequence shows, with a
    // quest its chapter select.
    restore.panel = args.selectQuestOneId < 1 ? EntryPanel::kBackSequence : EntryPanel::kChapterSelect;
  }
}

void RestoreQuest(const SceneQuestArgs& args, const EntryQuest& quest, const EntryFacts& facts, EntryRestore& restore) {
  int mapId = quest.mapId;
  const bool played = static_cast<bool>(args.justBeforeBattle);
  // Map ids of a line are taken as consecutive, so the next map is the id plus one. The side story
  // and ETCETERA move on only when that id is playable.
  const bool nextMapPlayable = Contains(facts.playableMapIds, quest.mapId + 1);
  switch (quest.category) {
    case Category::STORY:
    case Category::MABRIN:
    case Category::STORY2:
      restore.panel = args.initialMap ? EntryPanel::kMainStoryPointSelect : EntryPanel::kChapterSelect;
      restore.blur = true;
      // A first clear moves the selection on to the next map, for example from 12 to 13, without
      // looking at playableMapIds. STORY2 stays on the map just played.
      if (played && args.justBeforeBattle->isFirstClear && quest.category != Category::STORY2) ++mapId;
      restore.effect = EntryEffect::kMainChapterChange;
      // The map is loaded again only on the way back from a battle or a story-only quest, which
      // both set justBeforeBattle.
      restore.loadMainStoryMap = played;
      restore.mapNeeded = true;
      break;
    case Category::GROW:
      restore.panel = EntryPanel::kChapterSelect;
      break;
    case Category::CHARA:
      restore.panel = EntryPanel::kChapterSelect;
      restore.createCharaPanel = !facts.charaPanelExists;
      restore.storyCharaId = quest.charaId;
      restore.effect = EntryEffect::kCharaStory;
      break;
    case Category::SIDE_STORY:
      if (args.initialMap) {
        restore.panel = EntryPanel::kSideStoryMapSelect;
        restore.createSidePanel = !facts.sidePanelExists;
        if (nextMapPlayable) ++mapId;
      } else {
        restore.panel = EntryPanel::kChapterSelect;
      }
      restore.effect = EntryEffect::kSideStoryChapterChange;
      break;
    case Category::ETCETERA:
      if (args.initialMap) {
        restore.panel = EntryPanel::kEtceteraMapSelect;
        restore.createEtceteraPanel = !facts.etceteraPanelExists;
        if (nextMapPlayable) ++mapId;
      } else if (facts.etceteraPanelExists) {
        // The existing panel shows the quest's chapter select while its map is still playable,
        // otherwise the map list. When the panel was never made, the default panel stays.
        restore.panel =
            Contains(facts.playableMapIds, quest.mapId) ? EntryPanel::kChapterSelect : EntryPanel::kEtceteraMapSelect;
      }
      break;
    case Category::EVENT:
      RestoreEvent(args, facts, restore);
      break;
    default:
      break;
  }
  // Written for every category, event quests included, so the selection always matches the quest.
  // mapId is the local copy that may have moved on; the other values are the quest's own.
  restore.questCategory = quest.category;
  restore.chapterId = quest.chapterId;
  restore.mapId = mapId;
  restore.questGroupId = quest.groupId;
  restore.mainStoryBgm = QuestStaticChapter::IsMainStory(quest.category);
}

void RestoreLine(const SceneQuestArgs& args, const QuestUtil::SelectData& selection, const EntryFacts& facts,
                 EntryRestore& restore) {
  const Category category = args.category;
  // The guide comes before the category checks: it keeps the quest top open and leaves the
  // selection alone, whatever category the arguments carry.
  if (args.tutorialSequence == TutorialUtil::Sequence::QUEST_GUIDE) {
    restore.startTutorialQuest1 = true;
  } else if (QuestStaticChapter::IsMainStory(category)) {
    restore.panel = args.initialMap ? EntryPanel::kMainStoryPointSelect : EntryPanel::kChapterSelect;
    restore.blur = true;
    restore.effect = EntryEffect::kMainChapterChange;
    restore.questCategory = category;
    restore.loadMainStoryMap = true;
    restore.mapNeeded = true;
  } else if (category == Category::EVENT) {
    RestoreEvent(args, facts, restore);
  } else if (category == Category::ETCETERA) {
    restore.questCategory = category;
    // Replaces a chapter left over from another line, which would otherwise be looked up as an
    // ETCETERA chapter. A selection without a chapter (0) is left so, and so is one when no
    // ETCETERA map is playable.
    if (facts.selectedChapterCategory != Category::ETCETERA && selection.chapterId != 0 &&
        facts.firstEtceteraChapterId != 0) {
      restore.chapterId = facts.firstEtceteraChapterId;
    }
    if (args.initialMap) {
      restore.panel = EntryPanel::kEtceteraMapSelect;
      restore.createEtceteraPanel = !facts.etceteraPanelExists;
    } else {
      restore.panel = EntryPanel::kChapterSelect;
    }
  } else if (category == Category::SIDE_STORY) {
    if (!args.initialMap) {
      restore.panel = EntryPanel::kChapterSelect;
    } else if (facts.mainStoryMapExists) {
      restore.panel = EntryPanel::kSideStoryMapSelect;
      restore.createSidePanel = !facts.sidePanelExists;
    }
    restore.effect = EntryEffect::kSideStoryChapterChange;
    // A character entry depends on the panel being there already. If it is missing, nothing is
    // restored and the category stays unset.
    restore.questCategory = category;
  } else if (category == Category::CHARA && facts.charaPanelExists) {
    restore.panel = EntryPanel::kChapterSelect;
    restore.detailCharaId = args.selectCharaId;
    restore.storyCharaId = args.selectCharaId;
    restore.questCategory = category;
  }
  restore.mainStoryBgm = QuestStaticChapter::IsMainStory(category);
}

}  // namespace

bool BlursBehindChapterSelect(Category category, std::optional<EventCategory> event) {
  if (QuestStaticChapter::IsMainStory(category)) return true;
  // An empty optional equals no event kind, so the event line without a known event does not blur.
  return category == Category::EVENT && (event == EventCategory::Large || event == EventCategory::Coop);
}

EntryRestore RestoreOf(const SceneQuestArgs* args, const QuestUtil::SelectData& selection, const EntryFacts& facts) {
  EntryRestore restore;
  if (!args) return restore;
  // The quest outranks the arguments' category: when both are given, the quest's category picks
  // the rules.
  if (facts.quest) {
    RestoreQuest(*args, *facts.quest, facts, restore);
  } else {
    RestoreLine(*args, selection, facts, restore);
  }
  return restore;
}

bool KeepsMapForPartySelection(const QuestUtil::SelectData& selection, bool largeEvent) {
  // The large event counts whatever the selected category is, but without a chosen quest the map
  // is never kept.
  return selection.questOneId != 0 && (QuestStaticChapter::IsMainStory(selection.questCategory) || largeEvent);
}

}  // namespace quest_hub
