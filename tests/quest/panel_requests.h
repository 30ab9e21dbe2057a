// PanelRequests: stands for the hub's panel change in tests of what asks it for a panel: `last` is the panel asked for
// last and not yet taken up, which a test may clear as the change would.
#pragma once

#include "engine/base/ref.h"
#include "quest/hub/quest_hub_state.h"

struct PanelRequests {
  explicit PanelRequests(QuestHubState& state) : last(state.reqNextSequence_) {}
  Ref<Node>& last;
};
