// The battle that a training run starts: the day's quest, its turn limit, bonuses and the boss's growth.
#pragma once

#include "data/quest/quest_one_pack_data.h"
#include "data/scene_args/scene_battle_args.h"
#include "data/training/training_static_data.h"

namespace training {

struct BattleStartFacts {
  const TrainingStaticData::DayOfWeekData& day;
  const QuestOnePackData& quest;
  std::int64_t hashId = 0;
  int deckId = 0;
  DayOfWeek dayOfWeek{};
  int seasonId = 0;
  std::int64_t hiScore = 0;
};

// The turn limit makes the battle a training battle, so it is at least 1.
int TrainingTurnOf(int turnLimit);
// Returns to the dojo's top panel afterwards.
Shared<SceneBattleArgs> MakeBattleArgs(const BattleStartFacts& facts);

}  // namespace training
