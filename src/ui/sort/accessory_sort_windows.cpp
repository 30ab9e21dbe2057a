/*
 * Runs two modal windows for accessory lists, one choosing a sort key and one a set of filters.
 * Each is made on first use, when Initialize wires its toggles and buttons; Open then shows the
 * current settings of a list and keeps the caller's callback. Clicks change only the window's own
 * state, and the callback reports the result when a window button is pressed. The sort window
 * reads its choice from the toggles, the filter window from three maps.
 */
#include "ui/sort/accessory_sort_windows.h"

#include "data/sort_filter/sort_filter_manager.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_views.h"
#include "ui/windows/cgui_open_window_ctrl.h"

REGISTER_COMPONENT(AccessorySortWindowCtrl);
REGISTER_COMPONENT(AccessoryFilterWindowCtrl);

namespace {

using SortFilterDefine::SortType;
using Toggle = CguiToggleButtonCtrl;
using DispType = DataManagerCharaAccessory::DispType;

constexpr int kOn = 1;
constexpr int kKeyCount = 16;

// What each toggle of the filter window stands for, in the order of AccessoryFilterView::choices.
struct FilterChoice {
  std::optional<ItemDef::Rarity> rarity;
  std::optional<DispType> dispType;
  // Here, as for the other two, presence and value differ: the row for false still has a value, so
  // `if (worn)` asks whether the row concerns wearing at all. Each row sets exactly one of the
  // three.
  std::optional<bool> worn;
};
// Matched to the view's toggles by position, so reordering either side alone would make a toggle
// filter by something else.
const std::array<FilterChoice, 8> kChoices{{
    {ItemDef::Rarity::STAR1, {}, {}},
    {ItemDef::Rarity::STAR2, {}, {}},
    {ItemDef::Rarity::STAR3, {}, {}},
    {ItemDef::Rarity::STAR4, {}, {}},
    {{}, DispType::Always, {}},
    {{}, DispType::Battle, {}},
    {{}, {}, false},
    {{}, {}, true},
}};

}  // namespace

AccessorySortWindowCtrl& CanvasManager::HdlAccessorySortWindow() {
  return Windows().Get<AccessorySortWindowCtrl>(WindowId::AccessorySort, &AccessorySortWindowCtrl::Initialize);
}

AccessoryFilterWindowCtrl& CanvasManager::HdlAccessoryFilterWindow() {
  return Windows().Get<AccessoryFilterWindowCtrl>(WindowId::AccessoryFilter, &AccessoryFilterWindowCtrl::Initialize);
}

CguiOpenWindowCtrl& AccessorySortWindowCtrl::Window() const { return GetNode().Require<CguiOpenWindowCtrl>(); }

bool AccessorySortWindowCtrl::IsWindowOpen() const { return !Window().IsIdle(); }

void AccessorySortWindowCtrl::Initialize() {
  const SortWindowView view(GetNode());
  for (int k = 0; k < kKeyCount; ++k) {
    const SortKeyView& key = view.Btn.at(k);
    SortButton button{.baseObj = key.root, .Button = key.toggle, .Name = key.Num_Txt};
    button.Button->AddOnClickListener({this, &AccessorySortWindowCtrl::OnClickToggleButton});
    buttonList_.push_back(button);
  }
  view.Btn_Event01->GetNode().SetActive(false);
  Window().Setup("排序設定", "設定排序的條件", PresetType::CANCEL_OK, true,
                 {this, &AccessorySortWindowCtrl::OnClickWindowButton}, {this, [this] { GetNode().Destroy(); }});
}

bool AccessorySortWindowCtrl::OnClickToggleButton(Toggle& /*toggle*/, int index) {
  // The index is the one before the click. A click on the chosen key is refused, so that one stays
  // chosen; otherwise all go to 0 and returning true lets the clicked one turn on.
  if (index == kOn) return false;
  for (const SortButton& button : buttonList_) button.Button->SetToggleIndex(0);
  return true;
}

void AccessorySortWindowCtrl::Open(SortFilterDefine::RegisterType registerType, CloseCallBack closeCallBack) {
  // Nothing opens for another kind of list, and the callback is neither kept nor called.
  if (!AccessorySortFilter::IsAccessoryList(registerType)) return;
  for (SortButton& button : buttonList_) {
    button.baseObj->SetActive(false);
    button.SortType = SortType::INVALID;
  }
  AccessorySortFilter& filter = SortFilterManager::Accessory();
  filter.LatestSortWindowRegisterType = registerType;
  const SortType current = SortFilterManager::GetActiveSortTypeData(registerType).SortType();
  const std::vector<SortType>& keys = SortFilterDefine::AccessorySortTypeList;
  // Stops at the shorter of the two lists; buttons left over stay hidden and INVALID.
  for (int k = 0; k < Count(keys) && k < Count(buttonList_); ++k) {
    SortButton& button = buttonList_[k];
    button.baseObj->SetActive(true);
    button.Name->SetText(ValueOr(SortFilterDefine::SortTypeDispNameMap, keys[k]));
    button.SortType = keys[k];
    button.Button->SetToggleIndex(keys[k] == current ? kOn : 0);
  }
  filter.LatestSortWindowSortType = current;
  closeCallBack_ = std::move(closeCallBack);
  Window().Open();
}

