/*
 * Shows the waiting presents and the receive history as two tabs, and runs a receive from the
 * press to its result window. The rows draw from copies of the data manager's lists, which
 * UpdateScrollInfo renews, so a change to the box shows only after it has run. Init builds the
 * view before the first Setup; each visit then pairs Setup with Disable. A press sends its request
 * and starts PresentDataUpdate, which waits for the answer, plays a character's presentation,
 * renews the lists and tells the result. RequestPresentGet_ and RequestSelUpdate_ mark work in
 * progress, during which row presses are ignored.
 */
#include "mission/present/sel_present_ctrl.h"

#include <algorithm>

#include "assets/asset_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/photo/data_manager_photo.h"
#include "engine/base/collections.h"
#include "mission/list/mission_tabs.h"
#include "mission/present/present_rules.h"
#include "ui/auth/chara_join_auth.h"
#include "ui/flow/ask.h"
#include "ui/item_windows/get_multi_item_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"

REGISTER_COMPONENT(SelPresentCtrl);

namespace {

using PresentRules::PresentFit;
using UserPresentData = DataManagerPresent::UserPresentData;

constexpr std::string_view kTitle = "禮物";
constexpr int kPresentTab = 0;
constexpr int kHistoryTab = 1;

DataManagerPresent& Presents() { return DataManager::DmPresent(); }
DataManagerItem& Items() { return DataManager::DmItem(); }

std::string ItemName(int itemId) {
  const Shared<ItemStaticBase> item = Items().GetItemStaticBase(itemId);
  return item ? item->GetName() : "";
}

// Measures a present alone against the room left now: with room for 6, two presents of 5 each fit,
// though not together. Photos are counted against the photo stock, everything else against its own
// stack.
PresentFit FitOf(const UserPresentData& present) {
  const ItemData item(present.itemId, present.itemNum);
  const ItemDef::Kind kind = ItemDef::Id2Kind(present.itemId);
  const int room = kind == ItemDef::Kind::PHOTO ? SelPresentCtrl::PhotoGetLimit() : SelPresentCtrl::ItemGetLimit(item);
  return {kind, static_cast<bool>(item.staticData), present.itemNum <= room};
}

void ShowDate(const SelPresentCtrl::GuiPresentBar& bar, const std::string& text, std::string_view colour) {
  // A reused row may arrive with its date hidden by OnUpdatePresent.
  bar.DateText->GetNode().SetActive(true);
  bar.DateText->SetText(text);
  bar.DateText->GetLabel().SetColor(bar.DateColor->GetGameObjectById(std::string(colour)));
}

void SetMenu(bool shown) { CanvasManager::HdlCmnMenu().SetupMenu(shown, std::string(kTitle)); }

}  // namespace

void SelPresentCtrl::Init() {
  GUI& gui = guiData_.emplace(*AssetManager::InstantiateAssetData("ScenePresent/GUI/Prefab/GUI_Present", GetNode()));
  // Set ahead of Attach, so that no row can be made without its listener.
  presentGrid_.onCreate = {this, &SelPresentCtrl::OnCreatePresent};
  presentGrid_.Attach(*gui.ScrollViewPresent, {this, &SelPresentCtrl::OnUpdatePresent});
  historyGrid_.onCreate = Unowned([](GuiPresentBar& bar) { bar.Btn_Get->GetNode().SetActive(false); });
  historyGrid_.Attach(*gui.ScrollViewHistory, {this, &SelPresentCtrl::OnUpdateHistory});
  gui.Btn_Get->AddOnClickListener({this, &SelPresentCtrl::OnClickAllGetButton});
  // Kept as a member so that Disable can remove the same callback that Setup adds.
  onPurchase_ = {this, &SelPresentCtrl::RequestPresentSceneUpdate};
}

void SelPresentCtrl::Setup() {
  const GUI& gui = *guiData_;
  gui.PresentList->SetActive(false);
  gui.HistoryList->SetActive(false);
  gui.TabGroup->Setup(kPresentTab, {this, &SelPresentCtrl::OnSelectTab});
  // INVALID makes the forced refresh inside UpdateScrollInfo return before it shows a list, and
  // makes the switch to PRESENT below a real change even when the last visit ended on that tab.
  currentMode_ = Mode::INVALID;
  UpdateScrollInfo();
  ChangeSelectTab(Mode::PRESENT, false);
  presentGrid_.Focus(0);
  historyGrid_.Focus(0);
  Upcall<StonePurchaseWindow>::Get().AddOnSuccessPurchaseListener(onPurchase_);
}

