// QuestTopHost: the panels that the quest top asks the quest hub to open. The hub owns every selection panel; the
// quest top decides, and the hub creates, sets up and switches to the panel it names. What both read and write (the
// selection, the difficulty, whether a clip plays, a change of scene) is their QuestHubState.
#pragma once

#include <string_view>
#include <vector>

#include "data/event/event_data.h"
#include "data/quest/quest_static_data.h"
#include "data/quest/quest_util.h"

class CguiButtonCtrl;

class QuestTopHost {
 public:
  using Category = QuestStaticChapter::Category;

  virtual ~QuestTopHost() = default;

  // Closes the side, other and event panels that exist, in the order that the quest top's press closes them.
  virtual void DestSelectionPanels() = 0;
  // The growth quests open straight on the chapter select.
  virtual void RequestChapterSelect() = 0;
  // Creates the panel on first use, or sets it up again, and asks for it as the next panel. The main story also
  // loads the line's map from `mapPath`, begins its chapter-change presentation and, entered with the quest guide's
  // tutorial step, takes the tutorial's mask away.
  virtual void EnterMainStory(Category category, std::string_view mapPath) = 0;
  virtual void EnterSideStory() = 0;
  virtual void EnterCharaStory() = 0;
  virtual void EnterEtcetraStory() = 0;
  // The scenario event's panel.
  virtual void EnterScenarioEvent(const Shared<EventData>& event) = 0;
  // The panel of another kind of event, made through EventPanels; false when that kind has none built.
  virtual bool EnterEventPanel(const Shared<EventData>& event) = 0;
  // The panel of that kind of event has been made.
  virtual bool HasEventPanel(EventCategory category) const = 0;
  // The growth event's schedule of quests.
  virtual void OpenQuestScheduleWindow() = 0;
  // Asks the server for the player's quests once an event announced before its start has begun.
  virtual void RequestQuestCmd() = 0;
};
