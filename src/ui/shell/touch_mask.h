// TouchMask: shows its node, which catches every touch, while it is switched on or any TouchBlock holds it.
#pragma once

#include "engine/scene/node.h"

class TouchMask : public Component {
 public:
  void Switch(bool on) {
    on_ = on;
    Refresh();
  }
  void AddHolds(int count) {
    holds_ += count;
    Refresh();
  }

 private:
  void Refresh() const { GetNode().SetActive(on_ || holds_ > 0); }

  bool on_ = false;
  int holds_ = 0;
};
