// The character detail window at 1280x720 as a player sees it, on the sample world that the sandbox serves: the
// veteran's first friend on the status tab, her figure standing, and the system layer blurred behind the window.
// CharaWindow/Frame draws a frame of it, with one sample a pixel as Home/Frame/samples:1 does.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/shell_world.h"
#include "data/chara/data_manager_chara.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

// The sample world with the shell, and the window open on her.
class WindowWorld final : public ShellWorld {
 public:
  // False, with a reason in `failure`, when the window does not open with her figure.
  bool Open() {
    if (!StartShell("veteran", true)) return false;
    const auto owned = ValuesOf(DataManager::DmChara().GetUserCharaMap());
    if (owned.empty()) return Fails("the veteran has no friend");
    CharaWindowCtrl& window = CanvasManager::HdlCharaWindowCtrl();
    window.Open(owned.front(), MakeShared<DetailParamSetting>(DetailParamSetting::Preset::HOME_LIST, owned));
    if (!Until([&window] { return window.FinishedOpen(); })) return Fails("the window does not open");
    // The clips end and the shaders compile in the first frames.
    for (int i = 0; i < 30; ++i) Frame();
    return true;
  }
};

void WindowFrame(benchmark::State& state) {
  WindowWorld world;
  AimDisplay(state, FrameSamples::kArgument);
  if (!world.Open()) return state.SkipWithError(world.failure.c_str());
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  if (!CanvasManager::HdlCharaWindowCtrl().IsActive()) state.SkipWithError("the window has closed");
}

BENCHMARK(WindowFrame)->Name("CharaWindow/Frame")->Apply(OneSample);

}  // namespace
