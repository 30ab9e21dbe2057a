// MenuGui: the nodes of the common menu bar that several of its parts use.
#pragma once

#include <string>
#include <vector>

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/meters.h"

// A button of the home menu whose face is a picture, with its badge.
struct MenuIconButtonView : View<MenuIconButtonView> {
  using View::View;

  // Paths here start at the button's own root, not at the menu's, which lets one view serve both
  // HomeMenu/Btn_06 and HomeMenu/Btn_07.
  Ref<CguiRawImageCtrl> BaseImage = Bind<CguiRawImageCtrl>("BaseImage");
  BadgeView Cmn_Badge = BindView<BadgeView>("BaseImage/Badges/Cmn_Badge");
};

// Every reference is bound by its path while the view is constructed, so a node renamed or moved
// in the prefab needs its path changed here. MenuMissions keeps a reference to Mission_Badge and
// pointers to the two MissionEvent views, so this object must outlive it and stay at the same
// address.
struct MenuGui : View<MenuGui> {
  static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_CmnMenu", ""}};
  using View::View;

  Ref<ExAnimator> GUI_CmnMenu = Bind<ExAnimator>("");
  Ref<ExAnimator> TitleBase = Bind<ExAnimator>("TitleBase");
  Ref<ExAnimator> ImgViewMode = Bind<ExAnimator>("Img_Viewmode");
  Ref<CguiTextCtrl> Txt_Title = Bind<CguiTextCtrl>("TitleBase/Txt_Title");
  Ref<CguiTextCtrl> Txt_SubInfo = Bind<CguiTextCtrl>("TitleBase/AssistInfo/Txt_Info");
  Ref<Node> TouchMask = Bind("OverBg");
  Ref<Node> GroupObjInfoAll = Bind("Header/InfoAll");
  // Collected once, at construction: a collider added under the root later is not in the list. It
  // reads root, which the base class has set before these members are initialised.
  std::vector<Ref<CguiCollider>> colliList = root->GetAllInChildren<CguiCollider>(Search::kAll);

  // The buttons are held as plain nodes. Code that needs the control asks the node for it, as
  // MenuModeLock does with Require.
  Ref<Node> Btn_Back = Bind("TitleBase/Btn_Back");
  Ref<Node> Btn_Question = Bind("TitleBase/Btn_Question");
  Ref<Node> Btn_Menu = Bind("Header/Btn_Menu");
  Ref<Node> Btn_Home = Bind("Btn_Home");
  Ref<Node> Btn_Profile = Bind("Header/InfoAll/Btn_Profile");
  Ref<Node> BuyStone = Bind("Header/InfoAll/Btn_BuyStone");
  // The prefab only numbers the footer's buttons, so these fields are where a number gets its
  // meaning. The same number recurs in the marks, locks and balloons below: Btn_05 stands in five
  // paths for Pvp, and all five must change together.
  Ref<Node> Btn_Quest = Bind("FooterMenu/Btn_01");
  Ref<Node> Btn_CharaEdit = Bind("FooterMenu/Btn_02");
  Ref<Node> Btn_Gacha = Bind("FooterMenu/Btn_03");
  Ref<Node> Btn_Shop = Bind("FooterMenu/Btn_04");
  Ref<Node> Btn_Pvp = Bind("FooterMenu/Btn_05");
  Ref<Node> Btn_Picnic = Bind("FooterMenu/Btn_06");
  // Numbering starts again under HomeMenu: Btn_05 is the mission button here but Pvp in the
  // footer.
  Ref<Node> Btn_News = Bind("HomeMenu/Btn_01");
  Ref<Node> Btn_Present = Bind("HomeMenu/Btn_02");
  Ref<Node> Btn_Config = Bind("HomeMenu/Btn_03");
  Ref<Node> Btn_Follow = Bind("HomeMenu/Btn_04");
  Ref<Node> Btn_Mission = Bind("HomeMenu/Btn_05");
  // These two are bound again below as views with picture and badge. MenuMissions shows and hides
  // them through the views, filling the first before the second.
  Ref<Node> Btn_MissionEvent1 = Bind("HomeMenu/Btn_06");
  Ref<Node> Btn_MissionEvent2 = Bind("HomeMenu/Btn_07");
  Ref<Node> Btn_Movie = Bind("HomeMenu/Btn_08");
  Ref<Node> Btn_TreeHouse = Bind("HomeMenu/Btn_09");

