// DeckRefresh: redraws the party editor's panel for the party being edited: the slots with their photos and accessory,
// the totals, the order cards, the waiting skills, the leader skill or tactics and the quest's enemies.
#pragma once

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
  void DrawSlots(int eventId);
  void DrawSkillBox();
  void DrawEnemies();

  SelCharaDeckCtrl& editor_;
};
