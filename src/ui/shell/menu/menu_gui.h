// MenuGui: the nodes of the common menu bar that several of its parts use.
#pragma once

#include <string>
#include <vector>

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_text_ctrl.h"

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
  std::vector<Ref<CguiCollider>> colliList = root->GetAllInChildren<CguiCollider>(Search::kAll);

  Ref<Node> Btn_Back = Bind("TitleBase/Btn_Back");
  Ref<Node> Btn_Question = Bind("TitleBase/Btn_Question");
  Ref<Node> Btn_Menu = Bind("Header/Btn_Menu");
  Ref<Node> Btn_Home = Bind("Btn_Home");
  Ref<Node> Btn_Profile = Bind("Header/InfoAll/Btn_Profile");
  Ref<Node> BuyStone = Bind("Header/InfoAll/Btn_BuyStone");
  Ref<Node> Btn_Quest = Bind("FooterMenu/Btn_01");
  Ref<Node> Btn_CharaEdit = Bind("FooterMenu/Btn_02");
  Ref<Node> Btn_Gacha = Bind("FooterMenu/Btn_03");
  Ref<Node> Btn_Shop = Bind("FooterMenu/Btn_04");
  Ref<Node> Btn_Pvp = Bind("FooterMenu/Btn_05");
  Ref<Node> Btn_Picnic = Bind("FooterMenu/Btn_06");
  Ref<Node> Btn_News = Bind("HomeMenu/Btn_01");
  Ref<Node> Btn_Present = Bind("HomeMenu/Btn_02");
  Ref<Node> Btn_Config = Bind("HomeMenu/Btn_03");
  Ref<Node> Btn_Follow = Bind("HomeMenu/Btn_04");
  Ref<Node> Btn_Mission = Bind("HomeMenu/Btn_05");
  Ref<Node> Btn_MissionEvent1 = Bind("HomeMenu/Btn_06");
  Ref<Node> Btn_MissionEvent2 = Bind("HomeMenu/Btn_07");
  Ref<Node> Btn_Movie = Bind("HomeMenu/Btn_08");
  Ref<Node> Btn_TreeHouse = Bind("HomeMenu/Btn_09");

  Ref<Node> Present_Badge = Bind("HomeMenu/Btn_02/BaseImage/Badges/Cmn_Badge");
};

// Gives a button whose face is a picture the banner of that name in `folder`, or without a name the asset `standard`.
void ShowIcon(Node& button, const std::string& folder, const std::string& banner, const std::string& standard);
