// TreeHouseFurnitureList: the Furniture mode's list of owned kinds: the nine category tabs, the entries of the tab as
// the display type and the tab's order choose them, their set, put-away and favourite controls and the long press that
// opens a kind's details, the sort window and the furniture bonus window. Favourites change a local copy until the
// difference is sent.
#pragma once

#include <optional>
#include <vector>

#include "treehouse/edit/furniture_edit.h"
#include "treehouse/scene/flow_part.h"
#include "treehouse/windows/furniture_list/furniture_list_rules.h"
#include "ui/scroll/typed_grid.h"

class CguiButtonCtrl;
class CguiOpenWindowCtrl;
class CguiToggleButtonCtrl;
class CguiTextCtrl;

namespace treehouse {

class TreeHouseScreens;

class TreeHouseFurnitureList final : public FlowPart {
 public:
  TreeHouseFurnitureList(TreeHouseState& state, TreeHouseScreens& screens, FurnitureEdit& edit);
  ~TreeHouseFurnitureList() override;

  void OnEnableScene() override;
  void OnStartControl() override;
  void OnDisableScene() override;

  // Rebuilds the shown entries for the tab, display type and order, with the labels and the empty text.
  void MakefurnitureDataDisp();
  Routine UpdateFavorite();

  // The Furniture mode: the Edit mode's placement button opens it, and closes it again into the Edit mode as its close
  // button, the cancel, the back key, the menu bar's return and the move button do.
  void Edit2Furniture();
  void Furniture2Edit();
  // Shows the list on entering the Furniture mode, and refreshes both lists.
  void OnShown();
  // The list is left, closed or for a placement taken from it: the favourites changed go to the server.
  void SendFavorites() { StartRoutine(UpdateFavorite()); }

  // As the list shows them.
  const std::vector<Shared<FurnitureData>>& Shown() const { return furnitureDataDisp_; }
  Category categorySel = Category::LARGE_FURNITURE;
  OrderedSet<int> favoriteFuniture;
  std::vector<int> furnitureNew;

 private:
  struct Tab;
  struct Entry;
  struct Panel;

  void SetupCategory(Tab& tab);
  void UpdateCategory(Tab& tab, int index);
  bool OnClickCategory(CguiToggleButtonCtrl& toggle, int index);
  void SetupFurniture(Entry& entry);
  void UpdateFurniture(Entry& entry, int index);
  void OnClickFurnitureSet(const Entry& entry);
  bool OnClickFurnitureFavorite(const Entry& entry, int toggleIndex);
  Routine OnClickTid(int kindIndex);
  Routine OnClickFurnitureIconLong(int kindIndex);
  void NextDisplay();
  void OpenSort();
  bool OnClickSort(CguiToggleButtonCtrl& toggle, int index);
  bool ExecSort(int index);
  // The furniture bonus window: the bond bonus of the furniture's points, and the stamina of the five-star pieces.
  void OpenBonus();

  bool IsNew(int itemId) const;
  bool HasNew(Category category) const;
  int PlacedCount(const FurnitureData& kind) const;
  Shared<FurnitureData> KindAt(int kindIndex) const;
  void Refresh();

  TreeHouseState& state_;
  TreeHouseScreens& screens_;
  FurnitureEdit& edit_;
  std::unique_ptr<Panel> panel_;
  std::vector<Shared<FurnitureData>> furnitureDataDisp_;
};

}  // namespace treehouse
