// The scenario test's choices: the story named by kind and number, the movie mode of its two switches, the rows to
// skip as typed, and the scripts that a kind's folder lists.
#include "debug/story/test_scenario_scene.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "tests/support/temporary_folder.h"

namespace {

using Kind = TestScenarioScene::EpisodeType;

TEST(TestScenarioScene, TheChoicesMakeTheStoryAndItsModes) {
  EXPECT_EQ(TestScenarioScene::ScenarioNameOf(Kind::MAIN, "0001"), "Main/Scenario_M_0001");
  EXPECT_EQ(TestScenarioScene::ScenarioNameOf(Kind::ANOTHER, "0002_1"), "Another/Scenario_A_0002_1");
  EXPECT_EQ(TestScenarioScene::MovieModeOf(false, true), 0);
  EXPECT_EQ(TestScenarioScene::MovieModeOf(true, false), 1);
  EXPECT_EQ(TestScenarioScene::MovieModeOf(true, true), 2);
  const std::vector<std::pair<std::string, int>> skips = {{"12", 12}, {"abc", 0}, {"", 0}, {"3x", 0}, {"0", 0}};
  for (const auto& [typed, skip] : skips) EXPECT_EQ(TestScenarioScene::SkipOf(typed), skip) << typed;
}

TEST(TestScenarioScene, AKindsFolderListsTheNumbersOfItsOwnScripts) {
  const TemporaryFolder folder;
  std::filesystem::create_directories(folder / "Scenario/ScenarioData/Main");
  for (const char* name :
       {"Scenario_M_0002.story.yaml", "Scenario_M_0001.story.yaml", "Another.story.yaml", "Scenario_M_0003.txt"}) {
    WriteFile(folder / "Scenario/ScenarioData/Main" / name, "");
  }
  EXPECT_THAT(AssetCheckRules::ScriptNumbers(folder.Path(), Kind::MAIN), testing::ElementsAre("0001", "0002"));
  EXPECT_THAT(AssetCheckRules::ScriptNumbers(folder.Path(), Kind::CHAR), testing::IsEmpty());
}

}  // namespace
