// IconItemCtrl: a thing of any kind with its count; characters, photos and accessories show their own icons inside it.
#pragma once

#include <optional>

#include "data/item/item_data.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_parts.h"

class HomeFurnitureStatic;
class IconAccessoryCtrl;
class IconCharaCtrl;
class IconPhotoCtrl;
class Template;

struct IconItemSetupParam {
  // A long press shows the balloon with the item's description.
  bool useInfo = false;
  bool useFrame = true;
  // Off leaves a nested icon at its own, larger size.
  bool enableIconScale = true;
  bool isCampaign = false;
  // A long press on a nested icon shows the thing fully grown.
  bool useMaxDetail = false;
  bool viewItemCount = true;
  // Limited goods.
  bool gentei = false;
  // The photos of a bonus lottery, which a tap then lists.
  std::vector<int> photoLottery;
  bool photoDrop = false;
  bool noPhotoEffect = false;
  bool isDispChangePhoto = false;
  // Also when the same item and count are shown already.
  bool forceSetup = false;
};

class IconItemCtrl : public Component {
 public:
  using SetupParam = IconItemSetupParam;
  using OnClick = Callback<void(IconItemCtrl&)>;
  using OnLongClick = OnClick;
  using OnReleaseClick = OnClick;

  static constexpr Color DisableColor = CguiBehaviour::DisableColor;

  // The elements of the icon.
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"CmnIconFrame/GUI/Prefab/Icon_Item", ""}};
    using View::View;

    Ref<CguiRawImageCtrl> itemTexture = Bind<CguiRawImageCtrl>("Texture");
    // The portraits on a character's own materials: for photo pockets, for ranks and for promotions. Each shows
    // through its holder.
    Ref<CguiRawImageCtrl> charaIcon01 = Bind<CguiRawImageCtrl>("Chara01/Texture");
    Ref<CguiRawImageCtrl> charaIcon02 = Bind<CguiRawImageCtrl>("Chara02/Texture");
    Ref<CguiRawImageCtrl> charaIcon03 = Bind<CguiRawImageCtrl>("Chara03/Texture");
    Ref<CguiRawImageCtrl> charaIconDress = Bind<CguiRawImageCtrl>("CharaDress");
    Ref<CguiRawImageCtrl> cover = Bind<CguiRawImageCtrl>("Cover");
    Ref<CguiTextCtrl> numText = Bind<CguiTextCtrl>("Num");
    Ref<CguiColorCtrl> numColors = Bind<CguiColorCtrl>("Num");
    Ref<CguiRawImageCtrl> rareFrame = Bind<CguiRawImageCtrl>("Frame");
    Ref<CguiImageCtrl> markGentei = Bind<CguiImageCtrl>("Mark_Gentei");
    Ref<CguiImageCtrl> markEvent = Bind<CguiImageCtrl>("Mark_Event");
    Ref<CguiImageCtrl> markCondition = Bind<CguiImageCtrl>("Mark_Condition");
    Ref<CguiAECtrl> markNew = Bind<CguiAECtrl>("Mark_New");
    // Holds the icon of a character, a photo or an accessory.
    Ref<Node> Icon_Other = Bind("Icon_Other");
    Ref<Node> TouchPanel = Bind("TouchPanel");
  };

  // A new icon from the shared template, in the middle of its parent.
  static IconItemCtrl& Create(Node& parent);

  // No item hides the icon, and a count below 1 is not shown.
  void Setup(Shared<ItemStaticBase> isb, int num, const SetupParam& setupParam = {});
  void Setup(Shared<ItemStaticBase> isb, const SetupParam& setupParam = {}) { Setup(std::move(isb), -1, setupParam); }
  void Setup(const ItemData& itemData, const SetupParam& setupParam = {}) {
    Setup(itemData.staticData, itemData.num, setupParam);
  }
  void Clear() { Setup(Shared<ItemStaticBase>()); }
  // Forgets the item, so that the next set-up runs in full.
  void initialize();
  void SetFurnitureIcon(const HomeFurnitureStatic& furn) const;

  void SetActEnable(bool enabled) const;
  void SetRaycastTargetIconItem(bool enabled) const;
  void DispNew(bool flag) const { IconParts::ShowLooping(Gui().markNew, flag); }
  Ref<Node> TouchPanel() const { return Gui().TouchPanel; }

  void OpenInfo(bool viewItem) const;
  static void CloseInfo();
  void OpenBonusPhotoInfo(const std::vector<int>& photo) const;

  void AddOnClickListener(OnClick callback) { callbackCL_ = std::move(callback); }
  void AddOnLongClickListener(OnLongClick callback) { callbackLCL_ = std::move(callback); }
  void AddOnLongClickEndListener(OnReleaseClick callback) { callbackRL_ = std::move(callback); }
  void OnPointerClick();
  void OnLongPress() { callbackLCL_(*this); }
  void OnLongPressEnd() { callbackRL_(*this); }

  void OnCreate() override;

  Shared<ItemStaticBase> itemStaticBase;
  int dispNum = 0;

  // Bound on first use.
  const GUI& Gui() const;

 private:
  void Reset(const ItemStaticBase& isb, int num, const SetupParam& param);
  void ShowItem(const Shared<ItemStaticBase>& isb, const SetupParam& param);
  void ShowChara(int charaId, const SetupParam& param);
  void ShowPhoto(int photoId, const SetupParam& param);
  void ShowAccessory(int itemId, const SetupParam& param);
  void ShowMaterial(int itemId, const Ref<CguiRawImageCtrl>& portrait, std::string_view base) const;
  void ShowWithPortrait(const ItemStaticBase& isb, int charaId) const;
  // Gives way to a nested icon, which is made at first need.
  template <class Icon>
  void Nest(Ref<Icon>& icon, const Shared<Template>& source, const SetupParam& param);

  OnClick callbackCL_;
  OnLongClick callbackLCL_;
  OnReleaseClick callbackRL_;
  // While it holds any, a tap lists them and the screen hears nothing.
  std::vector<int> photoLottery_;
  Ref<IconCharaCtrl> iconChara_;
  Ref<IconPhotoCtrl> iconPhoto_;
  Ref<IconAccessoryCtrl> iconAccessory_;
  mutable std::optional<GUI> gui_;
};
