/*
 * Runs the screen on which the player picks accessories and sells them for gold. Initialize places
 * the page and the select-all window and hooks up the buttons; Setup starts a visit and runs again
 * after a sale, emptying the selection and refreshing the list and the totals. Taps, cancel, the
 * select-all window and locks change sellAccessoryList_, and the totals and visible cells are then
 * refreshed from it. The sale button opens a check window, whose decision starts
 * ServerRequestSell: unequip, sell, then Setup. Initialize must come first, since the other steps
 * use guiTop_ unchecked.
 */
#include "chara/accessory_sale/sel_accessory_sell_ctrl.h"

#include "core/animation/ex_animator.h"
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "data/accessory/accessory_util.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_filter_btns_all_ctrl.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/accessory/accessory_check_window_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

REGISTER_COMPONENT(SelAccessorySellCtrl);

namespace {

using Scales = AccessoryIconList::Scales;

constexpr int kDecide = 1;
// Toggle index of a button that is on; 0 is off. The listeners get the index from before the
// press.
constexpr int kOn = 1;
constexpr CguiOpenWindowCtrl::BTN_TYPE kNegative = CguiOpenWindowCtrl::BTN_TYPE::NEGATIVE;
constexpr CguiOpenWindowCtrl::BTN_TYPE kPositive = CguiOpenWindowCtrl::BTN_TYPE::POSITIVE;
// One row per icon size. Only the first vector changes, from 0.6 to full size; the other two stay
// at 1.
constexpr std::array<Scales, 4> kScales{{
    {{0.6F, 0.6F, 1}, {1, 1, 1}, {1, 1, 1}},
    {{0.75F, 0.75F, 1}, {1, 1, 1}, {1, 1, 1}},
    {{0.85F, 0.85F, 1}, {1, 1, 1}, {1, 1, 1}},
    {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
}};
// Matched to RarityBtnList by position: the third button stands for S3, and a fifth would have no
// flag and be refused by ToggleFlag.
constexpr std::array kRarityFlags{AccessorySaleRules::CategoryMask::S1, AccessorySaleRules::CategoryMask::S2,
                                  AccessorySaleRules::CategoryMask::S3, AccessorySaleRules::CategoryMask::S4};
constexpr std::array kContractFlags{AccessorySaleRules::CategoryMask::NotOwned,
                                    AccessorySaleRules::CategoryMask::Owned};

DataManagerCharaAccessory& Accessories() { return DataManager::DmChAccessory(); }

}  // namespace

// Defined here and not in the header, where SortFilterBtnsAllCtrl is only declared: unique_ptr
// needs the complete type to delete it.
SelAccessorySellCtrl::SelAccessorySellCtrl() = default;
SelAccessorySellCtrl::~SelAccessorySellCtrl() = default;

void SelAccessorySellCtrl::Initialize() {
  Node& page = Resources::Instantiate("SceneAccessory/GUI/Prefab/GUI_AccessorySell", GetNode());
  const Top& top = guiTop_.emplace(page);
  top.Txt_None_Nofilter->SetActive(false);
  top.Txt_None_Noitem->SetActive(false);
  top.Btn_CancelAll->AddOnClickListener({this, &SelAccessorySellCtrl::OnClickCancelAllButton});
  // The names do not tell the roles: Btn_SelectAll asks for the sale, and Btn_buy opens the
  // select-all window.
  top.Btn_SelectAll->AddOnClickListener({this, &SelAccessorySellCtrl::OnClickSellButton});
  top.Btn_buy->AddOnClickListener({this, &SelAccessorySellCtrl::OnClickSelectAllButton});

  // The window hangs on the system canvas, not on this node, so Deestroy has to remove it
  // separately.
  Node& window = Resources::Instantiate("SceneAccessory/GUI/Prefab/GUI_AccessorySell_SelectWindow",
                                        CanvasManager::SystemMiddleArea());
  windowObject_ = window;
  const SelectAllWindow& select = windowSelectAll_.emplace(SelectAllWindow::PlaceIn(window));
  for (const auto& button : select.RarityBtnList)
    button->AddOnClickListener({this, &SelAccessorySellCtrl::OnClickRarityButton});
  for (const auto& button : select.LevelBtnList)
    button->AddOnClickListener({this, &SelAccessorySellCtrl::OnClickLevelButton});
  for (const auto& button : select.ContractBtnList) {
    button->AddOnClickListener({this, &SelAccessorySellCtrl::OnClickContractButton});
  }
}

// The list is made at the first visit: the scene makes every screen with itself, and the sort bar reads the saved
// sorts, which exist once the game has started.
void SelAccessorySellCtrl::MakeList() {
  // The bar doubles as the mark that the list is made, so later visits keep the list and its
  // callbacks.
  if (sortFilterBar_) return;
  const Top& top = *guiTop_;
  sortFilterBar_ =
      std::make_unique<SortFilterBtnsAllCtrl>(SortFilterDefine::RegisterType::ACCESSORY_SELL, top.SortFilterBar,
                                              Callback<>{this, &SelAccessorySellCtrl::OnChangeSortFilter});
  list_.Setup({.packs = AccessoryListSizes::DataPackType::All,
               .scales = kScales,
               .place = SortFilterDefine::IconPlace::AccessorySell,
               .rowParent = GetNode(),
               .scroll = top.ScrollView,
               .sizeButton = top.Btn_SizeChange,
               .bindCell = {this, &SelAccessorySellCtrl::BindCell},
               .touched = {this, &SelAccessorySellCtrl::OnTouchPhotoIcon},
               .statusChanged = {this, &SelAccessorySellCtrl::OnUpdateAccessoryStatus}});
  ResizeScrollView();
}

void SelAccessorySellCtrl::Setup() {
  MakeList();
  // Emptied before the reload, which hands the selection to the sort bar.
  sellAccessoryList_.clear();
  ReloadDataManager();
  UpdateUserInfo();
  UpdateSellAccessoryInfo();
  ResizeScrollView();
  guiTop_->animation->ExPlayAnimation(ExCguiStatus::START);
}

void SelAccessorySellCtrl::Deestroy() {
  if (windowObject_) windowObject_->Destroy();
  windowSelectAll_.reset();
}

// Takes the entries from the sort bar and collects the ids of worn accessories for BindCell's
// party mark. Both callers go on to ResizeScrollView, which shows the entries again once those ids
// are in place.
void SelAccessorySellCtrl::ReloadDataManager() {
  sortFilterBar_->SelectAccessoryList = sellAccessoryList_;
  list_.sortType = sortFilterBar_->SortType();
  list_.Show(sortFilterBar_->GetSortFilteredAccessoryList());
  equippedAccessoryUniqIdList_.clear();
  for (const auto& [id, chara] : DataManager::DmChara().GetUserCharaMap()) {
    if (chara->dynamicData && chara->dynamicData->accessory) {
      equippedAccessoryUniqIdList_.push_back(chara->dynamicData->accessory->UniqId);
    }
  }
}

void SelAccessorySellCtrl::UpdateUserInfo() const {
  const int owned = static_cast<int>(Accessories().GetUserAccessoryList().size());
  guiTop_->Num_Own->ReplaceTextByDefault("Param01",
                                         AmountText(owned) + "/" + AmountText(Accessories().AccessoryStockLimit()));
  guiTop_->PossessionGold->SetText(AmountText(DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_T_COIN).num));
}

