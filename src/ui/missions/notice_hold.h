// NoticeHold: while the node that holds it shows, the mission notices wait. It stands on the veil of each window that
// dims the screen: a notice lies above every window, so over an open one it would cover what the window says.
#pragma once

#include "engine/scene/component.h"

class NoticeHold : public Component {
 public:
  // Whether one is enabled on a node that is active in the hierarchy.
  static bool AnyShown();

  void OnEnable() override;
  void OnDisable() override;
};
