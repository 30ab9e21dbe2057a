// The nodes of the PelkaBoard: the board screen, a panel on it or in its window, a line, and the reset windows.
#pragma once

#include <array>

#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// Gives the board's code typed handles to the nodes of its prefabs, so that node paths stand in
// one place. A view fills its fields as it is constructed, each from a path relative to the view's
// own node, and BindView and BindViews nest one view under a node of another. Views with kPlaces
// name the prefabs they belong to; those without are parts of a larger view and are reached
// through it, as CostRow is through GUI and Payment through WIN_CHECK. The views hold handles and
// no board state, so what they show is decided by the code that uses them.
class ExAnimator;

namespace PelkaBoardViews {

// The paths below repeat this folder in full instead of being built from it, so a change of folder
// has to be made in each of them.
inline constexpr std::string_view kFolder = "SceneCharaEdit/GUI/Prefab/";
inline constexpr std::string_view kScreen = "SceneCharaEdit/GUI/Prefab/GUI_PelkaBoard";
inline constexpr std::string_view kWindows = "SceneCharaEdit/GUI/Prefab/GUI_PelkaBoard_Window";
inline constexpr std::string_view kPoint = "SceneCharaEdit/GUI/Prefab/PelkaBoard_Icon_Point";
inline constexpr std::string_view kStarPoint = "SceneCharaEdit/GUI/Prefab/PelkaBoard_IconStar_Point";
inline constexpr std::string_view kLine = "SceneCharaEdit/GUI/Prefab/PelkaBoard_Line";
inline constexpr std::string_view kStart = "SceneCharaEdit/GUI/Prefab/PelkaBoard_Icon_Start";
// No view here binds into this prefab or into the start icon's; both are plain paths.
inline constexpr std::string_view kYaji = "SceneCharaEdit/GUI/Prefab/PelkaBoard_CurrentYaji";
inline constexpr std::string_view kResult = "SceneCharaEdit/GUI/Prefab/PelkaBoard_Result_Up";

// A panel: dark ("None"), lit ("Act") and openable ("Eff_Able").
struct Point : View<Point> {
  // Two prefabs share this one set of bindings, so the plain and the star panel must keep the same
  // child names and nesting.
  static constexpr ViewPlace kPlaces[] = {{kPoint, ""}, {kStarPoint, ""}};
  using View::View;

  // The empty path is the view's own node.
  Ref<Node> root = Bind("");
  Ref<Node> Eff_Able = Bind("Eff_Able");
  // The same node as Eff_Able, held a second time for its image component; a change made through
  // one handle concerns the other too.
  Ref<CguiImageCtrl> Eff_AbleImage = Bind<CguiImageCtrl>("Eff_Able");
  Ref<Node> None = Bind("None");
  Ref<CguiReplaceSpriteCtrl> NoneSprite = Bind<CguiReplaceSpriteCtrl>("None");
  // Lies below None and so belongs to the dark look; BallKind is its counterpart below Act/Ball. A
  // change of kind has to reach both if the panel can switch between the looks.
  Ref<Node> NoneKind = Bind("None/Icon_Kind");
  Ref<Node> Act = Bind("Act");
  Ref<CguiAECtrl> ActBack = Bind<CguiAECtrl>("Act/AEImage_Act_Back");
  Ref<CguiAECtrl> ActFront = Bind<CguiAECtrl>("Act/AEImage_Act_Front");
  Ref<CguiReplaceSpriteCtrl> BallSprite = Bind<CguiReplaceSpriteCtrl>("Act/Ball");
  Ref<Node> BallKind = Bind("Act/Ball/Icon_Kind");
};

// Unlike Point, a line has a handle only for its Act part, so there is no separate dark node to
// switch here.
struct Line : View<Line> {
  static constexpr ViewPlace kPlaces[] = {{kLine, ""}};
  using View::View;

  Ref<Node> root = Bind("");
  Ref<Node> Act = Bind("Act");
};

struct Result : View<Result> {
  static constexpr ViewPlace kPlaces[] = {{kResult, ""}};
  using View::View;

