// BattleDriver: plays a battle to its end without a scene, calling the rules in the order of the battle's steps and
// landing every hit at once where the timeline would land it over time. It holds no rule of its own.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/rules/actions/action_builder.h"
#include "battle/rules/endings/endings.h"
#include "battle/rules/hits/landing.h"
#include "battle/rules/setup/enemy_waves.h"
#include "battle/rules/state/status.h"
#include "battle/rules/state/training.h"
#include "battle/rules/tactics/schedules.h"
#include "battle/rules/targets/targets.h"
#include "battle/rules/turns/card_choice.h"
#include "battle/rules/turns/side_turns.h"
#include "battle/rules/turns/turn_opening.h"
#include "battle/rules/turns/waves.h"

namespace battle {

enum class BattleEnd { kWon, kLost, kUnfinished };

// What a scene adds to a battle at the moments of its steps, such as a tutorial's guide: each hook is called where the
// scene would call it, and the choice of cards may be the script's instead of the automatic one.
class BattleScript {
 public:
  virtual ~BattleScript() = default;
  // The parties have come in, before the first wave starts.
  virtual void GameStarted(Battle& /*b*/) {}
  // The turn's cards are dealt.
  virtual void Dealt(Battle& /*b*/) {}
  // Chooses the turn's commands; false leaves the choice to the automatic one.
  virtual bool Choose(Battle& /*b*/) { return false; }
  // Every hit of a party command has landed, and then the command has finished.
  virtual void CommandLanded(Battle& /*b*/, const FriendsCommand& /*cmd*/) {}
  virtual void CommandFinished(Battle& /*b*/, const FriendsCommand& /*cmd*/) {}
  // The party's turn has ended.
  virtual void PlayerTurnEnded(Battle& /*b*/) {}
  // A wave has been cleared, or the battle is won.
  virtual void WaveCleared(Battle& /*b*/) {}
};

class BattleDriver {
 public:
  explicit BattleDriver(Battle& b, TurnLimits limits = {}) : b_(b), limits_(limits) {}

  // How a worked-out action lands: by default LandAction, all at once; a test may play it out over time instead.
  // `moves` is false for a scheduled or waiting skill, which does not walk.
  using Landing = std::function<void(const Shared<Action>& act, bool moves)>;
  void LandWith(Landing landing) { landing_ = std::move(landing); }

  // A fallen party takes up to this many continues, each at the opening of the next turn, before the battle is lost.
  void TakeContinues(int continues) { continues_ = continues; }
  // `script` must outlive the driver.
  void Follow(BattleScript& script) { script_ = &script; }

  // Plays from the first wave until the battle ends or `turns` turns have passed.
  BattleEnd PlayOut(int turns) {
    const BattleEnd end = Play(turns);
    if (end == BattleEnd::kWon) script_->WaveCleared(b_);
    return end;
  }

  // One turn once it has opened: the cards, the party's commands, then the other side's.
  void PlayTurn() {
    DealCards(b_);
    StartTurnEffects(b_);
    ShareWildPower(b_);
    script_->Dealt(b_);
    if (!script_->Choose(b_)) ChooseCards();
    if (WonEarly()) return;
    PlayPlayerTurn();
    if (verdict_) return;
    if (b_.pvpBattle || b_.friendsBattle) {
      PlayVersusTurn();
    } else {
      PlayEnemyTurn();
    }
  }

  // Turns after which the shown state differed from the one that was worked out.
  int Disagreements() const { return b_.errPlayer + b_.errEnemy + b_.errVersus; }

  // The parts of a turn, for a test that plays one of them in another way and compares: the choice of the cards, then
  // each side's turn.
  void ChooseCards() {
    // Each pass either chooses, adds or ends; a member who cannot act ends the choice.
    for (int tries = 0; !SelectionComplete(b_) && tries < 3 * numberAction; ++tries) {
      NormaliseHp(b_);
      const AutoInput input = ChooseAutomatically(b_);
      if (input.stop) return;
      if (input.addAction) {
        AddExtraAction(b_);
        continue;
      }
      if (!ChooseCard(b_, input.artsSlot, input.cardSlot)) return;
    }
  }

