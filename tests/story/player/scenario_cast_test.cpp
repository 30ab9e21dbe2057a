/*
 * Plays short scripts and checks how long a character's walk, turn or fade holds up the script,
 * and what a tap does to it. PlayMove() writes the move into a common script, plays it to its
 * first line and taps on, so the character row is starting when a test begins to measure. The
 * place and the angle are read from the model, the progress of the script from its row counter.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/scene/engine_path.h"
#include "render/chara/chara_model_handle.h"
#include "tests/story/player/story_host.h"

namespace {

// 小楓 walks in from the right to the middle, and a line follows once she has arrived and turned.
constexpr const char* kWalkIn = R"({
  "charaDatas": [{"model": "ch_0001_a", "name": "小楓"}],
  "rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
    {"mType": "SERIF", "mStrParams": ["開始。", "", ""]},
    {"mType": "CHARA_CTRL", "arrayNum": 1, "ID": [0], "mCharaPosition": [2], "mCharaMove": ["%s"],
     "mModelMotion": ["INVALID"], "mModelFaceId": ["INVALID"], "mCharaEffect": [0], "mCharaFaceRot": [false]},
    {"mType": "SERIF", "mSerifCharaID": 0, "mStrParams": ["到了。", "", ""]}
  ]})";

class ScenarioCastTest : public StoryHost {
 protected:
  void PlayMove(const char* move) {
    Publish("Test/Walk", Replace(kWalkIn, "%s", move));
    Play("Test/Walk");
    ASSERT_TRUE(RunUntil([&] { return Line() == "開始。"; }));
    TapStage();
  }
  // Degrees from 0 to 360.
  float Yaw() { return std::fmod(Model().LocalEuler().y + 720, 360.0F); }
  // The line after the character row has started.
  bool Arrived() { return Player().play.mScriptCnt == 3; }
  // The scripts here have a cast of one, so the first child is her model.
  Node& Model() { return *Player().GetNode().At("root/Model"_path).Children().at(0); }
  // Frames of a thirtieth of a second.
  static constexpr int kSecond = 30;
};

TEST_F(ScenarioCastTest, WalksInFromTheRightThenTurnsAndEndsTheRow) {
  PlayMove("APPEAR_FROM_RIGHT");
  ASSERT_TRUE(RunUntil([&] { return Model().LocalPosition().x < 2.2F; }, 5));
  EXPECT_NEAR(Yaw(), 270, 0.5F) << "facing the way it walks";
  // In 45 frames she covers 1.8 of the 2.2 units, which leaves her at about 0.4.
  RunFrames(kSecond * 3 / 2);
  EXPECT_GT(Model().LocalPosition().x, 0.3F) << "1.2 units a second: not there after 1.5 seconds";
  EXPECT_FALSE(Arrived());
  // 2.2 units take about 1.83 seconds, and the turn of 90 degrees to face the camera 0.3 more.
  ASSERT_TRUE(RunUntil([&] { return Arrived(); }, kSecond));
  EXPECT_FLOAT_EQ(Model().LocalPosition().x, 0);
  EXPECT_NEAR(Yaw(), 180, 0.5F);
}

TEST_F(ScenarioCastTest, AFastEntranceIsFiveTimesAsQuick) {
  PlayMove("APPEAR_FAST_RIGHT");
  // The limit is 20 frames, while a walk at the usual speed takes about 55 before it even turns.
  EXPECT_TRUE(RunUntil([&] { return Arrived(); }, kSecond * 2 / 3)) << "0.37 seconds and a short turn";
}

// The tap comes five frames into the walk, long before its end. The next line has her as its
// speaker and so places her in the middle, facing the camera.
TEST_F(ScenarioCastTest, ATapEndsACharacterRowAndTheNextRowSettlesTheWalk) {
  PlayMove("APPEAR_FROM_RIGHT");
  RunFrames(5);
  TapStage();
  ASSERT_TRUE(RunUntil([&] { return Arrived(); }, 5)) << "the tap ended the walk's row";
  EXPECT_FLOAT_EQ(Model().LocalPosition().x, 0) << "the line's own placing finished the walk at once";
  EXPECT_NEAR(Yaw(), 180, 0.5F);
}

// Here the line after the walk names no speaker, so no placing of a speaker can settle it: ending
// the row must itself take her off the stage.
TEST_F(ScenarioCastTest, ATapEndsAWalkOutWithTheCharacterGoneFromTheStage) {
  Publish("Test/WalkOut", R"({
    "charaDatas": [{"model": "ch_0001_a", "name": "小楓"}],
    "rowDatas": [
      {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
      {"mType": "INITIALISE", "arrayNum": 1, "ID": [0], "mCharaPosition": [2], "mCharaMove": ["APPEAR_FADE_IN"],
       "mModelMotion": ["INVALID"], "mModelFaceId": ["INVALID"], "mCharaEffect": [0], "mCharaFaceRot": [false]},
      {"mType": "SERIF", "mStrParams": ["開始。", "", ""]},
      {"mType": "CHARA_CTRL", "arrayNum": 1, "ID": [0], "mCharaPosition": [2], "mCharaMove": ["DISAPPEAR_TO_RIGHT"],
       "mModelMotion": ["INVALID"], "mModelFaceId": ["INVALID"], "mCharaEffect": [0], "mCharaFaceRot": [false]},
      {"mType": "SERIF", "mStrParams": ["走了。", "", ""]}
    ]})");
  Play("Test/WalkOut");
  ASSERT_TRUE(RunUntil([&] { return Line() == "開始。"; }, 60));
  RunFrames(kSecond);
  TapStage();
  RunFrames(5);
  // Without this check the test would also pass if she had never been shown, or had vanished at
  // the first tap.
  ASSERT_TRUE(Model().Require<CharaModelHandle>().IsDisp()) << "on her way out";
  TapStage();
  ASSERT_TRUE(RunUntil([&] { return Line() == "走了。"; }, 10)) << "the tap ended the walk's row";
  EXPECT_LE(Model().Require<CharaModelHandle>().GetAlpha(), 0.01F);
  EXPECT_FALSE(Model().Require<CharaModelHandle>().IsDisp());
}

// With no movement to wait for, the row may not hold the script up, hence the limit of three
// frames.
TEST_F(ScenarioCastTest, ARowThatOnlyFacesOnwardEndsInTheNextFrame) {
  PlayMove("NONE");
  EXPECT_TRUE(RunUntil([&] { return Arrived(); }, 3));
}

// The row waits for the fade, so once the next line has started she must be transparent and no
// longer displayed.
TEST_F(ScenarioCastTest, FadesOutAndStaysInItsPlace) {
  PlayMove("DISAPPEAR_FADE_OUT");
  ASSERT_TRUE(RunUntil([&] { return Arrived(); }, kSecond));
  const CharaModelHandle& model = Model().Require<CharaModelHandle>();
  EXPECT_LE(model.GetAlpha(), 0.01F);
  EXPECT_FALSE(model.IsDisp());
}

}  // namespace
