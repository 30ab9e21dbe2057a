// ItemDetailCtrl: the balloon that describes an item while its icon is held, over the blurred screen.
#pragma once

#include <optional>

#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class ItemDetailCtrl : public Component {
 public:
  void Init();
  // On the other half of the screen than the icon. `viewItem` adds how many the player owns.
  void Open(const IconItemCtrl& ctrl, bool viewItem);
  void Close() const;

 private:
  struct BalloonView : View<BalloonView> {
    static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_Cmn_ItemInfo", ""}};
    using View::View;

    Ref<Node> Null_Left = Bind("Null_Left");
    Ref<Node> Null_Right = Bind("Null_Right");
    Ref<Node> Window = Bind("Window");
    Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("Window/Icon_Item/Icon_Item/Icon_Item");
    Ref<CguiTextCtrl> Txt_Name = Bind<CguiTextCtrl>("Window/Txt_Name");
    Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Window/Txt_Name/Txt_Info");
    Ref<Node> OwnInfo = Bind("Window/OwnInfo");
    Ref<CguiTextCtrl> Num = Bind<CguiTextCtrl>("Window/OwnInfo/Num");
  };

  std::optional<BalloonView> gui_;
};
