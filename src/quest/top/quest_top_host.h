// QuestTopHost: what the quest top asks of the quest hub. The hub owns the shared selection, the panel change and
// every selection panel; the quest top decides, and the hub creates, sets up and switches to the panel it names.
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

  // The hub's live selection, which the panels write too.
  virtual QuestUtil::SelectData& selectData() = 0;
  // The difficulty press counter of the main story; its parity is the mode.
  virtual int& selectDifficultCount() = 0;
  // A panel change is playing: every button of the hub ignores presses meanwhile.
  virtual bool IsPlayingAnim() const = 0;
  // The quest top is the panel shown.
  virtual bool IsQuestTopCurrent() const = 0;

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
  // The weekday dojo, a scene of its own.
  virtual void EnterTraining() = 0;
  // The scenario event's panel.
  virtual void EnterScenarioEvent(const Shared<EventData>& event) = 0;
  // The panel of another kind of event, made through EventPanels; false when that kind has none built.
  virtual bool EnterEventPanel(const Shared<EventData>& event) = 0;
  // The panel of that kind of event has been made.
  virtual bool HasEventPanel(EventCategory category) const = 0;
  // Leaves for the event's shop, to come back to the panel shown.
  virtual void SetupNextSceneChangeShop(int eventId) = 0;
  // The growth event's schedule of quests.
  virtual void OpenQuestScheduleWindow() = 0;
  // The maps of the character stories' panel, whose new marks the quest top shows.
  virtual std::vector<Shared<QuestStaticMap>> GetCharaStoryPlayableMapDataList() = 0;
  // Asks the server for the player's quests once an event announced before its start has begun.
  virtual void RequestQuestCmd() = 0;
};
