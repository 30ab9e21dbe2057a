// CharaDeckGUI: the party panel as the party editor shows it, with its slots: one slot's character with her photo
// pockets and accessory, and the decorations of those pockets. The party editor builds it with five slots, the
// profile's loan editing and the other player's window with seven, each with its own callbacks.
#pragma once

#include <optional>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/deck/deck_slot_rules.h"
#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/icons/info_photo_item_effect_ctrl.h"
#include "ui/quest/enemy_attribute_info.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace CharaDeckGUI {

using FrameType = DeckSlotRules::FrameType;

inline constexpr int kPhotoPockets = 4;
// Character icons in a row of the owned list.
inline constexpr int SCROLL_ITEM_NUN_H = 2;

// One character icon with the marks that a party's choice puts on it, as the shared icon set makes them.
struct IconCharaSetView : View<IconCharaSetView> {
  static constexpr ViewPlace kPlaces[] = {{"CmnIconFrame/GUI/Prefab/Icon_CharaSet", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<Node> iconBase = Bind("Icon_Chara");
  Ref<Node> currentFrame = BindOptional("Current");
  Ref<Node> aeEffChange = BindOptional("AEImage_Eff_Change");
  Ref<Node> removeFrame = BindOptional("Remove");
  Ref<Node> selected = Bind("Fnt_Selected");
  Ref<Node> disable = Bind("Txt_Disable");
};

// The icon set with its icon: the one that the layout holds, or one made for it.
struct IconCharaSet : IconCharaSetView {
  explicit IconCharaSet(Node& root);

  // Hides the change effect and lets the icon go its own way of any animation that places it.
  void InvalidAE() const;
  void PlayChange() const;
  // The in-party or the disabled mark is shown, which dims the icon under it.
  bool IsMarked() const;

  Ref<IconCharaCtrl> iconCharaCtrl;
};

// A photo pocket of a slot, which holds a small photo icon.
struct PhotoPocketView : View<PhotoPocketView> {
  using View::View;

  Ref<Node> rect = root;
  Ref<Node> iconAnchor = Bind("Icon_Photo");
  Ref<CguiReplaceSpriteCtrl> blankFrame = BindOptional<CguiReplaceSpriteCtrl>("Img_Blank");
  Ref<CguiTextCtrl> level = BindOptional<CguiTextCtrl>("Num_Lv");
};

// The mark of a pocket's photo kind below the character.
struct PhotoKindView : View<PhotoKindView> {
  using View::View;

  Ref<CguiReplaceSpriteCtrl> kind = Bind<CguiReplaceSpriteCtrl>("");
  Ref<CguiReplaceSpriteCtrl> status = BindOptional<CguiReplaceSpriteCtrl>("Icon_Status");
  Ref<CguiTextCtrl> level = BindOptional<CguiTextCtrl>("Num_Lv");
};

// A party slot, or an entry of the owned list; only a slot has photo pockets and an accessory.
struct IconCharaView : View<IconCharaView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/CharaDeck_CharaIconSet", ""},
                                          {"SelCmn/GUI/Prefab/CharaDeck_ReserveIcon", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<ExAnimator> anime = root->Get<ExAnimator>();
  Ref<Node> banMark = BindOptional("AEImage_Mark_Ban");
  // Where the icon set goes; without it, the icon set lies at the root.
  Ref<Node> iconAnchor = BindOptional("Icon_Chara");
  Ref<Node> PhotoIconView = BindOptional("PhotoIconView");
  std::vector<PhotoPocketView> photoPockets = BindOptionalViews<PhotoPocketView>("PhotoIconView/Icon_Photo");
  Ref<Node> PhotoIconKind = BindOptional("PhotoIconKind");
  std::vector<PhotoKindView> photoKinds = BindOptionalViews<PhotoKindView>("PhotoIconKind/Icon_PhotoKind");
  Ref<Node> Mark_Friend = BindOptional("Mark_Friend");
  Ref<CguiReplaceSpriteCtrl> Base_CharaBlank = BindOptional<CguiReplaceSpriteCtrl>("Base_CharaBlank");
  Ref<Node> Base_CharaBlank_Friend = BindOptional("Base_CharaBlank_Friend");
  Ref<Node> AccessoryIconView = BindOptional("AccessoryIconView");
  Ref<Node> accessoryRect = BindOptional("AccessoryIconView/Icon_Accessory01");
  Ref<Node> accessoryAnchor = BindOptional("AccessoryIconView/Icon_Accessory01/Icon_accessory");
  Ref<CguiReplaceSpriteCtrl> iconAccessoryBlankFrame =
      BindOptional<CguiReplaceSpriteCtrl>("AccessoryIconView/Icon_Accessory01/Img_Blank");
};

// A slot of a party, or an entry of the owned list: the icon set, and for a slot its photo pockets and accessory.
class IconChara : public Tracked, public IconCharaView {
 public:
  struct SetupParam {
    // DECK, the icon, and the pocket touched (0 for the character herself); an owned list's row tells its own kind.
    Callback<bool(FrameType, IconChara&, int)> cbTouchCharaIcon;
    Callback<bool()> cbClickIconPhotoKind;
    bool isDeck = false;
    // A party slot's position, or else the attribute number of the empty base.
    int index = 0;
  };

  // `banMark` is the list entry's own; a slot has its "AEImage_Mark_Ban".
  IconChara(Node& root, Ref<Node> banMark, int index);
  // An entry of the owned list, as its grid makes it.
  explicit IconChara(Node& root) : IconChara(root, nullptr, 0) {}
  IconChara(const IconChara&) = delete;
  IconChara& operator=(const IconChara&) = delete;

  void Setup(const SetupParam& param);
  // The character it shows: the very object, also an invalid one for an empty slot or the remove entry.
  const Shared<CharaPackData>& Chara() const { return chara; }
  int CharaId() const;

  Shared<CharaPackData> chara;
  // The empty base's sprite for a slot, or for an attribute number.
  static int BlankSpriteOf(bool isDeck, int attributeNumber);

  Ref<Node> banObj;
  IconCharaSet iconCharaSet;
  std::vector<Ref<Node>> photoRect;
  std::vector<Ref<IconPhotoCtrl>> iconPhotoCtrl;
  std::vector<Ref<CguiReplaceSpriteCtrl>> iconBlankFrame;
  std::vector<Ref<CguiReplaceSpriteCtrl>> iconPhotoKind;
  std::vector<Ref<CguiReplaceSpriteCtrl>> iconStatusKind;
  Ref<IconAccessoryCtrl> iconAccessoryCtrl;

 private:
  SetupParam param_;
};

struct IconCharaPack {
  std::unique_ptr<IconChara> iconChara;
  Ref<Node> helperBase;
};

// The six circles of the enemies' attributes, in the order of `EnemyAttributeInfo::attributeMaskList`.
struct EnemyInfoView : View<EnemyInfoView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaDeck", "DeckSelect/EnemyInfo"}};
  using View::View;

  std::vector<EnemyAttributeInfo> circles{
      BindView<EnemyAttributeInfo>("AtrInfo01/Icon_Atr_R"), BindView<EnemyAttributeInfo>("AtrInfo01/Icon_Atr_G"),
      BindView<EnemyAttributeInfo>("AtrInfo01/Icon_Atr_B"), BindView<EnemyAttributeInfo>("AtrInfo02/Icon_Atr_R"),
      BindView<EnemyAttributeInfo>("AtrInfo02/Icon_Atr_G"), BindView<EnemyAttributeInfo>("AtrInfo02/Icon_Atr_B")};
};

// The place of a party slot, where the panel makes the slot; a helper's base may lie in it.
struct SlotPlaceView : View<SlotPlaceView> {
  using View::View;

