// StartDojoToday: the start of today's battle in the dojo as the dojo makes it, the day's party against the day's
// boss: the dojo's information, the start, and the start record filled from its answer, stored as the start of the
// resume snapshot. `answered` waits for the requests; an empty record when the dojo or the start is not answered.
#pragma once

#include <algorithm>
#include <functional>

#include "battle/rules/snapshot/restart_args.h"
#include "data/data_manager.h"
#include "data/scene_args/scene_battle_args.h"
#include "data/training/data_manager_training.h"
#include "data/training/training_pack_data.h"

namespace battle {

// The parties of the dojo are numbered from this one on, plus the weekday.
inline constexpr int kFirstDojoParty = 200;

inline Shared<SceneBattleArgs> StartDojoToday(const std::function<bool()>& answered) {
  DataManagerTraining& dojo = DataManager::DmTraining();
  dojo.RequestGetTrainingInfo();
  if (!answered() || !dojo.GetTrainingPackData()) return nullptr;
  const TrainingPackData& pack = *dojo.GetTrainingPackData();
  const DayOfWeek today = pack.dynamicData->currentDayOfWeek;
  const auto day = pack.staticData->dayOfWeekDataList.find(today);
  if (day == pack.staticData->dayOfWeekDataList.end()) return nullptr;
  const TrainingStaticData::DayOfWeekData& rules = *day->second;
  const int party = kFirstDojoParty + ToInt(today);
  dojo.RequestActionTrainingStart(pack.staticData->SeasonId(), today, rules.questOneId(), party);
  if (!answered() || !dojo.LastTrainingStartResponse) return nullptr;
  auto args = MakeShared<SceneBattleArgs>();
  args->hash_id = dojo.LastTrainingStartResponse->hashId;
  args->questOneId = rules.questOneId();
  args->selectDeckId = party;
  args->resultNextSceneName = SceneName::SceneHome;
  args->trainingDay = ToInt(today);
  args->trainingSeasonId = pack.staticData->SeasonId();
  args->trainingTurn = std::max(rules.turnLimit(), 1);
  args->trainingMission = rules.missionConditions();
  for (const auto& bonus : rules.missionBonusList) args->trainingMissionList.push_back({bonus.type, bonus.val});
  args->trainingHp = rules.enemyRevivalHpratio();
  args->trainingAtk = rules.enemyRevivalAtkratio();
  args->trainingDef = rules.enemyRevivalDefratio();
  args->trainingScore = pack.dynamicData->hiScore;
  SetRestart(*args);
  return args;
}

}  // namespace battle
