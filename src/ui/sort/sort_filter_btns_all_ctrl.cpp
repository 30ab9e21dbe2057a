/*
 * Opens the shared accessory windows for one list and brings their answers back to the bar. A sort
 * or order change updates the bar's own copy and marks, then SortFilterChanged stores the settings
 * and calls the owner, who can fetch the list again. Key and order are copied from
 * SortFilterManager at construction, while the filter is read from it at each use.
 */
#include "ui/sort/sort_filter_btns_all_ctrl.h"

#include "data/sort_filter/sort_filter_manager.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/accessory_sort_windows.h"
#include "ui/sort/sort_views.h"

// The temporary view lives until the delegated constructor has finished, long enough for its
// references to be copied.
SortFilterBtnsAllCtrl::SortFilterBtnsAllCtrl(SortFilterDefine::RegisterType registerType, Node& bar,
                                             Callback<> changeCallBack)
    : SortFilterBtnsAllCtrl(registerType, SortFilterBarView(bar), std::move(changeCallBack)) {}

SortFilterBtnsAllCtrl::SortFilterBtnsAllCtrl(SortFilterDefine::RegisterType registerType, const SortFilterBarView& bar,
                                             Callback<> changeCallBack)
    : FilterOnOffButton(bar.Btn_FilterOnOff),
      FilterOn(bar.FilterOn),
      FilterOff(bar.FilterOff),
      SortButton(bar.Btn_Sort),
      SortText(bar.Txt_btn),
      SortUpDown(bar.Btn_SortUpDown),
      SortUp(bar.Img_Up),
      SortDown(bar.Img_Down),
      registerType_(registerType) {
  // The saved state is shown through the setters and not through SortFilterChanged, so building a
  // bar neither stores anything nor calls the owner.
  const SortFilterManager::SortTypeData active = SortFilterManager::GetActiveSortTypeData(registerType);
  SetSortType(active.SortType());
  SetOrder(active.Order());
  UpdateFilterButton();
  SortFilterChangedCallBack = std::move(changeCallBack);
  FilterOnOffButton->AddOnClickListener({this, [this] {
                                           CanvasManager::HdlAccessoryFilterWindow().Open(
                                               registerType_, {this, &SortFilterBtnsAllCtrl::OnFilterChanged});
                                         }});
  SortButton->AddOnClickListener({this, [this] {
                                    CanvasManager::HdlAccessorySortWindow().Open(
                                        registerType_, {this, &SortFilterBtnsAllCtrl::OnSortChanged});
                                  }});
  SortUpDown->AddOnClickListener({this, [this] {
                                    // The order needs no window: it flips and is applied at once.
                                    SetOrder(!order_);
                                    SortFilterChanged();
                                  }});
}

void SortFilterBtnsAllCtrl::SetSortType(SortFilterDefine::SortType sortType) {
  sortType_ = sortType;
  SortText->SetText(ValueOr(SortFilterDefine::SortTypeDispNameMap, sortType));
}

// True shows the down mark, false the up mark.
void SortFilterBtnsAllCtrl::SetOrder(bool order) {
  order_ = order;
  SortUp->SetActive(!order);
  SortDown->SetActive(order);
}

void SortFilterBtnsAllCtrl::UpdateFilterButton() const {
  const bool filtering = SortFilterManager::Accessory().GetFilterStatus(registerType_).Count() >= 1;
  FilterOn->SetActive(filtering);
  FilterOff->SetActive(!filtering);
}

// Stores before calling back, so that the owner already finds the new settings in the manager.
void SortFilterBtnsAllCtrl::SortFilterChanged() {
  SortFilterManager::UpdateSortFilterData(registerType_,
                                          SortFilterManager::SortTypeData(registerType_, sortType_, order_));
  SortFilterChangedCallBack();
}

void SortFilterBtnsAllCtrl::OnSortChanged(bool changed, SortFilterDefine::SortType st) {
  // Without a change the key stays and the owner isn't called, which spares it a rebuild of the
  // list.
  if (!changed) return;
  SetSortType(st);
  SortFilterChanged();
}

void SortFilterBtnsAllCtrl::OnFilterChanged(bool changed, const AccessorySortFilter::FilterStatus& filterStatus) {
  if (!AccessorySortFilter::IsAccessoryList(registerType_) || !changed) return;
  // The filter has to be stored before UpdateFilterButton, which counts the conditions held by the
  // manager and not those passed in here.
  SortFilterManager::Accessory().SetFilterStatus(registerType_, filterStatus);
  UpdateFilterButton();
  SortFilterChanged();
}

// Gives an empty list for a register type that isn't an accessory list. The manager filters and
// sorts first; the result is then split using the selected character and the grow target, so the
// owner sets those fields before calling.
SortFilterBtnsAllCtrl::AccessoryList SortFilterBtnsAllCtrl::GetSortFilteredAccessoryList() const {
  if (!AccessorySortFilter::IsAccessoryList(registerType_)) return {};
  const AccessoryList sorted =
      SortFilterManager::Accessory().SortFilteredAccessoryList(registerType_, sortType_, order_, SelectAccessoryList);
  return SplitForPurpose(
      sorted, {.registerType = registerType_, .selectCharaId = SelectCharaId, .growTarget = GrowTargetAccessory});
}

void SortFilterBtnsAllCtrl::RequestUpdateSortData() { SortFilterManager::RequestUpdateSortTypeData(); }
