// MenuGui: the nodes of the common menu bar that several of its parts use.
#pragma once

#include <string>
#include <vector>

#include "core/animation/ex_animator.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_text_ctrl.h"

struct MenuGui {
  explicit MenuGui(Node& bar) : root(bar) {}

  Ref<Node> root;
  Ref<ExAnimator> GUI_CmnMenu = root->Require<ExAnimator>();
  Ref<ExAnimator> TitleBase = root->At<ExAnimator>("TitleBase");
  Ref<ExAnimator> ImgViewMode = root->At<ExAnimator>("Img_Viewmode");
  Ref<CguiTextCtrl> Txt_Title = root->At<CguiTextCtrl>("TitleBase/Txt_Title");
  Ref<CguiTextCtrl> Txt_SubInfo = root->At<CguiTextCtrl>("TitleBase/AssistInfo/Txt_Info");
  Ref<Node> TouchMask = root->At("OverBg");
  Ref<Node> GroupObjInfoAll = root->At("Header/InfoAll");
  std::vector<Ref<CguiCollider>> colliList = root->GetAllInChildren<CguiCollider>(Search::kAll);

  Ref<Node> Btn_Back = root->At("TitleBase/Btn_Back");
  Ref<Node> Btn_Question = root->At("TitleBase/Btn_Question");
  Ref<Node> Btn_Menu = root->At("Header/Btn_Menu");
  Ref<Node> Btn_Home = root->At("Btn_Home");
  Ref<Node> Btn_Profile = root->At("Header/InfoAll/Btn_Profile");
  Ref<Node> BuyStone = root->At("Header/InfoAll/Btn_BuyStone");
  Ref<Node> Btn_Quest = root->At("FooterMenu/Btn_01");
  Ref<Node> Btn_CharaEdit = root->At("FooterMenu/Btn_02");
  Ref<Node> Btn_Gacha = root->At("FooterMenu/Btn_03");
  Ref<Node> Btn_Shop = root->At("FooterMenu/Btn_04");
  Ref<Node> Btn_Pvp = root->At("FooterMenu/Btn_05");
  Ref<Node> Btn_Picnic = root->At("FooterMenu/Btn_06");
  Ref<Node> Btn_News = root->At("HomeMenu/Btn_01");
  Ref<Node> Btn_Present = root->At("HomeMenu/Btn_02");
  Ref<Node> Btn_Config = root->At("HomeMenu/Btn_03");
  Ref<Node> Btn_Follow = root->At("HomeMenu/Btn_04");
  Ref<Node> Btn_Mission = root->At("HomeMenu/Btn_05");
  Ref<Node> Btn_MissionEvent1 = root->At("HomeMenu/Btn_06");
  Ref<Node> Btn_MissionEvent2 = root->At("HomeMenu/Btn_07");
  Ref<Node> Btn_Movie = root->At("HomeMenu/Btn_08");
  Ref<Node> Btn_TreeHouse = root->At("HomeMenu/Btn_09");

  Ref<Node> Present_Badge = Btn_Present->At("BaseImage/Badges/Cmn_Badge");
};

// Gives a button whose face is a picture the banner of that name in `folder`, or without a name the asset `standard`.
void ShowIcon(Node& button, const std::string& folder, const std::string& banner, const std::string& standard);
