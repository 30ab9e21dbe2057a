// AccessoryIconList: one accessory list of a screen: its four icon sizes on the one size button, the cells that each
// row makes from the shell's Icon_AccessorySet, the entries that the cells show, and the player's stored size. The
// screen gives the entries, marks each shown cell and hears of touches and lock changes.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/accessory/owned_accessory.h"
#include "data/sort_filter/sort_filter_define.h"
#include "ui/icons/icon_accessory_set.h"
#include "ui/lists/accessory_list_sizes.h"
#include "ui/lists/size_change_btn_gui.h"
#include "ui/scroll/row_cells.h"

namespace ORVFW::uGUI {
class ReuseScroll;
}

class AccessoryIconList : public Tracked {
 public:
  using AccessoryList = std::vector<Shared<OwnedAccessory>>;

  // The scales of one size's icon, of its selection frame and of its badge.
  struct Scales {
    Vec3 icon{1};
    Vec3 frame{1};
    Vec3 badge{1};
  };
  struct SetupParam {
    AccessoryListSizes::DataPackType packs = AccessoryListSizes::DataPackType::Set;
    std::array<Scales, 4> scales;
    SortFilterDefine::IconPlace place{};
    // Where the rows of each size are made once.
    Ref<Node> rowParent;
    Ref<ORVFW::uGUI::ReuseScroll> scroll;
    Ref<Node> sizeButton;
    // A shown cell, after its icon has been set up with its entry.
    Callback<void(IconAccessorySet&, int)> bindCell;
    Callback<void(IconAccessoryCtrl&)> touched;
    // The detail window changed a listed accessory's lock.
    Callback<void(IconAccessoryCtrl&)> statusChanged;
  };

  AccessoryIconList();
  ~AccessoryIconList();

  void Setup(SetupParam param);
  // New entries: the rows that hold them, one more than the full rows, from the top.
  void Show(AccessoryList entries);
  // The rows bound again to the same entries.
  void Refresh() const;
  // Rebuilt for the current size.
  void Rebuild();

  const AccessoryList& Entries() const { return entries_; }
  int IconsPerRow() const { return sizeChange_->CurrentSize().num; }
  SortFilterDefine::SortType sortType = SortFilterDefine::SortType::LEVEL;
  // The list that a long press pages through; none for no arrows.
  bool pagesInDetail = true;

 private:
  void OnStartItem(int row, Node& rowObject);
  void OnUpdateItem(int row, Node& rowObject);

  SetupParam param_;
  std::unique_ptr<SizeChangeBtnGUI> sizeChange_;
  RowCells<IconAccessorySet> cells_;
  AccessoryList entries_;
};
