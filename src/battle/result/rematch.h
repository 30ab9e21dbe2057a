// Rematch: the quest board's offer to play the same quest again at once, with the same party and the first helper in
// the helper list's order: its price (the stamina, lowered by a running campaign, or the entry item), the checks, the
// start, the snapshot and the way to the battle through the stories that apply.
#pragma once

#include "battle/result/result_screen.h"
#include "core/scene/scene_part.h"
#include "engine/base/routine.h"

struct HelperPackData;
struct QuestOnePackData;
struct QuestStartData;

namespace battle::result {

class Rematch final : public ScenePart {
 public:
  // Gives the button its listener.
  explicit Rematch(ResultScreen& screen);

  // Whether the result offers a rematch, at what price, and the button's look.
  void OnEnableScene() override;
  // The button: asks for the rematch only while the group shows and nothing else runs.
  void CheckRematch();
  // Asked for by the board when the button was pressed.
  void Start();
  bool Running() const { return static_cast<bool>(screen_.s.requestRematch); }
  void ShowPrice() const;

 private:
  Routine RunRematch();
  // The battle that the rematch started, entered with its helper, through the quest's stories where they are told.
  void EnterBattle(const SceneBattleResultArgs& args, const QuestOnePackData* pack, const HelperPackData& helper,
                   const QuestStartData& started);

  ResultScreen& screen_;
};

}  // namespace battle::result