// Must follow each change of sellAccessoryList_: the coin total and the state of the cancel and
// sale buttons are derived from it.
void SelAccessorySellCtrl::UpdateSellAccessoryInfo() const {
  const Top& top = *guiTop_;
  top.GetCoin_Num->SetText(AmountText(AccessorySaleRules::CalcSellCoin(sellAccessoryList_)));
  top.Btn_CancelAll->SetActEnable(!sellAccessoryList_.empty());
  top.Btn_SelectAll->SetActEnable(!sellAccessoryList_.empty());
}

bool SelAccessorySellCtrl::AddToSellAccessoryList(const Shared<OwnedAccessory>& acce) {
  // Refuses null, locked and already chosen accessories, so the caller refreshes only when
  // something changed.
  if (!acce || acce->IsLock || Contains(sellAccessoryList_, acce)) return false;
  sellAccessoryList_.push_back(acce);
  return true;
}

bool SelAccessorySellCtrl::RemoveFromSellAccessoryList(const Shared<OwnedAccessory>& acce) {
  return RemoveFirst(sellAccessoryList_, acce);
}

void SelAccessorySellCtrl::BindCell(IconAccessorySet& cell, int index) const {
  const Shared<OwnedAccessory>& acce = list_.Entries().at(index);
  IconAccessoryCtrl& icon = *cell.iconAccessoryCtrl;
  if (AccessoryUtil::IsDecidedOwner(acce)) {
    if (const auto owner = DataManager::DmChara().GetCharaStaticData(acce->CharaId))
      icon.DispIconCharaMini(true, owner);
  }
  icon.DispImgDisable(acce->IsLock);
  icon.DispParty(Contains(equippedAccessoryUniqIdList_, acce->UniqId));
  // Negative when not selected. The number shown is the place in the selection: with A, B and C
  // chosen they show 1, 2 and 3, and once A is taken out B shows 1 and C shows 2.
  const int position = IndexOf(sellAccessoryList_, acce);
  cell.DispCurrent(position >= 0);
  cell.DispCount(position >= 0, std::to_string(position + 1));
}

