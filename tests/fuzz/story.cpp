// A story script as the server sends it, played in the story player with taps, choices, auto mode and the log, and
// then skipped: no script may crash the player, nor keep a skipped story from ending.
//
// Input: the JSON of a script's records (ScenarioScriptData).

#include "core/sound/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "render/effects/effect_manager.h"
#include "story/player/scenario_gui_ply_btns.h"
#include "story/player/scenario_gui_select.h"
#include "story/player/scenario_scene.h"
#include "story/player/scenario_skip_window.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// A few seconds of play, a tap every few frames.
constexpr int kPlayFrames = 240;
constexpr int kTapEvery = 4;
// Now and then, at rates that do not line up: an answer, auto mode on or off, the log open or shut.
constexpr int kAnswerEvery = 7;
constexpr int kAutoEvery = 61;
constexpr int kLogEvery = 53;
// A skipped story fades out within a second.
constexpr int kEndFrames = 60;
const Vec2 kStage{640, 300};

SteppedClock& FrameClock() {
  static SteppedClock clock(DateTime::Of(2026, 6, 10, 4));
  return clock;
}

void RunFrame() {
  FrameClock().AdvanceFrame();
  World::Current().RunFrame();
}

void TapStage() {
  platform::Input::Current().PressTouch(kStage);
  RunFrame();
  platform::Input::Current().ReleaseTouch(kStage);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartQuietWorld();
  FrameClock();
  Node& managers = Node::Create("Managers");
  managers.Add<SoundManager>().Initialize();
  managers.Add<EffectManager>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Shared<ScenarioScriptData> script;
  try {
    script = MakeShared<ScenarioScriptData>(
        FromJson<ScenarioScriptData>(std::string_view(reinterpret_cast<const char*>(data), size)));
  } catch (const std::exception&) {
    return 0;
  }
  Node& node = Resources::Instantiate("SceneScenario/ScenarioPrefab");
  ScenarioScene& player = node.Require<ScenarioScene>();
  player.play.scenarioScriptData = script;
  RunFrame();
  Node& gui = node.At("root/GUIRoot/GUI_Scenario"_path);
  ScenarioGUIPlyBtns& controls = gui.Require<ScenarioGUIPlyBtns>();
  ScenarioGUISelect& select = gui.At<ScenarioGUISelect>("ChoiceBtns"_path);
  for (int frame = 0; frame < kPlayFrames && !player.IsFinishPlay(); ++frame) {
    if (frame % kTapEvery == 0) TapStage();
    if (select.GetNode().IsActive() && frame % kAnswerEvery == 0) select.mSelectedRow = 1 + frame % 2;
    if (frame % kAutoEvery == 0) controls.bAutoFlag = !controls.bAutoFlag;
    if (frame % kLogEvery == 0) controls.bLogWindowShow = !controls.bLogWindowShow;
    RunFrame();
  }
  node.At<ScenarioSkipWindow>("root/GUIRoot/GUI_Scenario_Window"_path).mIsSkip = true;
  for (int frame = 0; frame < kEndFrames && !player.IsFinishScenario(); ++frame) RunFrame();
  FuzzExpect(player.IsFinishScenario(), "a skipped story did not end");
  node.Destroy();
  RunFrame();
  return 0;
}