  Ref<Node> root = Bind("");
  // The animation sits on the prefab's top node, the one that root also holds.
  Ref<CguiAECtrl> anim = Bind<CguiAECtrl>("");
  Ref<CguiTextCtrl> Num_Result = Bind<CguiTextCtrl>("Content/Num_Result");
  Ref<CguiReplaceSpriteCtrl> Icon_Atr = Bind<CguiReplaceSpriteCtrl>("Content/Num_Result/Icon_Atr");
};

// One material row of the opening window. It has no kPlaces because it is made by GUI::CostRows
// from nodes already inside the screen.
struct CostRow : View<CostRow> {
  using View::View;

  Ref<Node> root = Bind("");
  Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("Icon_Item");
  Ref<CguiTextCtrl> Txt_ItemName = Bind<CguiTextCtrl>("Txt_ItemName");
  Ref<CguiTextCtrl> Txt_Own = Bind<CguiTextCtrl>("Txt_Own");
};

// The board screen, `GUI` of the scene.
struct GUI : View<GUI> {
  static constexpr ViewPlace kPlaces[] = {{kScreen, ""}};
  using View::View;

  Ref<Node> baseObj = Bind("");
  Ref<CguiButtonCtrl> BtnReset = Bind<CguiButtonCtrl>("Btn_Reset");
  Ref<CguiButtonCtrl> BtnShop = Bind<CguiButtonCtrl>("Btn_Shop");
  Ref<IconItemCtrl> ShopStone = Bind<IconItemCtrl>("Btn_Shop/BaseImage/Icon_Stone");
  Ref<Node> WinOpen = Bind("Window_Open");
  // Same node as WinOpen: one handle for the node itself, one for its animator.
  Ref<ExAnimator> WinOpenAnim = Bind<ExAnimator>("Window_Open");
  Ref<CguiButtonCtrl> BtnOpen = Bind<CguiButtonCtrl>("Window_Open/Window/All/Btn_Open");
  Ref<CguiTextCtrl> Txt_Caution = Bind<CguiTextCtrl>("Window_Open/Window/All/Btn_Open/Txt_Caution");
  Ref<CguiButtonCtrl> BtnCancel = Bind<CguiButtonCtrl>("Window_Open/Window/All/Btn_Cancel");
  Ref<Node> Board = Bind("BG");
  // The window contains both panel kinds side by side, each with the full set of Point bindings.
  // Paths continue from the node named here, so BallSprite of this one is found at
  // "Window_Open/Window/All/PelkaBoard_Icon_Point/Act/Ball".
  Point WinPoint = BindView<Point>("Window_Open/Window/All/PelkaBoard_Icon_Point");
  Point WinStarPoint = BindView<Point>("Window_Open/Window/All/PelkaBoard_IconStar_Point");
  // Held as a bare node besides the icon control on it, so that the node can be handled without
  // going through the control.
  Ref<Node> BonusItem = Bind("Window_Open/Window/All/Info_Bonus/Icon_Item");
  Ref<IconItemCtrl> BonusItemIcon = Bind<IconItemCtrl>("Window_Open/Window/All/Info_Bonus/Icon_Item");
  Ref<CguiTextCtrl> Txt_Bonus = Bind<CguiTextCtrl>("Window_Open/Window/All/Info_Bonus/Txt_Bonus");
  // A child of the bonus text's node, not a sibling, so it goes where that node goes.
  Ref<CguiReplaceSpriteCtrl> BonusAtr =
      Bind<CguiReplaceSpriteCtrl>("Window_Open/Window/All/Info_Bonus/Txt_Bonus/Icon_Atr");
  // The path ends in a name prefix, not in a whole name, and gives one CostRow for each node that
  // matches. The number of rows is not fixed here, so loops should go by the vector's size.
  std::vector<CostRow> CostRows = BindViews<CostRow>("Window_Open/Window/All/Info_UseItem/Grid/ItemList_");
};

// One area of the reset window.
struct ResetArea : View<ResetArea> {
  using View::View;

  Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("Cmn_Btn_Strong");
  // Parent of the seven numbers below; the button stands outside it.
  Ref<Node> grid = Bind("Grid");
  Ref<CguiTextCtrl> Num_HP = Bind<CguiTextCtrl>("Grid/Num_HP");
  // The spelling is the node's own: the path must match the prefab letter for letter.
  Ref<CguiTextCtrl> Num_Atack = Bind<CguiTextCtrl>("Grid/Num_Atack");
  Ref<CguiTextCtrl> Num_Guard = Bind<CguiTextCtrl>("Grid/Num_Guard");
  Ref<CguiTextCtrl> Num_Avoid = Bind<CguiTextCtrl>("Grid/Num_Avoid");
  Ref<CguiTextCtrl> Num_Beat = Bind<CguiTextCtrl>("Grid/Num_Beat");
  Ref<CguiTextCtrl> Num_Action = Bind<CguiTextCtrl>("Grid/Num_Action");
  Ref<CguiTextCtrl> Num_Try = Bind<CguiTextCtrl>("Grid/Num_Try");
};

// `WIN_RESET`: the six areas' totals, each with its reset button, in the order RED, GREEN, BLUE, PINK, LIME, AQUA.
struct WIN_RESET : View<WIN_RESET> {
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  ResetArea R = BindView<ResetArea>("Base/Window/Info_R");
  ResetArea G = BindView<ResetArea>("Base/Window/Info_G");
  ResetArea B = BindView<ResetArea>("Base/Window/Info_B");
  // By the order given above, R2, G2 and B2 are PINK, LIME and AQUA.
  ResetArea R2 = BindView<ResetArea>("Base/Window/Info_R2");
  ResetArea G2 = BindView<ResetArea>("Base/Window/Info_G2");
  ResetArea B2 = BindView<ResetArea>("Base/Window/Info_B2");
  // The index is the area's place in the order above: 0 is R, 3 is R2, 5 is B2. The pointers lead
  // into this object, so they are good only as long as it lives and stays where it is.
  std::array<const ResetArea*, 6> areas() const { return {&R, &G, &B, &R2, &G2, &B2}; }
};

// A way to pay, as the check window shows it.
struct Payment : View<Payment> {
  using View::View;

