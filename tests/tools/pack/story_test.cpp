/*
 * Packs a complete story script written with names and checks the numeric rows that the packer
 * makes of it. The fixture supplies the sounds and the asset files that the names refer to, and
 * Packed reads the finished script back from its bundle. The failure test then breaks the same
 * good script in one place at a time and expects a message with the right line. The last test does
 * the same for the table of stage positions.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "engine/templates/bundle.h"
#include "engine/templates/record_asset.h"
#include "engine/templates/zip_archive.h"
#include "story/script/scenario_script_data.h"
#include "tests/support/temporary_folder.h"
#include "tools/pack/packer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using D = ScenarioDefine;
using TYPE = D::TYPE;

// The path matters: its file name gives both the bundle, scenario_m_0001.prefab, and the asset
// that Packed loads.
constexpr const char* kStory = "sample/assets/Scenario/ScenarioData/Main/Scenario_M_0001.story.yaml";

// A beach, two friends and a voice, a choice that meets again at a label, and the player's name.
constexpr const char* kGood = R"(
title: 海邊
cues: [se_story, cv_0003]
sounds: [prd_se_story_gull]
effects: [Ef_scenario_kirakira]
cast: {波波: 4, 栗栗: 3 b, 聲音: none}
speakers: {博士: icon_chara_1001}
rows:
  - music: prd_bgm0023 fade-in long
  - se: waves-loop
  - place: 波波 front-5-2 appear-from-left FACE_SMILE_1_A look, 栗栗 front-5-4 appear-fade-in
  - background: bg_sea zoom5
  - 波波: "{player}，早安！"
  - {栗栗: 我也在喔。, voice: prd_cv_0003_joy01, form: cloud, size: 150, sound: prd_se_story_gull, on: 栗栗 joy first-off Ef_scenario_kirakira}
  - select: [游泳 -> swim, 散步 -> walk]
  - label: swim
  - {line: 撲通！, as: 浪花}
  - jump: end
  - label: walk
  - 博士: 沙灘上有好多貝殼。
  - move: 波波 back-5-1
  - label: end
  - music: fade-out short
  - fade: white-out under
  - wait: 2
  - hide
)";

class StoryPacking : public testing::Test {
 protected:
  StoryPacking() {
    Write("builtin/theme.yaml", "colors: {}");
    Write("builtin/se_story.sound.yaml", "category: SE\ncues: {prd_se_scenario_waves_loop: marimba c5}");
    Write("sample/assets/Sounds/se_story.sound.yaml", "category: SE\ncues: {prd_se_story_gull: flute e6}");
    Write("sample/assets/Sounds/prd_bgm0023.sound.yaml", "category: BGM\ncues: {prd_bgm0023: piano c5}");
    Write("sample/assets/Sounds/cv_0003.sound.yaml", "category: VOICE\ncues: {prd_cv_0003_joy01: voice c5}");
    // Models, faces, backgrounds and effects only have to exist under their names here, so text
    // files will do. FACE_NORMAL_1_A is needed although the story never writes it, because a
    // character brought on without a face gets it.
    for (const char* stand : {"Texture2D/Bg_Scenario/bg_sea", "Texture2D/Icon_Chara/Chara/icon_chara_1001",
                              "Charas/Model/ch_0004_a", "Charas/Model/ch_0003_b", "Effects/Ef_scenario_kirakira",
                              "Charas/FacePackData/FACE_SMILE_1_A", "Charas/FacePackData/FACE_NORMAL_1_A"})
      Write(fmt::format("sample/assets/{}.txt", stand), "stand-in");
  }

  void Write(const std::string& file, const std::string& text) { WriteFile(folder / "in" / file, text); }
  std::vector<std::string> Run() { return Pack({folder / "in", folder / "out"}); }

  // Returns an empty script when the bundle or the asset is missing, so callers should check Run
  // first. The world has to live through the load; the data is returned by value and therefore
  // outlasts the world, the bundle and the asset.
  ScenarioScriptData Packed() {
    const auto bytes = ReadFile(folder / "out/server/assets/assets/scenario_m_0001.prefab");
    if (!bytes) return {};
    const World world;
    const auto asset = MakeShared<Bundle>(*bytes)->Load("Scenario_M_0001", typeid(RecordAsset<ScenarioScriptData>));
    return asset ? asset.As<RecordAsset<ScenarioScriptData>>()->data : ScenarioScriptData{};
  }

  TemporaryFolder folder;
};

TEST_F(StoryPacking, WritesTheRowsThatTheNamesStandFor) {
  Write(kStory, kGood);
  ASSERT_THAT(Run(), IsEmpty());
  const ScenarioScriptData script = Packed();
  EXPECT_EQ(script.mTitleName, "海邊");
  EXPECT_THAT(script.cueSheetList, ElementsAre("se_story", "cv_0003"));
  ASSERT_EQ(script.charaDatas.size(), 3);
  // A cast entry is a number and an optional letter: 3 b becomes ch_0003_b, while a plain 4
  // becomes ch_0004_a. An entry of none keeps its index but has an empty model.
  EXPECT_EQ(script.charaDatas[1].model, "ch_0003_b");
  EXPECT_EQ(script.charaDatas[2].model, "");
  EXPECT_EQ(script.veylaDatas.at(0).model, "icon_chara_1001");
  const auto& rows = script.rowDatas;
  ASSERT_EQ(rows.size(), 18);

  EXPECT_EQ(rows[0].mType, TYPE::BGM);
  // 23 comes from prd_bgm0023, and the next two values stand for fade-in and long. In the same
  // places, the later fade-out short gives 2 and 0.
  EXPECT_THAT(rows[0].mIntParams, ElementsAre(23, 1, 2, 0, 0));
  EXPECT_EQ(rows[1].mIntParams[0], ToInt(D::SE_TYPE::WAVES_LOOP));

  const ScenarioRowData& place = rows[2];
  EXPECT_EQ(place.mType, TYPE::INITIALISE);
  EXPECT_EQ(place.arrayNum, 2);
  // IDs are indexes into the cast in the order written, and the arrays below run parallel to them,
  // one element for each character in the row.
  EXPECT_THAT(place.ID, ElementsAre(0, 1));
  EXPECT_THAT(place.mCharaPosition, ElementsAre(1, 3));
  EXPECT_THAT(place.mCharaMove, ElementsAre(D::CHARA_MOVE::APPEAR_FROM_LEFT, D::CHARA_MOVE::APPEAR_FADE_IN));
  EXPECT_THAT(place.mCharaFaceRot, ElementsAre(true, false));
  EXPECT_THAT(place.mModelFaceId, ElementsAre("FACE_SMILE_1_A", "FACE_NORMAL_1_A"));

  EXPECT_EQ(rows[3].mStrParams[0], "bg_sea");
  EXPECT_EQ(rows[3].mIntParams[0], ToInt(D::BG_EFFECT_TYPE::ZOOM5));
  // The script's {player} becomes a run of marks in the packed text; writing such marks by hand is
  // a fault, as the next test shows.
  EXPECT_EQ(rows[4].mStrParams[0], "※※※※※※※※※※，早安！");
  EXPECT_EQ(rows[4].mSerifCharaID, 0);
  // A line that changes nobody on the stage carries no character entries.
  EXPECT_EQ(rows[4].arrayNum, 0);

  const ScenarioRowData& line = rows[5];
  EXPECT_EQ(line.mSerifCharaID, 1);
  EXPECT_EQ(line.mStrParams[1], "prd_cv_0003_joy01");
  EXPECT_THAT(line.mIntParams, ElementsAre(2, 0, 2, 0, -1)) << "cloud, size 150, the story's first sound";
  // The row itself names no place, so the 3 must be carried over from the place row above.
  EXPECT_THAT(line.mCharaPosition, ElementsAre(3)) << "she keeps her place";
  EXPECT_THAT(line.mModelMotion, ElementsAre(CharaMotionDefine::ActKey::JOY));
  EXPECT_THAT(line.mMotionFade, ElementsAre(D::MOTION_FADE::FIRST_OFF));
  // The story's only effect comes out as 1, whereas its only sound came out as 0: the two lists
  // are not numbered from the same base.
  EXPECT_THAT(line.mCharaEffect, ElementsAre(1));

  EXPECT_EQ(rows[6].mType, TYPE::SELECT);
  // Targets are row indexes, and a label takes up a row of its own: swim is row 7 and walk is row
  // 10. Adding a row to the story above them shifts these numbers.
  EXPECT_EQ(rows[6].mIntParams[2], 7);
  EXPECT_EQ(rows[6].mIntParams[3], 10);
  EXPECT_EQ(rows[6].mStrParams[1], "散步");
  // The line given with as belongs to nobody in the cast, so the name travels with the row and the
  // index is -1.
  EXPECT_EQ(rows[8].mSerifCharaID, -1);
  EXPECT_EQ(rows[8].mSerifCharaName, "浪花");
  EXPECT_EQ(rows[9].mIntParams[1], 13) << "the jump lands on its label";
  // The name is listed under speakers, not in the cast, which selects this row type and the
  // separate list of portraits.
  EXPECT_EQ(rows[11].mType, TYPE::SERIF_VEYLA);
  EXPECT_THAT(rows[12].mCharaPosition, ElementsAre(6));
  EXPECT_THAT(rows[14].mIntParams, ElementsAre(1, 2, 0, 0, 0)) << "a fade-out keeps a music number";
  EXPECT_THAT(rows[15].mIntParams, ElementsAre(1, ToInt(D::FADE_TYPE::WHITE_OUT), 0, 0, 0));
  EXPECT_EQ(rows[16].mIntParams[0], 2);
  EXPECT_EQ(rows[17].mType, TYPE::SERIF_OFF) << "a row without a value";
}

TEST_F(StoryPacking, FailsAScriptWithTheLineAndWhatIsWrong) {
  struct Case {
    const char* from;
    const char* to;
    const char* fault;
  };
  const Case cases[] = {
      {"bg_sea zoom5", "bg_land", ":12: there is no background bg_land"},
      {"bg_sea zoom5", "bg_sea zoom10", ":12: \"zoom10\" is no background effect"},
      {"  - background: bg_sea zoom5\n", "", ":12: a background comes first"},
      {"front-5-4", "front-5-6", ":11: \"front-5-6\" is no place"},
      {"front-5-4 appear-fade-in", "front-5-4", ":11: 栗栗 is not on the stage: bring her on"},
      {"move: 波波 back-5-1", "move: 波波 back-5-1 disappear-to-left, 波波 disappear-fade-out",
       ":21: 波波 is not on the stage to leave it"},
      {"FACE_SMILE_1_A", "FACE_GRIN", ":11: there is no face FACE_GRIN"},
      {"jump: end", "jump: ending", ":18: there is no label ending"},
      {"label: walk", "label: swim", ":19: the label swim is given twice"},
      {"prd_cv_0003_joy01", "prd_cv_0003_joy02", ":14: no cue sheet of the story or of the client has the cue"},
      {"cues: [se_story, cv_0003]", "cues: []",
       ":14: no cue sheet of the story or of the client has the cue prd_cv_0003_joy01"},
      {"waves-loop", "rain", ":10: no cue sheet of the story or of the client has the cue prd_se_scenario_rain"},
      {"prd_bgm0023 fade-in", "prd_bgm0024 fade-in", ":9: there is no music prd_bgm0024"},
      {"3 b", "3 c", ":6: there is no model ch_0003_c"},
      {"博士: 沙灘", "博土: 沙灘", ":20: \"博土\" is neither a command nor a speaker"},
      {"{player}，早安", "※※，早安", ":13: write {player} for the player's name"},
      {"沙灘上", "沙灘[上", ":20: \"[\" opens no reading"},
      {"form: cloud", "form: bubble", ":14: \"bubble\" is no window form"},
      {"wait: 2", "wait: 0", ":25: a wait is of whole seconds"},
      {"游泳 -> swim", "游泳", ":15: a choice is its text"},
      {"- fade: white-out under", "- {fade: white-out under, at: 1}", ":24: a fade row has no option at"},
      // Both branches arrive at the label with a line's window up.
      {"  - music: fade-out short\n", "  - narration: 海風吹過。\n",
       ":23: the line's window still shows under the narration"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.to);
    const std::string story = Replace(kGood, test.from, test.to);
    // Guards the table: if the text to replace no longer occurs in the story, the case would test
    // nothing.
    ASSERT_NE(story, kGood);
    Write(kStory, story);
    // Other messages may accompany the expected one, since a single change can upset several rows.
    EXPECT_THAT(Run(), testing::Contains(HasSubstr(std::string("Scenario_M_0001.story.yaml") + test.fault)));
  }
}

TEST_F(StoryPacking, PlacesEveryPositionByNameOrFails) {
  std::string places;
  // Builds the table from the enumeration, so a new position is covered without a change here.
  // PIP_4_2 with the value 20 becomes the line "pip-4-2: {position: 20 0 0}".
  for (const auto position : EnumValues<D::CHARA_POSITION>()) {
    places +=
        fmt::format("  {}: {{position: {} 0 0}}\n", ToLower(Replace(EnumName(position), "_", "-")), ToInt(position));
  }
  const std::string file = "sample/assets/Scenario/ScenarioCharaOffset.placement.yaml";
  Write(file, "positions:\n" + places + "offsets: {ch_0004_a: {position: 0 0.2 0, scale: 0.9}}\n");
  ASSERT_THAT(Run(), IsEmpty());
  const auto bytes = ReadFile(folder / "out/server/assets/assets/scenariocharaoffset.asset");
  ASSERT_TRUE(bytes) << "under the path with its own ending";

  // The removal matches the whole line with its value. If the enumerator's number changed, nothing
  // would be removed and the expected fault would not appear.
  Write(file, "positions:\n" + Replace(places, "  pip-4-2: {position: 20 0 0}\n", ""));
  EXPECT_THAT(Run(), ElementsAre(HasSubstr("placement.yaml:1: PIP_4_2 has no place")));
  // Offsets are keyed by model, and the fixture provides only ch_0004_a and ch_0003_b.
  Write(file, "positions:\n" + places + "offsets: {ch_0009_a: {}}\n");
  EXPECT_THAT(Run(), ElementsAre(HasSubstr("there is no model ch_0009_a")));
}

}  // namespace
