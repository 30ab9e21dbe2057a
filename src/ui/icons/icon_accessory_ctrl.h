// IconAccessoryCtrl: one accessory, owned or only on offer.
#pragma once

#include "ui/icons/decorated_icon.h"

struct AccessoryData;
struct OwnedAccessory;

struct IconAccessorySetupParam {
  Shared<OwnedAccessory> acce;
  SortFilterDefine::SortType sortType = SortFilterDefine::SortType::LEVEL;
  bool isEnableRaycast = true;
  bool isEnableLongPress = true;
};

class IconAccessoryCtrl : public DecoratedIcon {
 public:
  MEMBER_ENUM(Type, ICON, ICON_MINI);
  using SetupParam = IconAccessorySetupParam;
  using OnClick = Callback<void(IconAccessoryCtrl&)>;
  using OnUpdateLockFlag = OnClick;
  using OnReturnAccessoryList = Callback<std::vector<Shared<OwnedAccessory>>()>;

  // The elements of the icon, of both sizes.
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"CmnIconFrame/GUI/Prefab/Icon_Accessory", ""},
                                            {"CmnIconFrame/GUI/Prefab/Icon_Accessory_mini", ""}};
    using View::View;

    IconDecorationsView marks = BindView<IconDecorationsView>("");
    Ref<CguiReplaceSpriteCtrl> imgBase = Bind<CguiReplaceSpriteCtrl>("All/Base/Plate");
    Ref<CguiRawImageCtrl> texAccessory = Bind<CguiRawImageCtrl>("All/Base/Texture");
  };

  // No accessory hides the icon.
  void Setup(const SetupParam& param);
  // With `dispMax` a long press shows the accessory at its highest level.
  void SetupByAccessoryData(Shared<AccessoryData> acceData, bool isEnableRaycast = true, bool dispMax = false);
  // An empty slot, unless there is an accessory.
  void SetupNoEquipIcon(const Shared<OwnedAccessory>& worn);
  void DispRarity(bool flag) const;
  void DispRemove(bool flag);
  Ref<CguiRawImageCtrl> TexAccessory() const { return Gui().texAccessory; }

  void AddOnClickListener(OnClick callback) { callbackCL_ = std::move(callback); }
  void AddOnUpdateStatus(OnUpdateLockFlag callback) { callbackUpdateStatus_ = std::move(callback); }
  void AddOnCloseWindow(OnUpdateLockFlag callback) { callbackCloseWindow_ = std::move(callback); }
  void CallUpdateStatusListener() { callbackUpdateStatus_(*this); }
  void CallCloseWindowListener() { callbackCloseWindow_(*this); }
  bool IsEnableLongPress() const { return setupParam_.isEnableLongPress && setupParam_.isEnableRaycast; }
  void OnPointerClick() { callbackCL_(*this); }
  void OnLongPress();

  void OnCreate() override;

  Shared<OwnedAccessory> accessory;
  Shared<AccessoryData> accessoryData;
  // Gives the accessories that the detail window pages through.
  OnReturnAccessoryList onReturnAccessoryList;

  Type type = Type::ICON;
  FIELDS(type);

  // Bound on first use.
  const GUI& Gui() const;
  const IconDecorationsView& Marks() const override { return Gui().marks; }

 private:
  OnClick callbackCL_;
  OnUpdateLockFlag callbackUpdateStatus_;
  OnUpdateLockFlag callbackCloseWindow_;
  SetupParam setupParam_;
  bool dispLvMaxDetail_ = false;
  mutable std::optional<GUI> gui_;
};
