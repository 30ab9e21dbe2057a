// DeckRefresh: redraws the party editor's panel for the party being edited: the slots with their photos and accessory,
// the totals, the order cards, the waiting skills, the leader skill or tactics and the quest's enemies.
#pragma once

class SelCharaDeckCtrl;

class DeckRefresh {
 public:
  explicit DeckRefresh(SelCharaDeckCtrl& editor) : editor_(editor) {}

  // What a host's set-up decides once: the buttons, the name plate, the campaign.
  void SetupForHost();
  // A party id above 0 switches to that party; otherwise the current one is drawn again.
  void ChangeDeckInfo(int deckId);

  static int GetEventId(int questOneId, bool onlyGrowth);

 private:
  void DrawSlots(int eventId);
  void DrawSkillBox();
  void DrawEnemies();

  SelCharaDeckCtrl& editor_;
};
