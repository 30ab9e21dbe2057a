// CharaDeckGUI: the party panel as the party editor shows it, with its slots: one slot's character with her photo
// pockets and accessory, and the decorations of those pockets. The party editor builds it with five slots, the
// profile's loan editing and the other player's window with seven, each with its own callbacks.
#pragma once

#include <optional>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/deck/deck_slot_rules.h"
#include "engine/scene/node.h"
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

// One character icon with the marks that a party's choice puts on it.
struct IconCharaSet {
  explicit IconCharaSet(Node& root);

  // Hides the change effect and lets the icon go its own way of any animation that places it.
  void InvalidAE() const;
  void PlayChange() const;
  // The in-party or the disabled mark is shown, which dims the icon under it.
  bool IsMarked() const;

  Ref<Node> baseObj;
  Ref<Node> iconBase;
  Ref<IconCharaCtrl> iconCharaCtrl;
  Ref<Node> currentFrame;
  Ref<Node> aeEffChange;
  Ref<Node> removeFrame;
  Ref<Node> selected;
  Ref<Node> disable;
};

// A slot of a party, or an entry of the owned list: the icon set, and for a slot its photo pockets and accessory.
class IconChara : public Tracked {
 public:
  struct SetupParam {
    // The kind of icon, the icon, and the pocket touched (0 for the character herself).
    Callback<bool(FrameType, IconChara&, int)> cbTouchCharaIcon;
    Callback<bool()> cbClickIconPhotoKind;
    bool isDeck = false;
    // A party slot's position, or else the attribute number of the empty base.
    int index = 0;
  };

  // `banMark` is the list entry's own; a slot finds its "AEImage_Mark_Ban".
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

  Ref<Node> baseObj;
  Ref<ExAnimator> anime;
  Ref<Node> banObj;
  IconCharaSet iconCharaSet;
  std::vector<Ref<Node>> photoRect;
  std::vector<Ref<IconPhotoCtrl>> iconPhotoCtrl;
  std::vector<Ref<CguiReplaceSpriteCtrl>> iconBlankFrame;
  Ref<Node> PhotoIconView;
  std::vector<Ref<CguiReplaceSpriteCtrl>> iconPhotoKind;
  std::vector<Ref<CguiReplaceSpriteCtrl>> iconStatusKind;
  Ref<Node> PhotoIconKind;
  Ref<Node> Mark_Friend;
  Ref<CguiReplaceSpriteCtrl> Base_CharaBlank;
  Ref<Node> Base_CharaBlank_Friend;
  Ref<Node> AccessoryIconView;
  Ref<Node> accessoryRect;
  Ref<IconAccessoryCtrl> iconAccessoryCtrl;
  Ref<CguiReplaceSpriteCtrl> iconAccessoryBlankFrame;

 private:
  SetupParam param_;
};

struct IconCharaPack {
  std::unique_ptr<IconChara> iconChara;
  Ref<Node> helperBase;
};

// The party panel.
class CharaDeck {
 public:
  CharaDeck(Node& root, int slotCount);

  // The helper's slot carries the friend mark in a quest, and the empty friend base elsewhere.
  void SwitchHelperIcon(int index, bool isEnemyInfo) const;
  // Only the empty-list text: the list itself is resized by its grid.
  void ResizeScrollView(int count) const;
  void UpdateCampaignInfoCategory(QuestUtil::Category category, int chapterId) const;

  Ref<Node> baseObj;
  Ref<CguiButtonCtrl> Btn_ToBattle;
  Ref<ExAnimator> Anim_ToBattle;
  Ref<CguiButtonCtrl> Btn_QuestSkip;
  Ref<CguiButtonCtrl> Btn_EditOk;
  Ref<CguiButtonCtrl> Btn_SkillChange;
  Ref<CguiButtonCtrl> Btn_TacticsChange;
  Ref<CguiButtonCtrl> Btn_FilterOnOff;
  Ref<CguiButtonCtrl> Btn_Sort;
  Ref<CguiButtonCtrl> Btn_SortUpDown;
  Ref<CguiTextCtrl> Txt_All;
  Ref<CguiTextCtrl> Txt_HP;
  Ref<CguiTextCtrl> Txt_ATK;
  Ref<CguiTextCtrl> Txt_DEF;
  Ref<CguiTextCtrl> Txt_SkillTypeName;
  Ref<CguiTextCtrl> Txt_SkillName;
  Ref<CguiTextCtrl> Txt_SkillLevel;
  Ref<CguiImageCtrl> Icon_Skill;
  Ref<CguiReplaceSpriteCtrl> PlayerIcon;
  Ref<Node> PlayerMarkBan;
  Ref<ui::Image> DeckWindowImage;
  Ref<Node> EnemyInfo;
  std::vector<EnemyAttributeInfo> enemyInfoList;
  Ref<CguiButtonCtrl> Btn_EnemyInfo;
  mutable std::optional<QuestUtil::CampaignInfo> campaignInfo;
  Ref<ExAnimator> DeckSelect;
  std::vector<IconCharaPack> iconCharaPacks;
  Ref<Node> ScrollView;
  Ref<CguiTabGroupCtrl> DeckTab;
  Ref<CguiToggleButtonCtrl> Btn_Chara;
  Ref<CguiToggleButtonCtrl> Btn_Photo;
  Ref<CguiToggleButtonCtrl> Btn_Accessory;
  Ref<CguiButtonCtrl> Btn_AutoDeck;
  Ref<ExAnimator> StaySkillSettingAnim;
  std::vector<Ref<CguiToggleButtonCtrl>> Btn_StaySkills;
  Ref<Node> StaySkillInfo;
  std::vector<Ref<CguiTextCtrl>> Txt_StaySkill_Switches;
  Ref<CguiButtonCtrl> Btn_StaySkillSetting;
  Ref<CguiButtonCtrl> Btn_PartyName;
  Ref<CguiReplaceSpriteCtrl> PartyName;
  Ref<CguiTextCtrl> Txt_PartyName;
  Ref<CguiButtonCtrl> Btn_PhotoRemove;
  Ref<InfoPhotoItemEffectCtrl> Info_PhotoEffect;
  Ref<CguiButtonCtrl> Btn_OrderCardInfo;
  Ref<CguiTextCtrl> Txt_Deck_Red;
  Ref<CguiTextCtrl> Txt_Deck_Blue;
  Ref<CguiTextCtrl> Txt_Deck_Green;
  Ref<CguiTextCtrl> Txt_TotalPlasm;
  Ref<Node> iconTacticsSkillBase;
  Ref<CguiReplaceSpriteCtrl> iconTacticsSkill;
  Ref<Node> iconTacticsSkillChangeMark;
  Ref<Node> Txt_None;
};

// Decorates photo pocket `index` of a slot: present, open, a bond photo, one that this character cannot use, and the
// pocket's level. Nothing for a slot without blank frames.
void DecorationPhotoFrame(IconChara& iconChara, int index, bool isEnablePhoto, bool isEnableFrame, bool isKizunaPhoto,
                          bool isDisableKizunaPhoto, int lv, bool isHelper);
// The accessory's blank frame, open or closed; nothing without an icon or its frame.
void DecorationAccessoryFrame(IconChara* iconChara, bool isOpen, bool isHelper);

}  // namespace CharaDeckGUI
