// The monthly pass as the home sees it: the days that it has left, and its button.
#pragma once

#include <optional>

#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "engine/base/ref.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/meters.h"

struct MonthlyPass {
  // The current pass, whose days a renewal lengthens, and which the renewal replaces once it has ended.
  static std::optional<MonthlyPass> At(DateTime now);

  Shared<const PurchaseMonthlypackData> monthlyPack;
  // 0 on its last day, and negative after it.
  int monthlyDays = 0;
};

// The home's button of the monthly pass: its days left and the badge of its waiting rewards.
struct MonthlyPassView : View<MonthlyPassView> {
  using View::View;

  Ref<CguiTextCtrl> Txt_Time = Bind<CguiTextCtrl>("BaseImage/Txt_Time");
  BadgeView Cmn_Badge = BindView<BadgeView>("BaseImage/Cmn_Badge");
};

class MonthlyPassButton {
 public:
  explicit MonthlyPassButton(MonthlyPassView button) : button_(std::move(button)) {}

  // Has the waiting rewards counted anew.
  void Reset() { isCounted_ = false; }
  void ChkMonthly();

 private:
  MonthlyPassView button_;
  bool isCounted_ = false;
};
