// NoticeHold: while the node that holds it shows, the mission notices wait. It stands on the veil of each window that
// dims the screen: a notice lies above every window, so over an open one it would cover what the window says. It stands
// as well on a screen's panel that covers the notice's place while it shows and leaves it no other.
// NoticePlace: a screen whose own panels reach where the notice lies by default gives it a place clear of them; the
// notice rests centred on the node that holds it, the one shown last when several show.
#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class NoticeHold : public Component {
 public:
  // Whether one is enabled on a node that is active in the hierarchy.
  static bool AnyShown();

  void OnEnable() override;
  void OnDisable() override;
};

class NoticePlace : public Component {
 public:
  // Where the notice is to rest on the screen, when a screen that shows gives it a place.
  static std::optional<Rect> Shown();

  void OnEnable() override;
  void OnDisable() override;
};
