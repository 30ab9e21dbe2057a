// StartRecordOf: the start record that the battle selector fills once the server has accepted a quest's start, stored
// as the start of the resume snapshot, as the selector stores it before it changes to the battle.
#pragma once

#include "battle/rules/snapshot/restart_args.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_battle_args.h"

namespace battle {

// From the last start answer; an empty record when there is none. The helper is left out: the sandbox offers none.
inline Shared<SceneBattleArgs> StartRecordOf(int questId, int deckId) {
  auto args = MakeShared<SceneBattleArgs>();
  const auto& started = DataManager::DmQuest().LastQuestStartResponse;
  if (!started) return args;
  args->hash_id = started->hash_id;
  args->waveEnemiesIdList = started->waveEnemiesIdList;
  args->dropItemList = started->drew_items;
  args->startTime = started->startTime;
  args->questOneId = questId;
  args->selectDeckId = deckId;
  SetRestart(*args);
  return args;
}

}  // namespace battle