  Ref<Node> anchor = root;
  Ref<Node> helperBase = BindOptional("Base");
};

// A toggle of the stand-by skill, and the text of its setting, one of each for each slot.
struct StaySkillToggleView : View<StaySkillToggleView> {
  using View::View;

  Ref<CguiToggleButtonCtrl> toggle = Bind<CguiToggleButtonCtrl>("");
};
struct StaySkillSwitchView : View<StaySkillSwitchView> {
  using View::View;

  Ref<CguiTextCtrl> text = Bind<CguiTextCtrl>("");
};

// The party panel's nodes: the editor's panel has them all, the loan editing's and the other player's window fewer.
struct CharaDeckView : View<CharaDeckView> {
  static constexpr ViewPlace kPlaces[] = {
      {"SelCmn/GUI/Prefab/GUI_CharaDeck", "DeckSelect"},
      {"SceneMenu/GUI/Prefab/GUI_Menu_Profile", "HelperChange/All/DeckSelect"},
      {"SceneFriend/GUI/Prefab/GUI_Friend_Window_FollowData", "Base/Window/DeckSelect"}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiButtonCtrl> Btn_ToBattle = BindOptional<CguiButtonCtrl>("Btn_ToBattle");
  Ref<ExAnimator> Anim_ToBattle = BindOptional<ExAnimator>("Btn_ToBattle/BaseImage/Txt");
  Ref<CguiButtonCtrl> Btn_QuestSkip = BindOptional<CguiButtonCtrl>("Btn_QuestSkip");
  Ref<CguiButtonCtrl> Btn_EditOk = BindOptional<CguiButtonCtrl>("Btn_EditOk");
  Ref<CguiButtonCtrl> Btn_SkillChange = BindOptional<CguiButtonCtrl>("DeckWindow/Btn_SkillChange");
  Ref<CguiButtonCtrl> Btn_TacticsChange = BindOptional<CguiButtonCtrl>("DeckWindow/Btn_TacticsChange");
  Ref<CguiButtonCtrl> Btn_FilterOnOff = BindOptional<CguiButtonCtrl>("CharaAll/TopBtns/Btn_FilterOnOff");
  Ref<CguiButtonCtrl> Btn_Sort = BindOptional<CguiButtonCtrl>("CharaAll/TopBtns/Btn_Sort");
  Ref<CguiButtonCtrl> Btn_SortUpDown = BindOptional<CguiButtonCtrl>("CharaAll/TopBtns/Btn_SortUpDown");
  Ref<CguiTextCtrl> Txt_All = BindOptional<CguiTextCtrl>("DeckWindow/ParamInfo/All/Num");
  Ref<CguiTextCtrl> Txt_HP = BindOptional<CguiTextCtrl>("DeckWindow/ParamInfo/HP/Num");
  Ref<CguiTextCtrl> Txt_ATK = BindOptional<CguiTextCtrl>("DeckWindow/ParamInfo/ATK/Num");
  Ref<CguiTextCtrl> Txt_DEF = BindOptional<CguiTextCtrl>("DeckWindow/ParamInfo/DEF/Num");
  Ref<CguiTextCtrl> Txt_SkillTypeName = BindOptional<CguiTextCtrl>("DeckWindow/SkillInfo/Txt");
  Ref<CguiTextCtrl> Txt_SkillName = BindOptional<CguiTextCtrl>("DeckWindow/SkillInfo/Txt_SkillName");
  Ref<CguiTextCtrl> Txt_SkillLevel = BindOptional<CguiTextCtrl>("DeckWindow/SkillInfo/Num_Lv");
  Ref<CguiImageCtrl> Icon_Skill = BindOptional<CguiImageCtrl>("DeckWindow/PlayerIcon/Icon_Skill");
  Ref<CguiReplaceSpriteCtrl> PlayerIcon = BindOptional<CguiReplaceSpriteCtrl>("DeckWindow/PlayerIcon");
  Ref<Node> PlayerMarkBan = BindOptional("DeckWindow/AEImage_Mark_Ban");
  Ref<ui::Image> DeckWindowImage = Bind<ui::Image>("DeckWindow");
  Ref<Node> EnemyInfo = BindOptional("EnemyInfo");
  Ref<CguiButtonCtrl> Btn_EnemyInfo = BindOptional<CguiButtonCtrl>("EnemyInfo/Btn_Info");
  Ref<Node> Campaign = BindOptional("Campaign");
  Ref<ExAnimator> DeckSelect = root->Get<ExAnimator>();
  std::vector<SlotPlaceView> slotPlaces = BindViews<SlotPlaceView>("DeckWindow/Icon_Chara");
  Ref<Node> ScrollView = BindOptional("CharaAll/ScrollView");
  Ref<CguiTabGroupCtrl> DeckTab = BindOptional<CguiTabGroupCtrl>("DeckWindow/TabGroup");
  Ref<CguiToggleButtonCtrl> Btn_Chara = Bind<CguiToggleButtonCtrl>("RadioBtns/Btn_Left");
  Ref<CguiToggleButtonCtrl> Btn_Photo = Bind<CguiToggleButtonCtrl>("RadioBtns/Btn_Right");
  Ref<CguiToggleButtonCtrl> Btn_Accessory = Bind<CguiToggleButtonCtrl>("RadioBtns/Btn_Right02");
  Ref<CguiButtonCtrl> Btn_AutoDeck = BindOptional<CguiButtonCtrl>("DeckWindow/Btn_AutoDeck");
  Ref<ExAnimator> StaySkillSettingAnim = BindOptional<ExAnimator>("DeckWindow/StaySkillSetting");
  std::vector<StaySkillToggleView> staySkillToggles =
      BindOptionalViews<StaySkillToggleView>("DeckWindow/StaySkillSetting/Btn_StaySkill");
  Ref<Node> StaySkillInfo = BindOptional("DeckWindow/StaySkillInfo");
  std::vector<StaySkillSwitchView> staySkillSwitches =
      BindOptionalViews<StaySkillSwitchView>("DeckWindow/StaySkillInfo/Txt_StaySkill_Switch");
  Ref<CguiButtonCtrl> Btn_StaySkillSetting = BindOptional<CguiButtonCtrl>("DeckWindow/Btn_StaySkillSetting");
  Ref<CguiButtonCtrl> Btn_PartyName = BindOptional<CguiButtonCtrl>("DeckWindow/Btn_PartyName");
  Ref<CguiReplaceSpriteCtrl> PartyName = BindOptional<CguiReplaceSpriteCtrl>("DeckWindow/PartyName");
  Ref<CguiTextCtrl> Txt_PartyName = BindOptional<CguiTextCtrl>("DeckWindow/PartyName/Txt_PartyName");
  Ref<CguiButtonCtrl> Btn_PhotoRemove = BindOptional<CguiButtonCtrl>("Btn_PhotoCansel/Btn_Base");
  Ref<InfoPhotoItemEffectCtrl> Info_PhotoEffect = BindOptional<InfoPhotoItemEffectCtrl>("DeckWindow/Info_PhotoEffect");
  Ref<CguiButtonCtrl> Btn_OrderCardInfo = BindOptional<CguiButtonCtrl>("DeckWindow/Btn_OrderCardInfo");
  Ref<CguiTextCtrl> Txt_Deck_Red = BindOptional<CguiTextCtrl>("DeckWindow/Btn_OrderCardInfo/Deck_Red/Num");
  Ref<CguiTextCtrl> Txt_Deck_Blue = BindOptional<CguiTextCtrl>("DeckWindow/Btn_OrderCardInfo/Deck_Blue/Num");
  Ref<CguiTextCtrl> Txt_Deck_Green = BindOptional<CguiTextCtrl>("DeckWindow/Btn_OrderCardInfo/Deck_Green/Num");
  Ref<CguiTextCtrl> Txt_TotalPlasm = BindOptional<CguiTextCtrl>("DeckWindow/Num_TotalPlasm");
  Ref<Node> iconTacticsSkillBase = BindOptional("DeckWindow/TacticsSkill");
  Ref<CguiReplaceSpriteCtrl> iconTacticsSkill = BindOptional<CguiReplaceSpriteCtrl>("DeckWindow/TacticsSkill/Icon");
  Ref<Node> iconTacticsSkillChangeMark = BindOptional("DeckWindow/TacticsSkill/MarkChange");
  Ref<Node> Txt_None = BindOptional("CharaAll/Txt_None");
};

// The party panel, with a slot made in each of its places.
class CharaDeck : public CharaDeckView {
 public:
  CharaDeck(Node& root, int slotCount);

