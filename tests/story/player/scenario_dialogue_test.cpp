/*
 * Steps through six lines of one speaker and checks which window each shows and whether a pop-up
 * starts with it. NextLine() taps on to a line and names the pop-up that is playing. The lines
 * must be taken in order, since what a line does depends on the form of the one before it.
 */
#include <gmock/gmock.h>

#include "engine/scene/engine_path.h"
#include "tests/story/player/story_host.h"

namespace {

// 小楓 in the middle says five lines: twice in the plain window, in a cloud, plain again, and with a shake; then one
// with a second text.
constexpr const char* kLines = R"({
  "charaDatas": [{"model": "ch_0001_a", "name": "小楓"}],
  "rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
    {"mType": "INITIALISE", "arrayNum": 1, "ID": [0], "mCharaPosition": [2], "mCharaMove": [6], "mModelMotion": [0],
     "mModelFaceId": ["INVALID"], "mCharaEffect": [0], "mCharaFaceRot": [false]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mStrParams": ["一", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mStrParams": ["二", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mIntParams": [2, 0, 0, 0, 0], "mStrParams": ["三", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mStrParams": ["四", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mIntParams": [0, 2, 0, 0, 0], "mStrParams": ["五", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mStrParams": ["六", "", "Six"]}
  ]})";

class ScenarioDialogueTest : public StoryHost {
 protected:
  // Goes on to the line, and tells which pop-up started with it; empty for none.
  std::string NextLine(const std::string& line) {
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a method
    // that returns a string.
    EXPECT_TRUE(TapUntil([&] { return Line() == line; })) << line;
    ExAnimator& pop = *Gui().mSerifAnim;
    for (const char* state : {"01_C", "02_CMN", "03_CMN", "SHAKE_H", "SHAKE_V"}) {
      // A finished pop-up can remain the current state, so it must also be playing; otherwise the
      // second line could report the 01_C of the first.
      if (pop.ExIsCurrent(state) && pop.ExIsPlaying()) return state;
    }
    return "";
  }
};

TEST_F(ScenarioDialogueTest, PopsTheWindowUpForANewSpeakerAndForEveryForcedForm) {
  Publish("Test/Lines", kLines);
  Play("Test/Lines");
  ASSERT_TRUE(RunUntil([&] { return Line() == "一"; }));
  EXPECT_TRUE(Gui().mSerifAnim->ExIsCurrent("01_C")) << "the middle place's pop-up";
  // Gives the pop-up time to end, as NextLine would take one still playing for that of the next
  // line.
  RunFrames(30);
  EXPECT_EQ(NextLine("二"), "") << "the same speaker in the plain window again";
  RunFrames(30);
  // The first of the line's mIntParams, 2, asks for the cloud; for the fifth line it is the second
  // number that asks for the shake.
  EXPECT_EQ(NextLine("三"), "02_CMN");
  EXPECT_TRUE(Shows(Gui().mSerifImage_cloud));
  EXPECT_FALSE(Shows(Gui().mSerifImage_normal));
  RunFrames(30);
  EXPECT_EQ(NextLine("四"), "01_C") << "a forced form makes the next plain line pop up again";
  EXPECT_TRUE(Shows(Gui().mSerifImage_normal->At("Tail_C"_path))) << "the tail points at the middle";
  EXPECT_FALSE(Shows(Gui().mSerifImage_normal->At("Tail_L01"_path)));
  RunFrames(30);
  EXPECT_EQ(NextLine("五"), "SHAKE_H");
  RunFrames(30);
  // Called only to get to the line; the pop-up after a shake is not checked.
  NextLine("六");
  EXPECT_EQ(Gui().mSerifTextJpn->Text(), "Six");
  EXPECT_EQ(Player().play.logList.back(), (ScenarioLogEntry{"小楓", "Six"})) << "the second text is what the log keeps";
}

}  // namespace
