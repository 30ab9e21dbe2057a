/*
 * Shows the held items as four lists and drives the detail pane, selling and leaving. Init binds
 * the nodes and list handlers, and Setup prepares each visit; Init has to come first because Setup
 * reads the view it makes. UpdateTabItemData copies the held items into per-tab lists, and the row
 * callbacks fill cells from those copies, finding their list by the page above the row. Sales and
 * changed stone counts both go through RefreshScrollItem, which renews the copies before the rows.
 * Leaving runs one routine that reads the stored destination.
 */
#include "social/item_view/sel_item_view_ctrl.h"

#include "core/animation/ex_animator.h"
#include "data/data_manager.h"
#include "data/item/item_def.h"
#include "data/item/item_statics.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/item_windows/cmn_item_window_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_tab_ctrl.h"

REGISTER_COMPONENT(SelItemViewCtrl);

namespace {

using ItemViewRules::kCellsPerRow;
using ItemViewRules::kTabs;

constexpr std::string_view kCellTemplate = "SceneMenu/GUI/Prefab/ItemList_ItemSet";
// The stones that the menu bar's shop can change while the screen is open.
constexpr std::array kWatchedItems{ItemDef::ITEM_ID_STONE_FREE, ItemDef::ITEM_ID_STONE_CHARGE};
// A row lies this many levels below its tab's page: the list, its viewport and its content.
constexpr int kRowDepthBelowPage = 4;

DataManagerItem& Items() { return DataManager::DmItem(); }

// A common item that is not marked unsellable; every other kind of record is never sold here.
bool IsSellable(const Shared<ItemStaticBase>& item) {
  const auto common = item ? Items().GetItemStaticBase(item->GetId()).As<ItemCommonData>() : nullptr;
  return common && !common->notForSale;
}

}  // namespace

SelItemViewCtrl::SelItemViewCtrl() = default;
SelItemViewCtrl::~SelItemViewCtrl() = default;

void SelItemViewCtrl::Init() {
  UpdateTabItemData();
  // The view must exist before the lists are set up, since a starting row ends in
  // InitializeItemInfo, which writes to it.
  const GUI& gui = guiData_.emplace(GetNode());
  gui.NoItemText->SetActive(false);
  for (std::size_t tab = 0; tab < gui.TabScrollViewList.size(); ++tab) {
    ReuseScroll& list = *gui.TabScrollViewList[tab];
    list.onStartItem.Add(this, &SelItemViewCtrl::OnStartItemView);
    list.onUpdateItem.Add(this, &SelItemViewCtrl::OnUpdateItemView);
    // Both handlers are on the list by now, so rows that Setup starts can reach them. Seven items
    // give (7 + 3 - 1) / 3 = 3 rows, the last with one cell in use.
    list.Setup(ItemViewRules::RowCount(Count(tabItemDataList_[tab].ItemDataList)), 0);
  }
  gui.SellButton->AddOnClickListener({this, &SelItemViewCtrl::OnClickSellItemButton},
                                     CguiButtonCtrl::SoundType::DISIDE);
  CanvasManager::HdlCmnItemWindowCtrl().onSold = {this, &SelItemViewCtrl::RefreshScrollItem};
}

void SelItemViewCtrl::Setup() {
  const GUI& gui = *guiData_;
  backAnimPlaying_ = false;
  UpdateTabItemData();
  updateTargetItemDataList_ = Select(kWatchedItems, [](int id) { return Items().GetUserItemData(id); });
  for (std::size_t tab = 0; tab < gui.TabScrollViewList.size(); ++tab) {
    gui.TabScrollViewList[tab]->Resize(ItemViewRules::RowCount(Count(tabItemDataList_[tab].ItemDataList)), 0);
  }
  // A destination left from an earlier visit would otherwise send the return button there instead
  // of to the other menu.
  onClickMove_ = {};
  currentTabIndex_ = 0;
  gui.TabGroup->Setup(0, {this, &SelItemViewCtrl::OnSelectTab});
  OnSelectTab(0);
  gui.inOutAnimation->ExPlayAnimation(ExCguiStatus::START);
}

void SelItemViewCtrl::UpdateTabItemData() {
  tabItemDataList_.clear();
  // Following kTabs keeps an entry's index equal to its tab's, which Init, Setup and OnSelectTab
  // rely on when they index this list next to the view's arrays.
  for (const auto& tab : kTabs) {
    tabItemDataList_.push_back({tab.dispType, Items().GetUserTabItemList(Items().GetUserItemMap(), tab.dispType)});
  }
}

const std::vector<ItemData>& SelItemViewCtrl::GetItemDataList(DispType type) const {
  // The function returns a reference, so the empty result has to outlive the call. The other
  // references hold only until UpdateTabItemData clears the lists.
  static const std::vector<ItemData> kNone;
  const auto* found = FindWhere(tabItemDataList_, [&](const TabItemList& tab) { return tab.dispType == type; });
  return found ? found->ItemDataList : kNone;
}

bool SelItemViewCtrl::OnSelectTab(int tabIdx) {
  const GUI& gui = *guiData_;
  for (int tab = 0; tab < Count(gui.TabList); ++tab) gui.TabList[tab]->SetActive(tab == tabIdx);
  gui.NoItemText->SetActive(HasIndex(tabItemDataList_, tabIdx) && tabItemDataList_[tabIdx].ItemDataList.empty());
  currentTabIndex_ = tabIdx;
  return true;
}

