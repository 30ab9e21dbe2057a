/*
 * Plays the turns of the party, the opposing party and the enemy wave as small steps on the shared
 * battle state. A Begin function prepares the side's commands and sets its cursor to 0; a Next
 * function hands out the command under the cursor without moving it. While commands run,
 * StartCommand collects the actors that bleed or burn in `bleedChr` and `burnedChr`, which the
 * ticks at the end of the turn consult. Those lists are emptied at each opening, so they describe
 * one side's turn only. MP gains and costs here go to the shown value `nowKp`.
 */
#include "battle/rules/turns/side_turns.h"

#include <algorithm>

#include "battle/rules/abilities/abilities.h"
#include "battle/rules/ailments/ailments.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/effects.h"
#include "battle/rules/buffs/giveup.h"
#include "battle/rules/cards/cards.h"
#include "battle/rules/chains/chain_tables.h"
#include "battle/rules/chains/command_resolution.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/damage/guts.h"
#include "battle/rules/decisions/enemy_decisions.h"
#include "battle/rules/decisions/versus_decisions.h"
#include "battle/rules/state/status.h"
#include "battle/rules/state/training.h"
#include "battle/rules/tactics/schedules.h"
#include "battle/rules/tactics/tactics.h"
#include "battle/rules/targets/targets.h"

