// ScenarioScreen: the story player's screen as its parts reach it: the stage, the interface, the name caption and
// the three controls.
#pragma once

#include "story/player/scenario_gui_ply_btns.h"
#include "story/player/scenario_gui_select.h"
#include "story/player/scenario_skip_window.h"
#include "story/player/scenario_views.h"

struct ScenarioScreen {
  ScenarioStageView stage;
  ScenarioGUIView gui;
  ScenarioTelopView telop;
  ScenarioGUIPlyBtns& plyBtns;
  ScenarioGUISelect& select;
  ScenarioSkipWindow& skip;
};
