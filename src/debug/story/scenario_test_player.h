// ScenarioTestPlayer: how the scenario test tool plays a story, through the story player that app/ wires.
#pragma once

#include <string>

#include "engine/scene/node.h"

class ScenarioTestPlayer {
 public:
  virtual ~ScenarioTestPlayer() = default;
  // The running player's object. Without the story player there is none.
  virtual Ref<Node> Play(const std::string& /*scenarioName*/, int /*movieMode*/, int /*skipScript*/) { return nullptr; }
  virtual bool IsFinished(const Node& /*player*/) const { return true; }
  // The row it is at.
  virtual int ScriptCount(const Node& /*player*/) const { return 0; }
};
