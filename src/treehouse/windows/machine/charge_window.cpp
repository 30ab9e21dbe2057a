/*
 * Runs the charge machine's two windows, one to tap fuels in and one to set a single fuel's count
 * with a slider. chargeFuel is what they share: it holds one entry for each offered fuel with the
 * count chosen so far, changed by taps, slider and buttons. Update turns those counts into the
 * time and gauges of both windows. ChargeOpen sets the counts to zero, FuelOpen swaps the windows
 * for one fuel and back again, and UseFuel sends what was chosen.
 */
#include "treehouse/windows/machine/charge_window.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/waits.h"
#include "engine/ui/image.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"
#include "treehouse/windows/machine/charge_rules.h"
#include "treehouse/windows/social/received_stamps_window.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

namespace {

constexpr int kYes = 1;
constexpr std::size_t kCentreChoice = 1;
constexpr std::size_t kRightChoice = 2;

int Owned(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

// The windows have a left and a right choice; the set-up shows all three.
void HideCentreChoice(CguiOpenWindowCtrl& win) { win.Choices()[kCentreChoice].SetActive(false); }

}  // namespace

// Sets up the slots once, from the fuel table. Slots and table are matched by position, and only
// slots that have a fuel get listeners and an entry in chargeFuel.
ChargeWindow::ChargeWindow(TreeHouseState& state, TreeHouseScreens& screens, ReceivedStampsWindow& stamps)
    : FlowPart(state),
      state_(state),
      screens_(screens),
      stamps_(stamps),
      winCharge(screens.Windows().Window_Charge->GetNode()),
      winChargeUse(screens.Windows().Window_Chage_ItemUse->GetNode()),
      batteryData(DataManager::DmTreeHouse().GetChargeBatteryData()),
      fuelData(DataManager::DmTreeHouse().GetChargeFuelData()) {
  winCharge.win->SetupButtonOnly(nullptr);
  winChargeUse.win->SetupPelkaBoardResetCheck(nullptr);
  // Fuels beyond the slots are not offered.
  for (std::size_t slot = 0; slot < winCharge.fuel.size(); ++slot) {
    Node& node = *winCharge.fuel[slot].root;
    node.SetActive(slot < fuelData.size());
    if (slot >= fuelData.size()) continue;
    const MstMasterRoomFuelData& fuel = *fuelData[slot];
    // The node's name carries the fuel's item id. EntryOf reads it back to find the entry, so
    // renaming the node would cut the slot off from its count.
    node.SetName(std::to_string(fuel.itemId));
    winCharge.fuel[slot].title->SetText("-" + std::to_string(fuel.addTime) + "分");
    IconItemCtrl& icon = *winCharge.fuel[slot].iconSet.icon;
    icon.Setup(DataManager::DmItem().GetItemStaticBase(fuel.itemId));
    icon.AddOnClickListener({this, [this, slot](IconItemCtrl&) { OnClickFuel(slot); }});
    icon.AddOnLongClickListener({this, [this, slot](IconItemCtrl&) { OnLongClickFuel(slot); }});
    // The slot's node takes the same tap and long press as the icon on it.
    node.Require<CguiTouchTrigger>().AddListener({this, [this, slot] { OnClickFuel(slot); }},
                                                 {this, [this, slot] { OnLongClickFuel(slot); }});
    // Entries are added in slot order, so chargeFuel[slot] belongs to winCharge.fuel[slot];
    // ChargeOpen relies on that.
    chargeFuel.push_back({fuel.itemId, 0});
  }
  winChargeUse.btnPlus->AddOnClickListener({this, &ChargeWindow::OnClickCharge});
  winChargeUse.btnMinus->AddOnClickListener({this, &ChargeWindow::OnClickCharge});
  screens_.SetAction(ButtonAction::kOpenCharge, {this, [this] { StartRoutine(ChargeOpen()); }});
}

void ChargeWindow::OnEnableScene() {
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  state_.batteryInfo = DataManager::DmItem().GetUserItemData(batteryData.getItemId);
  // The machine does not run for this player yet: the first visit's pages tell of it first.
  if (check && check->treeHouseChargeTime < 0) state_.batteryInfo.reset();
}

// A fuel that has no entry counts as 0 chosen.
int ChargeWindow::ChosenCount(int fuelItemId) const {
  const auto* entry = FindWhere(chargeFuel, [&](const auto& one) { return one.use_item_id == fuelItemId; });
  return entry ? entry->use_item_num : 0;
}

// Finds a slot's entry through the id in its node's name, and gives null if no entry has that id.
// A name that is not a number leaves itemId at 0.
Protocol::UseItem* ChargeWindow::EntryOf(std::size_t slot) {
  int itemId = 0;
  const std::string& name = winCharge.fuel.at(slot).root->Name();
  std::from_chars(name.data(), name.data() + name.size(), itemId);
  return FindWhere(chargeFuel, [&](const auto& one) { return one.use_item_id == itemId; });
}

// OnEnableScene may have cleared batteryInfo, so the item's static data stands in for it and the
// icon can still be drawn.
void ChargeWindow::ShowBattery(const BATTERY_INFO& view) const {
  const Shared<ItemStaticBase> battery = state_.batteryInfo
                                             ? state_.batteryInfo->staticData
                                             : DataManager::DmItem().GetItemStaticBase(batteryData.getItemId);
  view.icon->Setup(battery);
  view.num->SetText("×" + AmountText(batteryData.getItemNum));
}

// Opens the fuel window with nothing chosen. A missing check result is treated like a waiting
// battery, so the machine's data is requested then too.
Routine ChargeWindow::ChargeOpen() {
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  // A battery that waits is collected and told of first.
  if (!check || check->IsTreeHouseCharge()) {
    DataManager::DmTreeHouse().RequestActionUpdateMachineData();
    if (co_await RequestsAnswered()) co_await stamps_.GetStamp(false);
  }
  screens_.ShowWindowPanel();
  winCharge.win->SetupButtonOnly({this, &ChargeWindow::DecideCharge});
  HideCentreChoice(*winCharge.win);
  winCharge.win->Open();
  ShowBattery(winCharge.batteryGet);
  batteryTim = 0;
  chargeTim = 0;
  // Choices from an earlier opening are dropped here. A fuel that the player has none of keeps its
  // slot, but with its icon disabled.
  for (std::size_t slot = 0; slot < chargeFuel.size(); ++slot) {
    Protocol::UseItem& entry = chargeFuel[slot];
    const int owned = Owned(entry.use_item_id);
    const FUEL_ICON& view = winCharge.fuel[slot].iconSet;
    view.own->SetText(AmountText(owned));
    entry.use_item_num = 0;
    DispChargeNum(view, 0);
    view.icon->SetActEnable(owned > 0);
  }
  co_await Until([win = winCharge.win] { return win->FinishedOpen(); });
}

// Recalculates the time left and the effect of the chosen fuels, then draws both windows alike, so
// the slider's effect shows while it moves. Does nothing while the windows are hidden.
bool ChargeWindow::Update() {
  if (!screens_.WindowsShown()) return true;
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  // Without a check result the battery counts as having one second left.
  batteryTim = check ? check->GetTreeHouseChargeTime() : 1;
  chargeTim = ChargeSeconds(chargeFuel, fuelData);
  const std::string text = RemainingText(batteryTim, chargeTim);
  const ChargeGauges gauges = GaugesOf(batteryTim, chargeTim, batteryData.getItemTime);
  for (const BATTERY_INFO* view : {&winCharge.batteryGet, &winChargeUse.batteryGet}) {
    view->time->SetText(text);
    view->gage->SetFill(gauges.gage);
    view->gageUp->SetFill(gauges.gageUp);
  }
  // The right choice confirms the charge, so it is enabled only once the chosen fuels take some
  // time off.
  if (const auto& right = winCharge.win->Choices()[kRightChoice].m_Button) right->SetActEnable(chargeTim > 0);
  return true;
}

// Taps count only in the top mode, with the windows shown, nothing else running and the fuel
// window fully open. This keeps a tap during the swap to the slider window from changing a count.
bool ChargeWindow::TakesFuelTaps() const {
  return state_.modes.IsTop() && screens_.WindowsShown() && state_.IsIdle() && winCharge.win->FinishedOpen();
}

void ChargeWindow::OnClickFuel(std::size_t slot) {
  if (!TakesFuelTaps()) return;
  Protocol::UseItem* entry = EntryOf(slot);
  if (!entry) return;
  chargeItm = entry->use_item_id;
  // One more per tap, up to the number owned: with 3 owned, a fourth tap leaves the count at 3.
  entry->use_item_num = std::min(entry->use_item_num + 1, Owned(entry->use_item_id));
  DispChargeNum(winCharge.fuel[slot].iconSet, entry->use_item_num);
}

void ChargeWindow::OnLongClickFuel(std::size_t slot) {
  if (TakesFuelTaps()) StartRoutine(FuelOpen(slot));
}

void ChargeWindow::DispChargeNum(const FUEL_ICON& node, int num) {
  node.count->SetActive(num > 0);
  node.countNum->SetText(AmountText(num));
}

// Lets the player set one fuel's count in the second window, then returns to the first. It runs
// through the whole swap, with decision_ telling when the player has chosen.
Routine ChargeWindow::FuelOpen(std::size_t slot) {
  Protocol::UseItem* entry = EntryOf(slot);
  // A missing entry gives 0 owned, so the routine ends before entry is used below.
  const int owned = entry ? Owned(entry->use_item_id) : 0;
  if (owned <= 0) co_return;
  const int itemId = entry->use_item_id;
  CguiSlider& slider = *winChargeUse.slider;
  slider.SetMax(static_cast<float>(owned));
  chargeItm = itemId;
  // Kept for a cancel, since the loop below writes the slider's value straight into the entry.
  const int before = entry->use_item_num;
  slider.SetValue(static_cast<float>(before));

  winCharge.win->ForceClose();
  // 0 means that no choice is made yet. It is cleared before the window opens, or the answer of
  // the last visit would end the loop at once.
  decision_ = 0;
  screens_.ShowWindowPanel();
  winChargeUse.win->SetupPelkaBoardResetCheck({this, [this](int index) {
                                                 // An index below 1, negative ones included, cancels;
                                                 // 1 and above accepts.
                                                 decision_ = index < 1 ? -1 : 1;
                                                 return true;
                                               }});
  HideCentreChoice(*winChargeUse.win);
  winChargeUse.win->Open();
  const FUEL_ICON& info = winChargeUse.fuelInfo;
  info.icon->Setup(DataManager::DmItem().GetItemStaticBase(itemId));
  info.own->SetText(AmountText(owned));
  DispChargeNum(info, before);
  ShowBattery(winChargeUse.batteryGet);
  co_await Until([this] { return winChargeUse.win->FinishedOpen() && winCharge.win->FinishedClose(); });

  while (decision_ == 0) {
    // The slider decides the count here, in whole units: 2.7 gives 2. Update reads the entry, so
    // the gauges follow the slider before anything is accepted.
    entry->use_item_num = static_cast<int>(std::floor(slider.Value()));
    DispChargeNum(info, entry->use_item_num);
    co_await NextFrame();
  }
  screens_.ShowWindowPanel();
  winCharge.win->Open();
  // With 2 chosen before and the slider moved to 5, a cancel brings the count back to 2, while
  // accepting keeps 5.
  if (decision_ < 0) entry->use_item_num = before;
  DispChargeNum(winCharge.fuel[slot].iconSet, entry->use_item_num);
  co_await Until([this] {
    return winChargeUse.win->IsIdle() && winCharge.win->FinishedOpen() && CanvasManager::HdlOpenWindowBasic().IsIdle();
  });
}

// Moves the count by one, between 0 and the slider's maximum, which FuelOpen set to the number
// owned. Both buttons share this handler and are told apart by address.
void ChargeWindow::OnClickCharge(CguiButtonCtrl& button) {
  if (!state_.modes.IsTop() || !screens_.WindowsShown() || !winChargeUse.win->FinishedOpen() || !chargeItm) return;
  auto* entry = FindWhere(chargeFuel, [&](const auto& one) { return one.use_item_id == *chargeItm; });
  if (!entry) return;
  const int most = static_cast<int>(std::floor(winChargeUse.slider->Max()));
  if (&button == &*winChargeUse.btnPlus) entry->use_item_num = std::min(entry->use_item_num + 1, most);
  if (&button == &*winChargeUse.btnMinus) entry->use_item_num = std::max(entry->use_item_num - 1, 0);
  DispChargeNum(winChargeUse.fuelInfo, entry->use_item_num);
  // The slider has to follow, because the loop in FuelOpen copies its value back into the entry
  // and would undo the press.
  winChargeUse.slider->SetValue(static_cast<float>(entry->use_item_num));
}

// Only an index above 0 uses the fuel; the other choices just close the window.
bool ChargeWindow::DecideCharge(int index) {
  if (index > 0) StartRoutine(UseFuel());
  return true;
}

// Sends the chosen fuels, after a question if they exceed the time left. With 600 seconds left and
// 1800 chosen it asks, as 1200 would carry over; an exact 600 goes through without asking.
Routine ChargeWindow::UseFuel() {
  if (AsksCarryOver(batteryTim, chargeTim)) {
    // Emptied first, so that the wait below can't be ended by the answer to an earlier question.
    yes_.reset();
    CguiOpenWindowCtrl& ask = CanvasManager::HdlOpenWindowBasic();
    ask.Setup("確認", "充電量超過此電池的最大值\n確定進行嗎？\n（超過最大值的充電量將延續至下顆電池）",
              PresetType::NO_YES, true, {this, [this](int index) {
                                           yes_ = index == kYes;
                                           return true;
                                         }});
    ask.Open();
    co_await Until([this, &ask] { return winCharge.win->FinishedClose() && ask.FinishedOpen(); });
    co_await Until([this] { return yes_.has_value(); });
    // A no opens the fuel window again without going through ChargeOpen, so the counts stay as
    // chosen and can be lowered.
    if (!*yes_) {
      screens_.ShowWindowPanel();
      winCharge.win->Open();
      co_await Until([this, &ask] { return winCharge.win->FinishedOpen() && ask.IsIdle(); });
      co_return;
    }
  }
  // chargeFuel has an entry for each offered fuel, so those with a count of 0 are left out of the
  // request.
  std::vector<Protocol::UseItem> chosen;
  for (const Protocol::UseItem& entry : chargeFuel) {
    if (entry.use_item_num > 0) chosen.push_back(entry);
  }
  if (chosen.empty()) co_return;
  DataManager::DmTreeHouse().RequestActionUseFuel(chosen);
  // Tells of a battery that the fuel completed.
  if (co_await RequestsAnswered()) StartRoutine(stamps_.GetStamp(false));
}

}  // namespace treehouse
