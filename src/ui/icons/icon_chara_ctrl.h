// IconCharaCtrl: one character as lists, party slots and results show her.
#pragma once

#include <optional>

#include "data/chara/chara_def.h"
#include "data/chara/detail_param_setting.h"
#include "data/sort_filter/sort_filter_define.h"
#include "engine/ui/view.h"
#include "ui/effects/tweens.h"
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
  struct StoryInfo : View<StoryInfo> {
    using View::View;

    Ref<CguiImageCtrl> icon = Bind<CguiImageCtrl>("");
    Ref<CguiReplaceSpriteCtrl> iconSprites = Bind<CguiReplaceSpriteCtrl>("");
    Ref<CguiTextCtrl> textAct = Bind<CguiTextCtrl>("Txt_Act");
    Ref<CguiTextCtrl> textNor = Bind<CguiTextCtrl>("Txt_Nor");
  };

  // The elements of the icon, of both layouts.
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"CmnIconFrame/GUI/Prefab/Icon_Chara", ""},
                                            {"CmnIconFrame/GUI/Prefab/Card_Chara", ""}};
    using View::View;

    Ref<CguiImageCtrl> imgBase = Bind<CguiImageCtrl>("Face/Base");
    // The plate of a variant of another character.
    Ref<CguiReplaceSpriteCtrl> imgBaseV2 = Bind<CguiReplaceSpriteCtrl>("Face/BaseV2");
    Ref<CguiRawImageCtrl> texChara = Bind<CguiRawImageCtrl>("Face/Texture");
    Ref<CguiImageCtrl> imgAttribute = Bind<CguiImageCtrl>("Face/Attribute");
    Ref<CguiImageCtrl> imgMarkGood = Bind<CguiImageCtrl>("Face/Mark_Good");
    Ref<CguiImageCtrl> imgMarkBad = Bind<CguiImageCtrl>("Face/Mark_Bad");
    Ref<CguiTextCtrl> textLevel = Bind<CguiTextCtrl>("Face/Num_Lv");
    Ref<CguiReplaceSpriteCtrl> imgWakeup = Bind<CguiReplaceSpriteCtrl>("Face/Wakeup");
    std::vector<Ref<CguiReplaceSpriteCtrl>> imgStar = BindList<CguiReplaceSpriteCtrl>("Face/Stars/Star");
    Ref<CguiImageCtrl> frame = Bind<CguiImageCtrl>("Face/Frame");
    // In place of `frame` once the special ability is open.
    Ref<CguiImageCtrl> frameKiseki = Bind<CguiImageCtrl>("Face/FrameKiseki");
    Ref<Node> currentFrame = Bind("Face/Current");
    Ref<CguiColorCtrl> colorAttrBar = Bind<CguiColorCtrl>("");
    Ref<CguiImageCtrl> imgAttrBar = Bind<CguiImageCtrl>("Face/AttrBar");
    Ref<CguiImageCtrl> imgEventGrowPickUp = Bind<CguiImageCtrl>("Face/Mark_PickUp");
    Ref<CguiImageCtrl> imgMarkExpUp = Bind<CguiImageCtrl>("Face/Mark_ExpUp");
    Ref<Node> imgDisable = Bind("Face/Disable");
    Ref<CguiImageCtrl> imgMarkEvent = Bind<CguiImageCtrl>("Face/Mark_Event");
    Ref<CguiReplaceSpriteCtrl> imgMarkEventSprites = Bind<CguiReplaceSpriteCtrl>("Face/Mark_Event");
    Ref<uGUITweenScale> imgMarkEventPulse = Bind<uGUITweenScale>("Face/Mark_Event");
    // A layout may do without the badge.
    Ref<PhotoPocketLevelCtrl> imgMarkPhotoPocketLevel = BindOptional<PhotoPocketLevelCtrl>("Face/PhotoPocket");
    Ref<CguiImageCtrl> imgMarkAccessory = Bind<CguiImageCtrl>("Face/Accessory");
    Ref<CguiImageCtrl> imgFavoriteFlag = Bind<CguiImageCtrl>("Face/Favorite");

    // Only the card has her names, her eponym and her story's episodes.
    Ref<CguiTextCtrl> textLevelStory = BindOptional<CguiTextCtrl>("Face/Num_Lv_Story");
    Ref<CguiTextCtrl> textCharaName = BindOptional<CguiTextCtrl>("Txt_Name");
    Ref<CguiTextCtrl> textCharaNameStory = BindOptional<CguiTextCtrl>("Txt_Name_Story");
    Ref<CguiTextCtrl> textCharaNameStoryWName = BindOptional<CguiTextCtrl>("Txt_WName_Story");
    // The value beside the name with her nickname; no layout of ours has one.
    Ref<CguiTextCtrl> textCharaNameStoryWNameLevel = BindOptional<CguiTextCtrl>("Txt_WName_Story/Num_Lv_Story");
    Ref<CguiTextCtrl> textEponymName = BindOptional<CguiTextCtrl>("Txt_Eponym");
    std::vector<StoryInfo> storyInfo = BindOptionalViews<StoryInfo>("Story");
    Ref<Node> aeNew = BindOptional("New");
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
  // `bonusQuest` marks the character by the bonuses of that quest's event.
  void SetupHelper(Shared<CharaPackData> cpd, const Shared<HelperPackData>& hpd, SortType sortType,
                   bool isEnableMask = false, Shared<DetailParamSetting> detaiParam = nullptr, bool isSendView = false,
                   int bonusQuest = 0);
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
  void DispLevel(bool flag) const { IconParts::Show(Gui().textLevel, flag); }
  void DispAttribute(bool flag) const { IconParts::Show(Gui().imgAttribute, flag); }
  void DispWakeUp(bool flag) const { IconParts::Show(Gui().imgWakeup, flag); }
  void DispCurrentFrame(bool flag) const { IconParts::Show(Gui().currentFrame, flag); }
  void DispDisable(bool flag) const { IconParts::Show(Gui().imgDisable, flag); }
  void DispMarkExpUp(bool flag) const { IconParts::Show(Gui().imgMarkExpUp, flag); }
  void DispEventGrowPickUp(bool flag) const { IconParts::Show(Gui().imgEventGrowPickUp, flag); }
  void DispMarkAccessory(bool flag) const { IconParts::Show(Gui().imgMarkAccessory, flag); }
  void DispPhotoPocketLevel(bool flag) const { IconParts::Show(Gui().imgMarkPhotoPocketLevel, flag); }
  bool IsDispMarkExpUp() const { return IconParts::IsShown(Gui().imgMarkExpUp); }
  Color defaultTextColor();

  void AddOnClickListener(OnClick callback);
  void OnPointerClick() { callbackCL_(*this); }
  void OnLongPress() const;

  void OnCreate() override;

  Shared<CharaPackData> charaPackData;

  Type type = Type::CARD;
  FIELDS(type);

  // Bound on first use.
  const GUI& Gui() const;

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
  mutable std::optional<GUI> gui_;
};
