// HubTutorial: the guide of a first quest choice, while the hub is entered for the tutorial's quest step: the guide
// points at the main story's button, then explains the map, points at its first point and at the first quest. A part
// of the hub: the sequence that runs is its routine, and ends with the visit.
#pragma once

#include <string>
#include <vector>

#include "core/scene/scene_part.h"
#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/base/routine.h"
#include "quest/hub/quest_hub_state.h"

class HubTutorial final : public ScenePart {
 public:
  // The widgets that the guide frames, as the hub finds them when the guide reaches them; none while not there.
  struct Targets {
    Callback<Ref<Node>()> storyQuestButton;
    Callback<Ref<Node>()> firstMapPoint;
    Callback<Ref<Node>()> firstQuestButton;
  };

  HubTutorial(QuestHubState& state, Targets targets) : state_(state), targets_(std::move(targets)) {}
  HubTutorial(const HubTutorial&) = delete;
  void SetTargets(Targets targets) { targets_ = std::move(targets); }

  // Each starts its sequence in place of the one that runs.
  void StartTutorialQuest1() { Start(TutorialQuest1()); }
  void StartTutorialQuest2() { Start(TutorialQuest2()); }
  // The main story's chapter presentation has ended: during the quest guide, the guide goes on over the map.
  void OnMainChapterChangeEnded() {
    if (state_.IsQuestGuide()) StartTutorialQuest2();
  }

  // The main story's press during the quest guide: the mask comes down, with its holes and its cursor, for the map.
  static void TakeMaskDown();

  // Points at the quest top's main-story button; it ends only when the flag is set again, by the second sequence.
  Routine TutorialQuest1();
  // Once the main story's chapter presentation has finished: the map, its first point, the first quest; the choice
  // moves the tutorial on.
  Routine TutorialQuest2();

 private:
  void Start(Routine sequence) {
    sequence_.Stop();
    sequence_ = StartRoutine(std::move(sequence));
  }
  // Shows the guide's pages; its end sets the step flag.
  void Speak(Vec2 place, std::vector<std::string> pages);
  // Until the step flag is set; then it is cleared, unless `keep`.
  Routine UntilStep(bool keep = false);
  // Lights `target` up and points at it; nothing while it is not there.
  void PointAt(const Ref<Node>& target) const;

  QuestHubState& state_;
  Targets targets_;
  RoutineHandle sequence_;
};
