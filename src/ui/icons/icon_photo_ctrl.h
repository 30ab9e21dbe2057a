// IconPhotoCtrl: one photo, as a large card or as an icon of two sizes.
#pragma once

#include "ui/icons/decorated_icon.h"

struct PhotoPackData;
struct PhotoStaticData;

struct IconPhotoSetupParam {
  static constexpr int kAnyQuest = -1;

  Shared<PhotoPackData> ppd;
  SortFilterDefine::SortType sortType = SortFilterDefine::SortType::LEVEL;
  bool isEnableRaycast = true;
  bool dispMax = false;
  int playQuestOneId = kAnyQuest;
  bool isEnableLongPress = true;
  bool isHelper = false;
};

class IconPhotoCtrl : public DecoratedIcon {
 public:
  MEMBER_ENUM(Type, CARD, ICON, ICON_MINI);
  using SetupParam = IconPhotoSetupParam;
  using OnClick = Callback<void(IconPhotoCtrl&)>;
  using OnUpdateLockFlag = OnClick;
  using OnReturnPhotoPackDataList = Callback<std::vector<Shared<PhotoPackData>>()>;

  // A breakthrough mark, lit up to the photo's level rank.
  struct Breakthrough : View<Breakthrough> {
    using View::View;

    Ref<Node> Icon_PhotoRebirth_Act = Bind("Icon_PhotoRebirth_Act");
  };

  // The elements of the icon, of its three layouts.
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"CmnIconFrame/GUI/Prefab/Icon_Photo", ""},
                                            {"CmnIconFrame/GUI/Prefab/Icon_Photo_Mini", ""},
                                            {"CmnIconFrame/GUI/Prefab/Card_Photo", ""}};
    using View::View;

    IconDecorationsView marks = BindView<IconDecorationsView>("");
    Ref<CguiRawImageCtrl> texPhoto = Bind<CguiRawImageCtrl>("All/Base/Texture");
    Ref<CguiImageCtrl> imgAttribute = Bind<CguiImageCtrl>("All/Base/Kind");
    // Only the card has a picture for its frame, and the photo's name.
    Ref<CguiRawImageCtrl> rawImgRareFrame = BindOptional<CguiRawImageCtrl>("All/Base/CardFrame");
    Ref<CguiTextCtrl> textCardName = BindOptional<CguiTextCtrl>("All/Base/Txt_Name");
    Ref<CguiAECtrl> holoAe = Bind<CguiAECtrl>("All/Base/Holo");
    std::vector<Breakthrough> imgBreakthroughLimit = BindViews<Breakthrough>("All/Base/Rebirth");
    Ref<CguiImageCtrl> imgDrop = Bind<CguiImageCtrl>("All/Base/Drop");
    Ref<CguiReplaceSpriteCtrl> imgDropSprites = Bind<CguiReplaceSpriteCtrl>("All/Base/Drop");
    // The drop mark's glow, in as many colours.
    Ref<CguiAECtrl> dropGlow = Bind<CguiAECtrl>("All/Base/Drop/AEImage");
    Ref<CguiReplaceAECtrl> dropGlowVariants = Bind<CguiReplaceAECtrl>("All/Base/Drop/AEImage");
    Ref<CguiImageCtrl> imgInfoPop = Bind<CguiImageCtrl>("All/Top/InfoPop");
    Ref<CguiTextCtrl> infoPopText = Bind<CguiTextCtrl>("All/Top/InfoPop/Txt");
    Ref<CguiAECtrl> uptoAe = Bind<CguiAECtrl>("All/Top/Upto");
    Ref<CguiAECtrl> uptolvAe = Bind<CguiAECtrl>("All/Top/UptoLv");
    // InvalidAE leaves an icon alone that has no animation of a change, or no layers to constrain.
    Ref<CguiAECtrl> changeAe = BindOptional<CguiAECtrl>("AEImage_Eff_Change");
    Ref<Node> All = BindOptional("All");
  };

  static std::string GetPhotoChangeName(const std::string& original) { return original + "_2"; }

  // No photo hides the icon.
  void Setup(const SetupParam& param);
  void Setup(Shared<PhotoPackData> ppd, SortType sortType, bool isEnableRaycast = true, bool dispMax = false,
             int playQuestOneId = SetupParam::kAnyQuest, bool isHelper = false);
  void Setup(Shared<PhotoStaticData> psd, SortType sortType, bool isEnableRaycast = true, bool isChangeImage = false,
             int playQuestOneId = SetupParam::kAnyQuest, int levelRank = 0, bool isHelper = false);
  // An empty slot, unless there is a photo.
  void SetupNoEquipIcon(const Shared<PhotoPackData>& photo);
  void SetupImgLock() const;
  void ForceActive() const { GetNode().SetActive(true); }

  // `questDrop` is 1 when the quest gives extra draws for this photo, and -1 when it would for a better one.
  void DispDrop(bool bonusDrop, int questDrop);
  void DispPhotoChange(bool isChangeByMax);
  void DispRarity(bool flag) const;
  void DispRemove(bool flag) const;
  // The drop mark gives way to it.
  void DispImgDisable(bool flag) override;
  void DispInfoPop(bool flag, const Text& str = {}) const;
  void DispUpto(bool flag) const { IconParts::ShowLooping(Gui().uptoAe, flag); }
  void DispUptoLv(bool flag) const { IconParts::ShowLooping(Gui().uptolvAe, flag); }
  void DispAttribute(bool flag) const { IconParts::Show(Gui().imgAttribute, flag); }
  // Frees the icon from the animation of a change.
  void InvalidAE() const;
  Ref<CguiAECtrl> aeEffChange() const { return Gui().changeAe; }

  void AddOnClickListener(OnClick callback) { callbackCL_ = std::move(callback); }
  void AddOnUpdateLockListener(OnUpdateLockFlag callback) { callbackLF_ = std::move(callback); }
  void AddOnUpdateStatus(OnUpdateLockFlag callback) { callbackUpdateStatus_ = std::move(callback); }
  void AddOnCloseWindow(OnUpdateLockFlag callback) { callbackCloseWindow_ = std::move(callback); }
  void CallUpdateLockListener() { callbackLF_(*this); }
  void CallUpdateStatusListener() { callbackUpdateStatus_(*this); }
  void CallClaseWindowListener() { callbackCloseWindow_(*this); }
  bool IsEnableLongPress() const { return setupParam_.isEnableLongPress && setupParam_.isEnableRaycast; }
  void OnPointerClick() { callbackCL_(*this); }
  void OnLongPress();

  void OnCreate() override;

  Shared<PhotoPackData> photoPackData;
  Shared<PhotoStaticData> photoStaticData;
  // Gives the photos that the detail window pages through.
  OnReturnPhotoPackDataList onReturnPhotoPackDataList;
  bool isDispChangePhoto = false;
  bool DispMax = false;

  Type type = Type::CARD;
  FIELDS(type);

  // Bound on first use.
  const GUI& Gui() const;
  const IconDecorationsView& Marks() const override { return Gui().marks; }

 private:
  Ref<Node> Frame() const override;
  bool HasPack() const;
  void ShowSortValue(SortType sortType) const;
  void ShowBreakthrough(bool shown, int levelRank) const;

  OnClick callbackCL_;
  OnUpdateLockFlag callbackLF_;
  OnUpdateLockFlag callbackUpdateStatus_;
  OnUpdateLockFlag callbackCloseWindow_;
  SetupParam setupParam_;
  bool enablePhotoBonus_ = false;
  int isQuestDrop_ = 0;
  mutable std::optional<GUI> gui_;
};
