/*
 * Carries the battle from the end of one round to the start of the party's next choice: cards go
 * back, piles are refilled, the turn is decided and its opening effects run. ReadyTurn has to come
 * before OpenTurn, which clears the command lists whose cards are returned and judges the wave by
 * the target that ReadyTurn renews. The hands are dealt only after the old ones were returned,
 * since dealing overwrites them.
 */
#include "battle/rules/turns/turn_opening.h"

#include "battle/rules/abilities/abilities.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/effects.h"
#include "battle/rules/cards/cards.h"
#include "battle/rules/master/master_skill.h"
#include "battle/rules/state/status.h"
#include "battle/rules/state/training.h"
#include "battle/rules/tactics/tactics.h"
#include "battle/rules/targets/targets.h"

namespace battle {
namespace {

// Cards drawn ahead beyond one per member, so that a turn's choices and extra commands find them.
constexpr int kDrawAhead = 4;
// Wild power counts in tenths, and the shares round half up.
constexpr float kShareRounding = 0.501F;

// Emptying the reference means a second call cannot discard the same card twice. Cards with a
// negative `cid` vanish without entering the discard pile.
void Discard(Battle& b, Shared<CardInfo>& card) {
  if (card && card->cid >= 0) b.disCard.push_back(card);
  card = nullptr;
}

void ReturnCommandCards(Battle& b, const std::vector<Shared<FriendsCommand>>& commands) {
  for (const Shared<FriendsCommand>& cmd : commands) {
    Discard(b, cmd->card);
    // Commands cancelled in favour of this one still hold cards of their own, which would
    // otherwise be lost to the piles.
    for (const auto& [cancelled, next] : cmd->rmvCmd) Discard(b, cancelled->card);
  }
}

void TopUp(CardPile& stack, CardPile drawn) { stack.insert(stack.begin(), drawn.begin(), drawn.end()); }

}  // namespace

void ReturnCards(Battle& b) {
  ReturnCommandCards(b, b.plyCmd);
  ReturnCommandCards(b, b.plyRmv);
  for (Friends* member : b.player) Discard(b, member->card);
}

void TopUpPiles(Battle& b) {
  CardPile drawn;
  // Five members make nine draws. They are held aside until the loop ends, then go on the front of
  // the pile in the order drawn; a draw that yields no card is skipped.
  for (int k = 0; k < Count(b.player) + kDrawAhead; ++k) {
    if (Shared<CardInfo> card = GetCard(b)) drawn.push_back(card);
  }
  TopUp(b.stackCard, drawn);
  if (!b.pvpBattle && !b.friendsBattle) return;
  CardPile versusDrawn;
  for (int k = 0; k < Count(b.versus) + kDrawAhead; ++k) {
    if (Shared<CardInfo> card = GetVssCard(b, false)) versusDrawn.push_back(card);
  }
  TopUp(b.vssCard, versusDrawn);
}

void ReadyTurn(Battle& b) {
  ReturnCards(b);
  TopUpPiles(b);
  SetPlayerTarget(b, b.lastTarget ? b.lastTarget->idx : -1);
}

TurnOutcome OpenTurn(Battle& b, const TurnLimits& limits) {
  OffBuff(b);
  ResetStatus(b);
  b.plyCmd.clear();
  b.plyRmv.clear();
  b.chainCount = 0;
  b.addCount = 0;
  const TurnOutcome outcome = DecideTurn(b, limits);
  if (outcome == TurnOutcome::kTurnStarts) StartTurn(b);
  // Runs for every outcome, even when no turn starts.
  ResetPlayerSkill(b);
  return outcome;
}

TurnOutcome DecideTurn(Battle& b, const TurnLimits& limits) {
  // Asked first, so when both sides are down the party's fall decides and the wave is not cleared.
  if (std::ranges::none_of(b.player, [](const Friends* chr) { return chr->Stands(false); }))
    return TurnOutcome::kContinueOffer;
  // A training battle goes on without a target, because StartTurn brings the boss back.
  if (!b.playerTarget && !b.trainingBattle) return TurnOutcome::kWaveClear;
  if (b.trainingBattle && b.turnCount >= limits.trainingTurn) return TurnOutcome::kGameClear;
  // A negative `pvpTraining` also passes here; BeginVersusTurn judges that duel's limit.
  if (b.pvpTraining < 1 || b.turnCount < limits.pvpTraining) return TurnOutcome::kTurnStarts;
  const std::optional<bool> won = JudgePvpTraining(b);
  return won.value_or(true) ? TurnOutcome::kGameClear : TurnOutcome::kGameLose;
}

void StartTurn(Battle& b) {
  if (b.trainingBattle && HasIndex(b.emyWave, b.boss) && !b.emyWave[b.boss]->Stands(false)) {
    Enemy& boss = *b.emyWave[b.boss];
    ReviveTrainingBoss(b, boss);
    boss.newHp = boss.nowHp = boss.maxHp;
    // With the boss down nobody may have been left to aim at, so the revived boss fills the gap.
    if (!b.playerTarget) b.playerTarget = &boss;
    ReviveTraining(b);
  }
  // With a negative `pvpTraining` BeginVersusTurn does the counting, and doing it here too would
  // count each pair twice.
  if (b.pvpTraining >= 0) {
    ++b.turnCount;
    ++b.waveTurn;
  }
}

void DealCards(Battle& b) {
  for (Friends* member : b.player) member->card = GetCard(b);
  b.chainCount = 0;
}

void StartTurnEffects(Battle& b) {
  if (b.pvpTraining >= 0) ExecAbility(b, true);
  ExecTactics(b, ExecTactics(b, 1));
  for (Friends* member : b.player) TurnHeal(b, *member);
  // Cut after the abilities and tactics, so points they leave above the maximum do not reach the
  // choice.
  b.addAction = std::min(b.addAction, b.addActionMax);
  b.addActionVersus = std::min(b.addActionVersus, b.addActionVersusMax);
  for (Friends* member : b.player) {
    member->bleed = GetAbnormalChara(b, BuffType::BLEED, *member, false) != nullptr;
    member->burned = GetAbnormalChara(b, BuffType::BURNED, *member, false) != nullptr;
  }
}

void ShareWildPower(Battle& b) { ShareWildPower(b, b.player, b.wildPower); }

void ShareWildPower(Battle& b, const std::vector<Friends*>& side, int pool) {
  std::vector<int> points;
  int sum = 0;
  for (Friends* member : side) sum += points.emplace_back(culWildPoint(b, *member));
  // Keeps the division valid when nobody has points; every share is then 0 and the first member
  // takes the whole pool.
  const float divisor = static_cast<float>(sum >= 2 ? sum : 1);
  int shared = 0;
  for (int k = 0; k < Count(side); ++k) {
    Friends& member = *side[k];
    member.wildPower =
        TruncateToInt(static_cast<float>(pool) * static_cast<float>(points[k]) / divisor + kShareRounding);
    shared += member.wildPower;
  }
  // The first member absorbs the rounding, so the shares add up to the pool: 10 among three equals
  // gives 4, 3, 3, and 5 between two gives 2, 3.
  if (!side.empty()) side.front()->wildPower += pool - shared;
}

}  // namespace battle
