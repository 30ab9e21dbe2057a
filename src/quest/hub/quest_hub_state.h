// QuestHubState: what the quest hub's collaborators share during its life: the live selection, this visit's arguments,
// the panel that is shown and the one asked for, the pending change of scene, and the panels made so far.
#pragma once

#include <map>
#include <vector>

#include "core/scene/scene_name.h"
#include "data/event/event_data.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/base/callback.h"
#include "engine/base/collections.h"
#include "engine/base/date_time.h"
#include "engine/base/enums.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "quest/chapters/difficulty.h"
#include "quest/top/quest_event_entries.h"
#include "ui/shell/event_panel.h"

class CguiButtonCtrl;
class Node;
class QuestHubGui;
class SelCharaStoryCtrl;
class SelEtcetraStoryCtrl;
class SelEventScenarioCtrl;
class SelMainStoryCtrl;
class SelSideStoryCtrl;
namespace QuestUtil {
struct SelectData;
}

// The hub owns it for as long as it lives, so that it survives from one visit to the next as the hub does; the
// collaborators keep a reference.
struct QuestHubState {
  MEMBER_ENUM(Status, POLLING_REQUEST, CHANGING_SCENE);

  // The one selection that the panels write; the quest list keeps a copy of its own. Made with the hub.
  Shared<QuestUtil::SelectData> selectData;
  // This visit's arguments, or none. Read `tutorialSequence` through IsQuestGuide.
  Shared<SceneQuestArgs> questArgs;
  bool IsQuestGuide() const { return questArgs && questArgs->tutorialSequence == TutorialUtil::Sequence::QUEST_GUIDE; }

  // The panel change (HubFlow) takes the request up and owns its state; everyone else asks through
  // RequestNextSequence and reads them here.
  // The panel root asked for; none once the change to it has finished, or while none is asked for.
  const Ref<Node>& reqNextSequence() const { return reqNextSequence_; }
  // CHANGING_SCENE while the panel change runs: the one guard against two at once.
  Status status() const { return status_; }
  // Asks for a panel root: the hub's next frame takes the request up while no change runs, the last one asked for
  // before it winning; one asked for while a change runs is dropped as the change ends, as the player's presses
  // during a clip are. A panel that does not exist (none) asks for nothing.
  void RequestNextSequence(Ref<Node> panel) {
    if (panel) reqNextSequence_ = std::move(panel);
  }
  // The panel root shown now.
  Ref<Node> currentSequence;
  // A panel's in or out clip plays: the hub's buttons ignore presses meanwhile.
  bool IsPlayingAnim = false;
  // A chapter-change presentation waits for a tap on the screen.
  bool touchScreenAuth = false;

  // A pending change to another scene, which the hub's frame hands to the scene manager.
  SceneName requestNextScene = SceneName::None;
  Shared<SceneArgs> requestNextSceneArgs;
  void RequestNextScene(SceneName scene, Shared<SceneArgs> args = nullptr) {
    requestNextScene = scene;
    requestNextSceneArgs = std::move(args);
  }

  // The server clock when the hub last finished entering: open times are compared with it, so that what opens
  // during a visit shows from the next.
  DateTime TimeStampInScene;

  // The quest top's events, which hold the event whose panel is in use (none for the story lines) and the starts of
  // the events listed before they begin. Set once the hub has made its quest top.
  QuestEventEntries* events = nullptr;
  const Shared<EventData>& CurrentEnableEventData() const { return events->currentEnableEventData; }
  // The main story's difficulty: the press counter, whose parity is the mode, and the map of each mode.
  Difficulty::DifficultyState difficulty;

  // The map box on the back canvas, and the map instantiated in it with its vehicles.
  Ref<Node> mapBoxObject;
  Ref<Node> instMapObj;
  std::vector<Ref<Node>> instCarObjList;
  // The current touch has moved far enough to be a drag: the point taps ignore it.
  bool TouchMoving = false;
  // The guide's step flag: its pages' ends, the first point's tap and the quest's choice set it.
  bool gotoNextStepByTutorial = false;

  // The hub's main screen and its panels, once it has made them.
  QuestHubGui* guiData = nullptr;
  // The selection panels, none until the hub first makes one; each lives as long as the hub. A panel exists when
  // its controller is there with its widgets (HubPanelBase::HasGuiData).
  Ref<SelMainStoryCtrl> selMainStoryCtrl;
  Ref<SelSideStoryCtrl> selSideStoryCtrl;
  Ref<SelEtcetraStoryCtrl> selEtcetraStoryCtrl;
  Ref<SelCharaStoryCtrl> selCharaStoryCtrl;
  Ref<SelEventScenarioCtrl> selEventScenarioCtrl;

  // The panels of the other kinds of event, made through EventPanels at the first opening of their kind; a panel
  // lives as long as its node.
  struct EventPanelSlot {
    Ref<Node> node;
    EventPanel* panel = nullptr;
    EventPanel* Get() const { return node ? panel : nullptr; }
  };
  std::map<EventPanel::Kind, EventPanelSlot> eventPanels;
  EventPanel* EventPanelOf(EventPanel::Kind kind) const {
    const auto found = eventPanels.find(kind);
    return found == eventPanels.end() ? nullptr : found->second.Get();
  }

 private:
  friend class HubFlow;
  // The tests', which stand for the panel change where no hub runs.
  friend struct PanelRequests;

  Ref<Node> reqNextSequence_;
  Status status_ = Status::POLLING_REQUEST;
};