  void PlayPlayerTurn() {
    BeginPlayerTurn(b_);
    FireSchedules(b_, b_.plySchedules, false);
    LandAll(b_.scheduleActionDup);
    LandWaiting(b_.plyWait, true);
    while (true) {
      if (ReviveFallenTrainingBoss(b_, false)) Upkeep();
      const Shared<FriendsCommand> cmd = NextFriendsCommand(b_, true);
      if (!cmd) break;
      PlayCommand(cmd);
      ++b_.plyCmdCtr;
    }
    b_.scheduleActionDup.clear();
    FireSchedules(b_, b_.plySchedules, true);
    LandAll(b_.scheduleActionDup);
    LandWaiting(b_.plyWait, false);
    if (WonEarly()) return;
    script_->PlayerTurnEnded(b_);
    EndTurn(TickSide::kParty, b_.errPlayer);
    WonEarly();
  }

  void PlayVersusTurn() {
    switch (BeginVersusTurn(b_, limits_.pvpTraining)) {
      case TurnOutcome::kTurnStarts:
        break;
      case TurnOutcome::kGameClear:
        verdict_ = BattleEnd::kWon;
        return;
      default:
        verdict_ = BattleEnd::kLost;
        return;
    }
    LandWaiting(b_.vssWait, true);
    while (const Shared<FriendsCommand> cmd = NextFriendsCommand(b_, false)) {
      PlayCommand(cmd);
      ++b_.vssCmdCtr;
    }
    LandWaiting(b_.vssWait, false);
    EndTurn(TickSide::kVersus, b_.errVersus);
    WonEarly();
  }

  // The enemies' turn once the party's has ended.
  void PlayEnemyTurn() {
    BeginEnemyTurn(b_);
    FireSchedules(b_, b_.enemySchedules, false);
    LandAll(b_.scheduleActionDup);
    while (const Shared<EnemyCommand> cmd = NextEnemyCommand(b_)) {
      StartCommand(b_, *cmd);
      Land(cmd, true);
      FinishCommand(b_, *cmd);
      Upkeep();
      ++b_.emyCmdCtr;
    }
    b_.scheduleActionDup.clear();
    FireSchedules(b_, b_.enemySchedules, true);
    LandAll(b_.scheduleActionDup);
    EndTurn(TickSide::kEnemies, b_.errEnemy);
    Upkeep();
    if (ReviveFallenTrainingBoss(b_, true)) Upkeep();
    WonEarly();
  }

 private:
  BattleEnd Play(int turns) {
    // The set-up makes the first wave current.
    if (b_.currentWave == 0 && b_.emyWave.empty()) InitWave(b_, 1);
    StartGame(b_, limits_.pvpTraining);
    script_->GameStarted(b_);
    StartWave(b_);
    if (WonEarly()) return BattleEnd::kWon;
    // In a tactics duel the side with more plasm acts first.
    if (b_.pvpTraining < 0) PlayVersusTurn();
    while (b_.turnCount < turns && !verdict_) {
      ReadyTurn(b_);
      const TurnOutcome outcome = OpenTurn(b_, limits_);
      if (WonEarly()) return BattleEnd::kWon;
      switch (outcome) {
        case TurnOutcome::kContinueOffer:
          if (continues_ > 0) {
            --continues_;
            Revive(b_);
            Upkeep();
            continue;
          }
          return BattleEnd::kLost;
        case TurnOutcome::kGameLose:
          return BattleEnd::kLost;
        case TurnOutcome::kGameClear:
          return BattleEnd::kWon;
        case TurnOutcome::kWaveClear:
          if (!ClearWave(b_)) return BattleEnd::kWon;
          script_->WaveCleared(b_);
          StartWave(b_);
          if (WonEarly()) return BattleEnd::kWon;
          continue;
        case TurnOutcome::kTurnStarts:
          break;
      }
      PlayTurn();
      // The other side's turn hands on to the next wave itself when the party has nobody left to aim at, as the
      // scene's does, so that no turn opens (and no buff counts down) before the wave is cleared.
      if (!verdict_ && AimsAtNobody()) {
        if (!ClearWave(b_)) return BattleEnd::kWon;
        script_->WaveCleared(b_);
        StartWave(b_);
        if (WonEarly()) return BattleEnd::kWon;
      }
    }
    return verdict_.value_or(BattleEnd::kUnfinished);
  }

  // How the other side's turn ends: both sides aim again, and a standing party with nobody to aim at has cleared its
  // wave, unless a training boss stands again.
  bool AimsAtNobody() {
    SetPlayerTarget(b_, -1);
    const bool nobody = !b_.playerTarget && !b_.trainingBattle &&
                        std::ranges::any_of(b_.player, [](const Friends* member) { return member->Stands(false); });
    b_.playerTarget = nullptr;
    return nobody;
  }

