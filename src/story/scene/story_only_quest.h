// StoryOnlyQuest: reports to the server a quest that is only a story, once its before-story has been played, and
// completes the quest hub's record with what the play achieved.
#pragma once

#include "core/scene/scene_name.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/enums.h"
#include "engine/base/routine.h"

struct SceneQuestArgs;

class StoryOnlyQuest {
 public:
  MEMBER_ENUM(Step, SEND_START, SEND_END, COMPLETE, DONE);

  StoryOnlyQuest(int questId, Shared<SceneArgs> hubArgs);

  // Sends the start, then the end once the start has been answered, and completes the hub's record once the end has
  // been. A server error is the data root's to handle (a retry, or the game started again): each send only waits
  // until nothing is in flight, and the record takes the end's answer only when this end has one.
  Routine Report();
  Step CurrentStep() const { return step_; }

 private:
  int questId_;
  Shared<SceneArgs> hubArgs_;
  Step step_ = Step::SEND_START;
  // The end answer held before this quest's end was sent, so that an earlier one is never taken for it.
  Shared<DataManagerQuest::QuestEndData> endBefore_;
};

// Lists the first clear's rewards in the hub's record, when `end` (this play's answer, or none) came, and chooses
// whether the hub opens on the map: only when the first clear finished the quest's whole group.
void CompleteQuestHubArgs(SceneQuestArgs& hub, const QuestStaticData& statics, const QuestDynamicData& progress,
                          const Shared<DataManagerQuest::QuestEndData>& end);
