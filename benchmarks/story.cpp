// The story player at 1280x720 as a player sees it. Story/Frame: three friends on the beach in the rain while a line
// types out. Story/Summary: a skipped story of 2,000 lines walked into the log and listed, in one frame.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "render/effects/effect_manager.h"
#include "story/player/scenario_gui_ply_btns.h"
#include "story/player/scenario_scene.h"
#include "story/player/scenario_skip_window.h"
#include "story/player/scenario_views.h"
#include "tests/support/assets/served_assets.h"

namespace {

using TYPE = ScenarioDefine::TYPE;
using ActKey = CharaMotionDefine::ActKey;

constexpr int kSummaryLines = 2000;
constexpr const char* kLine = "下雨了！大家快到[樹下:じゅか]躲一躲，別讓尾巴淋濕了。波波，你怎麼還在海裡游泳呀？";

ScenarioRowData Row(TYPE type, std::string text = "", std::array<int, 5> ints = {}) {
  ScenarioRowData row;
  row.mType = type;
  row.mStrParams = {std::move(text), "", ""};
  row.mIntParams = ints;
  return row;
}

Shared<ScenarioScriptData> Beach() {
  auto script = MakeShared<ScenarioScriptData>();
  script->charaDatas = {{"ch_0004_a", "波波"}, {"ch_0001_a", "小楓"}, {"ch_0003_a", "栗栗"}};
  ScenarioRowData cast = Row(TYPE::INITIALISE);
  cast.arrayNum = 3;
  cast.ID = {0, 1, 2};
  cast.mCharaPosition = {1, 2, 3};
  cast.mCharaMove.assign(3, ScenarioDefine::CHARA_MOVE::APPEAR_FADE_IN);
  cast.mModelMotion.assign(3, ActKey::INVALID);
  cast.mModelFaceId.assign(3, "INVALID");
  cast.mCharaEffect.assign(3, 0);
  cast.mCharaFaceRot.assign(3, true);
  ScenarioRowData line = Row(TYPE::SERIF, kLine);
  line.mSerifCharaID = 1;
  script->rowDatas = {Row(TYPE::BACKGROUND, "bg_beach_day"), cast, Row(TYPE::EFFECT, "", {6, 0, 0, 0, 0}), line};
  return script;
}

Shared<ScenarioScriptData> LongStory() {
  auto script = MakeShared<ScenarioScriptData>();
  script->charaDatas = {{"", "波波"}};
  script->rowDatas.push_back(Row(TYPE::BACKGROUND, "bg_black"));
  for (int i = 0; i < kSummaryLines; ++i) {
    ScenarioRowData line = Row(TYPE::SERIF, i % 3 == 0 ? kLine : "潮水一下、又一下，把[貝殼:かい]帶到腳邊。");
    line.mSerifCharaID = 0;
    script->rowDatas.push_back(line);
  }
  return script;
}

class StoryBench {
 public:
  explicit StoryBench(Shared<ScenarioScriptData> script) {
    assets_.Start(clock_);
    Node& managers = Node::Create("Managers");
    managers.Add<SoundManager>().Initialize();
    managers.Add<EffectManager>();
    Node& node = Resources::Instantiate("SceneScenario/ScenarioPrefab");
    player = node.Require<ScenarioScene>();
    player->play.scenarioScriptData = std::move(script);
  }
  void Frame(bool draw) {
    clock_.AdvanceFrame();
    world_.RunFrame();
    if (draw) gfx::Display::Get().Finish();
  }
  // Until the first line shows, and a second more for the shaders and fades.
  bool Start() {
    for (int frame = 0; frame < 3000; ++frame) {
      Frame(false);
      if (player->play.mSerifCtrl >= 0) {
        for (int more = 0; more < 30; ++more) Frame(true);
        return true;
      }
    }
    return false;
  }
  Node& Interface() { return player->GetNode().At("root/GUIRoot/GUI_Scenario"_path); }

  Ref<ScenarioScene> player;

 private:
  SteppedClock clock_{DateTime::Of(2026, 6, 10, 4)};
  World world_;
  ServedAssets assets_;
};

void Frame(benchmark::State& state) {
  StoryBench bench(Beach());
  AimDisplay(state, FrameSamples::kChosen);
  if (!bench.Start()) return state.SkipWithError("the story does not start");
  TypewriterEffect& text = bench.Interface().At<TypewriterEffect>("SerifWindow/Txt_Serif"_path);
  for ([[maybe_unused]] auto iteration : state) {
    // The line starts again whenever it is whole, so that every frame types.
    if (text.IsCompleteDisplayText()) text.SetCurrentText(StoryText::Of(kLine), 0, 0);
    bench.Frame(true);
  }
}
BENCHMARK(Frame)->Name("Story/Frame")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void Summary(benchmark::State& state) {
  StoryBench bench(LongStory());
  AimDisplay(state, FrameSamples::kChosen);
  if (!bench.Start()) return state.SkipWithError("the story does not start");
  bench.player->GetNode().At<ScenarioSkipWindow>("root/GUIRoot/GUI_Scenario_Window"_path).mIsStory = true;
  Node& log = bench.Interface().At("LogWindow"_path);
  for ([[maybe_unused]] auto iteration : state) {
    // Closed, the log is walked and listed anew in the next frame.
    state.PauseTiming();
    bench.player->play.logList.clear();
    log.SetActive(false);
    state.ResumeTiming();
    bench.Frame(true);
  }
  // The first line had started, so it is not walked again.
  if (std::ssize(bench.player->play.logList) != kSummaryLines - 1) state.SkipWithError("the summary was not walked");
}
BENCHMARK(Summary)->Name("Story/Summary")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