  void Land(const Shared<Action>& act, bool moves) {
    if (landing_) {
      landing_(act, moves);
    } else {
      LandAction(b_, *act);
    }
  }

  // The step machine's look for an early victory, at the moments of the turn where it looks.
  bool WonEarly() {
    if (IsEarlyVictory(b_)) verdict_ = BattleEnd::kWon;
    return verdict_ == BattleEnd::kWon;
  }

  void LandAll(const std::vector<Shared<Action>>& actions) {
    for (const Shared<Action>& act : actions) {
      if (!act->paralysis) Land(act, false);
    }
  }

  void LandWaiting(const std::vector<Shared<Action>>& waiting, bool top) {
    for (const Shared<Action>& act : waiting) {
      if (top ? ExecTopBuf(b_, *act) : ExecEndBuf(b_, *act)) {
        if (!act->paralysis) Land(act, false);
      }
    }
  }

  void PlayCommand(const Shared<FriendsCommand>& command) {
    FriendsCommand& cmd = *command;
    if (cmd.chain < 0 && !cmd.chainLst.empty()) OpenChain(b_, cmd);
    if (cmd.arts >= 1) PayArts(b_, cmd);
    StartCommand(b_, cmd);
    LandCommand(command);
    FinishCommand(b_, cmd);
    if (cmd.chara->IsPlayerSide()) script_->CommandFinished(b_, cmd);
    Upkeep();
  }

  // A command's hits land in the order of their times, as LandAction lands them, and its MP gains come where the scene
  // grants them: the cards' before its hits, and the MP that damage gives once the frame of its last damage hit has
  // landed, before any later hit (an MP drain that follows the blow takes it away again).
  void LandCommand(const Shared<FriendsCommand>& command) {
    FriendsCommand& cmd = *command;
    if (landing_) {
      landing_(command, true);
      if (cmd.chara->IsPlayerSide()) script_->CommandLanded(b_, cmd);
      LandCommandGains(b_, cmd);
      return;
    }
    std::vector<Act*> due;
    for (Act& hit : cmd.act) {
      if (!hit.HasLanded() && hit.tim < kNever) due.push_back(&hit);
    }
    SortBy(due, [](const Act* hit) { return hit->tim; });
    const auto lastDamage = std::ranges::find_if(due.rbegin(), due.rend(), [](const Act* hit) { return hit->dmg; });
    // The hits that land in the same frame as the last damage hit come before the grant.
    const auto grantAfter = lastDamage == due.rend() ? due.end() : std::ranges::find_if(due, [&](const Act* hit) {
      return hit->tim > (*lastDamage)->tim;
    });
    LandCommandGains(b_, cmd);
    for (auto hit = due.begin(); hit != due.end(); ++hit) {
      if (hit == grantAfter) LandCommandGains(b_, cmd);
      LandHit(b_, cmd, **hit);
    }
    if (grantAfter == due.end()) LandCommandGains(b_, cmd);
    if (!cmd.reflect.empty()) LandReflection(b_, cmd);
    FinishAction(b_, cmd);
    if (cmd.chara->IsPlayerSide()) script_->CommandLanded(b_, cmd);
  }

  // What every frame does besides its step: the motion upkeep, and a training bonus once its banner has played.
  void Upkeep() {
    SettleFighters(b_);
    if (b_.trainingMissionStep == TrainingMissionStep::Due) ApplyTrainingBonuses(b_);
  }

  // The ticks run as the scene's tick steps run them: none once the side has nobody left to aim at (on the party's
  // last wave), and each only when it has somebody to tick.
  void EndTurn(TickSide side, int& errors) {
    if (!ReflectStatus(b_)) ++errors;
    const bool follow = TicksFollow(b_, side);
    b_.playerTarget = nullptr;
    if (!follow) return;
    if (TickDue(b_, side, BuffType::POISON)) TickPoison(b_, side);
    if (TickDue(b_, side, BuffType::BLEED)) TickBleed(b_, side);
    if (TickDue(b_, side, BuffType::BURNED)) TickBurned(b_, side);
  }

  Battle& b_;
  TurnLimits limits_;
  int continues_ = 0;
  Landing landing_;
  BattleScript noScript_;
  BattleScript* script_ = &noScript_;
  // How a tactics duel was decided on the opponent's turn.
  std::optional<BattleEnd> verdict_;
};

}  // namespace battle
