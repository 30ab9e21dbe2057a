// The nodes of the furniture's edit mode and of its two windows, bound once.
#pragma once

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// The list of places with the list of pieces for the chosen one, and the button group beside it.
struct FurniturePanelView : View<FurniturePanelView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneHome/GUI/Prefab/GUI_Home", ""}};
  using View::View;

  // The paths keep the spelling of the layout's nodes, "Funiture" included; correcting it here
  // alone would break the lookup.
  Ref<Node> Mode_Funiture = Bind("Mode_Funiture");
  // The window and the button group play START together and END together when edit mode opens and
  // closes. The end of this animator's playback decides when both are hidden.
  Ref<ExAnimator> Window_Funiture = Bind<ExAnimator>("Mode_Funiture/Window_Funiture");
  Ref<ExAnimator> BtnAll = Bind<ExAnimator>("Mode_Funiture/BtnAll");
  // Takes the Android back key while the panel is shown; Btn_View takes it while the panel is
  // hidden.
  Ref<CguiButtonCtrl> Btn_Back = Bind<CguiButtonCtrl>("Mode_Funiture/Window_Funiture/Mode_Title/Btn_Back");
  Ref<CguiButtonCtrl> Btn_Question = Bind<CguiButtonCtrl>("Mode_Funiture/Window_Funiture/Btn_Question");
  // Its default text holds a Param01, which is replaced by the owned count of the category and the
  // total.
  Ref<CguiTextCtrl> Txt_Own = Bind<CguiTextCtrl>("Mode_Funiture/Window_Funiture/Txt_Own");
  Ref<Node> Category = Bind("Mode_Funiture/Window_Funiture/Category/ScrollViewAll/ScrollView");
  Ref<Node> IconAll = Bind("Mode_Funiture/Window_Funiture/IconAll/ScrollViewAll/ScrollView");
  // The button group's buttons are each there only when the layout has them.
  Ref<CguiButtonCtrl> Btn_View = BindOptional<CguiButtonCtrl>("Mode_Funiture/BtnAll/Btn_View");
  // Switched off by the controller wherever the layout has it.
  Ref<Node> Btn_Camera = BindOptional("Mode_Funiture/BtnAll/Btn_Camera");
};

struct FurnitureWindowsView : View<FurnitureWindowsView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneHome/GUI/Prefab/GUI_Home_Window", ""}};
  using View::View;

  // Opened by a long press on a piece's icon, after Texture_Item has been given that piece's
  // picture.
  Ref<CguiOpenWindowCtrl> Window_FurnitureInfo = Bind<CguiOpenWindowCtrl>("Window_FurnitureInfo");
  Ref<CguiRawImageCtrl> Texture_Item =
      Bind<CguiRawImageCtrl>("Window_FurnitureInfo/Base/Window/UserInfo/Icon/Texture_Item");
  Ref<CguiOpenWindowCtrl> Window_FurnitureEffect = Bind<CguiOpenWindowCtrl>("Window_FurnitureEffect");
  Ref<CguiTextCtrl> Txt_Effect = Bind<CguiTextCtrl>("Window_FurnitureEffect/Base/Window/Txt_Effect");
  // Its node is hidden once no further bonus step exists.
  Ref<CguiTextCtrl> Txt_NextEffect = Bind<CguiTextCtrl>("Window_FurnitureEffect/Base/Window/Txt_NextEffect");
};

// A place's tab.
struct FurnitureTabView : View<FurnitureTabView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneHome/GUI/Prefab/Home_Furniture_Tab", ""}};
  using View::View;

  // Index 1 marks the tab of the chosen place, 0 the others.
  Ref<CguiToggleButtonCtrl> toggle = Bind<CguiToggleButtonCtrl>("");
  Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("BaseImage/Txt");
  // On while the place's category holds a piece that the player has not seen yet.
  Ref<Node> Badge = Bind("BaseImage/Badge");
};

// An owned piece, or the removal.
struct FurnitureIconView : View<FurnitureIconView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneHome/GUI/Prefab/Home_Furniture_Icon", ""}};
  using View::View;

  // One of the two pictures is active at a time: Texture_Photo for a piece that has a photo but no
  // model, Texture_Item for everything else.
  Ref<CguiRawImageCtrl> Texture_Item = Bind<CguiRawImageCtrl>("Texture_Item");
  Ref<CguiRawImageCtrl> Texture_Photo = Bind<CguiRawImageCtrl>("Texture_Photo");
  Ref<Node> Badge = Bind("Badge");
  // Marks the piece that stands at the chosen place, not one that stands elsewhere.
  Ref<Node> Current = Bind("Current");
  // Shown for the list's null entry, which empties the place.
  Ref<Node> Remove = Bind("Remove");
  // Reports both the tap, which places the piece, and the long press, which opens its details.
  Ref<CguiTouchTrigger> TouchPanel = Bind<CguiTouchTrigger>("TouchPanel");
};
