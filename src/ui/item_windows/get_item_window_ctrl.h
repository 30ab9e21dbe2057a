// GetItemWindowCtrl: announces received items, in one window after another.
#pragma once

#include <optional>

#include "data/item/item_data.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

struct GetItemWordingCallbackParam {
  Shared<ItemStaticBase> itemStaticBase;
  int itemNum = 0;
};

struct GetItemSetupParam {
  using WordingCallback = Callback<std::string(const GetItemWordingCallbackParam&)>;

  // Some items went to the present box, which a last window then says.
  bool isBox = false;
  std::string strTitle = "確認";
  bool isDispItemNum = false;
  // The message for a character, for a photo and for anything else.
  WordingCallback strCharaCb;
  WordingCallback strPhotoCb;
  WordingCallback strItemCb;
  // Called with 0 once the last item's window has closed.
  CguiOpenWindowCtrl::Callback windowFinishedCallback;
};

class GetItemWindowCtrl : public Component {
 public:
  using SetupParam = GetItemSetupParam;
  using WordingCallback = SetupParam::WordingCallback;
  using WordingCallbackParam = GetItemWordingCallbackParam;

  // An empty list is finished at once.
  void Setup(std::vector<ItemData> list, SetupParam setupParam);
  void Open() { StartRoutine(openWindow_, OpenWindow()); }
  // Fills the window for one item, without opening it.
  void Setup(const Shared<ItemStaticBase>& isb, int num, CguiOpenWindowCtrl::Callback cb, Callback<> finishedCloseCB);
  void DestroyInstItem();
  CguiOpenWindowCtrl& Window() const { return GetNode().Require<CguiOpenWindowCtrl>(); }

 private:
  struct FrameView : View<FrameView> {
    static constexpr ViewPlace kPlaces[] = {{"prefab/CmnOpenWindow_GetItem", "Base/Window"}};
    using View::View;

    Ref<Node> Icon_Item01 = Bind("Icon_Item01");
    // A character's or a photo's portrait.
    Ref<Node> Icon_Item02 = Bind("Icon_Item02");
    Ref<Node> Txt_Window = Bind("Txt_Window");
    Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("Txt_Window/Num_Txt");
  };

  Routine OpenWindow();
  void OnWindowClosed();

  SetupParam setupParam_;
  std::vector<ItemData> dispItemList_;
  // How many of their windows have closed.
  int dispItemListCount_ = 0;
  Ref<Node> instItem_;
  RoutineHandle openWindow_;
  std::optional<FrameView> frame_;
};
