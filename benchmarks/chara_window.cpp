// The character detail window at 1280x720 as a player sees it, on the sample world that the sandbox serves: the
// veteran's first friend on the status tab, her figure standing, and the system layer blurred behind the window.
// CharaWindow/Frame draws a frame of it, with one sample a pixel as Home/Frame/samples:1 does.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "data/chara/data_manager_chara.h"
#include "render/effects/effect_manager.h"
#include "tests/support/data/sample_world.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

// The sample world with the shell, and the window open on her.
class WindowWorld final : public SampleWorld {
 public:
  // False, with a reason in `failure`, when the window does not open with her figure.
  bool Open() {
    Enter("veteran");
    if (HasFatalFailure()) return Fails("the sample world does not start");
    root.GetNode().Add<EffectManager>();
    Node& managers = Node::Create("Shell");
    managers.Add<SoundManager>().Initialize();
    managers.Add<ORVFW::Touch::Manager>();
    managers.Add<CanvasManager>();
    CanvasManager::Initialize();
    const auto owned = ValuesOf(DataManager::DmChara().GetUserCharaMap());
    if (owned.empty()) return Fails("the veteran has no friend");
    CharaWindowCtrl& window = CanvasManager::HdlCharaWindowCtrl();
    window.Open(owned.front(), MakeShared<DetailParamSetting>(DetailParamSetting::Preset::HOME_LIST, owned));
    for (int i = 0; i < kMostFrames && !window.FinishedOpen(); ++i) Frame();
    if (!window.FinishedOpen()) return Fails("the window does not open");
    // The clips end and the shaders compile in the first frames.
    for (int i = 0; i < 30; ++i) Frame();
    return true;
  }

  void Frame() {
    RunFrames();
    gfx::Display::Get().Finish();
  }

  std::string failure;

 private:
  static constexpr int kMostFrames = 30 * 60;

  void TestBody() override {}
  bool Fails(std::string why) {
    failure = std::move(why);
    return false;
  }
};

void WindowFrame(benchmark::State& state) {
  WindowWorld world;
  AimDisplay(state, FrameSamples::kArgument);
  if (!world.Open()) return state.SkipWithError(world.failure.c_str());
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  if (!CanvasManager::HdlCharaWindowCtrl().IsActive()) state.SkipWithError("the window has closed");
}

BENCHMARK(WindowFrame)
    ->Name("CharaWindow/Frame")
    ->ArgName("samples")
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
