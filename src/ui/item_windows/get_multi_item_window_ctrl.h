// GetMultiItemWindowCtrl: shows many received items at once, in a grid.
#pragma once

#include <set>

#include "data/item/item_data.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class GetMultiItemWindowCtrl : public Component {
 public:
  struct SetupParam {
    std::string titleText;
    std::string messageText;
    std::string innerTitleText;
    // Called with 0 once the window has closed.
    CguiOpenWindowCtrl::Callback callBack;
    // The first item of each of these ids is marked as new.
    std::set<int> dispNewItemIdSet;
  };

  // `fsiz` is the size of the message; below 1 it has its own.
  void Setup(std::vector<ItemData> itemList, const SetupParam& paramIn, int fsiz = 0);
  void Open() const { Window().Open(); }
  CguiOpenWindowCtrl& Window() const { return GetNode().Require<CguiOpenWindowCtrl>(); }

 private:
  struct GridView : View<GridView> {
    static constexpr ViewPlace kPlaces[] = {{"prefab/CmnOpenWindow_GetItem_Multiple", "Base/Window/GetItemInfo"}};
    using View::View;

    Ref<Node> ScrollView = Bind("ScrollView");
    Ref<Node> TitleBase = Bind("TitleBase");
    Ref<CguiTextCtrl> Text = Bind<CguiTextCtrl>("TitleBase/Text");
  };

  void ItemSetup(IconItemCtrl& icon, int index) const;

  std::vector<ItemData> dispItemList_;
  std::set<int> dispNewindexList_;
  TypedGrid<IconItemCtrl> grid_;
  // The message's own; known from the first set-up.
  std::optional<float> fontSize_;
  std::optional<GridView> gui_;
};
