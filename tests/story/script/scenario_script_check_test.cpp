/*
 * Runs ScenarioScriptCheck::FaultOf over a table of single rows, each set into the same small
 * script, and compares the text it returns. Script supplies the surroundings that a row refers to,
 * while Placing and Row build rows with and without characters. Many odd rows are expected to
 * pass: a fault stands for something that the player cannot follow, not for every value outside
 * its enumeration.
 */
#include "story/script/scenario_script_check.h"

#include <functional>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using D = ScenarioDefine;
using TYPE = D::TYPE;

// A cast of two with one effect and one second-form speaker, in a script of four rows.
ScenarioScriptData Script(const ScenarioRowData& row) {
  // The row under test is row 0, followed by three default rows, so jump targets 0 to 3 lie inside
  // the script. The cast has slots 0 and 1, and the second-form list has slot 0 alone.
  ScenarioScriptData script;
  script.charaDatas = {{"ch_0001_a", "小楓"}, {"", "聲音"}};
  script.veylaDatas = {{"icon_chara_1001", "博士"}};
  script.effectSheetList = {"Ef_scenario_kirakira"};
  script.rowDatas = {row, {}, {}, {}};
  return script;
}

// Gives one character in cast slot id, with one entry in each array set here. Effects count from 1
// and 0 passes as none, so with the single effect of Script, 1 is the last valid number and 2 is a
// fault.
ScenarioRowData Placing(TYPE type, int id, int effect = 0) {
  ScenarioRowData row;
  row.mType = type;
  row.arrayNum = 1;
  row.ID = {id};
  row.mCharaPosition = {2};
  row.mCharaMove = {D::CHARA_MOVE::NONE};
  row.mModelMotion = {CharaMotionDefine::ActKey::INVALID};
  row.mModelFaceId = {""};
  row.mCharaEffect = {effect};
  row.mCharaFaceRot = {false};
  return row;
}

// A row that places no characters; the default speaker -1 means that nobody speaks.
ScenarioRowData Row(TYPE type, std::array<int, 5> ints = {}, int speaker = -1) {
  ScenarioRowData row;
  row.mType = type;
  row.mIntParams = ints;
  row.mSerifCharaID = speaker;
  return row;
}

