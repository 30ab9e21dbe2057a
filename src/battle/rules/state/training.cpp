#include "battle/rules/state/training.h"

#include "engine/base/numbers.h"

namespace battle {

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
  b.trainingMission += b.trainingMissionNum;
  if (!b.trainingMissionList.empty()) b.trainingMissionStep = 1;
}

std::optional<bool> JudgePvpTraining(Battle& b) {
  if (b.pvpTraining == 0) return std::nullopt;
  b.presenter.ShowPvpTrainingVerdict();
  return b.pvpTrainingScorePlayer >= b.pvpTrainingScoreVersus;
}

}  // namespace battle
