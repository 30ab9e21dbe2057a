/*
 * Covers the moments around a battle's end: bringing the party back, judging missions, spotting a
 * victory and paying out training bonuses. The checks only read the battle, and judge it by its
 * shown HP and its running counters. Revive and ApplyTrainingMissionBonus change it; Revive brings
 * the next state into line as well, while the bonuses touch shown values only.
 */
#include "battle/rules/endings/endings.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/effects.h"
#include "battle/rules/damage/folds.h"

namespace battle {
namespace {

bool IsDown(const Chara& chr) { return chr.nowHp <= chr.escapeHp; }

// The living members' HP in percent of the whole party's; 0 for a party without HP.
int HpRatio(const Battle& b) {
  std::int64_t now = 0;
  std::int64_t most = 0;
  for (const Friends* member : b.player) {
    if (!IsDown(*member)) now += member->nowHp;
    // Fallen members still count towards the total: one at 50 of 100 and one down with 100 at most
    // give 25. The division truncates, so 999 of 1000 is 99.
    most += member->maxHp;
  }
  return most > 0 ? static_cast<int>(now * kWhole / most) : 0;
}

}  // namespace

void Revive(Battle& b) {
  for (Friends* member : b.player) {
    // The buffs go before MaxMP is asked below, so an MP_DOUBLE buff from before the defeat no
    // longer raises the MP limit.
    member->buff.clear();
    member->newBuff.clear();
    member->recover.clear();
    member->newRecover.clear();
    member->nowHp = member->maxHp;
    member->nowKp = Clamp(member->nowKp + kReviveMp, 0, MaxMP(b, *member, false));
    // Copied last, so that both states agree on the restored values.
    member->newHp = member->nowHp;
    member->newKp = member->nowKp;
    member->newGuts = member->guts;
  }
  b.playerSkillCount = 0;
  b.addAction = b.noCaptain ? 0 : std::min(b.addAction + addActionUse, b.addActionMax);
  ++b.continueCount;
  b.presenter.ShowPartyRevived();
}

// The value is an upper limit for fallen members and turns, a lower limit for chains, HP, OKAWARI
// and arts, and something to be found for CHARA_LIMITED and STATUS_ERROR. A limit of 0 fallen
// members means that nobody may be down.
bool CheckBattleMission(const Battle& b, const BattleMissionOneStatic& mission) {
  const int value = mission.value0;
  switch (mission.type) {
    case BattleMissionType::CLEAR_DEAD_NUM:
      return std::ranges::count_if(b.player, [](const Friends* member) { return IsDown(*member); }) <= value;
    case BattleMissionType::TURN_NUM:
      return b.turnCount <= value;
    case BattleMissionType::CHAIN_NUM:
      return b.maxChain >= value;
    case BattleMissionType::CHAIN_ACTION_NUM:
      return b.maxChainAction >= value;
    case BattleMissionType::CHAIN_TRY_NUM:
      return b.maxChainTry >= value;
    case BattleMissionType::CHAIN_BEAT_NUM:
      return b.maxChainBeat >= value;
    case BattleMissionType::CHARA_LIMITED:
      return std::ranges::any_of(b.player, [value](const Friends* member) { return member->charaId == value; });
    case BattleMissionType::HP_RATIO:
      return HpRatio(b) >= value;
    case BattleMissionType::STATUS_ERROR:
      return std::ranges::any_of(b.statusError, [value](BuffType kind) { return ToInt(kind) == value; });
    case BattleMissionType::OKAWARI:
      return b.okawari >= value;
    case BattleMissionType::ARTS:
      return b.artsCount >= value;
    case BattleMissionType::INVALID:
      return false;
  }
  // Reached only by a type outside the named ones, which counts as not fulfilled.
  return false;
}

std::vector<bool> CheckBattleMissions(const Battle& b, const std::vector<BattleMissionOneStatic>& missions) {
  return Select(missions, [&b](const BattleMissionOneStatic& mission) { return CheckBattleMission(b, mission); });
}

bool IsEarlyVictory(const Battle& b) {
  if (b.trainingBattle) return false;
  // An enemy with a body is a part and does not hold up the victory, whatever its HP. An empty
  // list passes, so a battle without an opposing party depends on its enemies alone.
  const bool onlyParts = std::ranges::all_of(
      b.enemy, [](const Enemy* enemy) { return enemy->nowHp < enemy->escapeHp || enemy->body != nullptr; });
  const bool versusDown =
      std::ranges::all_of(b.versus, [](const Friends* member) { return member->nowHp < member->escapeHp; });
  return onlyParts && versusDown;
}

void ApplyTrainingMissionBonus(Battle& b, const DebugParty::TrainingMission& bonus) {
  const int val = bonus.val;
  switch (bonus.type) {
    case TrainingMissionType::MASTER_SKILL:
      // Stops at 0: a count of 3 with a bonus of 5 becomes 0, not -2.
      b.playerSkillCount = std::max(0, b.playerSkillCount - val);
      return;
    case TrainingMissionType::WAIT_SKILL:
      for (Friends* member : b.player) {
        if (member->Stands(false)) member->waitCount = std::max(0, member->waitCount - val);
      }
      return;
    case TrainingMissionType::OKAWARI:
      // The bonus counts whole extra actions, hence the multiplication by the price of one.
      b.addAction = std::min(b.addAction + val * addActionUse, b.addActionMax);
      return;
    case TrainingMissionType::HP:
      for (Friends* member : b.player) {
        if (!member->Stands(false) || IsUnheal(*member, false)) continue;
        // The bonus is a percentage of the member's own maximum: 30 on 2000 HP is 600 before
        // scaling.
        const int heal = ScaledAmount(b, BuffType::HEAL_AMOUNT, *member, member->maxHp * val / kWhole);
        member->nowHp = std::min(member->maxHp, member->nowHp + heal);
        // The full amount is shown, even where the maximum cut it: 300 on a member at 900 of 1000
        // shows 300 and adds 100.
        b.presenter.ShowHeal(*member, heal, true);
      }
      return;
    case TrainingMissionType::MP:
      for (Friends* member : b.player) {
        // The amount is worked out before the member is tested, so it is asked for the fallen too,
        // unlike in the HP case.
        const int gain = ScaledAmount(b, BuffType::MP_AMOUNT, *member, val);
        if (!member->Stands(false) || IsNoMP(*member, false)) continue;
        member->nowKp = Clamp(member->nowKp + gain, 0, MaxMP(b, *member, false));
      }
      return;
    case TrainingMissionType::INVALID:
      return;
  }
}

}  // namespace battle
