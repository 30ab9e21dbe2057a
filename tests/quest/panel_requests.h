// PanelRequests: stands for the hub's panel change in tests of what asks it for a panel; it keeps the last panel asked
// for.
#pragma once

#include "engine/base/ref.h"
#include "quest/hub/quest_hub_state.h"

struct PanelRequests : Tracked {
  explicit PanelRequests(QuestHubState& state) { state.panelChange = {this, &PanelRequests::Ask}; }
  void Ask(Ref<Node> panel) { last = std::move(panel); }
  Ref<Node> last;
};
