// The widgets of a campaign's login bonus sheet, whose plates are made for each campaign.
#pragma once

#include <vector>

#include "data/mst/mst_mission.h"
#include "mission/login_bonus/sel_login_bonus.h"

class CguiButtonCtrl;
class CguiImageCtrl;
class CguiRawImageCtrl;
class CguiTextCtrl;
class ExAnimator;
class IconItemCtrl;

struct SelLoginBonus::GuiCampaignFrameOne {
  static constexpr std::string_view kTemplate = "SceneLoginBonus/GUI/Prefab/LoginCampaign_ItemPlate";

  GuiCampaignFrameOne(Node& plate, int sort);
  void Show(int day, const MstBonusData& reward, Callback<> onTap) const;

  Ref<Node> baseObj;
  Ref<Node> Tex_ItemPlate;
  Ref<Node> Tex_bk;
  Ref<Node> Stamp;
  Ref<CguiTextCtrl> Num_Txt;
  Ref<ExAnimator> Anim;
  Ref<IconItemCtrl> BonusItem;
  Ref<CguiTextCtrl> Txt_Day;
  Ref<CguiTextCtrl> Txt_Item;
  int sort = 0;
};

struct SelLoginBonus::GuiCampaign {
  static constexpr std::string_view kTemplate = "SceneLoginBonus/GUI/Prefab/GUI_LoginCanpaign";

  explicit GuiCampaign(Node& root);
  // Plates for that many days, day 1 first: two rows of them beyond a week.
  void MakeList(int cnt);

  Ref<Node> baseObj;
  Ref<CguiButtonCtrl> Btn_Skip;
  Ref<CguiImageCtrl> Fukidashi;
  Ref<CguiRawImageCtrl> FrontBG;
  Ref<CguiTextCtrl> Tex;
  Ref<Node> Touch;
  std::vector<GuiCampaignFrameOne> oneList;
};
