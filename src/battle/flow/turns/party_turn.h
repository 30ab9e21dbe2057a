// PartyTurn: the owner of the turns in which a party plays its commands: the player's party (PlayerTurn) and the
// opponent's party of a PvP or friends battle (VersusTurn). One machine serves both; what sets the sides apart is the
// TurnSide record of the step. A turn steps its members between their rows, fires the scheduled and waiting skills,
// plays each command as a chain banner, an arts production (with the tickling before it) and an attack whose hits the
// timeline lands, ticks the ailments and hands the battle on.
#pragma once

#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/hits/hit_timeline.h"
#include "battle/flow/step_owner.h"
#include "battle/flow/turns/turn_display.h"
#include "battle/flow/turns/turn_rules.h"
#include "engine/base/date_time.h"

namespace battle {

class PartyTurn final : public StepOwner {
 public:
  PartyTurn(BattleSceneState& state, HitTimeline& timeline, TurnDisplay& display);

  std::vector<STEP> OwnedSteps() const override { return {STEP::PlayerTurn, STEP::VersusTurn}; }
  void RunStep(STEP step) override;

  void PlayerTurn() { Turn(kPlayerSide); }
  void VersusTurn() { Turn(kVersusSide); }

 private:
  void Turn(const TurnSide& side);

  // The sub-steps, each run once a frame while it is current.
  void Init(const TurnSide& side);
  void SetUp(const TurnSide& side);
  void Scheduled(const TurnSide& side, bool isEnd);
  void TopBuf(const TurnSide& side);
  void Prepare(const TurnSide& side);
  // Whether a fallen training boss keeps the next command waiting while it stands up again.
  bool TrainingBossHolds();
  // PlayerChain, PlayerArts and PlayerAttack, and their opponent's twins.
  void Chain(const TurnSide& side);
  void Arts(const TurnSide& side);
  void Tickle(const TurnSide& side, FriendsCommand& cmd);
  void Attack(const TurnSide& side);
  void EndBuf(const TurnSide& side);
  // Poison, Bleed and Burned.
  void Poison(const TurnSide& side);
  void Tick(const TurnSide& side, BuffType ailment);
  void TurnEnd(const TurnSide& side);

  // What runs in every frame of the turn, also while the continue offer holds its sub-steps: the commands' timelines,
  // the scheduled and waiting skills', and the party's count-up of its wild power.
  void UpdateActions(const TurnSide& side);
  void CountWildPower();
  // A command's gains once its attack has come that far: its wild power and MP at once, the MP that its targets gain
  // from damage once every damage hit has landed, even when a chained command has started meanwhile.
  void LandGains(const TurnSide& side, const Shared<FriendsCommand>& cmd);

  // The command being played.
  FriendsCommand& Current(const TurnSide& side);
  // Whether every command has played out and no fighter still steps in front of another.
  bool ActionsOver(const TurnSide& side);
  // Where the side's members stand on the way to their rows, and once they have arrived.
  void PlaceMembers(const TurnSide& side, bool arrived);
  // Whether every waiting member's model plays a looping pose; true for one without a model.
  bool WaitingPosesLoop(const TurnSide& side) const;
  bool HugeEnemyFalls() const;
  Vec3 HaraPos(const Chara& chr) const;
  CharaModelHandle* Model(const Chara& chr) const;

  BattleSceneState& state_;
  HitTimeline& timeline_;
  TurnDisplay& display_;
  // When the arts' production began to load.
  DateTime authLoading;
  // The belly point that the tickling's close-up looks at.
  Vec3 tickleHara_;
};

}  // namespace battle
