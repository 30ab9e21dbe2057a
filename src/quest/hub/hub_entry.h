// The hub's entry restore: from the visit's arguments and what the hub and the data hold, which panel opens, what the
// selection becomes, and what else the entry starts. A plain function, so that each line and its cases are tried on
// small tables; the scene carries the answer out.
#pragma once

#include <optional>
#include <vector>

#include "data/event/event_data.h"
#include "data/quest/quest_static_data.h"
#include "data/quest/quest_util.h"
#include "engine/base/enums.h"

struct SceneQuestArgs;

namespace quest_hub {

using Category = QuestStaticChapter::Category;

// The panels that the entry may open.
NAMED_ENUM(EntryPanel, kQuestTop, kChapterSelect, kMainStoryPointSelect, kSideStoryMapSelect, kEtceteraMapSelect,
           kBackSequence, kEventScenarioSelect);

// The presentations that the entry starts for a line.
NAMED_ENUM(EntryEffect, kNone, kMainChapterChange, kSideStoryChapterChange, kCharaStory, kEventLargeScale);

// The quest that the arguments name, as the restore reads it.
struct EntryQuest {
  int questId = 0;
  int mapId = 0;
  int chapterId = 0;
  int groupId = 0;
  Category category = Category::INVALID;
  // The event of an event chapter's quest, or 0.
  int eventId = 0;
  // The character whose story the quest tells, or 0.
  int charaId = 0;
};

// The event that the restore opens: the one that the arguments or the quest name, when the data holds it.
struct EntryEvent {
  int eventId = 0;
  EventCategory category = EventCategory::INVARID;
  bool chapterOpen = false;
  int eventChapterId = 0;
};

// What the restore reads besides the arguments.
struct EntryFacts {
  std::optional<EntryQuest> quest;
  // The playable maps of the chapter of the quest, or without a quest of the selection's chapter.
  std::vector<int> playableMapIds;
  std::optional<EntryEvent> event;
  // The other-stories line: the category of the selection's chapter, and the chapter of the first playable
  // other-stories map (0 when there is none).
  Category selectedChapterCategory = Category::INVALID;
  int firstEtceteraChapterId = 0;
  bool sidePanelExists = false;
  bool etceteraPanelExists = false;
  bool charaPanelExists = false;
  bool scenarioPanelExists = false;
  // The panel of the event's kind, for the kinds that EventPanels makes.
  bool eventPanelExists = false;
  // The main story's map object.
  bool mainStoryMapExists = false;
};

struct EntryRestore {
  EntryPanel panel = EntryPanel::kQuestTop;
  // The line shows a map behind its panels; the back canvas blurs behind the chapter select.
  bool mapNeeded = false;
  bool blur = false;
  // Discard the map and load the main-story line's template again.
  bool loadMainStoryMap = false;
  EntryEffect effect = EntryEffect::kNone;
  bool mainStoryBgm = false;
  bool startTutorialQuest1 = false;
  // A line panel that the restore opens and that was never made: the hub makes it first.
  bool createSidePanel = false;
  bool createEtceteraPanel = false;
  bool createCharaPanel = false;
  // The character panel opens on this character's detail window (0 for none).
  int detailCharaId = 0;
  // The character whose story the character panel's chapter select shows (0 for none).
  int storyCharaId = 0;
  // The selection's new values: the category only, or all four with a quest.
  std::optional<Category> questCategory;
  std::optional<int> chapterId;
  std::optional<int> mapId;
  std::optional<int> questGroupId;
  // The event in use, with its id and chapter in the selection.
  std::optional<EntryEvent> event;
};

// Whether the back canvas blurs behind the chapter select of a line: the main story's map, and a large event's map or a
// co-op event's picture (`event` is the category of the event in use, for the event line).
bool BlursBehindChapterSelect(Category category, std::optional<EventCategory> event);

// Whether the hub's map stays behind party selection as the hub is left: a quest has been chosen on a main-story line
// or in a large event (`largeEvent`: the event in use is one).
bool KeepsMapForPartySelection(const QuestUtil::SelectData& selection, bool largeEvent);

// `args` is none without arguments of the hub's kind. `selection` is the selection before the entry.
EntryRestore RestoreOf(const SceneQuestArgs* args, const QuestUtil::SelectData& selection, const EntryFacts& facts);

}  // namespace quest_hub