  // The helper's slot carries the friend mark in a quest, and the empty friend base elsewhere.
  void SwitchHelperIcon(int index, bool isEnemyInfo) const;
  // Only the empty-list text: the list itself is resized by its grid.
  void ResizeScrollView(int count) const;
  void UpdateCampaignInfoCategory(QuestUtil::Category category, int chapterId) const;

  std::vector<EnemyAttributeInfo> enemyInfoList;
  mutable std::optional<QuestUtil::CampaignInfo> campaignInfo;
  std::vector<IconCharaPack> iconCharaPacks;
  std::vector<Ref<CguiToggleButtonCtrl>> Btn_StaySkills;
  std::vector<Ref<CguiTextCtrl>> Txt_StaySkill_Switches;
};

// Decorates photo pocket `index` of a slot: present, open, a bond photo, one that this character cannot use, and the
// pocket's level. Nothing for a slot without blank frames.
void DecorationPhotoFrame(IconChara& iconChara, int index, bool isEnablePhoto, bool isEnableFrame, bool isKizunaPhoto,
                          bool isDisableKizunaPhoto, int lv, bool isHelper);
// The accessory's blank frame, open or closed; nothing without an icon or its frame.
void DecorationAccessoryFrame(IconChara* iconChara, bool isOpen, bool isHelper);

}  // namespace CharaDeckGUI
