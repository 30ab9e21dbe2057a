/*
 * Shows accessories as a scrolling list of rows whose icon size the player can change. Setup hands
 * the row templates, scales and callbacks to a SizeChangeBtnGUI, which drives the scroll view;
 * Show supplies the entries and sets the row count. OnStartItem builds the cells of a row object
 * once, and OnUpdateItem fills those cells again whenever the row object stands for another row.
 * Setup must come first, because the other methods rely on param_ and sizeChange_.
 */
#include "ui/lists/accessory_icon_list.h"

#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

// A row of the list, whose grid holds its cells.
struct RowView : View<RowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneAccessory/GUI/Prefab/AccessorySet_Icon_Accessory_List_S", ""},
                                          {"SceneAccessory/GUI/Prefab/AccessorySet_Icon_Accessory_List_M", ""},
                                          {"SceneAccessory/GUI/Prefab/AccessorySet_Icon_Accessory_List_L", ""},
                                          {"SceneAccessory/GUI/Prefab/AccessorySet_Icon_Accessory_List_XL", ""},
                                          {"SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_S", ""},
                                          {"SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_M", ""},
                                          {"SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_L", ""},
                                          {"SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_XL", ""}};
  using View::View;
  Ref<Node> grid = Bind("Grid");
};

}  // namespace

AccessoryIconList::AccessoryIconList() = default;
AccessoryIconList::~AccessoryIconList() = default;

void AccessoryIconList::Setup(SetupParam param) {
  // Stored before anything else, as the rest of Setup and the later callbacks read from param_ and
  // not from the argument.
  param_ = std::move(param);
  std::vector<SizeChangeBtnGUI::IconPhotoParam> sizes;
  const auto& packs = AccessoryListSizes::GetDataPacks(param_.packs);
  for (std::size_t i = 0; i < packs.size(); ++i) {
    Node& row = Resources::Instantiate(std::string(packs[i].rowTemplate), param_.rowParent);
    // The instantiated row serves only as the pattern for its size, so it is kept out of sight.
    row.SetActive(false);
    // Scales are matched to packs by position, so the caller has to give at least as many scales
    // as there are packs, in the same order.
    const Scales& scales = param_.scales.at(i);
    sizes.push_back({.scale = scales.icon,
                     .scaleCurrent = scales.frame,
                     .scaleCount = scales.badge,
                     .num = packs[i].num,
                     .row = row});
  }
  const int stored = DataManager::DmGameStatus().MakeUserFlagData().GetIconSizeData(param_.place).SizeIndex;
  // Copied to a local so that the result callback can hold the place by value.
  const SortFilterDefine::IconPlace place = param_.place;
  sizeChange_ = std::make_unique<SizeChangeBtnGUI>(*param_.sizeButton);
  // sizeChange_ is already assigned at this point, so callbacks that reach OnStartItem can ask it
  // for the current size. A stored index that does not fit the packs falls back to the first size,
  // and a new choice is sent off to be saved for this place. The reset callback drops the recorded
  // cells, which belong to the rows of the former size.
  sizeChange_->Setup({
      .sizeIndex = HasIndex(packs, stored) ? stored : 0,
      .iconPhotoParamList = std::move(sizes),
      .refScrollView = param_.scroll,
      .funcResult = {this,
                     [place](const SizeChangeBtnGUI::ResultParam& result) {
                       DataManager::DmGameStatus().RequestActionUpdateIconsideIndex(place, result.sizeIndex);
                     }},
      .onStartItem = {this, &AccessoryIconList::OnStartItem},
      .onUpdateItem = {this, &AccessoryIconList::OnUpdateItem},
      .resetCallback = {this, [this] { cells_.Clear(); }},
      .dispIconPhotoCountCallback = {this, [this] { return Count(entries_); }},
  });
}

void AccessoryIconList::Show(AccessoryList entries) {
  // The entries are replaced before the resize, because the row count and the cell updates are
  // both taken from them.
  entries_ = std::move(entries);
  param_.scroll->Resize(SizeChangeBtnGUI::RowCount(Count(entries_), IconsPerRow()), 0);
}

void AccessoryIconList::Refresh() const { param_.scroll->Refresh(); }

void AccessoryIconList::Rebuild() { sizeChange_->ResetScrollView(); }

void AccessoryIconList::OnStartItem(int /*row*/, Node& rowObject) {
  const SizeChangeBtnGUI::IconPhotoParam& size = sizeChange_->CurrentSize();
  Node& grid = *RowView(rowObject).grid;
  std::vector<IconAccessorySet>& made = cells_.Start(rowObject);
  for (int k = 0; k < size.num; ++k) {
    Node& node = CanvasManager::RefResource().Icon_AccessorySet->Instantiate(grid);
    node.SetName(std::to_string(k));
    IconAccessorySet cell(node);
    // The callback outlives this pass of the loop, so it captures its own Ref to the icon and not
    // the local cell; the Ref is tested again when the touch arrives.
    const Ref<IconAccessoryCtrl> icon = cell.iconAccessoryCtrl;
    const Callback<> touched{this, [this, icon] {
                               if (icon && param_.touched) param_.touched(*icon);
                             }};
    // A click on the icon and a touch on its base end in the same callback, so the caller's
    // handler need not know which of them was hit.
    icon->AddOnClickListener({this, [touched](IconAccessoryCtrl&) { touched(); }});
    cell.iconBase->GetOrAdd<CguiTouchTrigger>().AddListener(touched);
    icon->AddOnUpdateStatus({this, [this](IconAccessoryCtrl& changed) {
                               // The handler is looked up when the status changes, and leaving it
                               // unset is allowed.
                               if (param_.statusChanged) param_.statusChanged(changed);
                             }});
    cell.iconBase->SetLocalScale(size.scale);
    cell.SetScale(size.scaleCurrent, size.scaleCount);
    made.push_back(cell);
  }
}

void AccessoryIconList::OnUpdateItem(int row, Node& rowObject) {
  const std::span<IconAccessorySet> cells = cells_.Of(rowObject);
  const int perRow = IconsPerRow();
  // Bounded by both numbers, so a row object holding fewer cells than the current size asks for is
  // not read past its end.
  for (int k = 0; k < std::min(perRow, static_cast<int>(cells.size())); ++k) {
    IconAccessorySet* cell = &cells[k];
    // With 5 icons to a row, cell 1 of row 2 is entry 1 + 2 * 5 = 11. If there are 12 entries,
    // that is the last one, and cells 2 to 4 of the row are hidden.
    const int index = k + row * perRow;
    if (index >= Count(entries_)) {
      cell->baseObj->SetActive(false);
      continue;
    }
    // A reused cell may have been hidden for a shorter row, so it has to be switched on again.
    cell->baseObj->SetActive(true);
    IconAccessoryCtrl& icon = *cell->iconAccessoryCtrl;
    icon.Setup({.acce = entries_[index], .sortType = sortType});
    // Assigned on every update, with nullptr clearing what a reused icon held before. The callback
    // returns entries_ as it is when called, not as it was when the cell was filled.
    icon.onReturnAccessoryList =
        pagesInDetail ? IconAccessoryCtrl::OnReturnAccessoryList{this, [this] { return entries_; }} : nullptr;
    // Runs last, so the caller can adjust a cell that is already set up; index is the position in
    // the whole list, not in the row.
    if (param_.bindCell) param_.bindCell(*cell, index);
  }
}
