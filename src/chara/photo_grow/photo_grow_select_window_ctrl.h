// PhotoGrowSelectWindowCtrl: the conditions window of the photo growth screen's choice by conditions: toggles for
// ★1 to ★4, for level 1 only and for photos of type OTHER, which it hands back on YES. The toggles keep their states
// between openings; the owner switches on those of its last confirmed conditions before each opening.
#pragma once

#include <vector>

#include "data/item/item_def.h"
#include "data/photo/photo_static_data.h"
#include "data/sort_filter/sort_filter_define.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"

class CguiOpenWindowCtrl;
class CguiToggleButtonCtrl;
class Node;

class PhotoGrowSelectWindowCtrl {
 public:
  using RarityList = std::vector<ItemDef::Rarity>;
  using LevelTypeList = std::vector<SortFilterDefine::PhotoLevelType>;
  using PhotoTypeList = std::vector<PhotoDef::Type>;
  using StatusCallback = Callback<void(const RarityList&, const LevelTypeList&, const PhotoTypeList&)>;

  struct RarityButton {
    Ref<CguiToggleButtonCtrl> Button;
    ItemDef::Rarity Rarity{};
  };
  struct LevelButton {
    Ref<CguiToggleButtonCtrl> Button;
    SortFilterDefine::PhotoLevelType LevelType{};
  };
  struct PhotoTypeButton {
    Ref<CguiToggleButtonCtrl> Button;
    PhotoDef::Type PhotoType{};
  };

  class WindowGUI : public Tracked {
   public:
    explicit WindowGUI(Node& baseTr);

    // Switches on the buttons whose values are listed; the others stay as they are.
    void SelectSetup(const RarityList& rarityList, const LevelTypeList& levelTypeList,
                     const PhotoTypeList& photoTypeList) const;
    RarityList SelectRarityList() const;
    LevelTypeList SelectLevelTypeList() const;
    PhotoTypeList SelectPhotoTypeList() const;
    void SetLatestStatusCallBack(StatusCallback callback) { LatestStatusCallBack = std::move(callback); }
    // YES (1) hands the conditions back; every answer closes the window.
    bool OnClickWindowButton(int index);

    Ref<CguiOpenWindowCtrl> baseWindow;
    std::vector<RarityButton> RarityBtnList;
    std::vector<LevelButton> LevelBtnList;
    std::vector<PhotoTypeButton> PhotoTypeBtnList;
    StatusCallback LatestStatusCallBack;
  };

  explicit PhotoGrowSelectWindowCtrl(Node& baseTr);
  // Its buttons' callbacks point at it.
  PhotoGrowSelectWindowCtrl(const PhotoGrowSelectWindowCtrl&) = delete;
  PhotoGrowSelectWindowCtrl& operator=(const PhotoGrowSelectWindowCtrl&) = delete;

  void SetCloseStatusCallback(StatusCallback callback) { windowGUI.SetLatestStatusCallBack(std::move(callback)); }

  WindowGUI windowGUI;
};
