// IconCharaCtrl: one character as lists, party slots and results show her.
#pragma once

#include <optional>

#include "data/chara/chara_def.h"
#include "data/chara/detail_param_setting.h"
#include "data/sort_filter/sort_filter_define.h"
#include "ui/icons/icon_parts.h"
#include "ui/icons/photo_pocket_level_ctrl.h"

struct HelperPackData;

// A set-up rewrites or hides every element, so a screen switches its own marks on afterwards. The tap callback stays.
class IconCharaCtrl : public Component {
 public:
  MEMBER_ENUM(Type, CARD, ICON, ICON_MIDDLE, ICON_TOP);
  using OnClick = Callback<void(IconCharaCtrl&)>;
  using SortType = SortFilterDefine::SortType;

  // One episode of the character's own story. The icon's sprites 0, 1 and 2 are complete, locked and open.
  struct StoryInfo {
    Ref<CguiImageCtrl> icon;
    Ref<CguiTextCtrl> textAct;
    Ref<CguiTextCtrl> textNor;
    RECORD(icon, textAct, textNor);
  };

  struct SetupParam {
    Shared<CharaPackData> cpd;
    SortType sortType = SortType::LEVEL;
    bool isEnableMask = false;
    Shared<DetailParamSetting> detaiParam;
    int eventId = 0;
    int iconId = -1;
  };

  static constexpr Color MaskColor{0.6F, 0.6F, 0.6F, 1};

  static std::string Attribute2IconName(CharaDef::AttributeType attribute);

  // No character hides the icon. Without `detailParam` a long press does nothing. An `iconId` of 0 to 4 names a face in
  // place of the one that the player chose.
  void Setup(Shared<CharaPackData> cpd, SortType sortType = SortType::LEVEL, bool isEnableMask = false,
             Shared<DetailParamSetting> detailParam = nullptr, int eventId = 0, int iconId = -1, int bonusQuest = 0);
  void SetupPrm(const SetupParam& param);
  // For another player's character; the first shows their favourite.
  void SetupHelper(const Shared<HelperPackData>& hpd, SortType sortType, bool isEnableMask = false,
                   Shared<DetailParamSetting> detailParam = nullptr, bool isSendView = false);
  void SetupHelper(Shared<CharaPackData> cpd, const Shared<HelperPackData>& hpd, SortType sortType,
                   bool isEnableMask = false, Shared<DetailParamSetting> detaiParam = nullptr, bool isSendView = false);
  void SetupLevel(int lv) const;
  void SetupStoryInfo(const CharaPackData& chara, bool isHave) const;

  // Greys it out.
  void IsEnableMask(bool isEnable);
  // Whether she is strong or weak against any of these.
  void DispAttributeMark(CharaDef::AttributeMask attr) const;
  void SetWakeUp(int promoteNum) const;
  void DispRarity(bool flag) const;
  void DispRanking() const;
  void DispMarkEvent(bool norm, bool pick) const;
  void DispFavorite(const CharaPackData& cpd) const;
  void DispLevel(bool flag) const { IconParts::Show(textLevel, flag); }
  void DispAttribute(bool flag) const { IconParts::Show(imgAttribute, flag); }
  void DispWakeUp(bool flag) const { IconParts::Show(imgWakeup, flag); }
  void DispCurrentFrame(bool flag) const { IconParts::Show(currentFrame, flag); }
  void DispDisable(bool flag) const { IconParts::Show(imgDisable, flag); }
  void DispMarkExpUp(bool flag) const { IconParts::Show(imgMarkExpUp, flag); }
  void DispEventGrowPickUp(bool flag) const { IconParts::Show(imgEventGrowPickUp, flag); }
  void DispMarkAccessory(bool flag) const { IconParts::Show(imgMarkAccessory, flag); }
  void DispPhotoPocketLevel(bool flag) const { IconParts::Show(imgMarkPhotoPocketLevel, flag); }
  bool IsDispMarkExpUp() const { return IconParts::IsShown(imgMarkExpUp); }
  Color defaultTextColor();

  void AddOnClickListener(OnClick callback);
  void OnPointerClick() { callbackCL_(*this); }
  void OnLongPress() const;

  void OnCreate() override;

  Shared<CharaPackData> charaPackData;

  Type type = Type::CARD;
  Ref<CguiImageCtrl> imgBase;
  // The plate of a variant of another character.
  Ref<CguiReplaceSpriteCtrl> imgBaseV2;
  Ref<CguiRawImageCtrl> texChara;
  Ref<CguiImageCtrl> imgAttribute;
  Ref<CguiImageCtrl> imgMarkGood;
  Ref<CguiImageCtrl> imgMarkBad;
  Ref<CguiTextCtrl> textLevel;
  Ref<CguiTextCtrl> textLevelStory;
  Ref<CguiReplaceSpriteCtrl> imgWakeup;
  std::vector<Ref<CguiReplaceSpriteCtrl>> imgStar;
  Ref<CguiImageCtrl> frame;
  // In place of `frame` once the special ability is open.
  Ref<CguiImageCtrl> frameKiseki;
  Ref<CguiTextCtrl> textCharaName;
  Ref<CguiTextCtrl> textCharaNameStory;
  Ref<CguiTextCtrl> textCharaNameStoryWName;
  Ref<CguiTextCtrl> textEponymName;
  Ref<Node> currentFrame;
  std::vector<StoryInfo> storyInfo;
  Ref<Node> aeNew;
  Ref<CguiColorCtrl> colorAttrBar;
  Ref<CguiImageCtrl> imgAttrBar;
  Ref<CguiImageCtrl> imgEventGrowPickUp;
  Ref<CguiImageCtrl> imgMarkExpUp;
  Ref<Node> imgDisable;
  Ref<CguiImageCtrl> imgMarkEvent;
  Ref<PhotoPocketLevelCtrl> imgMarkPhotoPocketLevel;
  Ref<CguiImageCtrl> imgMarkAccessory;
  Ref<CguiImageCtrl> imgFavoriteFlag;
  FIELDS(type, imgBase, imgBaseV2, texChara, imgAttribute, imgMarkGood, imgMarkBad, textLevel, textLevelStory,
         imgWakeup, imgStar, frame, frameKiseki, textCharaName, textCharaNameStory, textCharaNameStoryWName,
         textEponymName, currentFrame, storyInfo, aeNew, colorAttrBar, imgAttrBar, imgEventGrowPickUp, imgMarkExpUp,
         imgDisable, imgMarkEvent, imgMarkPhotoPocketLevel, imgMarkAccessory, imgFavoriteFlag);

 private:
  bool HasChara() const;
  void ShowPortrait(int iconId) const;
  void ShowTexts(SortType sortType) const;
  void ShowStars(int lit) const;
  void RefreshTouch() const;

  Shared<DetailParamSetting> detailParam_;
  OnClick callbackCL_;
  std::optional<Color> defaultTextColor_;
  // Only while a helper's set-up runs.
  bool isHelper_ = false;
};
