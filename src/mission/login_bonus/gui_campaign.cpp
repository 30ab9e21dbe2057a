#include "mission/login_bonus/gui_campaign.h"

#include "assets/asset_manager.h"
#include "core/animation/ex_animator.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "mission/login_bonus/gui_login_bonus.h"
#include "mission/login_bonus/login_bonus_rules.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

SelLoginBonus::GuiCampaignFrameOne::GuiCampaignFrameOne(Node& plate, int sort)
    : baseObj(plate),
      Tex_ItemPlate(plate.At("Base/Tex_ItemPlate")),
      Tex_bk(plate.At("Base/Tex_bk")),
      Stamp(plate.At("Base/Stamp")),
      Num_Txt(plate.At<CguiTextCtrl>("Base/Tex_ItemPlate/Num_Txt")),
      Anim(plate.Require<ExAnimator>()),
      BonusItem(plate.At<IconItemCtrl>("Base/BonusItem_Img/Icon_Item")),
      Txt_Day(plate.At<CguiTextCtrl>("Base/Tex_Day/Txt")),
      Txt_Item(plate.At<CguiTextCtrl>("Login_ItemInfo/Txt_Item")),
      sort(sort) {}

void SelLoginBonus::GuiCampaignFrameOne::Show(int day, const MstBonusData& reward, Callback<> onTap) const {
  ShowDayReward(reward, login_bonus::DayLabel(day), *BonusItem, *Num_Txt, *Txt_Day, *Txt_Item, std::move(onTap));
}

SelLoginBonus::GuiCampaign::GuiCampaign(Node& root)
    : baseObj(root),
      Btn_Skip(root.At<CguiButtonCtrl>("Btn_Skip")),
      Fukidashi(root.At<CguiImageCtrl>("Fukidashi")),
      FrontBG(root.At<CguiRawImageCtrl>("FrontBG")),
      Tex(root.At<CguiTextCtrl>("Fukidashi/Tex01")),
      Touch(root.At("Txt_Touch")) {}

void SelLoginBonus::GuiCampaign::MakeList(int cnt) {
  for (const GuiCampaignFrameOne& plate : oneList)
    if (plate.baseObj) plate.baseObj->DestroyNow();
  oneList.clear();

  Node& container =
      baseObj->At(cnt > login_bonus::kLongListAbove ? "LoginCanpaign_ListSet_Long" : "LoginCanpaign_ListSet_Short");
  const std::vector<int> keys = login_bonus::PlateSortKeys(cnt);
  for (const int key : keys)
    oneList.emplace_back(*AssetManager::InstantiateAssetData(std::string(GuiCampaignFrameOne::kTemplate), container),
                         key);
  // Its layout places the new plates.
  container.SetActive(false);
  container.SetActive(true);
  StableSort(oneList, [](const GuiCampaignFrameOne& a, const GuiCampaignFrameOne& b) { return a.sort < b.sort; });

  for (int index = 0; index < cnt; ++index) {
    const float shift = login_bonus::PopupShift(cnt, index);
    if (shift == 0) continue;
    Node& popup = oneList.at(index).baseObj->At("Login_ItemInfo");
    popup.SetLocalPosition(popup.LocalPosition() + Vec3(shift, 0, 0));
  }
}
