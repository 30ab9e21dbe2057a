// OtherBoards: the one-page boards of results that are not quests: a PvP battle (with its points, coins and the PvP
// rank-up presentation), a season's special PvP battle, and a training battle (its score, a new record and rewards).
#pragma once

#include "battle/result/bond_window.h"
#include "battle/result/party_rows.h"
#include "battle/result/result_screen.h"

namespace battle::result {

class OtherBoards : public Tracked {
 public:
  OtherBoards(ResultScreen& screen, PartyRows& rows, BondWindow& bond) : screen_(screen), rows_(rows), bond_(bond) {}

  void Create();
  void SetupPvp();
  void SetupTraining();
  void UpdatePvp();
  void UpdateTraining();

 private:
  // The board in use.
  ExAnimator& Board() const;
  void Update(bool training);

  ResultScreen& screen_;
  PartyRows& rows_;
  BondWindow& bond_;
};

}  // namespace battle::result
