// ScenarioFlow: the story's own way through its rows: choices, jumps and labels.
#pragma once

#include "story/player/scenario_part.h"
#include "story/player/scenario_play_state.h"
#include "story/player/scenario_screen.h"

class ScenarioFlow final : public ScenarioPart {
 public:
  ScenarioFlow(ScenarioPlayState& play, ScenarioScreen& screen) : play_(play), screen_(screen) {}

  void DoOrder(const ScenarioRowData& data) override;

  // Shows the choices; the core moves on once one is taken.
  void DoOrderSelect(const ScenarioRowData& data);
  void DoOrderJump(const ScenarioRowData& data) { play_.JumpTo(data.mIntParams[1]); }

 private:
  ScenarioPlayState& play_;
  ScenarioScreen& screen_;
};
