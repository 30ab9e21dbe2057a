// The monthly pass as the home sees it: the days that it has left, and its button.
#pragma once

#include <optional>

#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "engine/base/ref.h"

class Node;

struct MonthlyPass {
  // The current pass, whose days a renewal lengthens, and which the renewal replaces once it has ended.
  static std::optional<MonthlyPass> At(DateTime now);

  Shared<const PurchaseMonthlypackData> monthlyPack;
  // 0 on its last day, and negative after it.
  int monthlyDays = 0;
};

class MonthlyPassButton {
 public:
  explicit MonthlyPassButton(Node& button);

  // Has the waiting rewards counted anew.
  void Reset() { isCounted_ = false; }
  void ChkMonthly();

 private:
  Ref<Node> button_;
  bool isCounted_ = false;
};