void SelAccessorySellCtrl::ResizeScrollView() {
  const Top& top = *guiTop_;
  list_.Rebuild();
  // Owning nothing takes precedence over a filter that matches nothing: with 0 owned only Noitem
  // shows, with 12 owned and none matching only Nofilter.
  const bool noItem = Accessories().GetUserAccessoryList().empty();
  top.Txt_None_Noitem->SetActive(noItem);
  top.Txt_None_Nofilter->SetActive(!noItem && list_.Entries().empty());
  list_.Show(list_.Entries());
}

void SelAccessorySellCtrl::OnTouchPhotoIcon(IconAccessoryCtrl& icon) {
  SoundManager::Play("prd_se_click");
  if (!icon.accessory) return;
  const bool changed = Contains(sellAccessoryList_, icon.accessory) ? RemoveFromSellAccessoryList(icon.accessory)
                                                                    : AddToSellAccessoryList(icon.accessory);
  if (!changed) return;
  list_.Refresh();
  UpdateSellAccessoryInfo();
}

// A lock from the detail window takes a selected accessory out of the sale.
void SelAccessorySellCtrl::OnUpdateAccessoryStatus(IconAccessoryCtrl& /*icon*/) {
  if (const auto* locked = FindWhere(sellAccessoryList_, [](const auto& acce) { return acce->IsLock; })) {
    // The copy matters: locked points into the vector that the removal changes, so a reference to
    // that entry could come to mean its neighbour.
    RemoveFromSellAccessoryList(Shared<OwnedAccessory>(*locked));
  }
  UpdateSellAccessoryInfo();
  list_.Refresh();
}

// The selection survives a new sort or filter, including accessories that the new list no longer
// shows.
void SelAccessorySellCtrl::OnChangeSortFilter() {
  ReloadDataManager();
  UpdateSellAccessoryInfo();
  ResizeScrollView();
}

void SelAccessorySellCtrl::OnClickCancelAllButton() {
  sellAccessoryList_.clear();
  UpdateSellAccessoryInfo();
  list_.Refresh();
}

void SelAccessorySellCtrl::OnClickSellButton() {
  // One sale at a time: presses are ignored while an earlier one still waits for its answers.
  if (sellAccessoryList_.empty() || serverRequestSell_) return;
  CanvasManager::HdlAccessoryCheckWindowCtrl().OpenSale(
      sellAccessoryList_, {this, [this] {
                             // What is sold is what was chosen when the player decided.
                             StartRoutine(serverRequestSell_, ServerRequestSell(sellAccessoryList_));
                           }});
}

