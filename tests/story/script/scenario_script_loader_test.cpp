/*
 * Loads scripts through ScenarioScriptLoader from served assets and checks the records, the
 * defaults of fields left out, and the problems reported on failure. Publish puts a script's JSON
 * beside a template under the script's path, and Load then starts the assets and steps the task to
 * its end. The loader rejects what it cannot read as a script, while rows that read well but make
 * no sense are left for ScenarioScriptCheck to find.
 */
#include "story/script/scenario_script_loader.h"

#include <gmock/gmock.h>

#include "story/script/scenario_script_check.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/engine/base/steps_routines.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/problems.h"

namespace {

using testing::HasSubstr;
using TYPE = ScenarioDefine::TYPE;

constexpr auto kOwner = AssetManager::OWNER::Scenario;

// A cast of two, a background, a line and a choice that jumps back to the line.
constexpr const char* kScript = R"({
  "mTitleName": "海灘", "cueSheetList": ["prd_se_scenario"], "effectSheetList": ["Ef_scenario_kirakira"],
  "charaDatas": [{"model": "ch_0001_a", "name": "小楓"}, {"model": "", "name": "聲音"}],
  "rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
    {"mType": 2, "mSerifCharaID": 0, "arrayNum": 1, "ID": [0], "mCharaPosition": [2], "mCharaMove": [6],
     "mModelMotion": ["JOY"], "mModelFaceId": ["FACE_SMILE_1_A"], "mCharaEffect": [1], "mCharaFaceRot": [true],
     "mStrParams": ["早安！", "", ""]},
    {"mType": "SELECT", "mStrParams": ["再一次", "走吧", ""], "mIntParams": [0, 0, 1, 3, 0]},
    {"mType": "LABEL"}
  ]})";

class ScriptAssets : public WorldTest {
 protected:
  // The JSON is stored under the path with the type name appended, so the type decides which kind
  // of record the asset is said to carry.
  void Publish(const std::string& name, const std::string& json, const char* type = "ScenarioScriptData") {
    const std::string path = ScenarioScriptData::PathOf(name);
    assets.Publish(path, R"({"name": "Stand-in"})", {{fmt::format("{}.{}", path, type), json}});
  }

  // Starts the served assets itself, so a test publishes its scripts first and calls this once.
  Shared<ScenarioScriptData> Load(const std::string& name) {
    assets.Start(clock);
    Task<Shared<ScenarioScriptData>> loading = ScenarioScriptLoader::Load(name, kOwner);
    // Not an ASSERT, because those return without a value and cannot be used in a function that
    // returns one.
    EXPECT_TRUE(RunUntil([&] { return !StepsRoutines::Step(loading); }));
    return loading.Result();
  }

  ServedAssets assets;
};

TEST_F(ScriptAssets, GivesTheRecordsOfAScript) {
  Publish("Main/Scenario_M_0001", kScript);
  const Shared<ScenarioScriptData> script = Load("Main/Scenario_M_0001");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->mTitleName, "海灘");
  EXPECT_THAT(script->effectSheetList, testing::ElementsAre("Ef_scenario_kirakira"));
  ASSERT_EQ(script->charaDatas.size(), 2);
  EXPECT_EQ(script->charaDatas[1].name, "聲音");
  ASSERT_EQ(script->rowDatas.size(), 4);

  const ScenarioRowData& line = script->rowDatas[1];
  // The JSON gives this row's mType as 2 and the others' as names; both forms must lead to the
  // same enumeration.
  EXPECT_EQ(line.mType, TYPE::SERIF) << "a command by its number";
  EXPECT_EQ(line.mModelMotion.at(0), CharaMotionDefine::ActKey::JOY);
  // Movements are read by number too: the 6 in the JSON is APPEAR_FADE_IN.
  EXPECT_EQ(line.mCharaMove.at(0), ScenarioDefine::CHARA_MOVE::APPEAR_FADE_IN);
  EXPECT_EQ(line.IdleFaceId(0), "INVALID") << "an idle face left out";
  EXPECT_EQ(line.MotionFade(0), ScenarioDefine::MOTION_FADE::NORM_NORM);
  EXPECT_EQ(script->rowDatas[2].mIntParams[3], 3);
  EXPECT_EQ(script->rowDatas[3].mStrParams[0], "こんにちわ") << "a slot left out keeps a new row's text";
  EXPECT_EQ(script->rowDatas[3].mSerifCharaID, -1);
}

