/*
 * Pins down the tables and number values that scripts rely on: sound and music names, looping
 * sounds, motion fade times, introduction colours and enumerator values. The last test covers
 * ScenarioRowData, whose CopyOf brings the per-character arrays to the length that arrayNum gives.
 * The tests share no state, and numbers outside a table are tried as well as those inside it.
 */
#include "story/script/scenario_define.h"

#include <gmock/gmock.h>

#include "story/script/scenario_script_data.h"

namespace {

using D = ScenarioDefine;

TEST(ScenarioDefine, NamesSoundsAndMusicByNumber) {
  const std::pair<int, const char*> sounds[] = {
      {0, ""},
      {1, "prd_se_scenario_drovik_walk"},
      {14, "prd_se_scenario_kirakira"},
      {18, "prd_se_scenario_surprisedmark"},
      {19, "prd_se_scenario_questionmark"},
      {20, "prd_se_scenario_introduction"},
      {21, "prd_se_scenario_scene_change"},
      {22, "prd_se_scenario_signature_phrase"},
      {27, "prd_se_scenario_photo_auth"},
      {39, "prd_se_scenario_Indulge"},
      {40, "prd_se_scenario_rain"},
      {41, "prd_se_scenario_hugeobject_landing"},
      {50, "prd_se_scenario_bird_cry_loop"},
      {51, "prd_se_scenario_sand_walk"},
      {52, "prd_se_scenario_sand_run"},
      {53, ""},
      {-1, ""},
  };
  // The table has 53 names, so 52 is the last valid number; 53 and -1 lie just outside it and must
  // give an empty name, not a read out of bounds.
  for (const auto& [number, name] : sounds) EXPECT_EQ(D::SeNameOf(number), name) << number;
  EXPECT_EQ(D::SeName().size(), 53);

  const std::pair<int, const char*> music[] = {{0, ""}, {1, "prd_bgm0001"}, {30, "prd_bgm0030"}, {31, ""}, {-2, ""}};
  for (const auto& [number, name] : music) EXPECT_EQ(D::BgmNameOf(number), name) << number;
  EXPECT_EQ(D::BgmName()[12], "prd_bgm0012");
}

TEST(ScenarioDefine, LoopsOnlyTheSixAmbiences) {
  std::vector<int> looping;
  // The range runs past both ends of the 53 sounds, so values that are no enumerator must come out
  // as not looping.
  for (int n = -3; n < 60; ++n) {
    if (D::loopSE(static_cast<D::SE_TYPE>(n))) looping.push_back(n);
  }
  EXPECT_THAT(looping, testing::ElementsAre(40, 43, 44, 45, 48, 50)) << "the bird's single cry 49 does not loop";
}

TEST(ScenarioDefine, FadesMotionsInAndBackToStandby) {
  struct Case {
    D::MOTION_FADE fade;
    float in;
    float out;
  };
  // Except for FIRST_OFF, the first half of a name sets the fade in and the second half the fade
  // out: OFF_SLOW gives 0 in and 0.8 out.
  const Case cases[] = {{D::MOTION_FADE::NORM_NORM, 0.5F, 0.5F},
                        {D::MOTION_FADE::FIRST_OFF, 0.2F, 0},
                        {D::MOTION_FADE::SLOW_NORM, 0.8F, 0.5F},
                        {D::MOTION_FADE::OFF_SLOW, 0, 0.8F},
                        {D::MOTION_FADE::SLOW_SLOW, 0.8F, 0.8F}};
  for (const Case& test : cases) {
    EXPECT_FLOAT_EQ(D::MotionFadeIn(test.fade), test.in) << EnumName(test.fade);
    EXPECT_FLOAT_EQ(D::MotionFadeOut(test.fade), test.out) << EnumName(test.fade);
  }
  EXPECT_EQ(ToInt(D::MOTION_FADE::FIRST_OFF), 6);
}

TEST(ScenarioDefine, ColoursAnIntroductionByTextThenByIndex) {
  const Color red{1, 0, 0, 1};
  // With an empty text the index decides. Any other text decides alone: one that cannot be read
  // gives white, and a readable one wins even over an index such as -5.
  EXPECT_EQ(D::GetIntroColor(7, ""), Color::FromBytes(230, 165, 125));
  EXPECT_EQ(D::GetIntroColor(8, "mauve-ish"), Color::White());
  EXPECT_EQ(D::GetIntroColor(-1, "#12"), Color::White());
  EXPECT_EQ(D::GetIntroColor(3, "#ff0000"), red);
  EXPECT_EQ(D::GetIntroColor(-5, "red"), red);
  EXPECT_EQ(D::GetIntroColor(3, ""), Color::FromBytes(132, 68, 255));
}

TEST(ScenarioDefine, NumbersItsEnumerationsAsScriptsDo) {
  EXPECT_EQ(ToInt(D::TYPE::SPECIAL_MOVIE), 21);
  EXPECT_EQ(ToInt(D::CHARA_POSITION::OUTSIDE_5_4), 13);
  // The counts are compared with the last enumerator, so a value added at the end without raising
  // its count fails here.
  EXPECT_EQ(ToInt(D::CHARA_POSITION::RESERVE_5), D::CHARA_POSITION_COUNT - 1);
  EXPECT_EQ(ToInt(D::CHARA_MOVE::DISAPPEAR_FAST_LEFT), 16);
  EXPECT_EQ(ToInt(D::BG_EFFECT_TYPE::ZOOM9), 12);
  EXPECT_EQ(ToInt(D::EFFECT_TYPE::SPEEDLINE_RIGHT), 14);
  EXPECT_EQ(ToInt(D::FADE_TYPE::SMOKE), 9);
  EXPECT_EQ(ToInt(D::SE_TYPE::RUN_SAND), D::SE_COUNT - 1);
  EXPECT_EQ(ToInt(D::BGM_TYPE::BGM_0030), D::BGM_COUNT - 1);
  EXPECT_EQ(ToInt(D::INTRODUCE_COLOR::TEST_TAVI), 7);
  EXPECT_EQ(D::cv_dirtcloud.sharpness, -30);
  EXPECT_EQ(D::ContrastVignette().darkness, 28);
}

TEST(ScenarioRowData, CopiesExactlyArrayNumCharacters) {
  ScenarioRowData row;
  EXPECT_EQ(row.mType, D::TYPE::SERIF);
  EXPECT_EQ(row.mStrParams[0], "こんにちわ");
  row.mType = D::TYPE::CHARA_CTRL;
  row.mSerifCharaID = 3;
  // The arrays differ in length from arrayNum on purpose. With 2, the three IDs are cut to 4 and
  // 5, the single position is filled up with 0, and the single idle face with INVALID.
  row.arrayNum = 2;
  row.ID = {4, 5, 6};
  row.mCharaPosition = {1};
  row.mIdleFaceId = {"FACE_SAD"};
  row.mCharaFaceRot = {true, true, true};
  row.mIntParams = {1, 2, 3, 4, 5};
  const ScenarioRowData copy = ScenarioRowData::CopyOf(row);
  EXPECT_EQ(copy.mType, D::TYPE::CHARA_CTRL);
  EXPECT_EQ(copy.mSerifCharaID, 3);
  EXPECT_THAT(copy.ID, testing::ElementsAre(4, 5));
  EXPECT_THAT(copy.mCharaPosition, testing::ElementsAre(1, 0));
  EXPECT_THAT(copy.mIdleFaceId, testing::ElementsAre("FACE_SAD", "INVALID"));
  EXPECT_EQ(copy.mCharaFaceRot.size(), 2);
  EXPECT_EQ(copy.mModelMotion.size(), 2);
  // The integer slots are a fixed array of five and are copied whole, whatever arrayNum says.
  EXPECT_EQ(copy.mIntParams[4], 5);
  EXPECT_TRUE(copy.ArraysAreWhole());
  EXPECT_FALSE(row.ArraysAreWhole()) << "the original's arrays are not whole";
}

}  // namespace