// Opening does not reset the filter: categoryMask_ and lvType_ stay as last toggled, also after
// 取消. The const_cast is there because the callback changes the selection.
void SelAccessorySellCtrl::OnClickSelectAllButton() const {
  CguiOpenWindowCtrl& window = *windowSelectAll_->owCtrl;
  window.Setup("一概選擇", "", CguiOpenWindowCtrl::ButtonList{{kNegative, "取消"}, {kPositive, "決定"}}, true,
               {const_cast<SelAccessorySellCtrl*>(this), &SelAccessorySellCtrl::SelectAllWindowButtonCallback});
  window.Open();
}

// A toggle of a flag group: off sets its flag, on clears it, and the toggle flips.
bool SelAccessorySellCtrl::ToggleFlag(const std::vector<Ref<CguiToggleButtonCtrl>>& buttons,
                                      std::span<const CategoryMask> flags, CguiToggleButtonCtrl& button, int index) {
  const int position = IndexOf(buttons, Ref<CguiToggleButtonCtrl>(button));
  // A button outside the group, or one without a flag at its position, changes nothing, and its
  // toggle does not flip.
  if (position < 0 || position >= static_cast<int>(flags.size())) return false;
  // index is the state before the press: the S2 toggle pressed while off (0) adds S2, pressed
  // while on (1) removes it.
  index == kOn ? AccessorySaleRules::RemoveFlag(categoryMask_, flags[position])
               : AccessorySaleRules::AddFlag(categoryMask_, flags[position]);
  return true;
}

bool SelAccessorySellCtrl::OnClickRarityButton(CguiToggleButtonCtrl& button, int index) {
  return ToggleFlag(windowSelectAll_->RarityBtnList, kRarityFlags, button, index);
}

bool SelAccessorySellCtrl::OnClickContractButton(CguiToggleButtonCtrl& button, int index) {
  return ToggleFlag(windowSelectAll_->ContractBtnList, kContractFlags, button, index);
}

// At most one level toggle is on: a press on the one that is on turns it off without the toggle's own flip.
bool SelAccessorySellCtrl::OnClickLevelButton(CguiToggleButtonCtrl& button, int index) {
  const auto& buttons = windowSelectAll_->LevelBtnList;
  const int position = IndexOf(buttons, Ref<CguiToggleButtonCtrl>(button));
  if (position < 0) return false;
  if (index == kOn) {
    button.SetToggleIndex(0);
    lvType_ = LvType::Invaid;
    return false;
  }
  for (const auto& other : buttons) {
    if (other.Get() != &button) other->SetToggleIndex(0);
  }
  // The position becomes the enum value, so the window's buttons must stand in the order of
  // LvType.
  lvType_ = static_cast<LvType>(position);
  return true;
}

bool SelAccessorySellCtrl::SelectAllWindowButtonCallback(int index) {
  if (index != kDecide || !AccessorySaleRules::ChangesSelection(categoryMask_, lvType_)) return true;
  // Replaces the selection, earlier taps included. It draws on the entries now listed, so the sort
  // bar's filter limits it too.
  sellAccessoryList_ = AccessorySaleRules::SelectAll(list_.Entries(), categoryMask_, lvType_);
  UpdateSellAccessoryInfo();
  list_.Refresh();
  return true;
}

// Each request must be answered before the next is sent: a failed unequip sells nothing, and only an answered sale
// is told as sold. The screen is set up again from the stored records either way.
Routine SelAccessorySellCtrl::ServerRequestSell(AccessoryList selling) {
  // selling is the routine's own copy: it must last over both waits, and the Setup below clears
  // sellAccessoryList_.
  Accessories().RequestActionRemoveCharaAccessory(selling);
  bool sold = co_await RequestsAnswered();
  if (sold) {
    Accessories().RequestActionSell(selling);
    sold = co_await RequestsAnswered();
  }
  // This also empties the selection, so after a failure the player has to choose again.
  Setup();
  if (!sold) co_return;
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
  window.Setup(PrjUtil::MakeMessage("販賣成功"), PrjUtil::MakeMessage("該物品已賣出"),
               CguiOpenWindowCtrl::PresetType::CLOSE, true);
  window.Open();
}