// Reached both from the scene's OnLeave and from OnDisable, so it may run twice for one visit.
// Routines left running could renew the lists or open the result window after the player has gone.
void SelPresentCtrl::Disable() {
  Upcall<StonePurchaseWindow>::Get().RemoveOnSuccessPurchaseListener(onPurchase_);
  RequestPresentGet_.Stop();
  RequestSelUpdate_.Stop();
}

void SelPresentCtrl::UpdateScrollInfo() {
  userPresentDataList_ = Presents().GetUserPresentList();
  userReceiveHistoryData_ = Presents().GetUserReceiveHistoryList();
  presentGrid_.Resize(Count(userPresentDataList_));
  historyGrid_.Resize(Count(userReceiveHistoryData_));
  // The mode stays the same, so only a forced change brings the caution, the count and the bulk
  // button in line with the new lists.
  ChangeSelectTab(currentMode_, true);
}

// Unforced, a tap on the tab already shown does nothing. INVALID is stored but leaves the nodes as
// they are.
void SelPresentCtrl::ChangeSelectTab(Mode requestMode, bool isForce) {
  if (!isForce && requestMode == currentMode_) return;
  currentMode_ = requestMode;
  const GUI& gui = *guiData_;
  if (requestMode == Mode::HISTORY) {
    gui.Txt_Caution->SetText("沒有已獲得的禮物");
    gui.Txt_Caution->GetNode().SetActive(userReceiveHistoryData_.empty());
    gui.Num_Present->SetText("");
    gui.Txt_Info->SetActive(true);
  } else if (requestMode == Mode::PRESENT) {
    gui.Txt_Caution->SetText("沒有可獲得的禮物");
    gui.Txt_Caution->GetNode().SetActive(userPresentDataList_.empty());
    gui.Num_Present->SetText(fmt::format("{}/{}", userPresentDataList_.size(), Presents().MaxPresentDataNum()));
    gui.Txt_Info->SetActive(false);
    gui.Btn_Get->SetActEnable(IsAllGetButton());
  } else {
    return;
  }
  gui.PresentList->SetActive(requestMode == Mode::PRESENT);
  gui.HistoryList->SetActive(requestMode == Mode::HISTORY);
  gui.Btn_Get->GetNode().SetActive(requestMode == Mode::PRESENT);
}

bool SelPresentCtrl::OnSelectTab(int index) {
  if (index == kHistoryTab) ChangeSelectTab(Mode::HISTORY, false);
  if (index == kPresentTab) ChangeSelectTab(Mode::PRESENT, false);
  return true;
}

bool SelPresentCtrl::IsAllGetButton() const {
  return PresentRules::IsAllGetButton(Select(userPresentDataList_, FitOf));
}

// Holding 97 photos of a limit of 100 leaves 3. Holding more than the limit gives a negative room,
// in which no photo fits.
int SelPresentCtrl::PhotoGetLimit() {
  return DataManager::DmPhoto().PhotoStockLimit() - Count(DataManager::DmPhoto().GetUserPhotoMap());
}

// A stack maximum of 99 with 95 held leaves 4, so a present of 4 fits and one of 5 does not.
int SelPresentCtrl::ItemGetLimit(const ItemData& itemData) {
  if (!itemData.staticData) return 0;
  return itemData.staticData->GetStackMax() - Items().GetUserItemData(itemData.id).num;
}

std::int64_t SelPresentCtrl::IndexToID(int index) const {
  // While the box is being fetched again the row may no longer show the present of that place.
  if (!HasIndex(userPresentDataList_, index) || RequestSelUpdate_) return -1;
  return userPresentDataList_[index].id;
}

// Adds the listener once per row, not per update, or a reused row would answer one press several
// times. It captures the row itself and reads itemIndex at the press, so it follows whatever
// present the row shows by then.
void SelPresentCtrl::OnCreatePresent(GuiPresentBar& bar) {
  bar.Btn_Get->AddOnClickListener({this, [this, &bar] { OnClickGetButton(bar); }});
}

