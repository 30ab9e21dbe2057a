// SortViews: the nodes of the sort and filter windows, and of the frames, rows and headings that the filter windows
// stack in their scroll view, each bound once when the window or the part is made.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// The bar of filter, sort and order buttons that every list shows, or that its own bar is made from.
inline constexpr std::string_view kSortBar = "SelCmn/GUI/Prefab/SortFilterBtnsAll";

// One key of a sort window: the toggle and its name.
struct SortKeyView : View<SortKeyView> {
  using View::View;

  Ref<CguiToggleButtonCtrl> toggle = Bind<CguiToggleButtonCtrl>("");
  Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("Num_Txt");
};

// The shared sort window, which the accessory lists open too.
struct SortWindowView : View<SortWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_SortWindow", ""}};
  using View::View;

  std::vector<SortKeyView> Btn = BindViews<SortKeyView>("Base/Window/Sort/Btn");
  Ref<CguiToggleButtonCtrl> Btn_Event01 = Bind<CguiToggleButtonCtrl>("Base/Window/Sort/Btn_Event01");
};

// The toggles of the character filter window's older layout, which the sort window still sets.
struct FriendsFilterTogglesView : View<FriendsFilterTogglesView> {
  using View::View;

  std::vector<Ref<CguiToggleButtonCtrl>> Btn = BindList<CguiToggleButtonCtrl>("Btn");
  Ref<CguiToggleButtonCtrl> Btn_Rorevida = Bind<CguiToggleButtonCtrl>("Btn_Rorevida");
  Ref<CguiToggleButtonCtrl> Btn_Favorite = Bind<CguiToggleButtonCtrl>("Btn_Favorite");
  std::vector<Ref<CguiToggleButtonCtrl>> Btn_Event = BindList<CguiToggleButtonCtrl>("Btn_Event");
};

struct FriendsFilterWindowView : View<FriendsFilterWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_FilterWindow_Friends", ""}};
  using View::View;

  FriendsFilterTogglesView Filter =
      BindView<FriendsFilterTogglesView>("Base/Window/ScrollView/Viewport/Content/Filter");
};

// What a list screen's filter, sort and order buttons show of the saved state. The screens' buttons differ, and a
// button without one of these shows nothing of it.
struct SortBarButtonView : View<SortBarButtonView> {
  // Each list's bar is the shared one, or one made from it.
  static constexpr ViewPlace kPlaces[] = {
      {kSortBar, "Btn_FilterOnOff"}, {kSortBar, "Btn_Sort"}, {kSortBar, "Btn_SortUpDown"}};
  using View::View;

  Ref<Node> On = BindOptional("BaseImage/On");
  Ref<Node> Off = BindOptional("BaseImage/Off");
  Ref<CguiTextCtrl> Txt_btn = BindOptional<CguiTextCtrl>("BaseImage/Txt_btn");
  Ref<Node> Img_Up = BindOptional("BaseImage/Img_Up");
  Ref<Node> Img_Down = BindOptional("BaseImage/Img_Down");
};

// The bar of filter, sort and order buttons above an accessory list.
struct SortFilterBarView : View<SortFilterBarView> {
  static constexpr ViewPlace kPlaces[] = {{kSortBar, ""}};
  using View::View;

  Ref<CguiButtonCtrl> Btn_FilterOnOff = Bind<CguiButtonCtrl>("Btn_FilterOnOff");
  Ref<Node> FilterOn = Bind("Btn_FilterOnOff/BaseImage/On");
  Ref<Node> FilterOff = Bind("Btn_FilterOnOff/BaseImage/Off");
  Ref<CguiButtonCtrl> Btn_Sort = Bind<CguiButtonCtrl>("Btn_Sort");
  Ref<CguiTextCtrl> Txt_btn = Bind<CguiTextCtrl>("Btn_Sort/BaseImage/Txt_btn");
  Ref<CguiButtonCtrl> Btn_SortUpDown = Bind<CguiButtonCtrl>("Btn_SortUpDown");
  Ref<Node> Img_Up = Bind("Btn_SortUpDown/BaseImage/Img_Up");
  Ref<Node> Img_Down = Bind("Btn_SortUpDown/BaseImage/Img_Down");
};

// What both filter windows of characters and photos bind on their object.
struct FilterWindowView : View<FilterWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_FilterWindow_Friends", ""},
                                          {"SelCmn/GUI/Prefab/GUI_FilterWindow_Photo", ""}};
  using View::View;

  Ref<Node> RadioBtns = Bind("Base/Window/RadioBtns");
  Ref<CguiButtonCtrl> Btn_reset = Bind<CguiButtonCtrl>("Base/Window/Btn_reset");
  Ref<Node> Content = Bind("Base/Window/ScrollView/Viewport/Content");
};