TEST_F(ScriptAssets, LoadsAScriptWithRowsThatThePlayerPasses) {
  // A command number outside the enumeration still loads, and the check reports it afterwards. An
  // unknown command name, by contrast, fails the whole load, as DANCE does in the next test.
  Publish("Main/Scenario_M_0002", R"({"rowDatas": [{"mType": 99}, {"mType": "JUMP", "mIntParams": [0, -7, 0, 0, 0]},
                                                   {"mType": "SERIF_OFF"}]})");
  const Shared<ScenarioScriptData> script = Load("Main/Scenario_M_0002");
  ASSERT_TRUE(script);
  EXPECT_THAT(ScenarioScriptCheck::FaultOf(*script, 0), HasSubstr("no command 99"));
  EXPECT_THAT(ScenarioScriptCheck::FaultOf(*script, 1), HasSubstr("row -7"));
  EXPECT_EQ(ScenarioScriptCheck::FaultOf(*script, 2), "");
}

TEST_F(ScriptAssets, GivesNothingForAScriptThatIsMissingDamagedOrOfAnotherKind) {
  struct Case {
    const char* what;
    std::string json;
    const char* type;
    const char* reported;
  };
  // The last case expects its own path in the report, and the path holds the case's index. Adding
  // or moving cases before it means changing Broken5 to match.
  const Case cases[] = {
      {"six integer slots", R"({"rowDatas": [{"mIntParams": [1, 2, 3, 4, 5, 6]}]})", "ScenarioScriptData", "damaged"},
      {"a text for a number", R"({"rowDatas": [{"mSerifCharaID": "小楓"}]})", "ScenarioScriptData", "damaged"},
      {"an unknown command name", R"({"rowDatas": [{"mType": "DANCE"}]})", "ScenarioScriptData", "DANCE"},
      {"a field of no script", R"({"rows": []})", "ScenarioScriptData", "damaged"},
      {"no JSON", "{\"rowDatas\": [", "ScenarioScriptData", "damaged"},
      {"only a template", "", "", "Scenario/ScenarioData/Broken5"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string path = ScenarioScriptData::PathOf(fmt::format("Broken{}", i));
    std::map<std::string, std::string> entries;
    // An empty type publishes the template alone, so the asset exists but holds no script record.
    if (*cases[i].type) entries[fmt::format("{}.{}", path, cases[i].type)] = cases[i].json;
    assets.Publish(path, R"({"name": "Stand-in"})", entries);
  }
  // All cases are published before this single start, which is why the loop below steps its loads
  // itself instead of calling Load.
  assets.Start(clock);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    // Made anew for each case, so the count of one below covers this case's load alone.
    ExpectedProblems problems;
    Task<Shared<ScenarioScriptData>> loading = ScenarioScriptLoader::Load(fmt::format("Broken{}", i), kOwner);
    ASSERT_TRUE(RunUntil([&] { return !StepsRoutines::Step(loading); }));
    EXPECT_FALSE(loading.Result());
    // Fatal, since the next line reads the first text.
    ASSERT_EQ(problems.texts.size(), 1);
    EXPECT_THAT(problems.texts[0], HasSubstr(cases[i].reported));
  }
}

TEST_F(ScriptAssets, ReportsAStoryThatTheCatalogueDoesNotHave) {
  Publish("Main/Scenario_M_0001", kScript);
  // Must exist before the load begins so that it receives the report.
  ExpectedProblems problems;
  EXPECT_FALSE(Load("Main/Scenario_M_0404"));
  ASSERT_EQ(problems.texts.size(), 1);
  EXPECT_THAT(problems.texts[0], HasSubstr("Scenario/ScenarioData/Main/Scenario_M_0404"));
}

TEST_F(ScriptAssets, LoadsTheSampleProloguePlayable) {
  // Nothing is published for this name, so the script comes from the sample content that the
  // served assets already hold.
  const Shared<ScenarioScriptData> script = Load("Main/Scenario_M_0011_1");
  ASSERT_TRUE(script);
  // An empty script would make the read of row 0 invalid and let the loop below pass without a
  // check.
  ASSERT_FALSE(script->rowDatas.empty());
  EXPECT_EQ(script->rowDatas[0].mType, TYPE::BACKGROUND);
  for (int row = 0; row < std::ssize(script->rowDatas); ++row)
    EXPECT_EQ(ScenarioScriptCheck::FaultOf(*script, row), "");
}

}  // namespace
