/*
 * Checks that the seal check for a scene change follows the scene's arguments to a closed event.
 * The player data is wired to a stub that seals event quests and nothing else, so a true answer
 * has to come from the arguments.
 */
#include "core/scene/scene_manager.h"
#include "core/upcall.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

struct EventsClosed : ScenePlayerData {
  static constexpr int kEventQuest = 50;

  bool IsSealed(Seal seal) override { return seal == Seal::quest_event; }
  int QuestCategory(int id) override { return id == kEventQuest ? ToInt(QuestStaticChapter::Category::EVENT) : 0; }
};

using SceneArgsTest = WorldTest;

TEST_F(SceneArgsTest, TheClosureCheckSeesWhereTheArgumentsLead) {
  Upcall<ScenePlayerData>::Wire<EventsClosed>();
  const auto hub = MakeShared<SceneQuestArgs>();
  EXPECT_FALSE(SceneManager::CheckSeal(SceneName::SceneQuest, hub));
  hub->selectEventId = 3;
  EXPECT_TRUE(SceneManager::CheckSeal(SceneName::SceneQuest, hub));

  const auto selector = MakeShared<SceneBattleSelectorArgs>();
  // A quest id is enough: the stub files quest 50 under EVENT, whose seal is set.
  selector->selectQuestOneId = EventsClosed::kEventQuest;
  EXPECT_TRUE(SceneManager::CheckSeal(SceneName::SceneBattleSelector, selector));
  // Arguments meant for another scene are answered with false.
  EXPECT_FALSE(SceneManager::CheckSeal(SceneName::SceneQuest, MakeShared<SceneScenarioArgs>()));
}

}  // namespace
