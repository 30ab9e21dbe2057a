// AccessorySortWindowCtrl and AccessoryFilterWindowCtrl: the sort key and the filter of an accessory list.
//
// Each is made anew for every opening and destroys itself when it has closed; it starts from the choice that
// SortFilterManager holds and reports the new one through the opener's callback.
#pragma once

#include <map>
#include <vector>

#include "data/sort_filter/accessory_sort_filter.h"
#include "ui/shell/shared_windows.h"

class CguiButtonCtrl;
class CguiOpenWindowCtrl;
class CguiTextCtrl;
class CguiToggleButtonCtrl;

class AccessorySortWindowCtrl : public Component, public SharedWindow {
 public:
  using CloseCallBack = Callback<void(bool, SortFilterDefine::SortType)>;

  struct SortButton {
    Ref<Node> baseObj;
    Ref<CguiToggleButtonCtrl> Button;
    Ref<CguiTextCtrl> Name;
    SortFilterDefine::SortType SortType{};
  };

  void Initialize();
  // Only for the accessory lists; for any other it opens nothing and never calls back.
  void Open(SortFilterDefine::RegisterType registerType, CloseCallBack closeCallBack);
  bool OnClickToggleButton(CguiToggleButtonCtrl& toggle, int index);
  bool OnClickWindowButton(int index);
  bool IsWindowOpen() const override;

  const std::vector<SortButton>& Buttons() const { return buttonList_; }
  bool LatestChanged() const { return latestChanged_; }

 private:
  CguiOpenWindowCtrl& Window() const;

  std::vector<SortButton> buttonList_;
  CloseCallBack closeCallBack_;
  bool latestChanged_ = false;
};

class AccessoryFilterWindowCtrl : public Component, public SharedWindow {
 public:
  using FilterStatus = AccessorySortFilter::FilterStatus;
  using CloseCallBack = Callback<void(bool, const FilterStatus&)>;

  void Initialize();
  void Open(SortFilterDefine::RegisterType registerType, CloseCallBack closeCallBack);
  void OnClickResetButton();
  bool OnClickWindowButton(int index);
  bool IsWindowOpen() const override;

  // The toggles: four rarities, two display types, two worn states.
  const std::vector<Ref<CguiToggleButtonCtrl>>& Toggles() const { return toggles_; }

 private:
  CguiOpenWindowCtrl& Window() const;
  // The choice that the toggles show now.
  FilterStatus Shown() const;

  Ref<CguiOpenWindowCtrl> window_;
  std::vector<Ref<CguiToggleButtonCtrl>> toggles_;
  std::map<ItemDef::Rarity, bool> RarityMap;
  std::map<DataManagerCharaAccessory::DispType, bool> DispTypeMap;
  std::map<bool, bool> OwnerStatusMap;
  CloseCallBack closeCallBack_;
};
