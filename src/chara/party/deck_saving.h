// DeckSaving: when the party editor's changes count as unsaved, the save that sends them, the confirmation that guards
// leaving them, and the other windows that the editor opens through one shared answer: the master skill, the enemy
// information, the recommended party, the tactics, the order cards and the quest skip.
#pragma once

#include <optional>

#include "chara/party/chara_deck_gui.h"
#include "chara/party/recommend/recommended_deck_window_ctrl.h"
#include "chara/party/sel_chara_deck_ctrl.h"
#include "engine/base/routine.h"
#include "ui/scroll/typed_grid.h"

class DeckSaving : public Tracked {
 public:
  using RequestCallBack = Callback<>;

  explicit DeckSaving(SelCharaDeckCtrl& editor) : editor_(editor) {}

  void Init();
  // The recommended-party window, with the party panel's auto button.
  void Register();

  // Starts the save sequence, unless one runs; `continuation` runs once the party is stored.
  void Save(RequestCallBack continuation);
  Routine RequestUpdateDeck(RequestCallBack continuation);

  // The shared answer of every window that the editor opens; it always closes the window.
  bool OnSelectOpenWindowButtonCallback(int index);
  // "編成已變更", for the mode that was just entered.
  void OpenDiscardConfirm();
  void OpenMasterSkill();
  void OpenEnemyInfo();
  void OpenOrderCard();
  void OpenQuestSkip();
  void OnClickTacticsChangeButton();
  void OnTouchTacticsSkillIcon();
  void OpenTacticsSkillInfoWindow();
  void OnCloseTacticsSkillInfoWindowCallback();

  // The order card window follows the party panel.
  void DrawOrderCardRow(int slot, const Shared<CharaPackData>& chara);
  void DrawOrderCardTotals(const DeckTotals::OrderCardCounts& cards);

 private:
  // What follows the answer of a character confirmation (A) or a photo confirmation (B).
  void AfterCharaConfirm(SelCharaDeckCtrl::Mode window);
  void AfterPhotoConfirm(SelCharaDeckCtrl::Mode window);
  std::optional<RecommendedDeckWindowCtrl::SortTarget> RecommendTarget();
  void OnDecideRecommend(const std::optional<RecommendedDeckWindowCtrl::SortTarget>& result);
  void OnClickMasterSkillButton(CharaDeckGUI::MasterSkillButton& row);
  void OnUpdateItemMasterSkill(CharaDeckGUI::MasterSkillButton& row, int index);
  void ShowMasterSkill(const Shared<MasterSkillPackData>& skill, const Ref<CguiTextCtrl>& name,
                       const Ref<CguiTextCtrl>& level, const Ref<CguiTextCtrl>& info,
                       const Ref<CguiImageCtrl>& icon) const;
  CharaDeckGUI::CharaDeckWindow& MasterSkillWindow();
  CharaDeckGUI::OrderCardWindow& OrderCards();

  SelCharaDeckCtrl& editor_;
  TypedGrid<CharaDeckGUI::MasterSkillButton> masterSkillRows_;
};
