// QuestBoard: the board of a won quest or a quest skip, in two pages: the quest, the player's rank, the mission stamps
// and the party rows count up on the first; the drops open and the coins count on the second, with the offers to play
// again or to skip. Then the helper follow offer, then the way out.
#pragma once

#include "battle/result/bond_window.h"
#include "battle/result/party_rows.h"
#include "battle/result/rematch.h"
#include "battle/result/result_screen.h"
#include "core/scene/scene_part.h"

namespace battle::result {

class QuestBoard final : public ScenePart {
 public:
  // Gives the skip button its listener.
  QuestBoard(ResultScreen& screen, PartyRows& rows, BondWindow& bond, Rematch& rematch);

  // The rank and its experience, the drops, the coins, the mission flags and the skip offer of a new result (also of
  // the other boards, whose drops and coins are none); the offers wait hidden for page 2.
  void OnEnableScene() override;
  // The page machine, while the result is a quest's.
  bool Update() override;
  // The result's drop icons go.
  void OnDisableScene() override;

  // One frame of the page machine.
  void UpdateNorm();

  // Ready when step 3 of page 1 finds every count final and every flash shown.
  bool CountUp();
  // The windows of page 1, in every frame after the stamps and counts.
  void StepWindows(bool ready);

 private:
  void SetupRank();
  void SetupDrops();
  // The parts of SetupDrops: the drops that the board shows, in their order, and the coins earned and owned.
  std::vector<QuestDropData> DropsToShow() const;
  void ShowCoins();
  void SetupMissions();
  void SetupSkip();
  void ShowRank() const;
  bool AllBefore() const;
  void ShowStamp(int index, bool atEnd);
  void ShowComplete(bool atEnd);
  void FinishMissionItem();
  void Page0();
  void Page1();
  void Page1Tap();
  void Page2();
  void Page3();
  void Leave();
  void OnClickSkip();
  bool ClickRankup(int index);

  ResultScreen& screen_;
  PartyRows& rows_;
  BondWindow& bond_;
  Rematch& rematch_;
  int shownDrops_ = 0;
};

}  // namespace battle::result
