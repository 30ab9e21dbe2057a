// ModePanel: a panel that comes in with START, and is hidden once its END has played.
#pragma once

#include "core/animation/ex_animator.h"
#include "engine/scene/node.h"

class ModePanel : public Tracked {
 public:
  explicit ModePanel(Node& root);

  bool IsOpen() const { return isOpen_; }
  // Also while it is closing.
  bool IsShown() const { return root_->IsActive(); }
  void Close();
  // Without the animation.
  void Hide();

 protected:
  void Show();

 private:
  Ref<Node> root_;
  bool isOpen_ = false;
};
