// CountStepper: chooses a whole number with a slider between a minus and a plus button.
#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/ui/slider.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_behaviour.h"
#include "ui/widgets/cgui_button_ctrl.h"

// Its template is the kit's CountStepper.
class CountStepper : public CguiBehaviour {
 public:
  // With `most` below `least` it stays at `least`, and nothing can be touched. It does not raise onChange.
  void Setup(int least, int most, int count);
  int GetCount() const { return count_; }

  void OnCreate() override;

  Event<int> onChange;

 private:
  struct StepperView : View<StepperView> {
    static constexpr ViewPlace kPlaces[] = {
        {"Cmn/GUI/Prefab/GUI_Cmn_ShopWindow_Normal", "Base/Window/Base_BuyInfo/Parts_Exchange/Exchange"}};
    using View::View;

    Ref<CguiButtonCtrl> Btn_Minus = Bind<CguiButtonCtrl>("Btn_Minus");
    Ref<CguiButtonCtrl> Btn_Plus = Bind<CguiButtonCtrl>("Btn_Plus");
    Ref<ui::Slider> Slider = Bind<ui::Slider>("Slider");
  };

  // Bound on first use, since a hidden window may be set up before its node first activates.
  const StepperView& Parts() const;
  void Choose(int count);
  void Show() const;

  int least_ = 0;
  int most_ = 0;
  int count_ = 0;
  mutable std::optional<StepperView> view_;
};
