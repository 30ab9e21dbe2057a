// The asset checker's paths: from the quests, the catalogue and the content folder, with story kinds switched off; the
// model paths of characters, enemies and costumes; the voice sheets; and what the copy button writes.
#include "debug/assets/asset_check_rules.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace AssetCheckRules;
using testing::ElementsAre;

// An empty path is skipped, while a script named by two quests is listed twice. A kind missing
// from the switches counts as on, so an empty set of switches lists them all.
TEST(AssetCheckRules, QuestStoriesKeepDuplicatesAndLoseTheKindsSwitchedOff) {
  const std::vector<QuestStories> quests = {{"Main/Scenario_M_0001_1", ""},
                                            {"Main/Scenario_M_0001_1", "Event/Scenario_E_0002_1"},
                                            {"", "Char/Scenario_C_0003_1"}};
  EXPECT_THAT(
      QuestScenarioPaths(quests, {}),
      ElementsAre("Scenario/ScenarioData/Main/Scenario_M_0001_1", "Scenario/ScenarioData/Main/Scenario_M_0001_1",
                  "Scenario/ScenarioData/Event/Scenario_E_0002_1", "Scenario/ScenarioData/Char/Scenario_C_0003_1"));
  EXPECT_THAT(QuestScenarioPaths(quests, {{EpisodeType::MAIN, false}, {EpisodeType::EVENT, false}}),
              ElementsAre("Scenario/ScenarioData/Char/Scenario_C_0003_1"));
}

// The names lose their extension and regain the capitals, so "scenario_c_0001_1.prefab" becomes
// Scenario_C_0001_1 under Char. The result goes by kind and not by catalogue order, which puts the
// main story first. The "ef_" entry does not begin with a story prefix, and the "scenario_a_" one
// belongs to the kind switched off.
TEST(AssetCheckRules, CatalogueScriptsTakeTheirKindsProperPrefixAndFolder) {
  const std::vector<std::string> names = {"scenario_c_0001_1.prefab", "Scenario_M_0013_1.prefab",
                                          "ef_scenario_rain.prefab", "scenario_a_0001.prefab"};
  EXPECT_THAT(
      ScenarioPathsOfNames(names, {{EpisodeType::ANOTHER, false}}),
      ElementsAre("Scenario/ScenarioData/Main/Scenario_M_0013_1", "Scenario/ScenarioData/Char/Scenario_C_0001_1"));
}

// A file has to sit in the folder of its kind and carry that kind's prefix. Other_0002 has the
// wrong prefix and Scenario_C_0009 the wrong folder, so neither is listed. Both parts of
// ".story.yaml" are removed from the names.
TEST(AssetCheckRules, TheContentFolderListsTheScriptsOfEachEnabledKindOnly) {
  const TemporaryFolder folder;
  std::filesystem::create_directories(folder / "Scenario/ScenarioData/Main");
  std::filesystem::create_directories(folder / "Scenario/ScenarioData/Char");
  WriteFile(folder / "Scenario/ScenarioData/Main/Scenario_M_0001.story.yaml", "");
  WriteFile(folder / "Scenario/ScenarioData/Main/Other_0002.story.yaml", "");
  WriteFile(folder / "Scenario/ScenarioData/Main/Scenario_C_0009.story.yaml", "");
  WriteFile(folder / "Scenario/ScenarioData/Char/Scenario_C_0004.story.yaml", "");
  EXPECT_THAT(LocalScenarioPaths(folder.Path(), {}),
              ElementsAre("Scenario/ScenarioData/Main/Scenario_M_0001", "Scenario/ScenarioData/Char/Scenario_C_0004"));
  EXPECT_THAT(LocalScenarioPaths(folder.Path(), {{EpisodeType::MAIN, false}}),
              ElementsAre("Scenario/ScenarioData/Char/Scenario_C_0004"));
}

TEST(AssetCheckRules, ModelsOfCharactersEnemiesAndCostumes) {
  const std::vector<std::string> names = {"ch_0001_a.prefab",  "ch_20001_a.prefab", "ch_0029_b.prefab",
                                          "ch_0001_aa.prefab", "cv_0001.acb",       "ch_1000_a_mot.prefab"};
  EXPECT_THAT(CharaModelPaths(names, 5), ElementsAre("Charas/Model/ch_20001_a"));
  EXPECT_THAT(EnemyModelPaths(names, 20001), ElementsAre("Charas/Model/ch_20001_a"));
  // An enemy without a model in the catalogue gives an empty list, not a path that leads nowhere.
  EXPECT_THAT(EnemyModelPaths(names, 30001), testing::IsEmpty());

  // The letters count like spreadsheet columns, with no digit for zero: 26 single letters cover 0
  // to 25, the 676 pairs cover 26 to 701, and 702 starts the triples.
  const std::vector<std::pair<int, std::string>> letters = {{0, "a"},   {1, "b"},    {25, "z"},   {26, "aa"},
                                                            {27, "ab"}, {701, "zz"}, {702, "aaa"}};
  for (const auto& [imgId, expected] : letters) EXPECT_EQ(CostumeLetters(imgId), expected) << imgId;
  // The character number is padded to four digits, and costume 26 is the first with two letters.
  // The lookup below must then not pick up ch_0001_a.
  EXPECT_EQ(CostumeModelName(1, 26), "ch_0001_aa");
  EXPECT_THAT(CostumeModelPaths(names, CostumeModelName(1, 26)), ElementsAre("Charas/Model/ch_0001_aa"));
  // A sheet needs the cv prefix and the real ".acb" extension; the name that merely contains "acb"
  // is left out.
  EXPECT_THAT(VoiceSheets({"cv_0001.acb", "cv_0001.awb", "se_common.acb", "cv_0002_acb_info.xml"}),
              ElementsAre("cv_0001"));
  EXPECT_TRUE(IsRegisteredModel(names, "ch_0029_b"));
  EXPECT_FALSE(IsRegisteredModel(names, "ch_0030_a"));

  // The objects a script's cast is loaded on: numbered in the script, named after the character's number.
  EXPECT_EQ(CastModelObjectName(0, "ch_0001_a"), "Model00_0001");
  // Four characters are taken for the number, so the five digits of 20001 are cut to 2000.
  EXPECT_EQ(CastModelObjectName(11, "ch_20001_b"), "Model11_2000");
  // A name too short to hold a number leaves that part empty and must not fail.
  EXPECT_EQ(CastModelObjectName(2, "gum"), "Model02_");
}

// The colour markup is part of the label: black for off, red for on.
TEST(AssetCheckRules, SwitchLabelsAndTheClipboard) {
  EXPECT_EQ(SwitchLabel(EpisodeType::EVENT, false), "イベント <color=#000>OFF</color>");
  EXPECT_EQ(SwitchLabel(EpisodeType::MAIN, true), "メイン <color=#f00>ON</color>");
  // A section without entries keeps its heading, as the empty warnings show. The texts bring their
  // own line breaks, and none is added for an empty one.
  EXPECT_EQ(ClipboardText("i\n", "", "e\n"),
            "-------------------- Info    --------------------\ni\n"
            "-------------------- warning --------------------\n"
            "-------------------- error   --------------------\ne\n");
}

}  // namespace
