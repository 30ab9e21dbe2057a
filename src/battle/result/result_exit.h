// ResultExit: where the result leaves to, once a board has asked and no rematch runs: a development battle plays
// again, a resumed one goes home, else the scene that the battle named, or the quest hub (the training screen), through
// the quest's after-story when it applies. A visit that came without a record has nothing to show and goes home.
#pragma once

#include "battle/result/rematch.h"
#include "battle/result/result_screen.h"
#include "core/scene/scene_part.h"

struct SceneQuestArgs;

namespace battle::result {

// The quest hub's arguments after this result: what the quest just played achieved.
Shared<SceneQuestArgs> CreateSceneQuestArgs(const SceneBattleResultArgs& args);

class ResultExit final : public ScenePart {
 public:
  ResultExit(ResultScreen& screen, const Rematch& rematch) : screen_(screen), rematch_(rematch) {}

  // The frame's last step: the way out that a board asked for; a running rematch goes on instead.
  bool Update() override;
  // The frame's first step: without a record, home, and the frame ends.
  bool GoHomeWithoutResult();

 private:
  void LeaveScene() const;

  ResultScreen& screen_;
  const Rematch& rematch_;
};

}  // namespace battle::result