void SelPresentCtrl::OnUpdatePresent(GuiPresentBar& bar, int index) {
  if (!HasIndex(userPresentDataList_, index)) return;
  bar.itemIndex = index;
  const UserPresentData& present = userPresentDataList_[index];
  const ItemData item(present.itemId, present.itemNum);
  bar.ItemNameText->SetText(ItemName(present.itemId));
  bar.InfoText->SetText(present.labelText);
  if (item.staticData && item.staticData->endTime) {
    ShowDate(bar,
             "※該道具將會在 " +
                 TimeManager::FormattedTime(*item.staticData->endTime, TimeManager::Format::yyyyMMdd_hhmm) +
                 " 後自動消失。",
             "CAUTION");
  } else {
    bar.DateText->GetNode().SetActive(false);
  }
  bar.IconItem->Setup(item);
  SetPresentCheck(*bar.Btn_Get, present);
}

// Leaves itemIndex unset, since only the get button reads it and history rows hide theirs.
void SelPresentCtrl::OnUpdateHistory(GuiPresentBar& bar, int index) const {
  if (!HasIndex(userReceiveHistoryData_, index)) return;
  const DataManagerPresent::UserReceiveHistoryData& received = userReceiveHistoryData_[index];
  bar.ItemNameText->SetText(ItemName(received.itemId));
  bar.InfoText->SetText(received.labelText);
  ShowDate(bar, "獲得時間:" + TimeManager::FormattedTime(received.receiveTime, TimeManager::Format::yyyyMMdd_hhmm),
           "NORMAL");
  bar.IconItem->Setup(received.GetItemData());
}

void SelPresentCtrl::SetPresentCheck(CguiButtonCtrl& button, const UserPresentData& presentData) const {
  const PresentFit fit = FitOf(presentData);
  if (!fit.hasStaticData) return;
  button.SetActEnable(PresentRules::IsGetEnabled(fit));
}

void SelPresentCtrl::OnClickGetButton(const GuiPresentBar& bar) {
  if (RequestPresentGet_ || CanvasManager::HdlCmnMenu().IsSceneManagerMoving) return;
  const std::int64_t id = IndexToID(bar.itemIndex);
  if (id < 0) return;
  // Copied, because UpdateScrollInfo replaces the list while the receive is still running.
  const UserPresentData present = userPresentDataList_[bar.itemIndex];
  // The hold starts before the request is made, so that notices caused by the answer are already
  // held, and moves into the routine to last through the presentation.
  MissionNoticeHold notices(NoticeHoldKind::PresentReceiveAuth);
  Presents().RequestActionPresentGetOne(id);
  StartRoutine(RequestPresentGet_, PresentDataUpdate(false, present, std::move(notices)));
}

void SelPresentCtrl::OnClickAllGetButton() {
  if (RequestPresentGet_ || CanvasManager::HdlCmnMenu().IsSceneManagerMoving) return;
  MissionNoticeHold notices(NoticeHoldKind::PresentReceiveAuth);
  Presents().RequestActionPresentGetAll();
  StartRoutine(RequestPresentGet_, PresentDataUpdate(true, std::nullopt, std::move(notices)));
}

// Reads the data manager as the answer left it, not userPresentDataList_, which still shows the
// box from before the receive.
std::string SelPresentCtrl::MakeResultMassage(bool isAllGetRequest) const {
  const DataManagerPresent& box = Presents();
  const auto leftOf = [&box](ItemDef::Kind kind) {
    return std::ranges::any_of(box.GetUserPresentList(),
                               [kind](const auto& present) { return ItemDef::Id2Kind(present.itemId) == kind; });
  };
  PresentRules::ReceiveOutcome outcome{.isAllGetRequest = isAllGetRequest,
                                       .receivedCount = Count(box.GetUserReceivePresentList()),
                                       .isOverLimit = box.IsOverLimit,
                                       .charaLeft = leftOf(ItemDef::Kind::CHARA),
                                       .clothesLeft = leftOf(ItemDef::Kind::CLOTHES)};
  for (const Protocol::GachaResult& result : box.LastReceiveReplacePresentList) {
    // A converted item without static data has no name to tell and is left out; when none remains,
    // a single receive gets the plain message.
    if (!Items().GetItemStaticBase(result.item_id)) continue;
    PresentRules::Conversion& conversion = outcome.conversions.emplace_back();
    conversion.itemName = ItemName(result.item_id);
    for (const auto& into : *result.rep_item_list) {
      conversion.into.push_back({ItemName(into.rep_item_id), into.rep_item_num});
    }
  }
  return PresentRules::MakeResultMassage(outcome);
}

