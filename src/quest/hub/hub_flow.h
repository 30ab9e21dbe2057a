// HubFlow: the part of the quest hub whose routines are its flows: the panel change, with the out and in clips of its
// panels, which the frame after a request for a panel takes up; the hand-off of a chosen quest to party selection or to
// the story scene; and the polling that asks for the quest data again as listed events start. Its routines end with the
// visit. Beside it, the closure test of the quest top's buttons and the event order as plain functions.
#pragma once

#include <string_view>

#include "core/scene/scene_part.h"
#include "engine/base/routine.h"
#include "net/protocol/home.h"
#include "quest/hub/quest_hub_state.h"

class HubMap;
class HubPanels;

namespace quest_hub {

// Whether the closure schedule closes the menu of a quest top button, by its node's name; every button of the event
// lists counts as an event button.
bool IsSealedButton(const Protocol::Sealed& sealed, std::string_view buttonName, bool isEventButton);

// An event's place in the list: 10 with its chapter open, else 5 with a banner on the quest top, else 0.
int EventOrderWeight(bool chapterOpen, bool bannerOnQuestTop);

// Whether the hub's record makes the story-only quest's first clear of this play.
bool IsFirstClearOf(const struct QuestDynamicQuestOne* progress);

}  // namespace quest_hub

class HubFlow final : public ScenePart {
 public:
  HubFlow(QuestHubState& state, HubMap& map, HubPanels& panels);
  HubFlow(const HubFlow&) = delete;

  // The visit begins on the quest top; the panel that the entry restores is asked for before control starts, and the
  // first frame takes it up.
  void OnEnableScene() override;
  // Resumes the clip of the panel that the first frame shows, and from then on takes the requests up.
  void OnStartControl() override;

  // The panel change of the request taken up (QuestHubState::RequestNextSequence).
  Routine ChangeScene(Ref<Node> nextSequence);
  // The music, the event's help and the background of the line in use, for the panel that comes in.
  void EnterPanel(const Ref<Node>& nextSequence) const;
  // The panel that comes in is the own one of the event in use.
  bool IsEventPanelOf(const Ref<Node>& nextSequence) const;
  Routine CurrentAnimOut();
  bool IsUseSubAnim() const;

  // The quest list's choice: hands the quest on, unless a hand-off runs or party selection is already asked for.
  void QuestButtonCallback(int questId);
  Routine NextScene(int questId);

  Routine RequestQuestCmd();
  // Starts the polling unless it runs.
  void StartRequestQuestCmd();

 private:
  // At the flow's place in each frame's walk, once the decorations are drawn and before the presentations step: while
  // no change runs, the panel asked for last begins its change.
  Routine TakeUpPanelRequests();
  // The hub's help window no longer opens the help of that kind of event.
  static void CloseEventHelp(EventCategory kind);
  // The chapter select's buttons, its quest list for the selection, and the location box.
  void SetupChapterSelect();
  // Plays a panel's clip of that state when it has one, and waits for its end.
  Routine PlayPanelClip(Ref<Node> panel, bool isIn);

  QuestHubState& state_;
  HubMap& map_;
  HubPanels& panels_;
  RoutineHandle actionCoroutine;
  RoutineHandle requestQuestCmd;
};