// A titled frame of a filter window; its rows and headings go under Base.
struct FilterFrameView : View<FilterFrameView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/FilterPhoto_Parts01", ""}};
  using View::View;

  Ref<Node> Base = Bind("Base");
  Ref<CguiTextCtrl> Title = Bind<CguiTextCtrl>("Base/Title");
  Ref<Node> RadioBtns = Bind("Base/Title/RadioBtns");
};

// A choice of a row of four, whose picture only some choices have.
struct FilterChoiceView : View<FilterChoiceView> {
  using View::View;

  Ref<CguiToggleButtonCtrl> toggle = Bind<CguiToggleButtonCtrl>("");
  Ref<Node> Img = BindOptional("Img");  // Only a choice with a picture has one.
  Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("Num_Txt");
};

// A row of four choices.
struct FilterRowView : View<FilterRowView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/FilterPhoto_Parts02", ""}};
  using View::View;

  std::vector<FilterChoiceView> Btn = {BindView<FilterChoiceView>("Btn01"), BindView<FilterChoiceView>("Btn02"),
                                       BindView<FilterChoiceView>("Btn03"), BindView<FilterChoiceView>("Btn04")};
};

// The heading of a group, with its OR and AND switches.
struct FilterHeadingView : View<FilterHeadingView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/FilterPhoto_Parts03", ""}};
  using View::View;

  Ref<CguiTextCtrl> Txt_Title = Bind<CguiTextCtrl>("Img_TitleBase/Txt_Title");
  Ref<Node> RadioBtns = Bind("Img_TitleBase/RadioBtns");
  Ref<CguiToggleButtonCtrl> Btn_Left = Bind<CguiToggleButtonCtrl>("Img_TitleBase/RadioBtns/Btn_Left");
  Ref<CguiToggleButtonCtrl> Btn_Right = Bind<CguiToggleButtonCtrl>("Img_TitleBase/RadioBtns/Btn_Right");
};

// The fixed rows of the character filter window: attributes, nicknames, favourites and events. The rows differ in
// how many choices they have, so all but the first two are left out where a row has fewer.
struct FriendsFilterRowView : View<FriendsFilterRowView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/FilterFriends_PartsType", ""},
                                          {"SelCmn/GUI/Prefab/FilterFriends_PartsFriends", ""},
                                          {"SelCmn/GUI/Prefab/FilterFriends_PartsFavorite", ""},
                                          {"SelCmn/GUI/Prefab/FilterFriends_PartsEvent", ""}};
  using View::View;

  std::vector<Ref<CguiToggleButtonCtrl>> Btn = {
      Bind<CguiToggleButtonCtrl>("Btn01"),         Bind<CguiToggleButtonCtrl>("Btn02"),
      BindOptional<CguiToggleButtonCtrl>("Btn03"), BindOptional<CguiToggleButtonCtrl>("Btn04"),
      BindOptional<CguiToggleButtonCtrl>("Btn05"), BindOptional<CguiToggleButtonCtrl>("Btn06")};
};

// The row of the open events' choices.
struct FriendsEventRowView : View<FriendsEventRowView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/FilterFriends_PartsEvent", ""}};
  using View::View;

  std::vector<Ref<CguiTextCtrl>> Txt_Event = {Bind<CguiTextCtrl>("Btn01/BaseImage/Txt_Event"),
                                              Bind<CguiTextCtrl>("Btn02/BaseImage/Txt_Event")};
};

// The filter window of the accessory lists.
struct AccessoryFilterView : View<AccessoryFilterView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneAccessory/GUI/Prefab/GUI_AccessoryFilter_Window", ""}};
  using View::View;

  Ref<CguiOpenWindowCtrl> Window_AccessoryFilter = Bind<CguiOpenWindowCtrl>("Window_AccessoryFilter");
  Ref<CguiButtonCtrl> Btn_reset = Bind<CguiButtonCtrl>("Window_AccessoryFilter/Base/Window/Btn_reset");
  // In the order of the window's table of choices: rarity, when it shows, whether somebody wears it.
  std::vector<Ref<CguiToggleButtonCtrl>> choices = {
      Bind<CguiToggleButtonCtrl>("Window_AccessoryFilter/Base/Window/Box01/Btn01"),
      Bind<CguiToggleButtonCtrl>("Window_AccessoryFilter/Base/Window/Box01/Btn02"),
      Bind<CguiToggleButtonCtrl>("Window_AccessoryFilter/Base/Window/Box01/Btn03"),
      Bind<CguiToggleButtonCtrl>("Window_AccessoryFilter/Base/Window/Box01/Btn04"),
      Bind<CguiToggleButtonCtrl>("Window_AccessoryFilter/Base/Window/Box02/Btn01"),
      Bind<CguiToggleButtonCtrl>("Window_AccessoryFilter/Base/Window/Box02/Btn02"),
      Bind<CguiToggleButtonCtrl>("Window_AccessoryFilter/Base/Window/Box03/Btn01"),
      Bind<CguiToggleButtonCtrl>("Window_AccessoryFilter/Base/Window/Box03/Btn02")};
};
