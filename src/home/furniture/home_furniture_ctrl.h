// HomeFurnitureCtrl: stands the player's furniture at the room's places, and runs the edit mode in which the player
// picks a place and then one of the owned pieces for it. A save sends only the places that changed.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/home/home_furniture.h"
#include "engine/base/routine.h"
#include "engine/scene/node.h"
#include "home/furniture/furniture_views.h"
#include "ui/scroll/typed_grid.h"

class HomeFurnitureCtrl final : public Component {
 public:
  using Category = HomeFurnitureStatic::Category;

  // A place tab and a furniture icon of the two lists.
  using Tab = FurnitureTabView;
  using Icon = FurnitureIconView;

  // Finds its widgets in the base and window panels.
  void Init(Node& stage, Node& baseRoot, Node& windowRoot);
  // The room's locator, at whose places the pieces stand. A piece that stands already stays where it is.
  void SetStage(Node& stage);
  // The map is the scene's working copy; the ids are those whose new mark was seen during the visit.
  void Setup(std::vector<HomeFurnitureMapping>& map, std::vector<int>& seen);
  // Ends the edit mode, saves what changed and takes every model away.
  void TearDown();

  void OnClickFunitureStart();
  void OnClickFunitureReturn();
  void OnClickFunitureView();
  void OnClickFunitureEffect();

  bool isActive() const { return isFuniture; }
  bool isView() const { return isFunitureView; }
  bool isSetup() const { return isSetup_; }
  int GetPlaceId() const { return isFuniture ? placeId : 0; }
  // An owned piece has never been seen.
  bool isBadge() const;
  Ref<Node> GetFurnitureModel(int placementId) const;
  Ref<Node> GetFurnitureModel(Category category) const;

  static bool SortPlace(const Shared<HomePlacementStatic>& a, const Shared<HomePlacementStatic>& b);

  void Update() override;

 private:
  struct Standing {
    Shared<HomeFurnitureStatic> piece;
    Ref<Node> instance;
  };

  static std::string ModelPath(const HomeFurnitureStatic& piece);
  bool IsNew(int furnitureId) const;
  const std::vector<Shared<HomeFurniturePackData>>& SelectedList() const;
  int CountOf(Category category) const;
  void WriteOwned();
  void WriteBondBonus();
  void UpdateModels();
  // Each place's locator in the stage, in the order of `placeMap`, found once for the stage and its places.
  const std::vector<Ref<Node>>& Locators();
  void destroyModel(Standing& standing);
  void updateFunitureMap();

  void UpdateFurnitureCategory(Tab& tab, int index);
  void UpdateFurnitureIcon(Icon& icon, int index);
  void SetupFurnitureIcon(Icon& icon);
  void ClickIcon(const Node& icon);
  void ClickLongIcon(const Node& icon);
  void OnClickCategory(int index);
  Routine ShowInfo(Shared<HomeFurnitureStatic> piece);
  Routine ShowBondBonus();

  Ref<Node> fieldStage;
  Ref<CguiOpenWindowCtrl> infoWindow;
  Ref<CguiOpenWindowCtrl> effectWindow;
  Ref<ExAnimator> furnitureWindow;
  Ref<ExAnimator> furnitureButton;
  Ref<CguiButtonCtrl> furnitureWindowBack;
  Ref<CguiButtonCtrl> furnitureWindowView;
  Ref<CguiTextCtrl> numOwn;
  std::optional<FurnitureWindowsView> windows_;
  int sumOwn = 0;
  TypedGrid<Tab> categoryScroll;
  TypedGrid<Icon> itemScroll;
  bool isFuniture = false;
  bool isFunitureView = false;
  bool isFunitureEnd = false;
  std::vector<Shared<HomePlacementStatic>> placeMap;
  std::map<int, Standing> placeData;
  // The locators of `placeMap` in `fieldStage`, which `locatorsStage_` names; empty for a place without one.
  std::vector<Ref<Node>> locators_;
  Ref<Node> locatorsStage_;
  int locatorsFound_ = 0;
  std::vector<HomeFurnitureMapping>* furnitureMap = nullptr;
  std::vector<int>* furnitureNew = nullptr;
  std::vector<Shared<HomeFurniturePackData>> userData;
  // Optional places begin with an empty entry, the removal.
  std::map<Category, std::vector<Shared<HomeFurniturePackData>>> userMap;
  int placeId = 0;
  Category categoryId = Category::INVALID;
  bool isSetup_ = false;
  // The bond bonus or a piece's information, while its window is open.
  RoutineHandle info_;
};