namespace battle {
namespace {

using CardType = CharaDef::OrderCardType;

CharaList SideOf(const Battle& b, TickSide side) {
  switch (side) {
    case TickSide::kParty:
      return {b.player.begin(), b.player.end()};
    case TickSide::kVersus:
      return {b.versus.begin(), b.versus.end()};
    case TickSide::kEnemies:
      break;
  }
  return {b.emyWave.begin(), b.emyWave.end()};
}

// Sets both flags afresh, so an ailment that has ended is dropped here, unlike in RaiseAilments.
void NoteAilments(Battle& b, Chara& chr) {
  chr.bleed = GetAbnormalChara(b, BuffType::BLEED, chr, false) != nullptr;
  chr.burned = GetAbnormalChara(b, BuffType::BURNED, chr, false) != nullptr;
}

// An actor's command only raises the flags that the turn's start noted: one cured since still takes its side's phase.
void RaiseAilments(Battle& b, Chara& chr) {
  chr.bleed = chr.bleed || GetAbnormalChara(b, BuffType::BLEED, chr, false) != nullptr;
  chr.burned = chr.burned || GetAbnormalChara(b, BuffType::BURNED, chr, false) != nullptr;
}

// The result stays between 0 and the maximum, and a character barred from MP keeps its value
// unchanged.
void GainShownMP(Battle& b, Chara& chr, int gain) {
  if (!IsNoMP(chr, false)) chr.nowKp = Clamp(chr.nowKp + gain, 0, MaxMP(b, chr, false));
}

// What the fallen of a tick set off.
void AfterTick(Battle& b, int felled, TickSide side) {
  const bool party = side == TickSide::kParty;
  ExecAbility(b, true);
  // The fallen are passed in the first count for the party and in the second for either opposing
  // side. The result of the inner call is what the outer one carries out.
  ExecGiveup(b, ExecGiveup(b, party ? felled : 0, party ? 0 : felled));
  if (side == TickSide::kEnemies) return;
  (party ? b.giveupPlayer : b.giveupVersus) += felled;
  ExecTactics(b, ExecTactics(b, 0));
}

}  // namespace

void BeginPlayerTurn(Battle& b) {
  CheckPlayerCommand(b);
  b.playerTarget = nullptr;
  b.plyCmdCtr = 0;
  b.wildPower = 0;
  b.wildPowerBF = 0;
  for (Friends* member : b.player) member->wildPower = 0;
  // The extras added during the choice are paid for here, so the count may be cleared only
  // afterwards. Two extras cost twice `addActionUse`, and the gauge stops at 0.
  b.addAction = std::max(0, b.addAction - b.addCount * addActionUse);
  b.addCount = 0;
  b.bleedChr.clear();
  b.burnedChr.clear();
}

TurnOutcome BeginVersusTurn(Battle& b, int pvpTrainingTurns) {
  OffBuff(b);
  ResetStatus(b);
  // The limit is tested before the count is raised: with a limit of 5, a count of 4 still starts a
  // turn and becomes 5, and the next opening decides. An undecided verdict counts as a win.
  if (b.pvpTraining < 0 && b.turnCount >= pvpTrainingTurns)
    return JudgePvpTraining(b).value_or(true) ? TurnOutcome::kGameClear : TurnOutcome::kGameLose;
  for (Friends* member : b.versus) member->card = GetVssCard(b, true);
  // The opponent of a tactics duel opens each pair of turns: it counts them, and the abilities of a turn's start fire
  // before either side chooses.
  if (b.pvpTraining < 0) {
    ++b.turnCount;
    ++b.waveTurn;
    ExecAbility(b, true);
  }
  ExecTactics(b, ExecTactics(b, -1));
  for (Friends* member : b.versus) {
    TurnHeal(b, *member);
    NoteAilments(b, *member);
  }
  // The pool collected so far is shared out first and emptied after, so that what this turn's
  // commands earn starts again from 0.
  ShareWildPower(b, b.versus, b.wildPowerVersus);
  b.wildPowerVersus = 0;
  CheckVersusCommand(b);
  b.playerTarget = nullptr;
  b.vssCmdCtr = 0;
  b.bleedChr.clear();
  b.burnedChr.clear();
  return TurnOutcome::kTurnStarts;
}

void BeginEnemyTurn(Battle& b) {
  OffBuff(b);
  ResetStatus(b);
  for (Enemy* enemy : b.emyWave) TurnHeal(b, *enemy);
  for (Enemy* enemy : b.emyWave) NoteAilments(b, *enemy);
  CheckEnemyCommand(b);
  b.playerTarget = nullptr;
  b.emyCmdCtr = 0;
  b.bleedChr.clear();
  b.burnedChr.clear();
}

Shared<FriendsCommand> NextFriendsCommand(Battle& b, bool playerSide) {
  if (playerSide) {
    SetPlayerTarget(b, -1);
    if (b.plyCmdCtr >= Count(b.plyCmd) || !b.playerTarget) return nullptr;
    const Shared<FriendsCommand> cmd = b.plyCmd[b.plyCmdCtr];
    // Kept for ReadyTurn, which aims at the same fighter again when the next turn is prepared.
    b.lastTarget = cmd->target;
    RaiseAilments(b, *cmd->chara);
    return cmd;
  }
  SetEnemyTarget(b);
  if (b.vssCmdCtr >= Count(b.vssCmd) || !b.enemyTarget) return nullptr;
  const Shared<FriendsCommand> cmd = b.vssCmd[b.vssCmdCtr];
  RaiseAilments(b, *cmd->chara);
  return cmd;
}

Shared<EnemyCommand> NextEnemyCommand(Battle& b) {
  SetEnemyTarget(b);
  if (b.emyCmdCtr >= Count(b.emyCmd) || !b.enemyTarget) return nullptr;
  const Shared<EnemyCommand> cmd = b.emyCmd[b.emyCmdCtr];
  Chara& enemy = *cmd->chara;
  RaiseAilments(b, enemy);
  // Arts cost a full gauge and any surplus stays: 5 MP with a gauge of 3 leaves 2.
  if (cmd->arts >= 1) enemy.nowKp = std::max(0, enemy.nowKp - enemy.maxKp);
  return cmd;
}

bool ReviveFallenTrainingBoss(Battle& b, bool both) {
  if (!b.trainingBattle || !HasIndex(b.emyWave, b.boss)) return false;
  Enemy& boss = *b.emyWave[b.boss];
  // Both are required: the shown HP must be down and the fall marked, so a boss that is merely due
  // to fall is not revived early.
  if (boss.Stands(false) || !boss.death) return false;
  ReviveTrainingBoss(b, boss);
  // Read after ReviveTrainingBoss, because the revival scales the boss and the HP must match its
  // new maximum.
  boss.nowHp = boss.maxHp;
  if (both) boss.newHp = boss.maxHp;
  // Its fall stays marked until the field has brought it back (`death` is cleared as it reappears), which the turn
  // waits for before its next command.
  ReviveTraining(b);
  return true;
}

void OpenChain(Battle& b, const FriendsCommand& head) {
  const int n = Count(head.chainLst);
  // Starts from 0 for this chain; StartCommand then counts its commands one by one, leaving out
  // those with arts.
  b.chainCount = 0;
  // The opponent's chains earn its extra-action points in full and count for no report.
  if (!head.chara->IsPlayerSide()) {
    b.addActionVersus = std::min(b.addActionVersus + chainAct(b, n), b.addActionVersusMax);
    return;
  }
  b.maxChain = std::max(b.maxChain, n);
  ++b.chainExec;
  // A head without a card raises no record by kind, though the chain still counts in the totals
  // above.
  switch (head.card ? head.card->card.type : CardType::INVALID) {
    case CardType::TRY:
      b.maxChainTry = std::max(b.maxChainTry, n);
      break;
    case CardType::ACTION:
      b.maxChainAction = std::max(b.maxChainAction, n);
      break;
    case CardType::BEAT:
      b.maxChainBeat = std::max(b.maxChainBeat, n);
      break;
    default:
      break;
  }
  if (!b.noCaptain) {
    // The 0.01 keeps float error from costing a point: a product of 5.9999 gives 6 instead of 5.
    // The sum is capped at the gauge's maximum.
    b.addAction = std::min(b.addAction + TruncateToInt(b.playerSkillAdd * static_cast<float>(chainAct(b, n)) + 0.01F),
                           b.addActionMax);
  }
}

void PayArts(Battle& b, FriendsCommand& cmd) {
  Chara& chr = *cmd.chara;
  const bool party = chr.IsPlayerSide();
  // The rate comes from the record named for the opposite side: a party member reads
  // `enemySideTickling`, an opponent `mySideTickling`.
  const BattleParam::Tickling& record = party ? b.battleParam.enemySideTickling : b.battleParam.mySideTickling;
  // A tickle pays only a share, rounded down: half of a gauge of 5 costs 2.
  const int cost = cmd.tickle >= 1 ? chr.maxKp * record.mpDecreaseRate / kWhole : chr.maxKp;
  chr.nowKp = std::max(chr.nowKp - cost, 0);
  // Only the party's arts count for the missions.
  if (party) ++b.artsCount;
}

void StartCommand(Battle& b, Action& cmd) {
  if (auto* friends = dynamic_cast<FriendsCommand*>(&cmd)) {
    if (friends->arts < 1) ++b.chainCount;
    if (friends->wildChain > 0) {
      (friends->chara->IsPlayerSide() ? b.wildPower : b.wildPowerVersus) += friends->wildChain;
      // Cleared once stored, so starting the same command again adds nothing.
      friends->wildChain = 0;
    }
    // A party command without a card leaves before the lists below, so it does not note its actor
    // for the ticks. Enemy commands always reach them.
    if (!friends->card) return;
  }
  if (cmd.chara->bleed) b.bleedChr.push_back(cmd.chara);
  if (cmd.chara->burned) b.burnedChr.push_back(cmd.chara);
}

// Wild power and granted MP are emptied as they are paid, so they are given once even if the
// command is passed in again.
void LandCommandGains(Battle& b, FriendsCommand& cmd) {
  if (cmd.wildPower > 0) {
    (cmd.chara->IsPlayerSide() ? b.wildPower : b.wildPowerVersus) += cmd.wildPower;
    cmd.wildPower = 0;
  }
  for (const Shared<Tag>& gain : cmd.kp) GainShownMP(b, *gain->tag, gain->kp);
  cmd.kp.clear();
  if (b.pvpBattle || b.friendsBattle) return;
  CharaList struck;
  for (const Act& hit : cmd.act) {
    if (!hit.dmg) continue;
    // One damage hit still on its way ends the whole function, so no target gains MP from a partly
    // landed attack.
    if (!hit.HasLanded()) return;
    for (const Shared<Tag>& target : hit.tag) {
      // Each target is listed once however many hits struck it: three hits give a single gain.
      if (target->hp > 0 && !Contains(struck, target->tag)) struck.push_back(target->tag);
    }
  }
  for (Chara* chr : struck) {
    Enemy* part = chr->AsEnemy();
    // A part without a model gains nothing while it stands. Once it is down, its body receives the
    // MP instead, by the amount set on the part.
    if (part && !part->hasModel && part->Stands(false)) continue;
    Chara& receiver = part && !part->hasModel && part->body ? *part->body : *chr;
    GainShownMP(b, receiver, chr->increaseKpByDamage);
  }
}

void FinishCommand(Battle& b, Action& cmd) {
  CheckGuts(b);
  CheckIce(b, cmd.chara, false);
  CheckSleep(b);
  ExecGiveup(b, cmd.givBuf);
  // Only an enemy earns MP for having acted; party and opponent commands bring theirs in `kp`.
  if (cmd.chara->AsEnemy()) GainShownMP(b, *cmd.chara, cmd.chara->increaseKpByAttack);
}

void FireSchedules(Battle& b, std::vector<Shared<Action>>& schedules, bool isEnd) {
  for (const Shared<Action>& act : schedules) {
    if (ExecScheduleBuf(b, *act, isEnd)) b.scheduleActionDup.push_back(act);
  }
}

bool TicksFollow(Battle& b, TickSide side) {
  if (side != TickSide::kParty) {
    return std::ranges::any_of(b.player, [](const Friends* member) { return member->Stands(false); });
  }
  SetPlayerTarget(b, -1);
  return b.playerTarget || b.currentWave < b.numberWave;
}

bool TickDue(Battle& b, TickSide side, BuffType ailment) {
  const bool poison = ailment == BuffType::POISON;
  // Poison asks the whole side, a bleed or burn only those who acted with it.
  const CharaList listed = poison ? SideOf(b, side) : ailment == BuffType::BLEED ? b.bleedChr : b.burnedChr;
  return std::ranges::any_of(listed, [&](const Chara* chr) {
    // The ailment is checked again for poison and in the party's turn. Elsewhere being listed is
    // enough, so an opponent cured after its command still makes the tick due.
    return chr->Stands(false) &&
           (!(poison || side == TickSide::kParty) || GetAbnormalChara(b, ailment, *chr, false) != nullptr);
  });
}

int TickPoison(Battle& b, TickSide side) {
  int felled = 0;
  // Everyone is ticked before AfterTick runs, so abilities and give-ups see all the fallen of this
  // tick together.
  for (Chara* chr : SideOf(b, side)) felled += Poison(b, *chr) ? 1 : 0;
  AfterTick(b, felled, side);
  return felled;
}

// The tick itself takes no side; `side` only decides how the fallen are counted and what follows.
int TickBleed(Battle& b, TickSide side) {
  const int felled = Bleed(b);
  AfterTick(b, felled, side);
  return felled;
}

int TickBurned(Battle& b, TickSide side) {
  const int felled = Burned(b);
  AfterTick(b, felled, side);
  return felled;
}

}  // namespace battle
