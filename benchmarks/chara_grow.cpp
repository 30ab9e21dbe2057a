// The friend growth screen and the PelkaBoard at 1280x720 as a player sees them, on the sample world that the sandbox
// serves. CharaGrow/Frame draws a frame of the veteran's 小楓 in the growth view: her figure, her parameters and the
// level-up tab. PelkaBoard/Frame draws a frame of the veteran's board, every drawn panel of its six areas, wheeled to
// its greatest zoom.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/shell_world.h"
#include "chara/board/pelka_board_ctrl.h"
#include "chara/board/pelka_board_rules.h"
#include "chara/board/scene_pelka_board.h"
#include "chara/grow/chara_grow_screen.h"
#include "chara/grow/sel_chara_grow_ctrl.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/new_flg_category.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "render/render_texture/render_texture_chara.h"

namespace {

constexpr int kKaede = 1;
constexpr Vec2 kBoardCentre{640, 420};
constexpr float kZoomNotches = 30;
constexpr int kFirstVisitsFlag = 9;

class NoHost final : public CharaEditHost {
 public:
  void RequestTop() override {}
  SceneName OnReturnSceneName(int /*currentSubMode*/) override { return SceneName::None; }
  void RequestScene(SceneName /*name*/, Shared<SceneArgs> /*args*/) override {}
};

// The growth screen or the board in the shell.
class GrowWorld final : public ShellWorld {
 public:
  ~GrowWorld() override {
    if (screen_) screen_->Disable();
  }

  // False, with a reason in `failure`, when her view does not come with her figure.
  bool OpenGrowth() {
    if (!StartShell("veteran", true)) return false;
    Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Panel");
    screen_ = std::make_unique<CharaGrowScreen>();
    screen_->Init(panel, host_);
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growCharaId = kKaede;
    screen_->Enter({.args = args, .atOnce = true});
    const auto shown = [this] {
      const SelCharaGrowCtrl& ctrl = screen_->Ctrl();
      return ctrl.CurrentMode() == SelCharaGrowCtrl::Mode::Main && ctrl.IsFinishedAnimCharaTopButton && ctrl.Figure() &&
             ctrl.Figure()->DispCharaId() == kKaede;
    };
    if (!Until(shown)) return Fails("her growth view does not show with her figure");
    // The clips end and the shaders compile in the first frames.
    for (int i = 0; i < 60; ++i) Frame();
    return true;
  }

  // False, with a reason, when the board does not come or does not zoom.
  bool OpenBoard() {
    if (!StartShell("veteran", true)) return false;
    // The veteran has seen the board's first-visit page, as her stored flags tell the game when it starts.
    DataManager::DmGameStatus().UpdateUserFlagByServer({{kFirstVisitsFlag, ToInt(NewFlgCategory::COMMON), 1}});
    SceneTable::Current().Add<ScenePelkaBoard>(SceneName::ScenePelkaBoard);
    SceneManager::Instance()->SetNextScene(SceneName::ScenePelkaBoard, nullptr);
    if (!Until([this] { return Board() != nullptr && !SceneManager::Instance()->IsSceneChange(); })) {
      return Fails("the board does not come");
    }
    if (!Until([this] { return !Board()->IsBusy(); })) return Fails("the board stays busy");
    for (int i = 0; i < 30; ++i) Frame();
    platform::Input::Current().MoveTouch(kBoardCentre);
    platform::Input::Current().TurnWheel(kZoomNotches);
    for (int i = 0; i < 60; ++i) Frame();
    if (Board()->BoardScale() < PelkaBoardRules::kMaxBoardScale) return Fails("the wheel does not zoom the board");
    return true;
  }

  PelkaBoardCtrl* Board() const {
    const Ref<PelkaBoardCtrl> board = CanvasManager::MainCanvasFront().GetNode().GetInChildren<PelkaBoardCtrl>();
    return board ? board.Get() : nullptr;
  }
  bool ShowsGrowth() const { return screen_ && screen_->Ctrl().CurrentMode() == SelCharaGrowCtrl::Mode::Main; }

 private:
  NoHost host_;
  std::unique_ptr<CharaGrowScreen> screen_;
};

void GrowthFrame(benchmark::State& state) {
  GrowWorld world;
  AimDisplay(state, FrameSamples::kArgument);
  if (!world.OpenGrowth()) return state.SkipWithError(world.failure.c_str());
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  if (!world.ShowsGrowth()) state.SkipWithError("the growth view has gone");
}

void BoardFrame(benchmark::State& state) {
  GrowWorld world;
  AimDisplay(state, FrameSamples::kArgument);
  if (!world.OpenBoard()) return state.SkipWithError(world.failure.c_str());
  state.counters["panels"] = world.Board()->DrawnPanelCount();
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  if (!world.Board()) state.SkipWithError("the board has gone");
}

BENCHMARK(GrowthFrame)->Name("CharaGrow/Frame")->Apply(OneSample);
BENCHMARK(BoardFrame)->Name("PelkaBoard/Frame")->Apply(OneSample);

}  // namespace
