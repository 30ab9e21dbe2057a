#include "ui/widgets/count_stepper.h"

#include "engine/base/numbers.h"
#include "engine/ui/slider.h"
#include "ui/widgets/cgui_button_ctrl.h"

REGISTER_COMPONENT(CountStepper);

void CountStepper::OnCreate() {
  GetNode().At<CguiButtonCtrl>("Btn_Minus").AddOnClickListener({this, [this] { Choose(count_ - 1); }});
  GetNode().At<CguiButtonCtrl>("Btn_Plus").AddOnClickListener({this, [this] { Choose(count_ + 1); }});
  GetNode().At<ui::Slider>("Slider").onChange.Add(
      this, [this](float share) { Choose(least_ + RoundToInt(static_cast<double>(share) * (most_ - least_))); });
}

void CountStepper::Setup(int least, int most, int count) {
  least_ = least;
  most_ = std::max(least, most);
  count_ = Clamp(count, least_, most_);
  Show();
}

void CountStepper::Choose(int count) {
  const int before = std::exchange(count_, Clamp(count, least_, most_));
  Show();
  if (count_ != before) onChange(count_);
}

void CountStepper::Show() const {
  auto& slider = GetNode().At<ui::Slider>("Slider");
  slider.interactable = most_ > least_;
  slider.SetValueSilently(
      InverseLerp(static_cast<float>(least_), static_cast<float>(most_), static_cast<float>(count_)));
  GetNode().At<CguiButtonCtrl>("Btn_Minus").SetActEnable(count_ > least_);
  GetNode().At<CguiButtonCtrl>("Btn_Plus").SetActEnable(count_ < most_);
}