// Carries a receive to the closed result window; the caller must have made the request already.
// The owned characters are listed before the wait, since afterwards the list could include the one
// just received.
Routine SelPresentCtrl::PresentDataUpdate(bool isAllGetRequest, std::optional<UserPresentData> presentData,
                                          MissionNoticeHold notices) {
  // Given back on every way out, also when the screen is left in mid-receive.
  const std::vector<int> haveCharaList =
      Select(ValuesOf(DataManager::DmChara().GetUserCharaMap()), [](const auto& chara) { return chara->id; });
  if (!co_await RequestsAnswered()) {
    // The gate has told the refusal; what was taken before is not shown again.
    co_await PresentSceneUpdate();
    co_return;
  }
  // The screen and the menu make way for the presentation and return at once when there is none to
  // play, as after a bulk receive.
  guiData_->baseObj->SetActive(false);
  SetMenu(false);
  if (!isAllGetRequest && presentData) {
    co_await PlayPresentAuth(*presentData, haveCharaList, Presents().LastReceiveReplacePresentList);
  }
  // Releases the notices now; otherwise they would be held until the result window closed.
  notices = {};
  guiData_->baseObj->SetActive(true);
  SetMenu(true);

  const std::string message = MakeResultMassage(isAllGetRequest);
  const std::vector<ItemData> received = Select(Presents().GetUserReceivePresentList(), [](const auto& present) {
    return ItemData(present.itemId, present.itemNum);
  });
  std::vector<ItemData> items;
  for (const auto type :
       {DataManagerItem::DispType::Common, DataManagerItem::DispType::Growth, DataManagerItem::DispType::Photo,
        DataManagerItem::DispType::Accessory, DataManagerItem::DispType::Decoration}) {
    for (ItemData& item : ItemDataList(Items().GetUserDispItemList(received, type))) {
      items.push_back(std::move(item));
    }
  }
  UpdateScrollInfo();
  // With nothing to display, the message is told without the item window.
  if (items.empty()) {
    co_await Tell("確認", message);
    co_return;
  }
  GetMultiItemWindowCtrl& window = CanvasManager::HdlGetItemSetWindowCtrl();
  window.Setup(std::move(items), {.titleText = "確認", .messageText = message, .innerTitleText = "獲得的道具"});
  co_await OpenAndWait(window.Window());
}

Routine SelPresentCtrl::PlayPresentAuth(UserPresentData presentData, std::vector<int> haveCharaList,
                                        std::vector<Protocol::GachaResult> replaceItemList) {
  if (ItemDef::Id2Kind(presentData.itemId) != ItemDef::Kind::CHARA) co_return;
  std::vector<ItemData> replacements;
  for (const Protocol::GachaResult& result : replaceItemList) {
    if (result.rep_flg != 1 || !result.rep_item_list) continue;
    for (const auto& item : *result.rep_item_list) replacements.emplace_back(item.rep_item_id, item.rep_item_num);
  }
  co_await Upcall<CharaJoinAuth>::Get().PlayCharaPresentAuth(std::move(presentData), std::move(haveCharaList),
                                                             std::move(replacements));
}

// Runs after a stone purchase. The handle makes IndexToID return -1 until the routine ends; a
// refused receive awaits PresentSceneUpdate directly instead, as RequestPresentGet_ already blocks
// presses then.
void SelPresentCtrl::RequestPresentSceneUpdate() { StartRoutine(RequestSelUpdate_, PresentSceneUpdate()); }

// Neither answer is checked: after a refusal the lists are renewed from what the data manager
// holds.
Routine SelPresentCtrl::PresentSceneUpdate() {
  Presents().RequestGetPresentList();
  co_await RequestsAnswered();
  Presents().RequestGetHistoryist();
  co_await RequestsAnswered();
  UpdateScrollInfo();
}
