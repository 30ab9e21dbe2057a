/*
 * Turns the numbers of story rows into cue names, fade times, loop flags and colours. The two name
 * tables are built on the first call, inside function-local statics, and shared by later calls, so
 * references into them stay valid between calls. The lookups by plain number check the range first
 * and fall back to an empty name.
 */
#include "story/script/scenario_define.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace {

// The sounds whose cue names do not follow from their member names.
struct SoundName {
  ScenarioDefine::SE_TYPE type;
  const char* name;
};
constexpr SoundName kOwnNames[] = {
    {ScenarioDefine::SE_TYPE::SURPRISED_MARK, "prd_se_scenario_surprisedmark"},
    {ScenarioDefine::SE_TYPE::QUESTION_MARK, "prd_se_scenario_questionmark"},
    {ScenarioDefine::SE_TYPE::INTRODUCE, "prd_se_scenario_introduction"},
    {ScenarioDefine::SE_TYPE::PELKANO_FADE, "prd_se_scenario_scene_change"},
    {ScenarioDefine::SE_TYPE::EMPHASIS, "prd_se_scenario_signature_phrase"},
    {ScenarioDefine::SE_TYPE::PHOTO, "prd_se_scenario_photo_auth"},
    {ScenarioDefine::SE_TYPE::INDULGE, "prd_se_scenario_Indulge"},
    {ScenarioDefine::SE_TYPE::LANDING, "prd_se_scenario_hugeobject_landing"},
    {ScenarioDefine::SE_TYPE::WALK_SAND, "prd_se_scenario_sand_walk"},
    {ScenarioDefine::SE_TYPE::RUN_SAND, "prd_se_scenario_sand_run"},
};

constexpr float kFadeSeconds[] = {0.5F, 0, 0.2F, 0.8F};  // NORM, OFF, FIRST, SLOW

// Lives at namespace scope because the lookups return it by reference; a local empty string would
// be gone before the caller read it.
const std::string kNone;

}  // namespace

const std::array<std::string, ScenarioDefine::BGM_COUNT>& ScenarioDefine::BgmName() {
  static const auto names = [] {
    std::array<std::string, BGM_COUNT> list;
    for (int n = 1; n < BGM_COUNT; ++n) list[n] = fmt::format("prd_bgm{:04}", n);
    return list;
  }();
  return names;
}

const std::array<std::string, ScenarioDefine::SE_COUNT>& ScenarioDefine::SeName() {
  static const auto names = [] {
    std::array<std::string, SE_COUNT> list;
    for (int n = 1; n < SE_COUNT; ++n) list[n] = "prd_se_scenario_" + ToLower(EnumName(static_cast<SE_TYPE>(n)));
    // Runs after the loop above so that it overwrites the derived names: SURPRISED_MARK first
    // becomes "prd_se_scenario_surprised_mark" and then gets its own cue name, without the last
    // underscore.
    for (const SoundName& own : kOwnNames) list[ToInt(own.type)] = own.name;
    return list;
  }();
  return names;
}

const std::string& ScenarioDefine::BgmNameOf(int number) {
  return number > 0 && number < BGM_COUNT ? BgmName()[number] : kNone;
}

const std::string& ScenarioDefine::SeNameOf(int number) {
  return number > 0 && number < SE_COUNT ? SeName()[number] : kNone;
}

bool ScenarioDefine::loopSE(SE_TYPE type) {
  switch (type) {
    case SE_TYPE::RAIN:
    case SE_TYPE::NIGHT_LOOP:
    case SE_TYPE::WAVES_LOOP:
    case SE_TYPE::WIND_LOOP:
    case SE_TYPE::DRIP_LOOP:
    case SE_TYPE::BIRD_CRY_LOOP:
      return true;
    default:
      return false;
  }
}

// The mask keeps the index inside the four entries even for a number outside the enumeration: -1
// becomes 15. Value 7 gives 7 % 4 = 3, so 0.8 s in, and 7 / 4 = 1, so 0 s back.
float ScenarioDefine::MotionFadeIn(MOTION_FADE fade) { return kFadeSeconds[(ToInt(fade) & 15) % 4]; }

float ScenarioDefine::MotionFadeOut(MOTION_FADE fade) { return kFadeSeconds[(ToInt(fade) & 15) / 4]; }

const ScenarioDefine::ContrastVignette ScenarioDefine::cv_recollection = {58, 25, 0, 0.5F, 0.5F, 0.5F, 0, 1, 1, 1};
const ScenarioDefine::ContrastVignette ScenarioDefine::cv_dirtcloud = {-30,  50, 0,    0.5F,  0.5F,
                                                                       0.5F, 0,  0.6F, 0.45F, 0.3F};

const std::array<Color, 8> ScenarioDefine::introColor = {
    Color::White(),
    Color{1, 0, 0, 1},
    Color{0, 1, 0, 1},
    Color{0.5176471F, 0.26666668F, 1, 1},              // custom01
    Color{0.6745098F, 0.5019608F, 0.7490196F, 1},      // testBg
    Color{0.30588236F, 0.039215688F, 0.41960785F, 1},  // testText
    Color{0.9490196F, 0.83137256F, 1, 1},              // testNo
    Color{0.9019608F, 0.64705884F, 0.49019608F, 1},    // testTavi
};

Color ScenarioDefine::GetIntroColor(int i, const std::string& s) {
  // Text that parses as a colour wins over the number; otherwise an `i` outside 0 to 7 gives white
  // instead of reading past the table.
  if (const auto parsed = Color::Parse(s)) return *parsed;
  return i >= 0 && i < static_cast<int>(introColor.size()) ? introColor[i] : Color::White();
}
