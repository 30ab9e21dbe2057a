// SortFilterBtnsAllCtrl: the filter, sort and order buttons above an accessory list, and the list that they give.
//
// The key and the order become pending settings of SortFilterManager; the filter lives there too, so that every bar
// of the same list shows the same choice.
#pragma once

#include "data/sort_filter/accessory_sort_filter.h"
#include "engine/base/callback.h"
#include "engine/scene/node.h"

class CguiButtonCtrl;
class CguiTextCtrl;
struct SortFilterBarView;

class SortFilterBtnsAllCtrl : public Tracked {
 public:
  using AccessoryList = AccessorySortFilter::AccessoryList;

  // `bar` holds Btn_FilterOnOff, Btn_Sort and Btn_SortUpDown.
  SortFilterBtnsAllCtrl(SortFilterDefine::RegisterType registerType, Node& bar, Callback<> changeCallBack);
  SortFilterBtnsAllCtrl(SortFilterDefine::RegisterType registerType, const SortFilterBarView& bar,
                        Callback<> changeCallBack);

  // The player's accessories, filtered, sorted and grouped for the list's purpose.
  AccessoryList GetSortFilteredAccessoryList() const;
  // Sends the pending sort settings now.
  static void RequestUpdateSortData();

  void OnSortChanged(bool changed, SortFilterDefine::SortType st);
  void OnFilterChanged(bool changed, const AccessorySortFilter::FilterStatus& filterStatus);

  SortFilterDefine::RegisterType RegisterType() const { return registerType_; }
  SortFilterDefine::SortType SortType() const { return sortType_; }
  void SetSortType(SortFilterDefine::SortType sortType);
  bool Order() const { return order_; }
  void SetOrder(bool order);

  int SelectCharaId = 0;
  Shared<OwnedAccessory> GrowTargetAccessory;
  // Stay in the list whatever the filter.
  AccessoryList SelectAccessoryList;
  Callback<> SortFilterChangedCallBack;

 private:
  void UpdateFilterButton() const;
  void SortFilterChanged();

  Ref<CguiButtonCtrl> FilterOnOffButton;
  Ref<Node> FilterOn;
  Ref<Node> FilterOff;
  Ref<CguiButtonCtrl> SortButton;
  Ref<CguiTextCtrl> SortText;
  Ref<CguiButtonCtrl> SortUpDown;
  Ref<Node> SortUp;
  Ref<Node> SortDown;
  SortFilterDefine::RegisterType registerType_{};
  SortFilterDefine::SortType sortType_{};
  bool order_ = true;
};
