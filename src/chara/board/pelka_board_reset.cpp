// The reset of one area of the PelkaBoard: the six areas' totals, the choice of payment, its before and after, the
// command and the completion message.
#include <algorithm>

#include "chara/board/pelka_board_ctrl.h"
#include "core/scene/scene_manager.h"
#include "data/chara/chara_def.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "ui/flow/ask.h"
#include "ui/text/amount_text.h"

namespace {

constexpr int kUse = 2;
// The check window's two paying buttons. The same numbers are kept in resetType, where 0 stands
// for no payment chosen yet.
constexpr int kPayWithItem = 1;
constexpr int kPayWithStones = 2;

std::string Plus(int value) { return "+" + AmountText(value); }
std::string PlusPercent(const std::string& text) { return "+" + text + "%"; }

// Fills one payment column and enables its button only if the held amount covers the price: 50
// held is enough for a price of 50, 49 is not. OnClickResetCheck relies on that button state
// instead of comparing again.
void ShowPayment(const PelkaBoardViews::Payment& view, const ItemData& held, int price, bool stone) {
  const std::string icon = held.staticData ? held.staticData->GetIconName() : "";
  view.Icon_Item->GetNode().SetActive(!stone);
  view.Icon_Stone->GetNode().SetActive(stone);
  (stone ? view.Icon_Stone : view.Icon_Item)->SetRawImage(icon);
  view.HeldIcon->SetRawImage(icon);
  view.Price->SetText(AmountText(price));
  view.Held->SetText(AmountText(held.num));
  view.button->SetActEnable(held.num >= price);
}

}  // namespace

void PelkaBoardCtrl::InitResetWindows() {
  for (const auto* area : winPanel->winReset.areas()) {
    area->button->AddOnClickListener({this, &PelkaBoardCtrl::OnClickReset});
  }
  winPanel->winReset.win->Setup(std::nullopt, std::nullopt, std::nullopt, true);
  winPanel->winCheck.win->SetupPelkaBoardResetCheck({this, &PelkaBoardCtrl::OnClickResetCheck});
}

// Borrows the stamina recovery confirm window, so its stamina row is hidden. It starts inactive
// because OnClickReset and OnClickResetCheck refuse to act while it is active.
void PelkaBoardCtrl::SetupItemUseWindow() {
  Node& window = Resources::Instantiate(StaminaRecoveryWindowCtrl::kConfirmTemplate);
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, window);
  useItem.emplace(window);
  useItem->numBeforeStaminaText->GetNode().Parent()->SetActive(false);
  useItem->window->SetupByStaminaUse({this, &PelkaBoardCtrl::OnClickResetOk});
  useItem->window->SetupCloseBtnAndroidBackKey();
  window.SetActive(false);
}

// Brings the area list back when the player backs out; the totals aren't refilled as in InitReset,
// since no reset was requested on the way.
void PelkaBoardCtrl::ShowResetWindow() {
  winPanel->root->SetActive(true);
  winPanel->winReset.win->ForceOpen();
}

Routine PelkaBoardCtrl::InitReset() {
  winPanel->root->SetActive(true);
  const auto areas = winPanel->winReset.areas();
  // A grid's place stands for its attribute: the first grid gets attribute 1, the sixth 6.
  // OnClickReset counts the same way, so reordering areas() affects both.
  for (int i = 0; i < Count(areas); ++i) SetPelkaBoardParam(static_cast<AttributeType>(i + 1), *areas.at(i));
  winPanel->winReset.win->ForceOpen();
  co_await NextFrame();
}

void PelkaBoardCtrl::SetPelkaBoardParam(AttributeType attribute, const PelkaBoardViews::ResetArea& grid) const {
  const PelkaBoardBonusParam bonus = DataManager::DmPelkaBoard().BonusOf(attribute);
  grid.Num_HP->SetText(Plus(bonus.Hp));
  grid.Num_Atack->SetText(Plus(bonus.Attack));
  grid.Num_Guard->SetText(Plus(bonus.Difence));
  grid.Num_Avoid->SetText(PlusPercent(bonus.AvoidPercent2String()));
  grid.Num_Beat->SetText(PlusPercent(bonus.BeatDamagePercent2String()));
  grid.Num_Action->SetText(PlusPercent(bonus.ActionDamagePercent2String()));
  grid.Num_Try->SetText(PlusPercent(bonus.TryDamagePercent2String()));
}

