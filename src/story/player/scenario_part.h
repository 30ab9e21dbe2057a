// ScenarioPart: one share of the story player, which starts the rows of its own commands. The player core holds one
// of each, calls them in the order of its frame, and dispatches each row to its part through one table.
#pragma once

#include "engine/base/ref.h"
#include "story/script/scenario_script_data.h"

class ScenarioPart : public Tracked {
 public:
  ScenarioPart() = default;
  ScenarioPart(const ScenarioPart&) = delete;
  ScenarioPart& operator=(const ScenarioPart&) = delete;
  virtual ~ScenarioPart() = default;

  // The script is there: build what it needs, and ask for what it loads.
  virtual void OnLoad() {}
  // True once what OnLoad asked for has come.
  virtual bool IsLoadFinish() { return true; }
  // Starts a row of one of this part's commands. A command that moves on at once leaves that to the core.
  virtual void DoOrder(const ScenarioRowData& data) = 0;
  // Releases what the part holds, at the end of the story or when the player goes.
  virtual void Disable() {}
};