  // The view's own node is the button, so a Payment is bound to a button's path.
  Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
  // The item icon and the stone icon are siblings next to the price, and both exist in either
  // Payment, since the two ways to pay share this type.
  Ref<CguiRawImageCtrl> Icon_Item = Bind<CguiRawImageCtrl>("BaseImage/NumInfo/Icon_Item");
  Ref<CguiRawImageCtrl> Icon_Stone = Bind<CguiRawImageCtrl>("BaseImage/NumInfo/Icon_Stone");
  Ref<CguiTextCtrl> Price = Bind<CguiTextCtrl>("BaseImage/NumInfo/Num");
  // The node is called Icon_Stone in both Payments, also in the one that pays with the area's
  // item.
  Ref<CguiRawImageCtrl> HeldIcon = Bind<CguiRawImageCtrl>("NumInfo_Stone/Icon_Stone");
  Ref<CguiTextCtrl> Held = Bind<CguiTextCtrl>("NumInfo_Stone/Num");
};

// `WIN_CHECK`: back (0), pay with the area's item (1) or with stones (2).
struct WIN_CHECK : View<WIN_CHECK> {
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  Ref<CguiReplaceSpriteCtrl> attr = Bind<CguiReplaceSpriteCtrl>("Base/Window/Icon_Atr");
  // The two buttons are read through the same Payment paths, so their children must be laid out
  // alike.
  Payment item = BindView<Payment>("Base/Window/ButtonC");
  Payment stone = BindView<Payment>("Base/Window/ButtonR");
};

// The window layer, `winPanel`, with the two reset windows.
struct Windows : View<Windows> {
  static constexpr ViewPlace kPlaces[] = {{kWindows, ""}};
  using View::View;

  Ref<Node> root = Bind("");
  // Both windows hang directly below the layer, each with its own CguiOpenWindowCtrl on its top
  // node.
  WIN_RESET winReset = BindView<WIN_RESET>("Window_ResetWindow");
  WIN_CHECK winCheck = BindView<WIN_CHECK>("Window_ResetCheck");
};

}  // namespace PelkaBoardViews
