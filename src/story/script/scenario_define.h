// ScenarioDefine: the constant tables and enumerations that give the numbers in a story script's rows their meaning.
#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/record.h"

struct ScenarioDefine {
  // The commands; a row's `mType`.
  MEMBER_ENUM(TYPE, INITIALISE, TITLE, SERIF, SERIF_VEYLA, SPECIAL_AUTH, BACKGROUND, BGM, SE, SELECT, JUMP, LABEL,
              CHARA_CTRL, EFFECT, ALL_FADE, INTRODUCE, SERIF_OFF, WAIT, WINDOW, NARRATION, PHOTO, BG_EFFECT,
              SPECIAL_MOVIE);
  MEMBER_ENUM(EPISODE_TYPE, MAIN, CHAR, EVENT, ANOTHER);
  MEMBER_ENUM(CHARA_MOVE, NONE, DISAPPEAR_FADE_OUT, DISAPPEAR_TO_RIGHT, DISAPPEAR_TO_LEFT, DISAPPEAR_TO_UPWARD,
              DISAPPEAR_TO_DOWNWARD, APPEAR_FADE_IN, APPEAR_FROM_RIGHT, APPEAR_FROM_LEFT, APPEAR_FROM_UPWARD,
              APPEAR_FROM_DOWNWARD, DISAPPEAR_JUMP_OUT, APPEAR_JUMP_IN, APPEAR_FAST_RIGHT, APPEAR_FAST_LEFT,
              DISAPPEAR_FAST_RIGHT, DISAPPEAR_FAST_LEFT);
  // Named places on the stage; no outside place has the number 3.
  MEMBER_ENUM(CHARA_POSITION, FRONT_5_1, FRONT_5_2, FRONT_5_3, FRONT_5_4, FRONT_5_5, INTRODUCE, BACK_5_1, BACK_5_2,
              BACK_5_3, BACK_5_4, BACK_5_5, OUTSIDE_5_1, OUTSIDE_5_2, OUTSIDE_5_4, OUTSIDE_5_5, BETWEEN_4_1,
              BETWEEN_4_2, BETWEEN_4_3, BETWEEN_4_4, PIP_4_1, PIP_4_2, PIP_4_3, PIP_4_4, HIDDEN_LEFT, HIDDEN_RIGHT,
              RESERVE_1, RESERVE_2, RESERVE_3, RESERVE_4, RESERVE_5);
  // The cross-fade into a motion (value mod 4) and back to standby (value div 4).
  MEMBER_ENUM(MOTION_FADE, NORM_NORM, OFF_NORM, FIRST_NORM, SLOW_NORM, NORM_OFF, OFF_OFF, FIRST_OFF, SLOW_OFF,
              NORM_FIRST, OFF_FIRST, FIRST_FIRST, SLOW_FIRST, NORM_SLOW, OFF_SLOW, FIRST_SLOW, SLOW_SLOW);
  MEMBER_ENUM(SERIF_TYPE, NORMAL, NEEDLE, CLOUD);
  MEMBER_ENUM(TEXT_EFFECT_TYPE, NORMAL, SHAKE, SHAKE2);
  MEMBER_ENUM(TEXT_SIZE_TYPE, SIZE100, SIZE125, SIZE150, SIZE175, SIZE200);
  MEMBER_ENUM(BG_EFFECT_TYPE, NORMAL, QUAKE, SHAKE_ONCE, ZOOM_NONE, ZOOM1, ZOOM2, ZOOM3, ZOOM4, ZOOM5, ZOOM6, ZOOM7,
              ZOOM8, ZOOM9);
  MEMBER_ENUM(EFFECT_TYPE, NONE, FOCUS, RECOLLECTION, FLASH, GLOWMOTE, SHINE, RAIN, DIRT_CLOUD, STEAM, SNOW, DARKNESS,
              SPEEDLINE_UP, SPEEDLINE_DOWN, SPEEDLINE_LEFT, SPEEDLINE_RIGHT);
  MEMBER_ENUM(LABEL_TYPE, LABEL_A, LABEL_B, LABEL_C, LABEL_D, LABEL_E, LABEL_F, LABEL_G, LABEL_H, LABEL_I, LABEL_J,
              LABEL_K, LABEL_L, LABEL_M, LABEL_N, LABEL_O);
  MEMBER_ENUM(FADE_LAYER_TYPE, OVER, UNDER);
  MEMBER_ENUM(FADE_TYPE, NONE, PELKANO_FADE, BLACK_IN, BLACK_OUT, WHITE_IN, WHITE_OUT, RED_IN, RED_OUT, SOILSMOKE,
              SMOKE);
  MEMBER_ENUM(SPEED_TYPE, NORMAL, LATE, FAST);
  MEMBER_ENUM(BGM_FADE_TYPE, NONE, FADE_IN, FADE_OUT);
  MEMBER_ENUM(BGM_SPEED_TYPE, SHORT, MIDDLE, LONG);
  MEMBER_ENUM(BGM_TYPE, NONE, BGM_0001, BGM_0002, BGM_0003, BGM_0004, BGM_0005, BGM_0006, BGM_0007, BGM_0008, BGM_0009,
              BGM_0010, BGM_0011, BGM_0012, BGM_0013, BGM_0014, BGM_0015, BGM_0016, BGM_0017, BGM_0018, BGM_0019,
              BGM_0020, BGM_0021, BGM_0022, BGM_0023, BGM_0024, BGM_0025, BGM_0026, BGM_0027, BGM_0028, BGM_0029,
              BGM_0030);
  MEMBER_ENUM(SE_TYPE, NONE, DROVIK_WALK, QUILLPOD_WALK, MONITOR_ON, OPEN, PUSH_GRASS, RUN, RUN_GRASS, SHOCK, SLASH,
              STRIKE, WALK, WALK_GRASS, NOTE, KIRAKIRA, SWEAT, FLOWER, BADMOOD, SURPRISED_MARK, QUESTION_MARK,
              INTRODUCE, PELKANO_FADE, EMPHASIS, HANDY_GOODS, WAVES, SEAGULL, RUSTLING, PHOTO, SHUTTER, GLOWMOTE, SHINE,
              SEISMIC, BELL_REGRET, QUIJADA, REMIND_START, REMIND_END, FENWID_WALK, FENWID_RUN, WATER_UP, INDULGE, RAIN,
              LANDING, THUNDER, NIGHT_LOOP, WAVES_LOOP, WIND_LOOP, WING, DIG, DRIP_LOOP, BIRD_CRY, BIRD_CRY_LOOP,
              WALK_SAND, RUN_SAND);
  MEMBER_ENUM(INTRODUCE_COLOR, WHITE, RED, GREEN, TEST_COLOR, TEST_BG, TEST_TEXT, TEST_NO, TEST_TAVI);

