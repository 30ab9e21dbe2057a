/*
 * Copies the facts of one training run into the arguments of a battle scene, along with the scene
 * that follows the result, and raises the turn limit to at least 1 on the way.
 */
#include "pvp/training/training_battle.h"

#include <algorithm>

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/scene_args/scene_training_args.h"

namespace training {

// A limit of 0 or below becomes 1, while 12 stays 12.
int TrainingTurnOf(int turnLimit) { return std::max(turnLimit, 1); }

Shared<SceneBattleArgs> MakeBattleArgs(const BattleStartFacts& facts) {
  auto args = MakeShared<SceneBattleArgs>();
  args->hash_id = facts.hashId;
  args->questOneId = facts.day.questOneId();
  args->startTime = TimeManager::Now();
  // A quest without a chapter searches with 0. The first event of a matching chapter wins, and
  // with no match eventId keeps its default.
  const int chapterId = facts.quest.questChapter ? facts.quest.questChapter->chapterId : 0;
  for (const Shared<EventData>& event : DataManager::DmEvent().GetEventDataList()) {
    if (event->eventChapterId == chapterId) {
      args->eventId = event->eventId;
      break;
    }
  }
  args->selectDeckId = facts.deckId;
  args->resultNextSceneName = SceneName::SceneTraining;
  args->resultNextSceneArgs = MakeShared<SceneTrainingArgs>();
  // A quest with no dynamic record counts as not yet cleared.
  args->isQuestNoClear = !facts.quest.questDynamicOne || facts.quest.questDynamicOne->clearNum == 0;
  args->trainingDay = ToInt(facts.dayOfWeek);
  args->trainingSeasonId = facts.seasonId;
  args->trainingTurn = TrainingTurnOf(facts.day.turnLimit());
  args->trainingMission = facts.day.missionConditions();
  for (const auto& bonus : facts.day.missionBonusList) args->trainingMissionList.push_back({bonus.type, bonus.val});
  args->trainingHp = facts.day.enemyRevivalHpratio();
  args->trainingAtk = facts.day.enemyRevivalAtkratio();
  args->trainingDef = facts.day.enemyRevivalDefratio();
  args->trainingScore = facts.hiScore;
  return args;
}

}  // namespace training