bool AccessorySortWindowCtrl::OnClickWindowButton(int index) {
  AccessorySortFilter& filter = SortFilterManager::Accessory();
  // A hidden button may still be on from an earlier opening, so only visible ones count.
  const SortButton* chosen = FindWhere(buttonList_, [](const SortButton& button) {
    return button.baseObj->IsActive() && button.Button->GetToggleIndex() == kOn;
  });
  latestChanged_ = false;
  // With key A current and B chosen, OK reports true and B, while cancel reports false and A. OK
  // on an unchanged choice also reports false.
  if (index == 1 && chosen && chosen->SortType != filter.LatestSortWindowSortType) {
    latestChanged_ = true;
    filter.LatestSortWindowSortType = chosen->SortType;
  }
  closeCallBack_(latestChanged_, filter.LatestSortWindowSortType);
  return true;
}

// Empty until Initialize has taken it from the view.
CguiOpenWindowCtrl& AccessoryFilterWindowCtrl::Window() const { return *window_; }

bool AccessoryFilterWindowCtrl::IsWindowOpen() const { return !Window().IsIdle(); }

void AccessoryFilterWindowCtrl::Initialize() {
  const AccessoryFilterView view(GetNode());
  window_ = view.Window_AccessoryFilter;
  view.Btn_reset->AddOnClickListener({this, &AccessoryFilterWindowCtrl::OnClickResetButton});
  for (std::size_t k = 0; k < kChoices.size(); ++k) {
    const FilterChoice& choice = kChoices[k];
    const Ref<Toggle>& toggle = view.choices.at(k);
    // The pointer stays valid because the table lives as long as the program.
    toggle->AddOnClickListener({this, [this, choice = &choice](Toggle&, int index) {
                                  // The index before the click: 0 means that the toggle is now
                                  // turning on.
                                  const bool on = index == 0;
                                  if (choice->rarity) RarityMap[*choice->rarity] = on;
                                  if (choice->dispType) DispTypeMap[*choice->dispType] = on;
                                  if (choice->worn) OwnerStatusMap[*choice->worn] = on;
                                  return true;
                                }});
    toggles_.push_back(toggle);
  }
  Window().Setup("篩選條件設定", "可依照篩選條件縮小範圍", PresetType::CANCEL_OK, true,
                 {this, &AccessoryFilterWindowCtrl::OnClickWindowButton}, {this, [this] { GetNode().Destroy(); }});
}

void AccessoryFilterWindowCtrl::Open(SortFilterDefine::RegisterType registerType, CloseCallBack closeCallBack) {
  if (!AccessorySortFilter::IsAccessoryList(registerType)) return;
  const FilterStatus& status = SortFilterManager::Accessory().GetFilterStatus(registerType);
  for (std::size_t k = 0; k < kChoices.size(); ++k) {
    const FilterChoice& choice = kChoices[k];
    const bool on = (choice.rarity && status.SelectRarityList.contains(*choice.rarity)) ||
                    (choice.dispType && status.SelectDispTypeList.contains(*choice.dispType)) ||
                    (choice.worn && status.SelectOwnerStatusList.contains(*choice.worn));
    toggles_[k]->SetToggleIndex(on ? kOn : 0);
    if (!on) continue;
    // Shown reads the maps, not the toggles, so both have to be set.
    if (choice.rarity) RarityMap[*choice.rarity] = true;
    if (choice.dispType) DispTypeMap[*choice.dispType] = true;
    if (choice.worn) OwnerStatusMap[*choice.worn] = true;
  }
  closeCallBack_ = std::move(closeCallBack);
  Window().Open();
}

// Takes effect only once confirmed: OK then reports true with an empty status.
void AccessoryFilterWindowCtrl::OnClickResetButton() {
  RarityMap.clear();
  DispTypeMap.clear();
  OwnerStatusMap.clear();
  for (const auto& toggle : toggles_) toggle->SetToggleIndex(0);
}

AccessoryFilterWindowCtrl::FilterStatus AccessoryFilterWindowCtrl::Shown() const {
  FilterStatus status;
  // A toggle switched on and off again leaves an entry with false, which must not be selected.
  for (const auto& [value, on] : RarityMap) {
    if (on) status.SelectRarityList.insert(value);
  }
  for (const auto& [value, on] : DispTypeMap) {
    if (on) status.SelectDispTypeList.insert(value);
  }
  for (const auto& [value, on] : OwnerStatusMap) {
    if (on) status.SelectOwnerStatusList.insert(value);
  }
  return status;
}

bool AccessoryFilterWindowCtrl::OnClickWindowButton(int index) {
  const bool confirmed = index == 1;
  // Cancel also passes an empty status, so the receiver must check the first argument before it
  // uses the second.
  closeCallBack_(confirmed, confirmed ? Shown() : FilterStatus{});
  return true;
}
