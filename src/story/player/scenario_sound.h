// ScenarioSound: the story's music and sound effects, of which one looping ambience at a time runs until another
// or silence replaces it.
#pragma once

#include "engine/audio/playback.h"
#include "story/player/scenario_part.h"
#include "story/player/scenario_play_state.h"

class ScenarioSound final : public ScenarioPart {
 public:
  explicit ScenarioSound(ScenarioPlayState& play) : play_(play) {}

  void DoOrder(const ScenarioRowData& data) override;
  // Stops the looping sound.
  void Disable() override;

  void DoOrderBGM(const ScenarioRowData& data);
  void DoOrderSE(const ScenarioRowData& data);

  bool loopSE = false;
  audio::Playback loopSEhdl;

 private:
  ScenarioPlayState& play_;
};