void PelkaBoardCtrl::OnClickReset(CguiButtonCtrl& button) {
  const auto& winReset = winPanel->winReset;
  if (!winPanel->root->IsActive() || !winReset.win->FinishedOpen() || !winPanel->winCheck.win->FinishedClose() ||
      (useItem && useItem->baseObj->IsActive()) || !button.ActEnable() || ienum) {
    return;
  }
  const auto areas = winReset.areas();
  // The second area's button gives 2, which is then looked up as an area Id; a button found in no
  // area ends below 1.
  const int idx = IndexWhere(areas, [&button](const auto* area) { return area->button.Get() == &button; }) + 1;
  if (idx < 1) return;
  const auto& list = DataManager::DmPelkaBoard().PelkaBoardAreaDataList();
  const auto found = std::ranges::find_if(list, [idx](const PelkaBoardAreaData& data) { return data.Id == idx; });
  if (found == list.end()) return;
  const PelkaBoardAreaData* area = &*found;
  reset = *area;
  winPanel->root->SetActive(true);
  const auto& winCheck = winPanel->winCheck;
  winCheck.attr->Replace(ToInt(area->Attr));

  const std::string head = CharaDef::GetAttributeName(area->Attr) + "重設屬性加成";
  const std::string body = "將消耗道具重置" + head + "的獎勵。";
  winCheck.win->m_MassageText->SetText(body + "\n確定進行嗎？");
  if (useItem) useItem->window->m_MassageText->SetText(body);
  // Second half of the completion message; OnClickResetCheck puts the payment line in front once
  // the payment is known.
  resetMsg = head + "已完成";

  // Holdings are read here and kept, so the item-use window's before and after figures match the
  // buttons enabled now.
  resetStone = DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_STONE_UNION);
  ShowPayment(winCheck.stone, resetStone, area->ResetStoneNum, true);
  resetItem = DataManager::DmItem().GetUserItemData(area->ResetItemId);
  ShowPayment(winCheck.item, resetItem, area->ResetItemNum, false);

  winCheck.win->ForceOpen();
  winReset.win->ForceClose();
  resetType = 0;
}

// False refuses the press and leaves the pending choice untouched; presses are refused while the
// area list is still closing.
bool PelkaBoardCtrl::OnClickResetCheck(int idx) {
  if (!winPanel->winReset.win->FinishedClose() || (useItem && useItem->baseObj->IsActive())) return false;
  if (ienum || !reset || resetType != 0) return true;
  // Any other index goes back to the area list. The pending area may stay set, as the next
  // OnClickReset overwrites it.
  if (idx != kPayWithItem && idx != kPayWithStones) {
    ShowResetWindow();
    return true;
  }
  const bool stone = idx == kPayWithStones;
  const int price = stone ? reset->ResetStoneNum : reset->ResetItemNum;
  const ItemData& held = stone ? resetStone : resetItem;
  const auto& payment = stone ? winPanel->winCheck.stone : winPanel->winCheck.item;
  if (!payment.button->ActEnable()) return false;
  const std::string name = held.staticData ? held.staticData->GetName() : "";
  resetMsg = name + "消耗" + AmountText(price) + "個\n" + resetMsg;
  // Set before the item-use window opens, because OnClickResetOk ignores its answer while this is
  // 0. It also makes a second press on a payment return early, which keeps the payment line from
  // being added twice.
  resetType = idx;
  if (useItem) {
    useItem->itemNametext->SetText(name + "×" + AmountText(price));
    useItem->numBeforeItemText->SetText(AmountText(held.num));
    // Can't fall below zero, as the button checked above is enabled only when the holdings cover
    // the price: 5 held at a price of 3 leaves 2.
    useItem->numAfterItemText->SetText(AmountText(held.num - price));
    if (useItem->iconItem) useItem->iconItem->Setup(held.staticData);
    useItem->baseObj->SetActive(true);
    useItem->window->ForceOpen();
  }
  return true;
}

bool PelkaBoardCtrl::OnClickResetOk(int idx) {
  if (winPanel->root->IsActive() && !winPanel->winCheck.win->FinishedClose()) return false;
  if (ienum || !reset || resetType == 0) return true;
  if (idx == kUse) {
    // The routine takes its area by value, so clearing the member below doesn't affect it. Type 2
    // passes true for stones, type 1 false for the item.
    Start(PointReset(*reset, resetType > 1));
  } else {
    ShowResetWindow();
  }
  // With both cleared, a repeated press returns at the check above, so one confirmation starts one
  // reset.
  reset.reset();
  resetType = 0;
  return true;
}

Routine PelkaBoardCtrl::PointReset(PelkaBoardAreaData area, bool stone) {
  while (winPanel->root->IsActive() || (useItem && useItem->baseObj->IsActive())) co_await NextFrame();
  DataManager::DmPelkaBoard().RequestResetPelkaBoard(area.Attr, stone);
  // A refusal has been shown by the gate, and the board is as it was: no completion to tell of.
  const bool answered = co_await RequestsAnswered();
  // Redrawn before the message, so the board behind it already shows the result.
  DispAllPelkaData();
  if (answered) co_await Tell("確認", resetMsg);
}
