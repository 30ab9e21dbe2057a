// CharaDeckGUI, the editor's own records: the whole editor over the party panel (ui/party/chara_deck.h), the
// master-skill window with its rows and the order card window.
#pragma once

#include <optional>
#include <vector>

#include "data/deck/deck_totals.h"
#include "engine/ui/view.h"
#include "ui/party/chara_deck.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace CharaDeckGUI {

// A row of the master-skill window.
struct MasterSkillButton : View<MasterSkillButton> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/CharaDeck_UserSkill_Btn", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiButtonCtrl> CharaDeck_UserSkill_Btn = Bind<CguiButtonCtrl>("");
  Ref<Node> Current = Bind("BaseImage/Current");
  Ref<CguiTextCtrl> Txt_UserSkill = Bind<CguiTextCtrl>("BaseImage/Txt_UserSkill");
  Ref<CguiTextCtrl> Txt_UserSkillLevel = Bind<CguiTextCtrl>("BaseImage/Num_Lv");
  Ref<CguiTextCtrl> Txt_SkillInfo = Bind<CguiTextCtrl>("BaseImage/Txt_SkillInfo");
  Ref<CguiImageCtrl> Icon_Skill = Bind<CguiImageCtrl>("BaseImage/Icon_Skill");
};

// The master-skill window.
struct CharaDeckWindow : View<CharaDeckWindow> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaDeck_Window/Window_UserSkill", ""}};
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiOpenWindowCtrl> Window = Bind<CguiOpenWindowCtrl>("");
  Ref<CguiTextCtrl> Txt_UserSkill = Bind<CguiTextCtrl>("Base/Window/CurrentSkill/Txt_UserSkill");
  Ref<CguiTextCtrl> Txt_UserSkillLevel = Bind<CguiTextCtrl>("Base/Window/CurrentSkill/Num_Lv");
  Ref<CguiTextCtrl> Txt_SkillInfo = Bind<CguiTextCtrl>("Base/Window/CurrentSkill/Txt_SkillInfo");
  Ref<CguiImageCtrl> Icon_Skill = Bind<CguiImageCtrl>("Base/Window/CurrentSkill/Icon_Skill");
  Ref<Node> ScrollView = Bind("Base/Window/InBase/ScrollView");
  int choiceMasterSkillId = 0;
};

// A card's place in a row: the card of each kind, as the character window's status page holds them.
struct OrderCardPlaceView : View<OrderCardPlaceView> {
  using View::View;
  Ref<Node> tameru = Bind("CharaInfo_OrderCard_Tameru");
  Ref<Node> tokui = Bind("CharaInfo_OrderCard_Tokui");
  Ref<Node> yasei = Bind("CharaInfo_OrderCard_Yasei");
};

// One character's row of the order card window: her icon's place and her first five cards.
struct CharaInfoView : View<CharaInfoView> {
  using View::View;
  Ref<Node> Icon_Chara = Bind("Icon_Chara");
  std::vector<OrderCardPlaceView> cardPlaces = {
      BindView<OrderCardPlaceView>("Grid/0"), BindView<OrderCardPlaceView>("Grid/1"),
      BindView<OrderCardPlaceView>("Grid/2"), BindView<OrderCardPlaceView>("Grid/3"),
      BindView<OrderCardPlaceView>("Grid/4")};
};

// The same, with the icon made in its place; each card shows as on the status page, an ACTION card with its charge
// and a TRY card with its condition.
struct CharaInfo {
  explicit CharaInfo(const CharaInfoView& view);

  Ref<IconCharaCtrl> iconCharaCtrl;
  std::vector<CharaWindowCtrl::GUIOrderCard> guiOrderCardList;
};

// The order card window: the party's totals by colour and each member's first five cards.
struct OrderCardWindowView : View<OrderCardWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaDeck_Window/Window_OrderCardInfo", ""}};
  using View::View;

  Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
  Ref<CguiTextCtrl> Txt_TotalR = Bind<CguiTextCtrl>("Base/Window/Total_OrderCard_Red/Num");
  Ref<CguiTextCtrl> Txt_TotalB = Bind<CguiTextCtrl>("Base/Window/Total_OrderCard_Blue/Num");
  Ref<CguiTextCtrl> Txt_TotalG = Bind<CguiTextCtrl>("Base/Window/Total_OrderCard_Green/Num");
  std::vector<CharaInfoView> rows = BindViews<CharaInfoView>("Base/Window/Chara0");
};

// The same, with the members' icons made.
struct OrderCardWindow : OrderCardWindowView {
  explicit OrderCardWindow(Node& root);

  // A member's row: her icon and her first five cards; an empty slot shows neither.
  void DrawRow(int slot, const Shared<CharaPackData>& chara);
  void DrawTotals(const DeckTotals::OrderCardCounts& cards);

  std::vector<CharaInfo> charaInfo;
};

// Counts a member's order cards into the party's totals.
void AddOrderCardsOf(DeckTotals::OrderCardCounts& counts, const CharaPackData& chara);

// A wait skill's switch of the party panel, and its label.
struct StaySkillLabelView : View<StaySkillLabelView> {
  using View::View;
  Ref<CguiTextCtrl> Txt_ONOFF = Bind<CguiTextCtrl>("BaseImage/Txt_ONOFF");
};

// A party's tab, and its label.
struct DeckTabView : View<DeckTabView> {
  using View::View;
  Ref<CguiTextCtrl> Text = Bind<CguiTextCtrl>("BaseImage/Text");
};

// What the editor itself shows on the party panel, which binds the rest.
struct EditorView : View<EditorView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaDeck", ""}};
  using View::View;
  Ref<Node> DeckSelect = Bind("DeckSelect");
  Ref<CguiTextCtrl> ToBattleLabel = Bind<CguiTextCtrl>("DeckSelect/Btn_ToBattle/BaseImage/Txt");
  std::vector<StaySkillLabelView> StaySkills =
      BindViews<StaySkillLabelView>("DeckSelect/DeckWindow/StaySkillSetting/Btn_StaySkill");
  std::vector<DeckTabView> DeckTabs = BindViews<DeckTabView>("DeckSelect/DeckWindow/TabGroup/Tab0");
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

  EditorView view;
  CharaDeck charaDeck;
  std::optional<CharaDeckWindow> owMasterSkill;
  Ref<ExAnimator> anim;
  std::optional<OrderCardWindow> orderCardWindow;
  // Owned by the list's grid, and as many as its pool.
  std::vector<IconChara*> reserveCharaIcon;
};

}  // namespace CharaDeckGUI
