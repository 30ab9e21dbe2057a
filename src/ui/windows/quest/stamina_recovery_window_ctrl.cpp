/*
 * Checks whether the player can pay a quest's stamina and, if not, leads them through the recovery
 * windows. StaminaCheckAction loops over nowWindow: a step shows its window, waits for it to close
 * and returns the next one, and Invalid ends the loop. The steps share selectedItemId and
 * selectedItemNum, which row taps, the slider and the plus and minus buttons write while a window
 * is open. Initialize has to build the windows, and Setup the choices, before a step runs. Stamina
 * and item counts are asked of DataManager at each use, not kept here.
 */
#include "ui/windows/quest/stamina_recovery_window_ctrl.h"

#include <fmt/format.h>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/numbers.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(StaminaRecoveryWindowCtrl);

namespace {

using WindowType = StaminaRecoveryWindowCtrl::WindowType;
using PushButton = StaminaRecoveryWindowCtrl::PushButton;

// Gives a default NowInfo when the user has no stamina record, so callers need no null check. The
// value is worked out for the current time, so two calls may differ.
StaminaInfo::NowInfo StaminaNow() {
  const auto& info = DataManager::DmUserInfo().staminaInfo;
  return info ? info->GetInfoByNow(TimeManager::Now()) : StaminaInfo::NowInfo{};
}

int Owned(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

std::string NameOf(int itemId) {
  const auto item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetName() : "";
}

// The no-stone window numbers its buttons apart from the others.
PushButton NoStoneButton(int index) {
  // Index 0 is Cancel and 1 is OK here, while PushButton gives these numbers to Invalid and
  // Cancel. The cast in Pushed would therefore take OK for Cancel.
  switch (index) {
    case CguiOpenWindowCtrl::CLOSE_BUTTON_INDEX:
      return PushButton::Close;
    case 0:
      return PushButton::Cancel;
    case 1:
      return PushButton::OK;
    default:
      return PushButton::Invalid;
  }
}

// Casts only within -1..3, the range of PushButton. An index such as 7 becomes Invalid, which ends
// the flow in ItemSetting and Confirm.
PushButton Pushed(int index) {
  return index >= ToInt(PushButton::DefClose) && index <= ToInt(PushButton::Close) ? static_cast<PushButton>(index)
                                                                                   : PushButton::Invalid;
}

// DefClose does not count as going back: it ends the flow instead of returning to the previous
// window.
bool IsBack(PushButton button) { return button == PushButton::Cancel || button == PushButton::Close; }

}  // namespace

StaminaRecoveryWindowCtrl& CanvasManager::HdlStaminaRecoveryWindowCtrl() {
  return Windows().Get(WindowId::StaminaRecovery, &StaminaRecoveryWindowCtrl::Initialize);
}

// The ceiling for a recovery and the cap of the "after" figures. It is not the player's own bar,
// which is stackMaxNum.
int StaminaRecoveryWindowCtrl::ConstRecoveryStaminaMax() {
  return DataManager::DmServerMst().MstAppConfig.staminaLimit;
}

int StaminaRecoveryWindowCtrl::kirakiraUnitNum() { return DataManager::DmServerMst().MstAppConfig.staminaStone; }

void StaminaRecoveryWindowCtrl::Initialize() {
  guiStaminaRecoveryWindow.emplace(Resources::Instantiate(kConfirmTemplate, GetNode()));
  guiStaminaKindWindow.emplace(Resources::Instantiate(kSelectTemplate, GetNode()));
  guiStaminaUseWindow.emplace(Resources::Instantiate(kAmountTemplate, GetNode()));

  // The wiring from here on dereferences the windows made above, so it has to follow them.
  rows_.Attach(*guiStaminaKindWindow->scrollView, {this, &StaminaRecoveryWindowCtrl::SetStaminaView});
  rows_.onTap = {this, &StaminaRecoveryWindowCtrl::OnClickStaminaButton};
  const GUI_StaminaItemUseNumWindow& amount = *guiStaminaUseWindow;
  amount.slider->onChange.Add(this, &StaminaRecoveryWindowCtrl::OnSlider);
  amount.buttonInc->AddOnClickListener({this, [this] { OnStep(1); }});
  amount.buttonDec->AddOnClickListener({this, [this] { OnStep(-1); }});
}

// Runs at the start of each check, so the stone choice carries the bar size of that moment.
void StaminaRecoveryWindowCtrl::Setup() {
  recoveryItemDataList = stamina_recovery::RecoveryChoices(kirakira_common, kirakiraUnitNum(), StaminaNow().stackMaxNum,
                                                           DataManager::DmItem().StaminaRecoveryItemDataList);
  nowWindow = WindowType::Invalid;
}

Task<bool> StaminaRecoveryWindowCtrl::StaminaCheckAction(int questOneId, int tryCount) {
  Setup();
  const auto pack = DataManager::DmQuest().GetQuestOnePackData(questOneId);
  // A quest that the tables do not hold cannot be paid for.
  if (!pack) co_return false;
  const int cost = DataManager::DmCampaign().StaminaCost(pack->questChapter->chapterId, pack->questOne->stamina);
  // The cost is per play: 10 stamina and a tryCount of 3 need 30, so 30 passes and 29 opens the
  // recovery.
  if (StaminaNow().stackNum >= cost * tryCount) co_return true;

  nowWindow = WindowType::UseItemSelectWindow;
  // The player may go round several times, since backing out and the purchase lead to the
  // selection again, which counts the owned items anew.
  while (nowWindow != WindowType::Invalid) {
    switch (nowWindow) {
      case WindowType::UseItemSelectWindow:
        nowWindow = co_await UseItemSelect();
        break;
      case WindowType::ItemSettingWindow:
        nowWindow = co_await ItemSetting();
        break;
      case WindowType::ConfirmWindow:
        nowWindow = co_await Confirm();
        break;
      case WindowType::RecoveryWindow:
        nowWindow = co_await Recovery();
        break;
      case WindowType::NoStoneWindow:
        nowWindow = co_await NoStone();
        break;
      case WindowType::PurchaseWindow:
        nowWindow = co_await Purchase();
        break;
      case WindowType::Invalid:
        break;
    }
  }
  co_return false;
}

Task<WindowType> StaminaRecoveryWindowCtrl::UseItemSelect() {
  // Cleared first, because a zero after the window closes is the sign that no row was tapped. A
  // choice left from an earlier round would otherwise be taken again.
  selectedItemId = 0;
  CguiOpenWindowCtrl& window = *guiStaminaKindWindow->window;
  co_await Until([&] { return window.IsIdle(); });
  // The rows are the choices: one button only leaves.
  window.Setup(std::nullopt, std::nullopt, PresetType::CLOSE_GREEN, true);
  std::vector<int> listed;
  for (const RecoveryItemData& choice : recoveryItemDataList) {
    // The stones are listed even when none are owned, since their row leads to the purchase. Other
    // items need at least one owned.
    if (choice.itemId == kirakira_common || Owned(choice.itemId) > 0) listed.push_back(choice.itemId);
  }
  InitializeItemSelectWindow(std::move(listed), window);
  // A row closes the window as a button does, having chosen.
  co_await OpenAndWait(window);
  if (selectedItemId == 0) co_return WindowType::Invalid;
  // The stones skip the amount window, as one use fills the bar and there is no count to choose.
  if (!IsStoneChosen()) co_return WindowType::ItemSettingWindow;
  if (Owned(kirakira_common) < kirakiraUnitNum()) co_return WindowType::NoStoneWindow;
  // For the stones this is the number of stones spent, not of uses. The confirmation shows it and
  // subtracts it from the owned count, and Gain must not multiply by it.
  selectedItemNum = kirakiraUnitNum();
  co_return WindowType::ConfirmWindow;
}

Task<WindowType> StaminaRecoveryWindowCtrl::ItemSetting() {
  CguiOpenWindowCtrl& window = *guiStaminaUseWindow->window;
  co_await Until([&] { return window.IsIdle(); });
  window.SetupByStaminaSetting(nullptr);
  // Resets the count to 1, so a player who backs out of the confirmation chooses the amount anew.
  InitializeStaminaUseWindow();
  const PushButton pushed = Pushed(co_await OpenAndWait(window));
  if (IsBack(pushed)) co_return WindowType::UseItemSelectWindow;
  co_return pushed == PushButton::OK ? WindowType::ConfirmWindow : WindowType::Invalid;
}

Task<WindowType> StaminaRecoveryWindowCtrl::Confirm() {
  CguiOpenWindowCtrl& window = *guiStaminaRecoveryWindow->window;
  co_await Until([&] { return window.IsIdle(); });
  window.SetupByStaminaUse(nullptr);
  InitializeItemUseWindow(window);
  const PushButton pushed = Pushed(co_await OpenAndWait(window));
  // Back leads to the window the player came from, and the stones never passed through the amount
  // window.
  if (IsBack(pushed)) co_return IsStoneChosen() ? WindowType::UseItemSelectWindow : WindowType::ItemSettingWindow;
  co_return pushed == PushButton::OK ? WindowType::RecoveryWindow : WindowType::Invalid;
}

Task<WindowType> StaminaRecoveryWindowCtrl::Recovery() {
  DataManager::DmUserInfo().RequestActionRecoveryStamina(selectedItemId,
                                                         IsStoneChosen() ? kirakiraUnitNum() : selectedItemNum);
  // A refusal has been shown by the gate, and nothing was recovered.
  if (co_await RequestsAnswered()) co_await Tell(PrjUtil::MakeMessage("確認"), PrjUtil::MakeMessage("體力已回復"));
  // Ends the flow after a success and a refusal alike.
  co_return WindowType::Invalid;
}

Task<WindowType> StaminaRecoveryWindowCtrl::NoStone() {
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowNoStone();
  co_await Until([&] { return window.IsIdle(); });
  window.SetupByNoStone(kirakiraUnitNum(), kirakira_common, nullptr);
  const PushButton pushed = NoStoneButton(co_await OpenAndWait(window));
  if (IsBack(pushed)) co_return WindowType::UseItemSelectWindow;
  co_return pushed == PushButton::OK ? WindowType::PurchaseWindow : WindowType::Invalid;
}

Task<WindowType> StaminaRecoveryWindowCtrl::Purchase() {
  StonePurchaseWindow& shop = Upcall<StonePurchaseWindow>::Get();
  shop.Open();
  // No result is read from the shop. The selection counts the stones again, so a player who bought
  // none and taps their row meets the no-stone window once more.
  co_await While([&] { return shop.isActiveWindow(); });
  co_return WindowType::UseItemSelectWindow;
}

void StaminaRecoveryWindowCtrl::InitializeItemSelectWindow(std::vector<int> reqIdList, CguiOpenWindowCtrl& /*powc*/) {
  // Set before the grid gets its size, because SetStaminaView looks its rows up in this list.
  requiredItemIdList = std::move(reqIdList);
  // Shown again, the list stays where the player left it.
  if (listShown_) {
    rows_.Resize(Count(requiredItemIdList));
  } else {
    rows_.Show(Count(requiredItemIdList));
  }
  listShown_ = true;
}

void StaminaRecoveryWindowCtrl::SetStaminaView(GUI_StaminaItemLabel& row, int rowIdx) {
  // A row index outside the list hides the row instead of reading past the end.
  const bool shown = HasIndex(requiredItemIdList, rowIdx);
  row.root->SetActive(shown);
  if (!shown) return;
  const ItemData item = DataManager::DmItem().GetUserItemData(requiredItemIdList.at(rowIdx));
  row.iconText->SetText(item.staticData ? item.staticData->GetName() : "");
  row.numText->SetText(AmountText(item.num));
  row.iconItem->Setup(item.staticData);
}

void StaminaRecoveryWindowCtrl::OnClickStaminaButton(int rowIdx) {
  // A row tapped while the window moves could not close it, and would be taken for a choice at its close button.
  if (requiredItemIdList.empty() || !guiStaminaKindWindow->window->FinishedOpen()) return;
  // An index outside the list falls back to the first entry, which exists because an empty list
  // has returned above. The id is stored before the close, as UseItemSelect reads it once the
  // window is gone.
  selectedItemId = requiredItemIdList.at(HasIndex(requiredItemIdList, rowIdx) ? rowIdx : 0);
  guiStaminaKindWindow->window->ForceClose();
}

// The stamina of one use, found by id among the choices that Setup built, or 0 when none has that
// id.
int StaminaRecoveryWindowCtrl::SelectItemRecoveryStaminaValue() const {
  const RecoveryItemData* choice =
      FindWhere(recoveryItemDataList, [this](const RecoveryItemData& each) { return each.itemId == selectedItemId; });
  return choice ? choice->point : 0;
}

// An item of 30 points used 3 times gives 90. For the stones the count is left out: 10 stones that
// fill a bar of 120 give 120, not 1200.
int StaminaRecoveryWindowCtrl::Gain() const {
  const int point = SelectItemRecoveryStaminaValue();
  return IsStoneChosen() ? point : selectedItemNum * point;
}

// Stores the allowed count, which may differ from the one asked for, and returns the buttons to
// block for SetButton. With stamina 0, a ceiling of 100, 30 points a use and 10 owned, asking for
// 9 gives 4: three uses reach only 90.
StaminaRecoveryWindowCtrl::Limit StaminaRecoveryWindowCtrl::SetSelectedItemNum(int useItemNum) {
  const stamina_recovery::UseCount count = stamina_recovery::ClampUseCount(
      useItemNum, ConstUseItemNumMax, {StaminaNow().stackNum, ConstRecoveryStaminaMax()},
      SelectItemRecoveryStaminaValue(), Owned(selectedItemId));
  selectedItemNum = count.num;
  return count.limit;
}

// OverAndUnder disables both buttons, as when one use is all that is possible, and Invalid leaves
// both enabled.
void StaminaRecoveryWindowCtrl::GUI_StaminaItemUseNumWindow::SetButton(Limit limit) const {
  buttonInc->SetActEnable(limit != Limit::Over && limit != Limit::OverAndUnder);
  buttonDec->SetActEnable(limit != Limit::Under && limit != Limit::OverAndUnder);
}

void StaminaRecoveryWindowCtrl::InitializeStaminaUseWindow() {
  const GUI_StaminaItemUseNumWindow& gui = *guiStaminaUseWindow;
  const ItemData item = DataManager::DmItem().GetUserItemData(selectedItemId);
  selectedItemNum = 1;
  gui.itemNameText->SetText(NameOf(selectedItemId));
  gui.iconItem->Setup(item.staticData);
  gui.numBeforeItemText->SetText(AmountText(item.num));
  gui.numBeforeStaminaText->SetText(AmountText(StaminaNow().stackNum));

  gui.slider->SetWhole(true);
  // Built from the same stamina, ceiling, point and owned count as the clamp in
  // SetSelectedItemNum, so that the slider ends where the clamp does.
  gui.slider->SetRange(ConstUseItemNumMin, stamina_recovery::MostUses(
                                               ConstUseItemNumMax, {StaminaNow().stackNum, ConstRecoveryStaminaMax()},
                                               SelectItemRecoveryStaminaValue(), item.num));
  // Set silently to keep OnSlider from running while the window is still being filled. The count
  // itself is clamped on the next line.
  gui.slider->SetValueSilently(ConstUseItemNumMin);
  gui.SetButton(SetSelectedItemNum(selectedItemNum));
  ShowCount();
}

void StaminaRecoveryWindowCtrl::ShowCount() {
  const GUI_StaminaItemUseNumWindow& gui = *guiStaminaUseWindow;
  gui.excText->SetText(AmountText(selectedItemNum));
  gui.numAfterItemText->SetText(AmountText(Owned(selectedItemId) - selectedItemNum));
  // The last use may overshoot, so the sum is capped: 90 stamina and a gain of 30 under a ceiling
  // of 100 show 100.
  gui.numAfterStaminaText->SetText(AmountText(std::min(ConstRecoveryStaminaMax(), StaminaNow().stackNum + Gain())));
}

// The handle is not written back, since the slider's range already keeps it within the allowed
// counts.
void StaminaRecoveryWindowCtrl::OnSlider(float value) {
  guiStaminaUseWindow->SetButton(SetSelectedItemNum(RoundToInt<int>(value)));
  ShowCount();
}

void StaminaRecoveryWindowCtrl::OnStep(int change) {
  guiStaminaUseWindow->SetButton(SetSelectedItemNum(selectedItemNum + change));
  ShowCount();
  // Follows the clamped count, so a step beyond the limit leaves the handle in place. A change
  // that raised onChange would run OnSlider and repeat the work above.
  guiStaminaUseWindow->slider->SetValueSilently(static_cast<float>(selectedItemNum));
}

void StaminaRecoveryWindowCtrl::InitializeItemUseWindow(CguiOpenWindowCtrl& /*powc*/) {
  const GUI_StaminaRecoveryExecuteWindow& gui = *guiStaminaRecoveryWindow;
  const ItemData item = DataManager::DmItem().GetUserItemData(selectedItemId);
  gui.itemNametext->SetText(NameOf(selectedItemId) + "×" + AmountText(selectedItemNum));
  gui.iconItem->Setup(item.staticData);
  gui.numBeforeItemText->SetText(AmountText(item.num));
  gui.numAfterItemText->SetText(AmountText(item.num - selectedItemNum));
  // Read once, so that the figures before and after rest on the same moment.
  const int now = StaminaNow().stackNum;
  gui.numBeforeStaminaText->SetText(AmountText(now));
  gui.numAfterStaminaText->SetText(AmountText(std::min(ConstRecoveryStaminaMax(), now + Gain())));
}
