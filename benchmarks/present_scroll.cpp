// Present/Scroll: the present box at 1280x720 holding 300 presents of every kind, flicked along its list a frame at a
// time, drawn: each frame moves the rows and binds those that come into view. It must end within a frame (16 ms).
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "core/scene/scene_manager.h"
#include "data/present/data_manager_present.h"
#include "engine/scene/engine_path.h"
#include "mission/present/sel_present_ctrl.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/scroll/reuse_scroll.h"

namespace {

constexpr int kPresents = 300;
constexpr float kFlick = 60;

class PresentWorld final : public CharaWorld, public Tracked {
 public:
  PresentWorld() {
    BuildTables();
    InstallShell();
    const int kinds[] = {kRankItem, kHero, kPhoto, kClothes, kPocketItem};
    std::vector<Protocol::UserPresent> box;
    // The five kinds are taken in turn: present 7 gets kinds[2], a photo, and a count of 1 + 7 % 7
    // = 1. The ids start at 2^40, so they do not fit in 32 bits, and no two presents share an id
    // or a time.
    for (int n = 0; n < kPresents; ++n) {
      box.push_back({.id = (std::int64_t{1} << 40) + n,
                     .labelText = "任務獎勵",
                     .itemId = kinds[n % std::size(kinds)],
                     .itemNum = 1 + n % 7,
                     .receiveTime = 1'780'000'000'000 + n});
    }
    // The answers are set before the requests that they serve, and frames run before the panel is
    // made, so that the screen is set up on a box already requested.
    server.Answer<PresentBoxCmd>({.userPresentList = box});
    server.Answer<ReceiveHistoryCmd>();
    DataManager::DmPresent().RequestGetPresentList();
    DataManager::DmPresent().RequestGetHistoryist();
    RunFrames(2);
    Node& panel = Node::CreatePanel("ScenePresent");
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, panel);
    screen = panel.Add<SelPresentCtrl>();
    screen->Init();
    screen->Setup();
    list = screen->GetNode().FindDescendant("ScrollViewPresent"_path)->Require<ReuseScroll>();
    RunFrames(2);
  }

  // The world is built directly and not run as a test, so the body stays empty.
  void TestBody() override {}

  void Frame() {
    const float range = list->ContentRoot().GetRect().Size().y - list->GetNode().GetRect().Size().y;
    // The sum wraps within twice the range and the next line folds it, so the list goes from 0 to
    // -range and back without a jump. With a range of 1000, 60 gives -60, 1000 gives -1000 and
    // 1060 gives -940. The content has to be taller than the view.
    scrolled_ = Repeat(scrolled_ + kFlick, 2 * range);
    list->SetAnchoredPosition(std::abs(scrolled_ - range) - range);
    RunFrames();
    gfx::Display::Get().Finish();
  }

  Ref<SelPresentCtrl> screen;
  Ref<ReuseScroll> list;

 private:
  float scrolled_ = 0;
};

void PresentScroll(benchmark::State& state) {
  PresentWorld world;
  AimDisplay(state, FrameSamples::kChosen);
  for ([[maybe_unused]] auto iteration : state) world.Frame();
  state.counters["presents"] = static_cast<double>(DataManager::DmPresent().GetUserPresentList().size());
}

BENCHMARK(PresentScroll)->Name("Present/Scroll")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
