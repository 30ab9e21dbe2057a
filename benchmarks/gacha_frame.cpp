// A pull's presentation at 1280x720 as a player sees it, on the sample world that the sandbox serves. Gacha/Frame: a
// new friend has been revealed on the garden stage and her result card plays over her production.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/shell_world.h"
#include "data/chara/data_manager_chara.h"
#include "engine/base/routine_host.h"
#include "gacha/auth/gacha_auth_ctrl.h"
#include "gacha/auth/gacha_auth_views.h"

namespace {

// The sample's gacha of friends and photos.
constexpr int kGacha = 1;

class PullWorld final : public ShellWorld {
 public:
  ~PullWorld() override { ctrl.DestroyAllObject(); }

  // False, with a reason in `failure`, when no card shows.
  bool Reveal() {
    if (!StartShell("veteran", true)) return false;
    int stranger = 0;
    for (const auto& chara : DataManager::DmChara().CharaStaticDataList()) {
      if (!stranger && !DataManager::DmChara().GetUserCharaData(chara->GetId())) stranger = chara->GetId();
    }
    if (!stranger) return Fails("the veteran has met every friend");
    ctrl.Initialize();
    auto pull = MakeShared<PlayResult>();
    pull->gachaId = kGacha;
    pull->gachaResult = {{.itemId = stranger, .isNew = true}};
    playing_ = routines_.Start(ctrl.SetupPlayAuth(pull, false));
    const GUIGachaAuth& gui = *ctrl.guiDataGachaAuth;
    const auto cardShown = [&gui] {
      return std::ranges::any_of(gui.ResultFriendsList,
                                 [](const Ref<CguiAECtrl>& card) { return card->GetNode().IsActiveInHierarchy(); });
    };
    const auto tapUntilShown = [&] {
      if (cardShown()) return true;
      // Past the opening and the miracle, as a tap takes a player.
      ctrl.touchByGachaAuth = true;
      return false;
    };
    if (!Until(tapUntilShown)) return Fails("no card shows");
    // The card's clip comes in and the shaders compile in the first frames.
    for (int i = 0; i < 30; ++i) Frame();
    return true;
  }

  bool Playing() const { return static_cast<bool>(playing_); }

  GachaAuthCtrl ctrl;

 private:
  RoutineHost routines_;
  RoutineHandle playing_;
};

void PullFrame(benchmark::State& state) {
  PullWorld world;
  AimDisplay(state, FrameSamples::kChosen);
  if (!world.Reveal()) return state.SkipWithError(world.failure.c_str());
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  if (!world.Playing()) state.SkipWithError("the presentation has ended");
}

BENCHMARK(PullFrame)->Name("Gacha/Frame")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
