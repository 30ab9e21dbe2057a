// The web view's window with the sample notice open, its banner, styles and table laid out and drawn at 1280x720.
// WebPage/Frame draws a frame in which the page moves by a drag, as a player reads it; WebPage/Load loads, lays out and
// draws the page again, with its style sheet and banner from a server on this machine, as a reload does.
// WebPage/HeavyFrame draws the frames while the heaviest page that a server can send is read beside them, one page
// after another: a hundred thousand elements that each open, which the view gives up reading at its time.
// WebPage/WorstFrame does so with the page that once held a frame longest, tables nested 24 deep, read and laid out
// beside the frames.
// WebPage/LargeFrame draws a frame of a page of nearly 2 MB as WebPage/Frame does the notice's.
// WebPage/Work lays the notice out again, from the start of its work to the frame that shows it, as a view that changes
// its width does: the page and what it names have come, so it is the work alone, its process's start among it.
// WebPage/Hostile/NAME draws the frames while a page made to hurt the game loads, one after another, as HeavyFrame
// does, and the notice's frames for a measure (WebPage/Hostile/Notice): the longest frame, the most memory the
// program held, and once the view has closed, the game drawing on: what of the page still ran a second later, the
// longest frame, and the memory held 5 s after.
#include <chrono>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/base/files.h"
#include "engine/base/utf16.h"
#include "engine/platform/http.h"
#include "engine/render/display.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/templates/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/web/page_process.h"
#include "engine/ui/web/page_view.h"
#include "engine/ui/web/page_work.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/engine/render/progressive_jpeg.h"
#include "tests/support/memory_bound.h"

