// CharaDeckGUI, the editor's own records: the whole editor over the party panel (ui/party/chara_deck.h), the
// master-skill window with its rows and the order card window.
#pragma once

#include <optional>
#include <vector>

#include "ui/party/chara_deck.h"

class CguiOpenWindowCtrl;

namespace CharaDeckGUI {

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
