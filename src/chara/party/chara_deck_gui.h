// CharaDeckGUI: the widget records of a party as the party editor shows it: the party panel with its slots, one slot's
// character with her photo pockets and accessory, the master-skill window and the order card window. The profile's
// helper party and the follow window build the panel and the slots too, with their own slot counts and callbacks.
#pragma once

#include <array>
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

class CguiOpenWindowCtrl;

namespace CharaDeckGUI {

using FrameType = DeckSlotRules::FrameType;

inline constexpr int kPhotoPockets = 4;
// Character icons in a row of the owned list.
inline constexpr int SCROLL_ITEM_NUN_H = 2;

// One character icon with the marks that a party's choice puts on it.
struct IconCharaSet {
  explicit IconCharaSet(Node& root);

  // Hides the change effect.
  void InvalidAE() const;
  void PlayChange() const;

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

// A row of the master-skill window.
struct MasterSkillButton {
  explicit MasterSkillButton(Node& root);

  Ref<Node> baseObj;
  Ref<CguiButtonCtrl> CharaDeck_UserSkill_Btn;
  Ref<Node> Current;
  Ref<CguiTextCtrl> Txt_UserSkill;
  Ref<CguiTextCtrl> Txt_UserSkillLevel;
  Ref<CguiTextCtrl> Txt_SkillInfo;
  Ref<CguiImageCtrl> Icon_Skill;
};

// The master-skill window.
struct CharaDeckWindow {
  explicit CharaDeckWindow(Node& root);

  Ref<Node> baseObj;
  Ref<CguiOpenWindowCtrl> Window;
  Ref<CguiTextCtrl> Txt_UserSkill;
  Ref<CguiTextCtrl> Txt_UserSkillLevel;
  Ref<CguiTextCtrl> Txt_SkillInfo;
  Ref<CguiImageCtrl> Icon_Skill;
  Ref<Node> ScrollView;
  int choiceMasterSkillId = 0;
};

// One character's row of the order card window.
struct CharaInfo {
  explicit CharaInfo(Node& root);

  Ref<IconCharaCtrl> iconCharaCtrl;
  std::vector<Ref<Node>> guiOrderCardList;
};

// The order card window: the party's totals by colour and each member's first five cards.
struct OrderCardWindow {
  OrderCardWindow() = default;
  explicit OrderCardWindow(Node& root);

  Ref<CguiOpenWindowCtrl> owCtrl;
  Ref<CguiTextCtrl> Txt_TotalR;
  Ref<CguiTextCtrl> Txt_TotalB;
  Ref<CguiTextCtrl> Txt_TotalG;
  std::vector<CharaInfo> charaInfo;
};

// A pending choice: the kind of icon and her very object.
struct SelectCharaData {
  FrameType type = FrameType::DECK;
  Shared<CharaPackData> chara;
};

// The whole editor.
struct EditorGUI {
  explicit EditorGUI(Node& root);

  // By the very character object; a slot that the choice names must exist.
  IconChara* SearchIconChara(const std::optional<SelectCharaData>& select) const;
  // By character id; none for 0.
  IconChara* SearchIconChara(FrameType type, int id) const;

  CharaDeck charaDeck;
  std::optional<CharaDeckWindow> owMasterSkill;
  Ref<ExAnimator> anim;
  std::optional<OrderCardWindow> orderCardWindow;
  // Owned by the list's grid, and as many as its pool.
  std::vector<IconChara*> reserveCharaIcon;
};

}  // namespace CharaDeckGUI