namespace {

// The window's page area, with the margins that the window's component gives it at 1280x720.
constexpr Vec2 kPageArea(1056, 528);
constexpr platform::WebView::Margins kMargins{112, 128, 112, 64};
constexpr int kMostFrames = 600;

std::string Repeated(std::string_view text, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += text;
  return whole;
}

const std::string kHeavyPage = "<p>top</p>" + Repeated("<div/>", 100000);
const std::string kWorstPage = "<p>top</p>" + Repeated("<table/><tr><td>", 24) + "deep";
// Under the sanitizers a quarter of it, so that their slower page program is not long at it; the frame's work is the
// same.
constexpr int kLargePageParagraphs = kIsUnderAddressSanitizer ? 5000 : 20000;
const std::string kLargePage =
    "<body style='margin:0'>" +
    Repeated("<p>星露落下的夜裡，小鎮的燈一盞一盞亮起來，旅人在橋邊停下腳步。</p>", kLargePageParagraphs);

std::string Numbered(std::string_view text, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += fmt::format(fmt::runtime(text), i);
  return whole;
}

std::u32string DistinctLetters(int count) {
  std::u32string letters;
  for (char32_t code = 0x4E00; letters.size() < static_cast<std::size_t>(count); ++code) letters += code;
  return letters;
}

// A page of 100 KB whose one link of a long address holds 50,000 words: its answer holds the address at each word.
const std::string kLongAnswerPage = "<a href='/x?" + std::string(300, 'q') + "'>" + Repeated("a ", 50000) + "</a>";

// Pages that once hurt the game, each at its path, and what they name.
const std::map<std::string, LocalServer::Answer, std::less<>>& HostilePages() {
  static const auto* pages = new std::map<std::string, LocalServer::Answer, std::less<>>{
      {"/hostile/jpeg", {"<img src=/hostile/p.jpg><p>after</p>"}},
      {"/hostile/p.jpg", {gfx::ProgressiveJpegOfEmptyScans({2048, 2048}, 199000)}},
      {"/hostile/jpegs", {Numbered("<img src=/hostile/q.jpg?{}>", 16) + "<p>after</p>"}},
      {"/hostile/q.jpg", {gfx::ProgressiveJpegOfEmptyScans({1024, 1024}, 199000)}},
      {"/hostile/letters",
       {"<p style='white-space:nowrap;font-size:256px'>" + FromCodePoints(DistinctLetters(3000)) + "</p>"}},
      {"/hostile/small-letters",
       {"<p style='white-space:nowrap;font-size:64px'>" + FromCodePoints(DistinctLetters(20000)) + "</p>"}},
      {"/hostile/controls", {Numbered("<link rel=stylesheet href=/hostile/c.css?{}>", 63) + "<p>after</p>"}},
      {"/hostile/c.css", {std::string(2000000, '\x01')}},
      {"/hostile/sheets", {Numbered("<link rel=stylesheet href=/hostile/s.css?{}>", 63) + "<p>after</p>"}},
      {"/hostile/s.css", {Repeated("p { color: #123456 }\n", 1990000 / 21)}},
      {"/hostile/words", {"<p>" + Repeated("word ", 79000) + "</p>"}},
      {"/hostile/trickle", {.body = "<p>", .chunked = true, .trickle = std::chrono::milliseconds(1000)}},
      {"/hostile/loop", {.status = 302, .headers = {{"Location", "/hostile/again"}}}},
      {"/hostile/answer", {kLongAnswerPage}},
      {"/hostile/answer-pictures", {kLongAnswerPage + Numbered("<img src=/hostile/big.png?{}>", 64)}},
      {"/hostile/big.png", {gfx::Picture::Filled({2048, 2048}, Color::FromBytes(255, 171, 46)).EncodePng()}},
      {"/hostile/sides",
       {"<img src=/hostile/wide.png alt=wide><img src=/hostile/tall.png alt=tall><img src=/hostile/odd.png alt=odd>"
        "<p>after</p>"}},
      {"/hostile/wide.png", {gfx::Picture::Filled({65536, 64}, Color::FromBytes(255, 171, 46)).EncodePng()}},
      {"/hostile/tall.png", {gfx::Picture::Filled({64, 65536}, Color::FromBytes(255, 171, 46)).EncodePng()}},
      {"/hostile/odd.png", {gfx::Picture::Filled({16400, 255}, Color::FromBytes(255, 171, 46)).EncodePng()}},
      {"/hostile/tiny-letters",
       {"<p style='font-size:5px;line-height:5px;margin:0'>" + FromCodePoints(DistinctLetters(20000)) + "</p>"}},
      {"/hostile/latin1", {"<p>" + Repeated("caf\xE9 cr\xE8me ", 5000) + "</p>"}},
      {"/hostile/again", {.status = 302, .headers = {{"Location", "/hostile/loop"}}}},
  };
  return *pages;
}

LocalServer::Answer SamplePage(const LocalServer::Request& request) {
  if (const auto hostile = HostilePages().find(request.target.substr(0, request.target.find('?')));
      hostile != HostilePages().end()) {
    return hostile->second;
  }
  if (request.target.starts_with("/heavy")) return {.body = kHeavyPage};
  if (request.target.starts_with("/large")) return {.body = kLargePage};
  if (request.target.starts_with("/worst")) return {.body = kWorstPage};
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

  bool Open(const std::string& path = "/web/notice") {
    view_->Load(server_.Url(path));
    for (int frame = 0; frame < kMostFrames && platform::Http::Current().HasPending(); ++frame) Frame();
    Settle();
    return view_->PageHeight() > kPageArea.y;
  }

  // The page is read and its pictures decoded beside the frames.
  void Settle() {
    while (view_->IsBusy()) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frame();
  }

  void Frame() {
    world_.RunFrame();
    gfx::Display::Get().Finish();
  }

  ui::PageView& View() { return *view_; }
  // As its window closes, the game going on.
  void CloseView() { view_.reset(); }
  std::string Url(const std::string& path) const { return server_.Url(path); }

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
    notice.Settle();
  }
}

// The program's resident memory now, in MB: all of it, or what is its own rather than files mapped.
double ResidentMb(std::string_view kind = "VmRSS:") {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(kind)) return std::stod(line.substr(kind.size())) / 1024;
  }
  return 0;
}

// The frames that the game draws for so long, at its rate, and the longest of them in ms.
double FramesFor(NoticeWorld& world, std::chrono::steady_clock::duration time) {
  constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);
  double longest = 0;
  for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
    const auto start = std::chrono::steady_clock::now();
    world.Frame();
    longest =
        std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    std::this_thread::sleep_until(start + kFrame);
  }
  return longest;
}

