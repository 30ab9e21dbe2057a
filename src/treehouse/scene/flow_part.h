// FlowPart: a part of the tree house that runs flows of its own (a window, a request, a visit, a save), started with
// StartRoutine. The state knows each such part for as long as it lives, so that the stay reads as idle only while
// none of them runs a flow.
#pragma once

#include <algorithm>

#include "core/scene/scene_part.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

class FlowPart : public ScenePart {
 public:
  ~FlowPart() override { std::erase(known_.flowParts, this); }

 protected:
  explicit FlowPart(TreeHouseState& state) : known_(state) { state.flowParts.push_back(this); }

 private:
  TreeHouseState& known_;
};

}  // namespace treehouse
