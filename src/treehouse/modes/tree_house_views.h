// The tree house's views of its main screen and of its window layer, bound once as TreeHouseScreens makes them, so that
// the offline template test sees every path that the room's parts use, and no part looks one up.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ui/view.h"
#include "treehouse/modes/button_table.h"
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

// A tip over the room, with the tick that asks for it never again.
struct TipView : View<TipView> {
  using View::View;
  Ref<Node> Img_Check = Bind("Btn_CheckBox/BaseImage/Img_Check");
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
  // Beside the slots: a friend placed waits for a seat on the room's pieces.
  Ref<CguiAECtrl> SeatLamp = Bind<CguiAECtrl>("CharaIconAll/SeatLamp");
  Ref<Node> CharaSelect = Bind("CharaSelect");
  CharaPickerView charaPicker = BindView<CharaPickerView>("CharaSelect");
  // The layers of carpet under the piece in hand.
  Ref<Node> Carpet_Num = Bind("TopBtn_Placement/Carpet_Num");
  Ref<CguiTextCtrl> carpetNum = Bind<CguiTextCtrl>("TopBtn_Placement/Carpet_Num/Num");
  Ref<CguiAECtrl> AEImage_Loading = Bind<CguiAECtrl>("AEImage_Loading");
  Ref<Node> FurnitureList = Bind("FurnitureList");
  // The touch's tip and the mouse's, of which the entry shows the first.
  TipView tipsHand = BindView<TipView>("Tips_All/Tips_Hand");
  TipView tipsMouse = BindView<TipView>("Tips_All/Tips_Mouse");
};

// The windows of the layer, each of which its part binds in a view of its own.
struct TreeHouseWindowsView : View<TreeHouseWindowsView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", ""}};
  using View::View;
  using Window = Ref<CguiOpenWindowCtrl>;
  Window Window_MySet = Bind<CguiOpenWindowCtrl>("Window_MySet");
  Window Window_GetStamp = Bind<CguiOpenWindowCtrl>("Window_GetStamp");
  Window Window_Social = Bind<CguiOpenWindowCtrl>("Window_Social");
  Window Window_OpenConf = Bind<CguiOpenWindowCtrl>("Window_OpenConf");
  Window Window_FurnitureEffect = Bind<CguiOpenWindowCtrl>("Window_FurnitureEffect");
  Window Window_Filter = Bind<CguiOpenWindowCtrl>("Window_Filter");
  Window SortWindow = Bind<CguiOpenWindowCtrl>("SortWindow");
  Window RoomeNameWindow = Bind<CguiOpenWindowCtrl>("RoomeNameWindow");
  Window AppealCommentWindow = Bind<CguiOpenWindowCtrl>("AppealCommentWindow");
  Window Window_Music = Bind<CguiOpenWindowCtrl>("Window_Music");
  Window Window_Charge = Bind<CguiOpenWindowCtrl>("Window_Charge");
  Window Window_Chage_ItemUse = Bind<CguiOpenWindowCtrl>("Window_Chage_ItemUse");
  Window Window_VR = Bind<CguiOpenWindowCtrl>("Window_VR");

  // Every window of the layer: the screens close them all as the room is entered, and hide the layer once all rest.
  std::array<Window, 13> All() const {
    return {Window_MySet,  Window_GetStamp,      Window_Social,   Window_OpenConf,     Window_FurnitureEffect,
            Window_Filter, SortWindow,           RoomeNameWindow, AppealCommentWindow, Window_Music,
            Window_Charge, Window_Chage_ItemUse, Window_VR};
  }
};

// A button of a screen, as its row in the button table names it.
struct BoundButton {
  Screen screen;
  ButtonField field;
  Ref<CguiButtonCtrl> button;
};

// The buttons of one of the two screens, each bound once at the path of its first row in the button table, so that
// the offline template test binds every row's path.
template <Screen kScreen>
struct ScreenButtonsView : View<ScreenButtonsView<kScreen>> {
  static constexpr ViewPlace kPlaces[] = {{kScreen == Screen::kMain
                                               ? "SceneTreeHouse/GUI/Prefab/GUI_TreeHouse"
                                               : "SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_OtherUser",
                                           ""}};
  using View<ScreenButtonsView>::View;
  std::vector<BoundButton> buttons = BindTable();

 private:
  std::vector<BoundButton> BindTable() const {
    std::vector<BoundButton> bound;
    for (const ButtonRow& row : ButtonTable()) {
      if (row.screen != kScreen) continue;
      if (std::ranges::any_of(bound, [&](const BoundButton& entry) { return entry.field == row.field; })) continue;
      bound.push_back({kScreen, row.field, this->template Bind<CguiButtonCtrl>(row.path)});
    }
    return bound;
  }
};

}  // namespace treehouse