void SelItemViewCtrl::OnStartItemView(int rowIdx, Node& go) {
  ItemRow& row = rows_.emplace_back(ItemRow{.row = go});
  for (int column = 0; column < kCellsPerRow; ++column) {
    Node& made = Resources::Instantiate(kCellTemplate, go);
    made.SetName(std::to_string(column));
    row.cells.emplace_back(made);
  }
  SetItemView(rowIdx, row, GetIconItemTabType(go));
  InitializeItemInfo();
}

void SelItemViewCtrl::OnUpdateItemView(int rowIdx, Node& go) {
  if (const ItemRow* row = FindWhere(rows_, [&go](const ItemRow& made) { return made.row.Get() == &go; })) {
    SetItemView(rowIdx, *row, GetIconItemTabType(go));
  }
}

SelItemViewCtrl::DispType SelItemViewCtrl::GetIconItemTabType(const Node& go) {
  const Node* page = &go;
  // From a row the steps lead to the content, the viewport, the list and then the page, such as
  // Window_Growth. A chain that ends early gives Undefined, whose list is empty, so the row's
  // cells are all hidden.
  for (int level = 0; level < kRowDepthBelowPage && page; ++level) page = page->RawParent();
  return page ? ItemViewRules::TabOfPage(page->Name()) : DispType::Undefined;
}

void SelItemViewCtrl::SetItemView(int rowIdx, const ItemRow& row, DispType type) {
  const std::vector<ItemData>& items = GetItemDataList(type);
  for (int column = 0; column < Count(row.cells); ++column) {
    // Row 2, column 1 is item 2 * 3 + 1 = 7; with seven items, numbered 0 to 6, that cell is
    // hidden.
    const int index = rowIdx * kCellsPerRow + column;
    const ItemCell& cell = row.cells[column];
    Node& node = *cell.root;
    if (index >= Count(items)) {
      node.SetActive(false);
      continue;
    }
    node.SetActive(true);
    const ItemData& item = items[index];
    cell.icon->Setup(item.staticData);
    // The cell's button takes the touch.
    cell.icon->SetRaycastTargetIconItem(false);
    cell.title->SetText(item.staticData ? item.staticData->GetName() : "");
    cell.num->SetText(AmountText(item.num));
    // The click keeps the tab and index, not the item, so it looks into the list as it stands when
    // pressed, and OnClickButton drops an index that no longer exists.
    cell.button->AddOnClickListener({this, [this, type, index] { OnClickButton(type, index); }});
  }
}

void SelItemViewCtrl::OnClickButton(DispType type, int itemIdx) {
  const std::vector<ItemData>& items = GetItemDataList(type);
  if (HasIndex(items, itemIdx)) UpdateItemInfo(items[itemIdx].staticData);
}

void SelItemViewCtrl::InitializeItemInfo() {
  const std::vector<ItemData>& common = GetItemDataList(DispType::Common);
  if (!common.empty()) UpdateItemInfo(common.front().staticData);
}

void SelItemViewCtrl::UpdateItemInfo(const Shared<ItemStaticBase>& itemBase) {
  if (!itemBase) return;
  const GUI& gui = *guiData_;
  gui.infoTitle->SetText(itemBase->GetName());
  gui.infoText->SetText(itemBase->GetInfo());
  gui.infoIcon->Setup(itemBase);
  currentItemId_ = itemBase->GetId();
  gui.SellButton->GetNode().SetActive(IsSellable(itemBase));
  gui.infoTextNote->SetText(ItemViewRules::ExpiryNote(itemBase->endTime));
}

void SelItemViewCtrl::OnClickSellItemButton() {
  CanvasManager::HdlCmnItemWindowCtrl().OpenBuyInfoWindow(Items().GetUserItemData(currentItemId_));
}

void SelItemViewCtrl::RefreshScrollItem() {
  if (!guiData_) return;
  UpdateTabItemData();
  for (const Ref<ReuseScroll>& list : guiData_->TabScrollViewList) list->Refresh();
  // Once the shown item is used up, the detail moves to the first Common item, whichever tab is
  // open.
  if (Items().GetUserItemData(currentItemId_).num == 0) InitializeItemInfo();
}

void SelItemViewCtrl::OnClickReturnButton() {
  // Repeated presses are dropped until Setup clears the flag on the next visit; the move itself is
  // started from the closing animation's callback.
  if (backAnimPlaying_) return;
  backAnimPlaying_ = true;
  guiData_->inOutAnimation->ExPlayAnimation(
      ExCguiStatus::END, {this, [this] { StartRoutine(currentEnumerator_, RequestUpdateOption()); }});
}

bool SelItemViewCtrl::OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs) {
  onClickMove_ = {sceneName, sceneArgs};
  StartRoutine(currentEnumerator_, RequestUpdateOption());
  return true;
}

Routine SelItemViewCtrl::RequestUpdateOption() {
  const SceneRequest destination =
      onClickMove_.name == SceneName::None ? SceneRequest{SceneName::SceneOtherMenuTop} : onClickMove_;
  CanvasManager::HdlCmnMenu().MoveSceneByMenu(destination.name, destination.args);
  co_await NextFrame();
}

void SelItemViewCtrl::Update() { WatchCurrencies(); }

void SelItemViewCtrl::WatchCurrencies() {
  for (ItemData& watched : updateTargetItemDataList_) {
    const ItemData now = Items().GetUserItemData(watched.id);
    if (now.num == watched.num) continue;
    // The new count is stored before the refresh, or the same change would trigger another one on
    // the next Update. If both stones change together, the return leaves the second for the
    // following Update.
    watched = now;
    RefreshScrollItem();
    return;
  }
}
