// TutorialEventTrigger: hands the touches on a hole of the tutorial's overlay to whatever lies under it.
#pragma once

#include "engine/ui/pointer_event.h"

class TutorialEventTrigger final : public Component,
                                   public ui::PointerDownHandler,
                                   public ui::PointerUpHandler,
                                   public ui::PointerClickHandler {
 public:
  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  void OnPointerClick(const ui::PointerEvent& event) override;

  // Nothing in it is a target.
  Ref<Node> overlay;

 private:
  Ref<Node> target_;
};
