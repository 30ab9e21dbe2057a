// The tree house's views of its main screen and of its window layer, bound once as TreeHouseScreens makes them, so that
// the offline template test sees every path that the room's parts use, and no part looks one up.
#pragma once

#include <vector>

#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/lists/chara_picker_view.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

// A slot of a character living in the room: her icon, the blank that takes the tap, and the bonus of the month's pass.
struct CharaSlotView : View<CharaSlotView> {
  using View::View;
  Ref<Node> Icon_Chara_TreeHouse = Bind("Icon_Chara_TreeHouse");
  Ref<Node> Img_Blank = Bind("Img_Blank");
  Ref<Node> Campaign_Pass = Bind("Campaign_Pass");
  Ref<CguiTextCtrl> Num_Pt = Bind<CguiTextCtrl>("Num_Pt");
};

// The gyroscope's button of the camera mode, on the own room's screen and on a visit's: the marks of its two states.
struct GyroButtonView : View<GyroButtonView> {
  static constexpr ViewPlace kPlaces[] = {
      {"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse", "TopBtn_Camera/Btn_Gyro"},
      {"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_OtherUser", "TopBtn_Camera/Btn_Gyro"}};
  using View::View;
  Ref<Node> On = Bind("BaseImage/On");
  Ref<Node> Off = Bind("BaseImage/Off");
};

struct TreeHouseMainView : View<TreeHouseMainView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse", ""}};
  using View::View;
  std::vector<CharaSlotView> charaSlots = BindViews<CharaSlotView>("CharaIconAll/TreeHouse_CharaIcon");
  Ref<Node> CharaSelect = Bind("CharaSelect");
  CharaPickerView charaPicker = BindView<CharaPickerView>("CharaSelect");
  // The layers of carpet under the piece in hand.
  Ref<Node> Carpet_Num = Bind("TopBtn_Placement/Carpet_Num");
  Ref<CguiTextCtrl> carpetNum = Bind<CguiTextCtrl>("TopBtn_Placement/Carpet_Num/Num");
  Ref<CguiAECtrl> AEImage_Loading = Bind<CguiAECtrl>("AEImage_Loading");
  Ref<Node> FurnitureList = Bind("FurnitureList");
};

// The windows of the layer, each of which its part binds in a view of its own.
struct TreeHouseWindowsView : View<TreeHouseWindowsView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", ""}};
  using View::View;
  Ref<Node> Window_MySet = Bind("Window_MySet");
  Ref<Node> Window_GetStamp = Bind("Window_GetStamp");
  Ref<Node> Window_Social = Bind("Window_Social");
  Ref<Node> Window_OpenConf = Bind("Window_OpenConf");
  Ref<Node> Window_FurnitureEffect = Bind("Window_FurnitureEffect");
  Ref<Node> SortWindow = Bind("SortWindow");
  Ref<Node> Window_Music = Bind("Window_Music");
  Ref<Node> Window_Charge = Bind("Window_Charge");
  Ref<Node> Window_Chage_ItemUse = Bind("Window_Chage_ItemUse");
  Ref<CguiOpenWindowCtrl> Window_VR = Bind<CguiOpenWindowCtrl>("Window_VR");
};

}  // namespace treehouse
