/*
 * Keeps a whole number between two limits and mirrors it on a slider and two buttons. Clicks and
 * slider moves both end in Choose, which clamps the number, redraws and raises onChange only if it
 * differs, while Setup redraws without the event.
 */
#include "ui/widgets/count_stepper.h"

#include "engine/base/numbers.h"

REGISTER_COMPONENT(CountStepper);

void CountStepper::OnCreate() {
  Parts().Btn_Minus->AddOnClickListener({this, [this] { Choose(count_ - 1); }});
  Parts().Btn_Plus->AddOnClickListener({this, [this] { Choose(count_ + 1); }});
  // With limits 1 and 11, a share of 0.6 gives 1 + 6 = 7.
  Parts().Slider->onChange.Add(
      this, [this](float share) { Choose(least_ + RoundToInt(static_cast<double>(share) * (most_ - least_))); });
}

const CountStepper::StepperView& CountStepper::Parts() const {
  if (!view_) view_.emplace(GetNode());
  return *view_;
}

void CountStepper::Setup(int least, int most, int count) {
  least_ = least;
  most_ = std::max(least, most);
  count_ = Clamp(count, least_, most_);
  Show();
}

void CountStepper::Choose(int count) {
  const int before = std::exchange(count_, Clamp(count, least_, most_));
  // Redrawn even when the count stays the same, so a slider dragged between two steps returns to
  // the whole one.
  Show();
  if (count_ != before) onChange(count_);
}

void CountStepper::Show() const {
  ui::Slider& slider = *Parts().Slider;
  slider.interactable = most_ > least_;
  // Set silently, since the slider's own onChange would lead back into Choose.
  slider.SetValueSilently(
      InverseLerp(static_cast<float>(least_), static_cast<float>(most_), static_cast<float>(count_)));
  Parts().Btn_Minus->SetActEnable(count_ > least_);
  Parts().Btn_Plus->SetActEnable(count_ < most_);
}
