// The web view's window with the sample notice open, its banner, styles and table laid out and drawn at 1280x720.
// WebPage/Frame draws a frame in which the page moves by a drag, as a player reads it; WebPage/Load loads, lays out and
// draws the page again, with its style sheet and banner from a server on this machine, as a reload does.
#include <benchmark/benchmark.h>

#include "engine/base/files.h"
#include "engine/platform/http.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "engine/templates/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/web/page_view.h"
#include "tests/support/engine/platform/local_server.h"

namespace {

// The window's page area, with the margins that the window's component gives it at 1280x720.
constexpr Vec2 kPageArea(1056, 528);
constexpr platform::WebView::Margins kMargins{112, 128, 112, 64};
constexpr int kMostFrames = 600;

LocalServer::Answer SamplePage(const LocalServer::Request& request) {
  const std::string name = request.target.substr(0, request.target.find('?')).substr(std::string_view("/web/").size());
  const auto file = ReadFile(Resources::ContentFolder() / "server/web" /
                             (name.find('.') != std::string::npos ? name : name + ".html"));
  return file ? LocalServer::Answer{.body = *file} : LocalServer::Answer{.status = 404};
}

class NoticeWorld {
 public:
  NoticeWorld() {
    gfx::Display::Get().SetTarget({1280, 720});
    Node& canvas = Node::Create("Canvas");
    canvas.Add<ui::Canvas>();
    Node& host = Node::CreatePanel("WebTarget", &canvas);
    host.GetRect().SetLayout({.anchoredPosition = {0, 32}, .sizeDelta = kPageArea});
    view_ = std::make_unique<ui::PageView>(host);
    view_->margins = kMargins;
    view_->visible = true;
  }

  bool Open() {
    view_->Load(server_.Url("/web/notice"));
    for (int frame = 0; frame < kMostFrames && platform::Http::Current().HasPending(); ++frame) Frame();
    Frame();
    return view_->PageHeight() > kPageArea.y;
  }

  void Frame() {
    world_.RunFrame();
    gfx::Display::Get().Finish();
  }

  ui::PageView& View() { return *view_; }

 private:
  World world_;
  LocalServer server_{&SamplePage};
  std::unique_ptr<ui::PageView> view_;
};

void Frame(benchmark::State& state) {
  NoticeWorld notice;
  if (!notice.Open()) return state.SkipWithError("the notice does not show");
  notice.View().ScrollBy(200);
  float step = 3;
  for ([[maybe_unused]] auto iteration : state) {
    step = -step;
    notice.View().ScrollBy(step);
    notice.Frame();
  }
}

void Layout(benchmark::State& state) {
  NoticeWorld notice;
  if (!notice.Open()) return state.SkipWithError("the notice does not show");
  for ([[maybe_unused]] auto iteration : state) {
    notice.View().Evaluate("location.reload()");
    for (int frame = 0; frame < kMostFrames && platform::Http::Current().HasPending(); ++frame) notice.Frame();
    notice.Frame();
  }
}

BENCHMARK(Frame)->Name("WebPage/Frame")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Layout)->Name("WebPage/Load")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
