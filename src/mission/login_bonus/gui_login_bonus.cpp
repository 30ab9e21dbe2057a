/*
 * Builds the weekly sheet's widgets and writes rewards into them. Constructing GUI binds the
 * template, clones this week's window into next week's and gathers both into one flat set of
 * fields; the Show methods then fill a day frame or a cumulative column and hook up the icon's
 * tap.
 */
#include "mission/login_bonus/gui_login_bonus.h"

#include "core/animation/ex_animator.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "mission/login_bonus/login_bonus_rules.h"

namespace {

// Next week's sheet, a copy of this week's without its stamp and sparkles.
Node& MakeWindow02(Node& window01) {
  Node& copy = window01.Clone(window01.Parent());
  copy.SetName("Window02");
  // Bound to the copy, so the original keeps its own parts. LoginBonusSheetView binds none of the
  // three destroyed below, so it can still be built on the copy afterwards.
  const LoginBonusTodayView todayOnly(copy);
  for (const Ref<CguiAECtrl>& part :
       {todayOnly.AEImage_Stamp, todayOnly.AEImage_NextEff, todayOnly.AEImage_NextEffBack})
    part->GetNode().DestroyNow();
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
  // The lambda holds its own copy of onTap and drops the icon argument, so the handler needs no
  // parameters.
  icon.AddOnClickListener(Unowned([onTap](IconItemCtrl&) { onTap(); }));
  count.SetText(login_bonus::CountText(reward.itemNum));
  label.SetText(dayLabel);
  name.SetText(ItemName(reward.itemId));
}

void SelLoginBonus::GuiFrameOne::Show(int day, const MstBonusData& reward, Callback<> onTap) const {
  BonusItem->Setup(DataManager::DmItem().GetItemStaticBase(reward.itemId));
  BonusItem->AddOnClickListener(Unowned([onTap](IconItemCtrl&) { onTap(); }));
  // Writes stamped as false too, so a frame that is filled again starts without its stamp.
  values.Show({.count = login_bonus::CountText(reward.itemNum),
               .day = login_bonus::DayLabel(day, withOrdinal),
               .name = ItemName(reward.itemId),
               .stamped = false});
}

void TotalPanel::Show(const MstBonusData& goal, int day, Callback<> onTap) const {
  // The icon gets the count along with the item here, whereas day frames give it the item alone
  // and write the count as text.
  ItemIcon->Setup(ItemOf(goal));
  ItemIcon->AddOnClickListener(Unowned([onTap](IconItemCtrl&) { onTap(); }));
  values.Show({.days = login_bonus::DaysText(goal.days), .remaining = login_bonus::RemainingText(goal.days, day)});
}

SelLoginBonus::GUI::GUI(Node& root) : GUI(GuiView(root)) {}

// The clone is made from a view that is already bound, and that view lasts until the delegated
// constructor has copied its widgets.
SelLoginBonus::GUI::GUI(const GuiView& view) : GUI(view, LoginBonusSheetView(MakeWindow02(*view.Window01.root))) {}

// nextWeek is declared last and so initialized last: next.anime and next.days are read before next
// is moved from.
SelLoginBonus::GUI::GUI(const GuiView& view, LoginBonusSheetView next)
    : baseObj(view.root),
      Btn_Skip(view.Btn_Skip),
      Txt_Serif(view.Txt_Serif),
      Window01(view.Window01.anime),
      Window02(next.anime),
      Daily_NowDay(view.Window01.Num_DayTxt),
      AEImage_Txt(view.AEImage_Txt),
      AEImage_Stamp(view.Today.AEImage_Stamp),
      AEImage_NextEff(view.Today.AEImage_NextEff),
      AEImage_NextEffBack(view.Today.AEImage_NextEffBack),
      CharSerif(view.CharSerif),
      BackObj(view.BackObj),
      TopObj(view.Window01.Tex_Top),
      FrontBG(view.FrontBG),
      RenderChara(view.RenderChara),
      Txt_CharaName(view.Txt_CharaName),
      BonusObj01(view.Window01.days),
      BonusObj02(next.days),
      AEImage_Total(view.Window01.Total_Normal.AEImage),
      Normal(view.Window01.Total_Normal.panel),
      AEImage_Special(view.Window01.Total_Special.AEImage),
      Special(view.Window01.Total_Special.panel),
      TotalGet(view.TotalGet),
      TotalGetNull(view.TotalGetNull),
      TotalGetStamp(view.TotalGetStamp),
      TotalGetNowDay(view.TotalGetNowDay),
      TotalGetItemName(view.TotalGetItemName),
      Touch(view.Touch),
      nextWeek(std::move(next)) {
  // Day 1 reads "第1天" on this week's sheet and "1天" here. BonusObj02 is a copy of next.days, so
  // the frames inside nextWeek keep the default.
  for (GuiFrameOne& frame : BonusObj02) frame.withOrdinal = false;
}
