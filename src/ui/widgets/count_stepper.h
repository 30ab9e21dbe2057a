// CountStepper: chooses a whole number with a slider between a minus and a plus button.
#pragma once

#include "engine/base/event.h"
#include "ui/widgets/cgui_behaviour.h"

// Its template is the kit's CountStepper.
class CountStepper : public CguiBehaviour {
 public:
  // With `most` below `least` it stays at `least`, and nothing can be touched. It does not raise onChange.
  void Setup(int least, int most, int count);
  int GetCount() const { return count_; }

  void OnCreate() override;

  Event<int> onChange;

 private:
  void Choose(int count);
  void Show() const;

  int least_ = 0;
  int most_ = 0;
  int count_ = 0;
};
