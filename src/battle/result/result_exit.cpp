/*
 * Picks the scene that follows the result and builds its arguments. Update calls LeaveScene once a
 * board has asked and no rematch runs; LeaveScene reads the battle's record, chooses the way
 * through LeaveOf and hands the target to the scene manager. An after-story, when one applies, is
 * put in between and carries the real target with it. CreateSceneQuestArgs tells the quest hub
 * what the finished quest brought, from the record and the last quest-end response.
 */
#include "battle/result/result_exit.h"

#include <algorithm>

#include "battle/result/result_rules.h"
#include "core/scene/scene_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/user/data_manager_user_info.h"

namespace battle::result {
namespace {

// Without option data the answer is no, so the stories are told.
bool SkipsSeenStories() {
  const auto& options = DataManager::DmUserInfo().optionData;
  return options && options->secondScenarioSkip;
}

// The story scene gets the real destination as its own next scene, so nextArgs must travel inside
// it or the quest hub would open without its result.
Shared<SceneArgs> AfterStory(const std::string& scenario, int questId, SceneName next, Shared<SceneArgs> nextArgs) {
  auto story = MakeShared<SceneScenarioArgs>();
  story->scenarioName = scenario;
  story->questId = questId;
  story->storyType = TellsStory::kAfterQuest;
  story->nextSceneName = next;
  story->nextSceneArgs = std::move(nextArgs);
  return story;
}

}  // namespace

// False means that the way home is already set and the caller should end its frame.
bool ResultExit::GoHomeWithoutResult() {
  if (screen_.Shows()) return true;
  // Nothing to show: as after a result of nowhere to go back to.
  SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
  return false;
}

bool ResultExit::Update() {
  if (!rematch_.Running() && screen_.s.requestNextScene) LeaveScene();
  return true;
}

void ResultExit::LeaveScene() const {
  const SceneBattleResultArgs& record = screen_.Args();
  const SceneBattleArgs& battleArgs = record.battleArgs;
  const int questId = battleArgs.questOneId;
  const bool trainingOrPvp = screen_.Training() || screen_.Pvp();
  // Stays empty when no story applies, when the quest has no pack or when its scenarioAfterId is
  // empty; each case leads straight to the target below.
  std::string after;
  if (AfterStoryApplies(trainingOrPvp, battleArgs.isQuestNoClear, SkipsSeenStories())) {
    if (const auto pack = DataManager::DmQuest().GetQuestOnePackData(questId)) after = pack->questOne->scenarioAfterId;
  }
  SceneManager& scenes = *SceneManager::Instance();
  const Leave leave = LeaveOf({.debug = record.debug,
                               .restart = record.restart,
                               .namedScene = battleArgs.resultNextSceneName != SceneName::None,
                               .training = screen_.Training()});
  SceneName target = SceneName::SceneQuest;
  Shared<SceneArgs> targetArgs;
  switch (leave) {
    // This way and the next return at once, so neither passes through the after-story.
    case Leave::kSameBattle:
      scenes.SetNextScene(SceneName::SceneBattle, MakeShared<SceneBattleArgs>(battleArgs));
      return;
    case Leave::kHome:
      scenes.SetNextScene(SceneName::SceneHome);
      return;
    case Leave::kNamedScene:
      target = battleArgs.resultNextSceneName;
      targetArgs = battleArgs.resultNextSceneArgs;
      break;
    case Leave::kTraining:
      target = SceneName::SceneTraining;
      break;
    case Leave::kQuestHub:
      targetArgs = CreateSceneQuestArgs(record);
      break;
  }
  if (after.empty()) {
    scenes.SetNextScene(target, targetArgs);
  } else {
    scenes.SetNextScene(SceneName::SceneScenario, AfterStory(after, questId, target, targetArgs));
  }
}

Shared<SceneQuestArgs> CreateSceneQuestArgs(const SceneBattleResultArgs& args) {
  auto hub = MakeShared<SceneQuestArgs>();
  const int questId = args.battleArgs.questOneId;
  // Worked out from the record, since this function has no screen to ask; one training turn or a
  // PvP deck is enough.
  const bool trainingOrPvp = args.battleArgs.trainingTurn >= 1 || args.pvpDeck.has_value();
  auto played = MakeShared<SceneQuestArgs::JustBeforeBattle>();
  played->playQuestId = questId;
  played->endStatus = DataManagerQuest::BattleEndStatus::CLEAR;
  played->isFirstClear = args.battleArgs.isQuestNoClear;
  DataManagerQuest& quests = DataManager::DmQuest();
  const auto& end = quests.LastQuestEndResponse;
  const auto pack = quests.GetQuestOnePackData(questId);
  // Each link in this chain may be missing, and then isReleaseMaxArts keeps its initial value.
  if (!trainingOrPvp && end && end->IsCharaScenario && pack && pack->questGroup) {
    const auto owned = DataManager::DmChara().GetUserCharaData(pack->questGroup->targetCharaId);
    played->isReleaseMaxArts = owned && owned->dynamicData && owned->dynamicData->clearScenarioNum == 4;
  }
  if (pack) played->isMapAllClearEvent = pack->questOne->clearPerformance;
  // Rewards and initialMap belong to the first clear alone; a repeat leaves them unset.
  if (played->isFirstClear && pack) {
    for (const auto& reward : pack->questOne->RewardItemList) {
      played->specialInfoItemList.emplace_back(reward.itemId, reward.num);
    }
    played->specialInfoItemMovePresentBox = !trainingOrPvp && end && end->MovePresentBox;
    // A quest whose pack or dynamic data is missing counts as not cleared, so one gap keeps this
    // false.
    hub->initialMap = pack->questGroup && std::ranges::all_of(pack->questGroup->questOneList, [&](const auto& one) {
                        const auto each = quests.GetQuestOnePackData(one->questId);
                        return each && each->questDynamicOne && each->questDynamicOne->clearNum > 0;
                      });
  }
  hub->justBeforeBattle = played;
  hub->selectQuestOneId = questId;
  return hub;
}

}  // namespace battle::result