// Each frame while the page at `path` loads, again and again; as in the game's window, whose frames never wait for the
// network, when `waitsForNoTransfer`. Besides the longest frame, the most memory that the program held, and, once the
// view has closed and the game draws on, what of the page still ran a second later, the longest of those frames, and
// the memory held 5 s after.
void FramesWhileLoading(benchmark::State& state, const std::string& path, bool waitsForNoTransfer = false) {
  double longest = 0;
  double mostMemory = 0;
  double mostOwn = 0;
  int pages = 0;
  {
    NoticeWorld notice;
    if (waitsForNoTransfer) platform::Http::Current().patience = std::chrono::milliseconds(0);
    for ([[maybe_unused]] auto iteration : state) {
      if (!notice.View().IsBusy()) {
        notice.View().Load(notice.Url(path));
        ++pages;
      }
      const auto start = std::chrono::steady_clock::now();
      notice.Frame();
      longest = std::max(longest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      mostMemory = std::max(mostMemory, ResidentMb());
      mostOwn = std::max(mostOwn, ResidentMb("RssAnon:"));
    }
    state.counters["longest_ms"] = longest;
    state.counters["most_mb"] = mostMemory;
    state.counters["most_own_mb"] = mostOwn;
    state.counters["pages"] = pages;
    notice.CloseView();
    double closedLongest = FramesFor(notice, std::chrono::seconds(1));
    state.counters["left_after_1s"] = ui::PageProcessesRunning() + ui::PageWorksUnderway();
    // And what the program holds once the window has been gone a while.
    closedLongest = std::max(closedLongest, FramesFor(notice, std::chrono::seconds(4)));
    state.counters["after_5s_mb"] = ResidentMb();
    state.counters["closed_longest_ms"] = closedLongest;
  }
}

void HeavyFrame(benchmark::State& state) { FramesWhileLoading(state, "/heavy"); }

void WorstFrame(benchmark::State& state) { FramesWhileLoading(state, "/worst"); }

void LargeFrame(benchmark::State& state) {
  NoticeWorld notice;
  // What is measured is a frame of the page once it shows, not how soon it does: a loaded machine may take longer
  // than the view's time to lay it out.
  notice.View().longestWork = std::chrono::minutes(1);
  if (!notice.Open("/large")) return state.SkipWithError("the page does not show");
  notice.View().ScrollBy(2000);
  float step = 3;
  for ([[maybe_unused]] auto iteration : state) {
    step = -step;
    notice.View().ScrollBy(step);
    notice.Frame();
  }
}

void Work(benchmark::State& state) {
  NoticeWorld notice;
  if (!notice.Open()) return state.SkipWithError("the notice does not show");
  platform::WebView::Margins margins = kMargins;
  for ([[maybe_unused]] auto iteration : state) {
    margins.right = margins.right == kMargins.right ? kMargins.right + 8 : kMargins.right;
    notice.View().margins = margins;
    // The frame that starts the work, and those until it shows.
    notice.Frame();
    notice.Settle();
    if (notice.View().PageHeight() <= kPageArea.y) return state.SkipWithError("the notice no longer shows");
  }
}

// Each at its name, after the notice.
[[maybe_unused]] const bool kHostileRegistered = [] {
  constexpr std::pair<std::string_view, std::string_view> kPages[] = {{"Notice", "/web/notice"},
                                                                      {"Jpeg", "/hostile/jpeg"},
                                                                      {"Jpegs", "/hostile/jpegs"},
                                                                      {"Letters", "/hostile/letters"},
                                                                      {"SmallLetters", "/hostile/small-letters"},
                                                                      {"Controls", "/hostile/controls"},
                                                                      {"Sheets", "/hostile/sheets"},
                                                                      {"Words", "/hostile/words"},
                                                                      {"Trickle", "/hostile/trickle"},
                                                                      {"Loop", "/hostile/loop"},
                                                                      {"Answer", "/hostile/answer"},
                                                                      {"AnswerPictures", "/hostile/answer-pictures"},
                                                                      {"Sides", "/hostile/sides"},
                                                                      {"TinyLetters", "/hostile/tiny-letters"},
                                                                      {"Latin1", "/hostile/latin1"}};
  for (const auto& [name, path] : kPages) {
    benchmark::RegisterBenchmark(
        fmt::format("WebPage/Hostile/{}", name).c_str(),
        [path = std::string(path)](benchmark::State& state) { FramesWhileLoading(state, path, true); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

BENCHMARK(Frame)->Name("WebPage/Frame")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Layout)->Name("WebPage/Load")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HeavyFrame)
    ->Name("WebPage/HeavyFrame")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WorstFrame)
    ->Name("WebPage/WorstFrame")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Work)->Name("WebPage/Work")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LargeFrame)
    ->Name("WebPage/LargeFrame")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