TEST(ScenarioScriptCheck, FindsWhatThePlayerCannotFollow) {
  struct Case {
    const char* what;
    ScenarioRowData row;
    const char* fault;  // Empty for a playable row.
  };
  ScenarioRowData farPlace = Placing(TYPE::INITIALISE, 0);
  farPlace.mCharaPosition = {40};
  farPlace.mCharaMove = {static_cast<D::CHARA_MOVE>(99)};
  // Only arrayNum changes, and the row still passes: the arrays are measured against the number of
  // IDs, as the next case shows with two IDs and one entry in the others.
  ScenarioRowData wrongCount = Placing(TYPE::CHARA_CTRL, 0);
  wrongCount.arrayNum = 2;
  ScenarioRowData shortArrays = Placing(TYPE::CHARA_CTRL, 0);
  shortArrays.ID = {0, 1};
  // Slot 2 is past the cast of two, but a line with its own name needs no cast entry. The
  // second-form row below gets no such exemption.
  ScenarioRowData named = Row(TYPE::SERIF, {}, 2);
  named.mSerifCharaName = "路人";
  ScenarioRowData namedVeyla = Row(TYPE::SERIF_VEYLA, {}, 1);
  namedVeyla.mSerifCharaName = "路人";
  // The effects array may be empty, though the other arrays may not be shorter than the IDs.
  ScenarioRowData noEffects = Placing(TYPE::SERIF, 0);
  noEffects.mCharaEffect.clear();
  ScenarioRowData noIdle = Placing(TYPE::SERIF, 1);
  noIdle.mMotionFade = {D::MOTION_FADE::SLOW_SLOW};
  ScenarioRowData badFade = Placing(TYPE::SERIF, 1);
  badFade.mMotionFade = {static_cast<D::MOTION_FADE>(16)};
  ScenarioRowData single = Row(TYPE::SELECT, {0, 0, 3, 9, 0});
  single.mFloatParams[0] = 1;
  // An introduction needs a speaker from the cast, so the speaker is set to 0 here; the default
  // -1, which is fine for a line, is a fault for this command.
  ScenarioRowData introduction = Placing(TYPE::INTRODUCE, 0);
  introduction.mSerifCharaID = 0;
  const Case cases[] = {
      {"a command past the table", Row(static_cast<TYPE>(22)), "no command 22"},
      {"a line without speaker", Row(TYPE::SERIF), ""},
      {"a speaker past the cast", Row(TYPE::SERIF, {}, 2), "speaker 2 is not in the cast of 2"},
      {"a speaker past the cast with a name of its own", named, ""},
      {"a speaker below none", Row(TYPE::SERIF, {}, -2), ""},
      {"a second-form speaker", Row(TYPE::SERIF_VEYLA, {}, 0), ""},
      {"a second-form speaker past its list", Row(TYPE::SERIF_VEYLA, {}, 1), "speaker 1 is not in the veylaDatas"},
      {"a second-form speaker past its list with a name, whose icon is looked up", namedVeyla,
       "speaker 1 is not in the veylaDatas"},
      {"a second-form line without a speaker", Row(TYPE::SERIF_VEYLA, {}, -3), ""},
      {"an unknown window form", Row(TYPE::SERIF, {7, 9, 11, 0, 99}, 0), ""},
      {"a cast slot past the cast", Placing(TYPE::INITIALISE, 2), "entry 0: cast slot 2 is not in the cast of 2"},
      {"a negative cast slot", Placing(TYPE::CHARA_CTRL, -1), "cast slot -1"},
      {"the last effect", Placing(TYPE::SERIF, 0, 1), ""},
      {"an effect past the list", Placing(TYPE::SERIF, 0, 2), "effect 2 is not in the 1 effects"},
      {"no effects at all", noEffects, ""},
      {"a place past the list and an unknown movement", farPlace, ""},
      {"an arrayNum that the arrays do not hold, which the player does not read", wrongCount, ""},
      {"arrays shorter than the IDs", shortArrays, "shorter than the 2 IDs"},
      {"the slowest motion fade", noIdle, ""},
      {"a motion fade past the table", badFade, "no motion fade 16"},
      {"arrays that a row without characters ignores",
       [] {
         // The int2 of 9 passes because int1 is 0; with int1 at 1, even a 3 there is a fault. The
         // arrayNum of 4 has no arrays behind it and does not matter for a music row.
         ScenarioRowData row = Row(TYPE::BGM, {3, 0, 9, 0, 0});
         row.arrayNum = 4;
         return row;
       }(),
       ""},
      {"a music fade too slow", Row(TYPE::BGM, {3, 1, 3, 0, 0}), "int2 is no music fade speed (3)"},
      {"a fade-out at the longest", Row(TYPE::BGM, {3, 2, 2, 0, 0}), ""},
      {"a choice to the last row", Row(TYPE::SELECT, {0, 0, 3, 0, 0}), ""},
      {"a second choice past the end, which ends the story", Row(TYPE::SELECT, {0, 0, 3, 4, 0}), ""},
      {"a second choice before the first row", Row(TYPE::SELECT, {0, 0, 3, -2, 0}), "int3 jumps to row -2"},
      {"a jump past the end, which ends the story", Row(TYPE::JUMP, {0, 50, 0, 0, 0}), ""},
      {"one choice with a stale second target", single, ""},
      {"a jump to a negative row", Row(TYPE::JUMP, {0, -1, 0, 0, 0}), "int1 jumps to row -1"},
      {"a jump's unread slots", Row(TYPE::JUMP, {99, 2, 99, 99, 99}), ""},
      {"a fade past the table, which only moves the overlay", Row(TYPE::ALL_FADE, {0, 10, 0, 0, 0}), ""},
      {"an unknown background effect", Row(TYPE::BACKGROUND, {40, 0, 0, 0, 0}), ""},
      {"an introduction", introduction, ""},
      {"an introduction of nobody", Row(TYPE::INTRODUCE), "speaker -1 is not in the cast"},
  };
  for (const Case& test : cases) {
    const std::string fault = ScenarioScriptCheck::FaultOf(Script(test.row), 0);
    // An empty expectation must be compared exactly, since every text contains the empty string
    // and HasSubstr would accept any fault.
    if (*test.fault) {
      EXPECT_THAT(fault, HasSubstr(test.fault)) << test.what;
    } else {
      EXPECT_EQ(fault, "") << test.what;
    }
  }
  // Rows run from 0 to 3, so index 4 is the first one outside and must be reported, not read.
  EXPECT_THAT(ScenarioScriptCheck::FaultOf(Script({}), 4), HasSubstr("no row 4"));
}

}  // namespace
