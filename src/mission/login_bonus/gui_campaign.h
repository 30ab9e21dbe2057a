// The widgets of a campaign's login bonus sheet, whose plates are made for each campaign.
#pragma once

#include <vector>

#include "core/animation/ex_animator.h"
#include "data/mst/mst_mission.h"
#include "engine/ui/view.h"
#include "mission/login_bonus/sel_login_bonus.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// One day's plate, bound to the node it is constructed from. MakeList sets its sort value right
// after that; Show fills in the reward, the label and the tap handler.
struct SelLoginBonus::GuiCampaignFrameOne : View<GuiCampaignFrameOne> {
  static constexpr std::string_view kTemplate = "SceneLoginBonus/GUI/Prefab/LoginCampaign_ItemPlate";
  static constexpr ViewPlace kPlaces[] = {{kTemplate, ""}};
  using View::View;

  // Const because it writes only to the bound widgets and leaves the view's own fields alone.
  void Show(int day, const MstBonusData& reward, Callback<> onTap) const;

  // Lets MakeList destroy the plate's node when it rebuilds the list.
  Ref<Node> baseObj = root;
  Ref<Node> Tex_ItemPlate = Bind("Base/Tex_ItemPlate");
  Ref<Node> Tex_bk = Bind("Base/Tex_bk");
  Ref<Node> Stamp = Bind("Base/Stamp");
  Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("Base/Tex_ItemPlate/Num_Txt");
  Ref<ExAnimator> Anim = Bind<ExAnimator>("");
  Ref<IconItemCtrl> BonusItem = Bind<IconItemCtrl>("Base/BonusItem_Img/Icon_Item");
  Ref<CguiTextCtrl> Txt_Day = Bind<CguiTextCtrl>("Base/Tex_Day/Txt");
  // Parent of Txt_Item, so the sideways shift from MakeList moves the name along with it.
  Ref<Node> Login_ItemInfo = Bind("Login_ItemInfo");
  Ref<CguiTextCtrl> Txt_Item = Bind<CguiTextCtrl>("Login_ItemInfo/Txt_Item");
  // Its place among the plates, which the sheet orders by.
  int sort = 0;
};

struct SelLoginBonus::GuiCampaign : View<GuiCampaign> {
  static constexpr std::string_view kTemplate = "SceneLoginBonus/GUI/Prefab/GUI_LoginCanpaign";
  static constexpr ViewPlace kPlaces[] = {{kTemplate, ""}};
  using View::View;

  // Plates for that many days, day 1 first: two rows of them beyond a week.
  void MakeList(int cnt);

  Ref<Node> baseObj = root;
  Ref<CguiButtonCtrl> Btn_Skip = Bind<CguiButtonCtrl>("Btn_Skip");
  Ref<CguiImageCtrl> Fukidashi = Bind<CguiImageCtrl>("Fukidashi");
  Ref<CguiRawImageCtrl> FrontBG = Bind<CguiRawImageCtrl>("FrontBG");
  Ref<CguiTextCtrl> Tex = Bind<CguiTextCtrl>("Fukidashi/Tex01");
  Ref<Node> Touch = Bind("Txt_Touch");
  // Takes the plates when the day count exceeds kLongListAbove; otherwise ListSet_Short does.
  // MakeList leaves the active state of the one it doesn't pick unchanged.
  Ref<Node> ListSet_Long = Bind("LoginCanpaign_ListSet_Long");
  Ref<Node> ListSet_Short = Bind("LoginCanpaign_ListSet_Short");
  // Empty until MakeList runs. Each call clears it, so no reference to an entry may be kept across
  // one.
  std::vector<GuiCampaignFrameOne> oneList;
};
