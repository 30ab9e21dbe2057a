// HubFlow: the hub's panel change routine, with the out and in clips of its panels; the hand-off of a chosen quest to
// party selection or to the story scene; the closure test of the quest top's buttons; and the polling that asks for
// the quest data again as listed events start.
#pragma once

#include <string_view>

#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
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

class HubFlow : public Tracked {
 public:
  HubFlow(QuestHubState& state, RoutineHost& runner, HubMap& map, HubPanels& panels)
      : state_(state), runner_(runner), map_(map), panels_(panels) {}
  HubFlow(const HubFlow&) = delete;

  // The panel change; `Update` starts it when a panel is asked for and none is changing.
  Routine ChangeScene(Ref<Node> nextSequence);
  // The music of the event panel whose view comes next.
  void PlayEventPanelBGM(const Ref<Node>& nextSequence) const;
  Routine CurrentAnimOut();
  bool IsUseSubAnim() const;

  void QuestButtonCallback(int questId);
  Routine NextScene(int questId);
  bool IsHandingOff() const { return static_cast<bool>(actionCoroutine); }
  void StopHandOff() { actionCoroutine.Stop(); }

  Routine RequestQuestCmd();
  void StartRequestQuestCmd();
  void StopRequestQuestCmd() { requestQuestCmd.Stop(); }

 private:
  // The chapter select's buttons, its quest list for the selection, and the location box.
  void SetupChapterSelect();
  // Plays a panel's clip of that state when it has one, and waits for its end.
  Routine PlayPanelClip(Ref<Node> panel, bool isIn);

  QuestHubState& state_;
  RoutineHost& runner_;
  HubMap& map_;
  HubPanels& panels_;
  RoutineHandle actionCoroutine;
  RoutineHandle requestQuestCmd;
};
