/*
 * Lets the player save the own room into a slot or replace it with a stored one. The constructor
 * sets the buttons and the lock texts once, while the locks follow the pass in force, read at each
 * entry and when the day changes. Opening the window copies the slots into slots_, and a save or a
 * load works from that copy. Both first ask through the shared question window, which takes this
 * window's place: a no brings it back, a yes goes on to the request.
 */
#include "treehouse/windows/myset/myset_window.h"

#include <algorithm>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/waits.h"
#include "engine/ui/rich_text.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/furniture/layout_save.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"
#include "treehouse/windows/myset/myset_rules.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

namespace {

constexpr int kYes = 1;

// The passes in the order of the master, each with whether a product of it is on sale now.
std::vector<MysetPass> PassesOnSale() {
  const DateTime now = TimeManager::Now();
  const auto products = DataManager::DmPurchase().PurchaseProductStaticList();
  std::vector<MysetPass> passes;
  for (const auto& pack : DataManager::DmMonthlyPack().purchaseMonthlypackDataList) {
    // One product of the pack that hasn't ended yet is enough.
    const bool onSale = std::ranges::any_of(products, [&](const auto& product) {
      return product->monthlyPackId == pack->PackId && PrjUtil::ConvertTimeToDateTime(product->endTime) > now;
    });
    passes.push_back({pack->PackName, pack->TreeHouseAddMysetNum, onSale});
  }
  return passes;
}

// The own room rebuilt from the stored layout once its pieces have gone: what a load leaves to the room.
Routine ReloadOwnRoom(Ref<CtrlFurniture> furniture) {
  // The load request is already on its way when this starts, so the old pieces leave while the
  // answer is awaited. Both waits are needed, as either may finish first: the answer brings the
  // layout, and the room must be empty before SetFurniture fills it.
  furniture->RemoveAll(false);
  const bool loaded = co_await RequestsAnswered();
  co_await Until([furniture] { return furniture->IsEmpty(false); });
  // A refused load leaves the room to the reload that follows it.
  if (loaded) furniture->SetFurniture(false);
}

}  // namespace

std::vector<BAR_MYSET> WIN_MYSET::Bars() const {
  // The bar of the room has no number in its name, so it is bound by itself and put first. That
  // makes an index in the list the bar number, with bar 1 showing MysetList[0].
  std::vector<BAR_MYSET> bars{BindView<BAR_MYSET>("Base/Window/List/TreeHouse_MySet_ListBar_Aut")};
  for (BAR_MYSET& bar : BindViews<BAR_MYSET>("Base/Window/List/TreeHouse_MySet_ListBar_")) bars.push_back(bar);
  return bars;
}

MysetWindow::MysetWindow(TreeHouseState& state, TreeHouseScreens& screens, CtrlFurniture& furniture)
    : FlowPart(state),
      state_(state),
      screens_(screens),
      furniture_(furniture),
      winMyset(screens.Windows().Window_MySet->GetNode()) {
  winMyset.win->SetupButtonOnly(nullptr);
  const std::vector<MysetPass> passes = PassesOnSale();
  for (std::size_t bar = 0; bar < winMyset.list.size(); ++bar) {
    const BAR_MYSET& view = winMyset.list[bar];
    // Only the bar's own buttons answer.
    view.button->SetActEnable(false, false, true);
    for (const Ref<CguiButtonCtrl>& button : {view.save, view.load}) {
      // Bar 0 is the room itself, which is neither saved nor loaded from its own bar.
      button->GetNode().SetActive(bar >= 1);
      button->AddOnClickListener({this, &MysetWindow::OnClickMyset});
    }
    view.lockInfo->SetText("");
    const MysetLockText lock = LockTextOf(static_cast<int>(bar), passes);
    view.txt01->SetText(lock.txt01);
    view.txt02->SetText(lock.txt02);
    // The state without a pass, where only slot 1 is open; SetPass puts the real locks in at the
    // entry.
    view.disable->SetActive(bar >= 2);
  }
  screens_.SetAction(ButtonAction::kOpenMyset, {this, [this] { StartRoutine(MysetOpen()); }});
}

void MysetWindow::OnEnableScene() { SetPass(); }

bool MysetWindow::Update() {
  // SetPass notes the day it ran on, so this calls it once for each change of day, when a pass may
  // have begun or ended.
  if (TimeManager::Now().Day() != monthlyDay_) SetPass();
  return true;
}

void MysetWindow::SetPass() {
  const DateTime now = TimeManager::Now();
  monthlyDay_ = now.Day();
  const auto pass = DataManager::DmMonthlyPack().PackInForce(now);
  // Without a pass no slot is added and bar 1 alone is open; with 2 added, bars 1 to 3 are open
  // and bar 4 is locked, as 3 > 2.
  extraSlots_ = pass ? pass->TreeHouseAddMysetNum : 0;
  const auto& saved = DataManager::DmTreeHouse().MysetList;
  for (std::size_t bar = 1; bar < winMyset.list.size(); ++bar) {
    const BAR_MYSET& view = winMyset.list[bar];
    const bool locked = IsMysetLocked(static_cast<int>(bar), extraSlots_);
    view.disable->SetActive(locked);
    view.save->SetActEnable(!locked);
    // The size is tested before the slot is read, since there may be more bars than slots. A slot
    // without data can be saved into but not loaded.
    view.load->SetActEnable(!locked && saved.size() >= bar && saved[bar - 1]->isDataEnable);
  }
}

