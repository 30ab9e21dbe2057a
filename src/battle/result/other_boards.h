// OtherBoards: the one-page boards of results that are not quests: a PvP battle (with its points, coins and the PvP
// rank-up presentation), a season's special PvP battle, and a training battle (its score, a new record and rewards).
#pragma once

#include "battle/result/bond_window.h"
#include "battle/result/party_rows.h"
#include "battle/result/result_screen.h"
#include "core/scene/scene_part.h"

namespace battle::result {

class OtherBoards final : public ScenePart {
 public:
  // Makes the training rewards' icons, once.
  OtherBoards(ResultScreen& screen, PartyRows& rows, BondWindow& bond);

  // The board of a PvP or training result.
  void OnEnableScene() override;
  // Its page, while the result is one of them.
  bool Update() override;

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