  // The settings of the story camera's contrast vignette.
  struct ContrastVignette {
    float sharpness = 32;
    float darkness = 28;
    float contrast = 20;
    float redCoeff = 0.5F;
    float greenCoeff = 0.5F;
    float blueCoeff = 0.5F;
    float edge = 0;
    float redAmbient = 0;
    float greenAmbient = 0;
    float blueAmbient = 0;
    RECORD(sharpness, darkness, contrast, redCoeff, greenCoeff, blueCoeff, edge, redAmbient, greenAmbient, blueAmbient);
  };

  static constexpr int TYPE_COUNT = 22;
  static constexpr int CHARA_POSITION_COUNT = 30;
  static constexpr int SE_COUNT = 53;
  static constexpr int BGM_COUNT = 31;

  static inline const std::string LOAD_PATH = "Scenario/ScenarioData/";
  // A story name of an episode is its folder, "/", its prefix and a file number.
  static inline const std::array<std::string, 4> DATA_FOLDER = {"Main", "Char", "Event", "Another"};
  static inline const std::array<std::string, 4> PREFAB_NAME_PREFIX = {"Scenario_M_", "Scenario_C_", "Scenario_E_",
                                                                       "Scenario_A_"};
  // The display names of the dialogue windows' forms, by SERIF_TYPE.
  static inline const std::array<std::string, 3> OrderSerifNames = {"Normal", "Needle", "Cloud"};
  // Fade times in milliseconds, by BGM_SPEED_TYPE.
  static constexpr std::array<int, 3> BgmSpeed = {500, 1000, 2000};

  // Music cue names by number: entry 0 is empty, entry n is "prd_bgm" and n in four digits.
  static const std::array<std::string, BGM_COUNT>& BgmName();
  // Sound cue names by SE_TYPE: entry 0 is empty.
  static const std::array<std::string, SE_COUNT>& SeName();
  // The music or sound of a number, empty for a number that names none.
  static const std::string& BgmNameOf(int number);
  static const std::string& SeNameOf(int number);

  // The ambiences that loop until another one or silence replaces them.
  static bool loopSE(SE_TYPE type);

  // The cross-fade seconds of a motion fade: into the motion, and back to standby.
  static float MotionFadeIn(MOTION_FADE fade);
  static float MotionFadeOut(MOTION_FADE fade);

  static const ContrastVignette cv_recollection;
  static const ContrastVignette cv_dirtcloud;

  // By INTRODUCE_COLOR.
  static const std::array<Color, 8> introColor;
  // The HTML colour `s` when it is one, else entry `i` of introColor, else white.
  static Color GetIntroColor(int i, const std::string& s);
};
