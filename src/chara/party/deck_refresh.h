// DeckRefresh: redraws the party editor's panel for the party being edited: the slots with their photos and accessory,
// the totals, the order cards, the waiting skills, the leader skill or tactics and the quest's enemies.
#pragma once

#include "data/deck/deck_totals.h"
#include "ui/widgets/cgui_text_ctrl.h"

class SelCharaDeckCtrl;

class DeckRefresh {
 public:
  explicit DeckRefresh(SelCharaDeckCtrl& editor) : editor_(editor) {}

  // What a host's set-up decides once: the buttons, the name plate, the campaign.
  void SetupForHost();
  // A party id above 0 switches to that party; otherwise the current one is drawn again.
  void ChangeDeckInfo(int deckId);

  static int GetEventId(int questOneId, bool onlyGrowth);
  // "Param01" of the text is the player's level of the skill; the text hides without a record of it.
  static void ShowMasterSkillLevel(const Ref<CguiTextCtrl>& text, int skillId);

 private:
  struct SlotsDraw;
  struct SlotDraw;

  // The slots in order, then the order cards' totals, the waiting skills and the party's totals.
  void DrawSlots(int eventId);
  SlotsDraw BeginSlots(int eventId) const;
  // The character, her order cards, her icon, her ban, her photos, her accessory and her share of the totals.
  void DrawSlot(SlotsDraw& draw, int i);
  void DrawSlotChara(const SlotsDraw& draw, SlotDraw& slot);
  void DrawSlotPhotos(SlotsDraw& draw, SlotDraw& slot);
  static void DrawSlotAccessory(const SlotDraw& slot);
  static DeckTotals::SlotStatus SlotStatusOf(const SlotsDraw& draw, const SlotDraw& slot);
  void DrawOrderCardTotals(const DeckTotals::OrderCardCounts& cards);
  void DrawStaySkills();
  void DrawPartyTotals(const SlotsDraw& draw);
  void DrawSkillBox();
  void DrawEnemies();

  SelCharaDeckCtrl& editor_;
};
