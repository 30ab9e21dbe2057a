// CmnReleaseConditionWindowCtrl: lists what it takes to unlock something.
#pragma once

#include <optional>

#include "engine/ui/view.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// Stays hidden from Init until Open, which refills every row, so nothing of an earlier list
// remains.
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
  // Looked up on this component's own node, which has to carry the window component as well.
  CguiOpenWindowCtrl& Window() const { return GetNode().Require<CguiOpenWindowCtrl>(); }

 private:
  struct ConditionView : View<ConditionView> {
    using View::View;

    Ref<CguiTextCtrl> Txt_LockInfo = Bind<CguiTextCtrl>("Txt_LockInfo");
    // Switched on or off for each row shown, following `enableClear`.
    Ref<Node> Mark_Clear = Bind("Mark_Clear");
  };

  struct WindowView : View<WindowView> {
    static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_Cmn_Window_LockInfo", ""}};
    using View::View;

    std::vector<ConditionView> OpenInfo = BindViews<ConditionView>("Base/Window/Grid/OpenInfo_");
  };

  const WindowView& Gui() const;

  // Mutable because Open is const and yet may be the call that binds the view.
  mutable std::optional<WindowView> gui_;
};
