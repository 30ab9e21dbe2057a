// The stories that the sample quests name, as the client downloads them.
#include <set>

#include <gmock/gmock.h>

#include "data/mst/mst_records.h"
#include "story/script/scenario_script_check.h"
#include "story/script/scenario_script_loader.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/data/sample_world.h"
#include "tests/support/engine/base/steps_routines.h"

namespace {

TEST_F(SampleWorld, PlaysEveryStoryThatAQuestNames) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  std::set<std::string> names;
  for (const auto& quest : mst.GetMst<MstQuestQuestoneData>()) {
    // A quest can name a story for before it and one for after it, and an empty ID means it has
    // none. The set keeps a story that several quests share from being loaded twice.
    for (const std::string& name : {quest->scenarioBeforeId, quest->scenarioAfterId}) {
      if (!name.empty()) names.insert(name);
    }
  }
  // Quest data that named no stories would skip the loop below and show up only as a list of
  // unused commands.
  EXPECT_GE(names.size(), 8) << "the tutorial's quests alone have eight";

  ServedAssets assets;
  assets.Start(clock);
  std::set<ScenarioDefine::TYPE> commands;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Task<Shared<ScenarioScriptData>> loading = ScenarioScriptLoader::Load(name, AssetManager::OWNER::Scenario);
    // Step gives false once the load has ended, so Result is read only after the task has run to
    // its end.
    ASSERT_TRUE(RunUntil([&] { return !StepsRoutines::Step(loading); }));
    const Shared<ScenarioScriptData> script = loading.Result();
    ASSERT_TRUE(script);
    EXPECT_FALSE(script->mTitleName.empty());
    for (int row = 0; row < std::ssize(script->rowDatas); ++row) {
      EXPECT_EQ(ScenarioScriptCheck::FaultOf(*script, row), "") << row;
      commands.insert(script->rowDatas[row].mType);
    }
  }
  std::vector<std::string> unused;
  // A command added to the enumeration fails here until some sample story has a row with it.
  for (const auto type : EnumValues<ScenarioDefine::TYPE>()) {
    if (!commands.contains(type)) unused.push_back(EnumName(type));
  }
  EXPECT_THAT(unused, testing::IsEmpty()) << "together the stories use every command";
}

}  // namespace