Routine MysetWindow::MysetOpen() {
  screens_.ShowWindowPanel();
  winMyset.win->Open();
  const DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  const BAR_MYSET& room = winMyset.list.front();
  room.name->SetText(ui::EscapeMarkup(house.PublicInfo ? house.PublicInfo->houseName : ""));
  room.date->SetText("");
  // Sized like the list so that the bar number is the index; entry 0 stays empty.
  slots_.assign(winMyset.list.size(), {});
  for (std::size_t bar = 1; bar < winMyset.list.size(); ++bar) {
    // The data always holds four slots; a bar beyond them shows an empty one of its number.
    const TreeHouseMyset slot =
        house.MysetList.size() >= bar ? *house.MysetList[bar - 1] : TreeHouseMyset{.mysetId = static_cast<int>(bar)};
    slots_[bar] = {slot.mysetId, slot.name, slot.isDataEnable};
    const BAR_MYSET& view = winMyset.list[bar];
    view.num->SetText(std::to_string(slot.mysetId));
    view.name->SetText(ui::EscapeMarkup(slot.name));
    view.date->SetText(slot.isDataEnable ? SaveTimeText(slot.saveTime) : "");
    view.saveLabel->SetText(slot.isDataEnable ? "覆蓋存檔" : "保存");
    // The lock is taken from the cover that SetPass last showed or hid, so SetPass must have run
    // before the window opens.
    view.save->SetActEnable(!view.disable->IsActive());
    view.load->SetActEnable(!view.disable->IsActive() && slot.isDataEnable);
  }
  co_await Until([win = winMyset.win] { return win->FinishedOpen(); });
}

void MysetWindow::OnClickMyset(CguiButtonCtrl& button) {
  // The question window must have closed fully too, as a save or a load would set it up again for
  // its own question.
  if (!screens_.WindowsShown() || !state_.IsIdle() || !winMyset.win->FinishedOpen() ||
      !CanvasManager::HdlOpenWindowBasic().FinishedClose())
    return;
  for (std::size_t bar = 1; bar < winMyset.list.size(); ++bar) {
    if (IsLocked(bar)) continue;
    const BAR_MYSET& view = winMyset.list[bar];
    // All bars share this listener, so the button is found by its address.
    if (view.save == &button) StartRoutine(MysetSave(bar));
    if (view.load == &button && view.load->ActEnable()) StartRoutine(MysetLoad(bar));
  }
}

void MysetWindow::Ask(const std::string& title, const std::string& message) {
  // Cleared before the question opens, so an earlier yes can't answer this one. While it is empty,
  // the callers read it as no.
  yes_.reset();
  CguiOpenWindowCtrl& ask = CanvasManager::HdlOpenWindowBasic();
  ask.Setup(title, message, PresetType::NO_YES, true, {this, [this](int index) {
                                                         yes_ = index == kYes;
                                                         // On a no the window starts to open again at once,
                                                         // before the question has closed; Answered waits for
                                                         // both.
                                                         if (!*yes_) {
                                                           screens_.ShowWindowPanel();
                                                           winMyset.win->Open();
                                                         }
                                                         return true;
                                                       }});
  ask.Open();
  winMyset.win->ForceClose();
}

// True for yes, once the question has closed; otherwise the window is back.
Routine MysetWindow::Answered() {
  co_await Until([] { return CanvasManager::HdlOpenWindowBasic().IsIdle(); });
  if (!yes_.value_or(false)) co_await Until([win = winMyset.win] { return win->FinishedOpen(); });
}

Routine MysetWindow::MysetSave(std::size_t bar) {
  // A copy, because slots_ is filled anew whenever the window opens, which a no brings close while
  // this routine still waits.
  const Slot slot = slots_.at(bar);
  const DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  const MysetQuestion question =
      SaveQuestion(house.PublicInfo ? house.PublicInfo->houseName : "", slot.name, slot.isDataEnable);
  Ask(question.title, question.message);
  co_await Answered();
  if (!yes_.value_or(false)) co_return;
  // The slot takes the room as the server keeps it: a change not yet sent goes first.
  SendChangedLayout(state_);
  // If the room's change is refused, the slot is left alone, as the server would not hold the room
  // that the player sees.
  if (!co_await RequestsAnswered()) co_return;
  DataManager::DmTreeHouse().RequestActionSaveByMyset(slot.mysetId);
  co_await RequestsAnswered();
}

Routine MysetWindow::MysetLoad(std::size_t bar) {
  const Slot slot = slots_.at(bar);
  const MysetQuestion question = LoadQuestion(slot.name);
  Ask(question.title, question.message);
  co_await Answered();
  if (!yes_.value_or(false)) co_return;
  // Nothing of the current room is sent first, unlike in a save: the question has told the player
  // that the layout being edited will be replaced.
  DataManager::DmTreeHouse().RequestActionLoadByMyset(slot.mysetId);
  // The characters and the tune stay as they are; only the pieces change.
  co_await ReloadOwnRoom(Ref<CtrlFurniture>(furniture_));
}

}  // namespace treehouse
