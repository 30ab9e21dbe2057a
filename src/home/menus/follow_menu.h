// How a group of the home's own buttons comes and goes with the menu bar.
#pragma once

#include "core/animation/ex_animator.h"
#include "engine/scene/node.h"

// START shows the group; any other status hides it at its end.
inline void FollowMenu(ExAnimator& group, ExCguiStatus uiType) {
  if (uiType == ExCguiStatus::START) {
    group.GetNode().SetActive(true);
    group.ExPlayAnimation(uiType);
  } else {
    group.ExPlayAnimation(uiType, {&group, [node = Ref(group.GetNode())] { node->SetActive(false); }});
  }
}
