// CmnReleaseConditionWindowCtrl: lists what it takes to unlock something.
#pragma once

#include "ui/windows/cgui_open_window_ctrl.h"

class CmnReleaseConditionWindowCtrl : public Component {
 public:
  struct SetupParam {
    std::string text;
    // The condition is met.
    bool enableClear = false;
  };

  void Init() const { GetNode().SetActive(false); }
  // There is room for four conditions.
  void Open(const std::string& title, const std::vector<SetupParam>& setupParam) const;
  CguiOpenWindowCtrl& Window() const { return GetNode().Require<CguiOpenWindowCtrl>(); }
};
