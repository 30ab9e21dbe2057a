#include "mission/login_bonus/gui_login_bonus.h"

#include "core/animation/ex_animator.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "mission/login_bonus/login_bonus_rules.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

// What next week's sheet does not copy from this week's.
constexpr std::array kTodayOnly{"LoginBonus_List/LoginBonus_AEImage_Stamp",
                                "LoginBonus_List/LoginBonus_AEImage_EffKira",
                                "LoginBonus_List/LoginBonus_AEImage_EffCircle"};

std::vector<SelLoginBonus::GuiFrameOne> FramesOf(Node& window, bool withOrdinal) {
  std::vector<SelLoginBonus::GuiFrameOne> frames;
  for (const Ref<Node>& frame : views::Repeated(window, "LoginBonus_List/LoginBonus_day")) {
    frames.emplace_back(*frame).withOrdinal = withOrdinal;
  }
  return frames;
}

Node& MakeWindow02(Node& window01) {
  Node& copy = window01.Clone(window01.Parent());
  copy.SetName("Window02");
  for (const char* path : kTodayOnly) copy.At(path).DestroyNow();
  return copy;
}

}  // namespace

std::string ItemName(int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetName() : "";
}

ItemData ItemOf(const MstBonusData& reward) { return {reward.itemId, reward.itemNum}; }

void ShowDayReward(const MstBonusData& reward, const std::string& dayLabel, IconItemCtrl& icon, CguiTextCtrl& count,
                   CguiTextCtrl& label, CguiTextCtrl& name, Callback<> onTap) {
  icon.Setup(DataManager::DmItem().GetItemStaticBase(reward.itemId));
  icon.AddOnClickListener(Unowned([onTap](IconItemCtrl&) { onTap(); }));
  count.SetText(login_bonus::CountText(reward.itemNum));
  label.SetText(dayLabel);
  name.SetText(ItemName(reward.itemId));
}

void SelLoginBonus::GuiFrameOne::Show(int day, const MstBonusData& reward, Callback<> onTap) const {
  BonusItem->Setup(DataManager::DmItem().GetItemStaticBase(reward.itemId));
  BonusItem->AddOnClickListener(Unowned([onTap](IconItemCtrl&) { onTap(); }));
  values.Show({.count = login_bonus::CountText(reward.itemNum),
               .day = login_bonus::DayLabel(day, withOrdinal),
               .name = ItemName(reward.itemId),
               .stamped = false});
}

void TotalPanel::Show(const MstBonusData& goal, int day, Callback<> onTap) const {
  ItemIcon->Setup(ItemOf(goal));
  ItemIcon->AddOnClickListener(Unowned([onTap](IconItemCtrl&) { onTap(); }));
  values.Show({.days = login_bonus::DaysText(goal.days), .remaining = login_bonus::RemainingText(goal.days, day)});
}

SelLoginBonus::GUI::GUI(Node& root)
    : baseObj(root),
      Btn_Skip(root.At<CguiButtonCtrl>("Btn_Skip")),
      Txt_Serif(root.At<CguiTextCtrl>("CharSerif/Txt_Serif")),
      Window01(root.At<ExAnimator>("Base/Window01")),
      Window02(MakeWindow02(root.At("Base/Window01")).Require<ExAnimator>()),
      Daily_NowDay(root.At<CguiTextCtrl>("Base/Window01/DayTotal/Num_DayTxt")),
      AEImage_Txt(root.At<CguiAECtrl>("AEImage_Txt")),
      AEImage_Stamp(root.At<CguiAECtrl>("Base/Window01/LoginBonus_List/LoginBonus_AEImage_Stamp")),
      AEImage_NextEff(root.At<CguiAECtrl>("Base/Window01/LoginBonus_List/LoginBonus_AEImage_EffKira")),
      AEImage_NextEffBack(root.At<CguiAECtrl>("Base/Window01/LoginBonus_List/LoginBonus_AEImage_EffCircle")),
      CharSerif(root.At<CguiImageCtrl>("CharSerif")),
      BackObj(root.At("Base/TexBack")),
      TopObj(root.At("Base/Window01/Tex_Top")),
      FrontBG(root.At("FrontBG")),
      Txt_CharaName(root.At<CguiTextCtrl>("CharSerif/NameBase/Txt_CharaName")),
      BonusObj01(FramesOf(root.At("Base/Window01"), true)),
      BonusObj02(FramesOf(Window02Root(), false)),
      AEImage_Total(root.At<CguiAECtrl>("Base/Window01/Total_Normal/AEImage")),
      Normal(root.At("Base/Window01/Total_Normal/LoginBonus_TotalBonus_Normal")),
      AEImage_Special(root.At<CguiAECtrl>("Base/Window01/Total_Special/AEImage")),
      Special(root.At("Base/Window01/Total_Special/LoginBonus_TotalBonus_Special")),
      TotalGet(root.At<CguiAECtrl>("Total_Get/AEImage")),
      TotalGetNull(root.At("Total_Get/Null_Total")),
      TotalGetStamp(root.At<CguiAECtrl>("Total_Get/Null_Total/LoginBonus_AEImage_Stamp")),
      TotalGetNowDay(root.At<CguiTextCtrl>("Total_Get/Info/DayInfo/Num_DayTxt")),
      TotalGetItemName(root.At<CguiTextCtrl>("Total_Get/Info/ItemInfo/Txt_Item")),
      Touch(root.At("Txt_Touch")) {}

Node& SelLoginBonus::GUI::Window02Root() const { return Window02->GetNode(); }
