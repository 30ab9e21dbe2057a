// The monthly pass as the home sees it: the days that it has left, and its button.
#pragma once

#include <optional>

#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/meters.h"

struct MonthlyPass {
  // The current pass, whose days a renewal lengthens, and which the renewal replaces once it has ended.
  static std::optional<MonthlyPass> At(DateTime now);

  Shared<const PurchaseMonthlypackData> monthlyPack;
  // 0 on its last day, and negative after it.
  int monthlyDays = 0;
};

// The pass's button over the home's banners: its days left, and the rewards that wait for it.
struct PassButtonView : View<PassButtonView> {
  using View::View;

  Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
  Ref<CguiTextCtrl> Txt_Time = Bind<CguiTextCtrl>("BaseImage/Txt_Time");
  BadgeView Cmn_Badge = BindView<BadgeView>("BaseImage/Cmn_Badge");
};

class MonthlyPassButton {
 public:
  explicit MonthlyPassButton(const PassButtonView& view) : view_(view) {}

  // Has the waiting rewards counted anew.
  void Reset() { isCounted_ = false; }
  void ChkMonthly();

 private:
  PassButtonView view_;
  bool isCounted_ = false;
};
