/*
 * Revivals of the training boss raise its strength and count toward mission bonuses. When the
 * count reaches the threshold, ReviveTraining marks the bonuses as due, and ApplyTrainingBonuses
 * later pays them out on the shown state and returns the step to idle. JudgePvpTraining stands
 * apart and compares two scores.
 */
#include "battle/rules/state/training.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/damage/folds.h"
#include "engine/base/numbers.h"

namespace battle {

// The factors are in thousandths and work on the current values, so they compound with each call.
// At 1500, an attack of 3001 becomes 4501, the fraction being dropped.
void ReviveTrainingBoss(const Battle& b, Enemy& bos) {
  const auto scale = [](int& value, int thousandths) {
    value = TruncateToInt(static_cast<float>(thousandths) / 1000 * static_cast<float>(value));
  };
  scale(bos.maxHp, b.trainingHp);
  scale(bos.atkPwr, b.trainingAtk);
  scale(bos.defPwr, b.trainingDef);
}

void ReviveTraining(Battle& b) {
  ++b.trainingRevive;
  b.presenter.ShowTrainingRevive();
  if (b.trainingRevive < b.trainingMission + b.trainingMissionNum) return;
  // The threshold moves on even when there are no missions. From 0 with a step of 3, bonuses fall
  // due at the third revival and then at the sixth.
  b.trainingMission += b.trainingMissionNum;
  if (!b.trainingMissionList.empty()) b.trainingMissionStep = TrainingMissionStep::Due;
}

int TrainingHeal(Battle& b, Friends& member, int val) {
  // The share is counted in whole points before the factor applies.
  const int share = member.maxHp * val / kWhole;
  // With 1255 maximum HP and a `val` of 10 the share is 125; a factor of 1.5 makes 187.5, which
  // rounds up to 188.
  return CeilToInt(GetBuffParam(b, BuffType::HEAL_AMOUNT, member).prmf * static_cast<float>(share));
}

int TrainingMpGain(Battle& b, Friends& member, int val) {
  return CeilToInt(GetBuffParam(b, BuffType::MP_AMOUNT, member).prmf * static_cast<float>(val));
}

void ApplyTrainingBonuses(Battle& b) {
  using Type = TrainingMissionType;
  b.trainingMissionStep = TrainingMissionStep::Idle;
  for (const DebugParty::TrainingMission& bonus : b.trainingMissionList) {
    // These two bonuses belong to the party as a whole, so they stay outside the member loop and
    // count once.
    if (bonus.type == Type::MASTER_SKILL) b.playerSkillCount = std::max(b.playerSkillCount - bonus.val, 0);
    if (bonus.type == Type::OKAWARI) b.addAction = std::min(b.addAction + bonus.val * addActionUse, b.addActionMax);
    for (Friends* member : b.player) {
      if (!member->Stands(false)) continue;
      switch (bonus.type) {
        case Type::WAIT_SKILL:
          member->waitCount = std::max(member->waitCount - bonus.val, 0);
          break;
        case Type::HP:
          if (!IsUnheal(*member, false)) {
            const int heal = TrainingHeal(b, *member, bonus.val);
            member->nowHp = std::min(member->maxHp, member->nowHp + heal);
            // The number shown is the full heal, even where the cap on HP took part of it.
            b.presenter.ShowHeal(*member, heal, true);
          }
          break;
        case Type::MP:
          if (!IsNoMP(*member, false)) {
            const int gain = TrainingMpGain(b, *member, bonus.val);
            member->nowKp = Clamp(member->nowKp + gain, 0, MaxMP(b, *member, false));
          }
          break;
        default:
          break;
      }
    }
  }
}

std::optional<bool> JudgePvpTraining(Battle& b) {
  if (b.pvpTraining == 0) return std::nullopt;
  b.presenter.ShowPvpTrainingVerdict();
  return b.pvpTrainingScorePlayer >= b.pvpTrainingScoreVersus;
}

}  // namespace battle
