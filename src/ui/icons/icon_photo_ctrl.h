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
  void DispUpto(bool flag) const { IconParts::ShowLooping(uptoAe, flag); }
  void DispUptoLv(bool flag) const { IconParts::ShowLooping(uptolvAe, flag); }
  void DispAttribute(bool flag) const { IconParts::Show(imgAttribute, flag); }
  // Frees the icon from the animation of a change.
  void InvalidAE() const;
  Ref<CguiAECtrl> aeEffChange() const { return changeAe; }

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
  Ref<CguiRawImageCtrl> texPhoto;
  Ref<CguiImageCtrl> imgAttribute;
  Ref<CguiRawImageCtrl> rawImgRareFrame;
  Ref<CguiTextCtrl> textCardName;
  Ref<CguiAECtrl> holoAe;
  std::vector<Ref<Node>> imgBreakthroughLimit;
  Ref<CguiAECtrl> changeAe;
  Ref<CguiImageCtrl> imgInfoPop;
  Ref<CguiImageCtrl> imgDrop;
  Ref<CguiAECtrl> uptoAe;
  Ref<CguiAECtrl> uptolvAe;
  DERIVED_FIELDS(DecoratedIcon, type, texPhoto, imgAttribute, rawImgRareFrame, textCardName, holoAe,
                 imgBreakthroughLimit, changeAe, imgInfoPop, imgDrop, uptoAe, uptolvAe);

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
};