  BadgeView Present_Badge = BindView<BadgeView>("HomeMenu/Btn_02/BaseImage/Badges/Cmn_Badge");
  BadgeView Mission_Badge = BindView<BadgeView>("HomeMenu/Btn_05/BaseImage/Badges/Cmn_Badge");
  MenuIconButtonView MissionEvent1 = BindView<MenuIconButtonView>("HomeMenu/Btn_06");
  MenuIconButtonView MissionEvent2 = BindView<MenuIconButtonView>("HomeMenu/Btn_07");
  // Only the picture is bound here, for a face that can change; the button itself is Btn_Movie.
  Ref<CguiRawImageCtrl> Movie_Face = Bind<CguiRawImageCtrl>("HomeMenu/Btn_08/BaseImage");

  // MenuCampaigns switches the marks and badges from here to TreeHouse_Badge on and off as whole
  // nodes. They carry no count, hence Node and not BadgeView.
  Ref<Node> Quest_Event = Bind("FooterMenu/Btn_01/BaseImage/Mark_Event");
  Ref<Node> Pvp_Event = Bind("FooterMenu/Btn_05/BaseImage/Mark_Event");
  Ref<Node> Gacha_New = Bind("FooterMenu/Btn_03/BaseImage/Cmn_Mark_New");
  Ref<Node> Picnic_Badge = Bind("FooterMenu/Btn_06/BaseImage/Cmn_Badge");
  Ref<Node> Home_Badge = Bind("Btn_Home/BaseImage/Cmn_Badge");
  // This badge sits inside a Badges node, while those of the picnic and home buttons hang directly
  // under BaseImage.
  Ref<Node> TreeHouse_Badge = Bind("HomeMenu/Btn_09/BaseImage/Badges/Cmn_Badge");
  Ref<MarkLockCtrl> Pvp_Lock = Bind<MarkLockCtrl>("FooterMenu/Btn_05/BaseImage/Mark_Lock");
  Ref<MarkLockCtrl> Picnic_Lock = Bind<MarkLockCtrl>("FooterMenu/Btn_06/BaseImage/Mark_Lock");

  // The balloons of campaigns over the footer's buttons, each with the label that it turns through.
  Ref<Node> Quest_Campaign = Bind("FooterMenu/Btn_01/BaseImage/Popup_Campaign");
  // The label lies inside the balloon's node, so hiding the balloon hides it too. CampaignPopup is
  // given both.
  Ref<CguiTextCtrl> Quest_CampaignText =
      Bind<CguiTextCtrl>("FooterMenu/Btn_01/BaseImage/Popup_Campaign/Popup_Campaign_Cmn/Txt_Campaign");
  Ref<Node> CharaEdit_Campaign = Bind("FooterMenu/Btn_02/BaseImage/Popup_Campaign");
  // The inner node and the label are named differently here, and the gacha balloon has an inner
  // node of its own as well, so the paths cannot be built from one pattern.
  Ref<CguiTextCtrl> CharaEdit_CampaignText =
      Bind<CguiTextCtrl>("FooterMenu/Btn_02/BaseImage/Popup_Campaign/Popup_Campaign_Friends/Txt_kind");
  Ref<Node> Gacha_Campaign = Bind("FooterMenu/Btn_03/BaseImage/Popup_Campaign");
  Ref<CguiTextCtrl> Gacha_CampaignText =
      Bind<CguiTextCtrl>("FooterMenu/Btn_03/BaseImage/Popup_Campaign/Popup_Campaign_CmnRed/Txt_Campaign");
  Ref<Node> Pvp_Campaign = Bind("FooterMenu/Btn_05/BaseImage/Popup_Campaign");
  Ref<CguiTextCtrl> Pvp_CampaignText =
      Bind<CguiTextCtrl>("FooterMenu/Btn_05/BaseImage/Popup_Campaign/Popup_Campaign_Cmn/Txt_Campaign");
  Ref<Node> Picnic_Campaign = Bind("FooterMenu/Btn_06/BaseImage/Popup_Campaign");
  Ref<CguiTextCtrl> Picnic_CampaignText =
      Bind<CguiTextCtrl>("FooterMenu/Btn_06/BaseImage/Popup_Campaign/Popup_Campaign_Cmn/Txt_Campaign");
};

// Gives a face the banner of that name in `folder`, or without a name the asset `standard`.
void ShowIcon(CguiRawImageCtrl& face, const std::string& folder, const std::string& banner,
              const std::string& standard);
