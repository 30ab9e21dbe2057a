// A web page as the web view shows it: fetched from a server on this machine, laid out in its own process, drawn,
// tapped and scrolled. Every picture and style sheet that the page names is answered with the same bytes. The same
// bytes are then what a page's process might answer: the view takes them only once checked, and then draws and taps
// them.
//
// The bytes may instead be a style sheet's or a picture's ("sheet\n" or "picture\n" and its bytes), which a page of the
// fuzzer's own names in all the ways that a page can, every other address answered with them.
//
// Input: the page's bytes; or "sheet\n" or "picture\n" and a sheet's or a picture's.

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/utf16.h"
#include "engine/platform/http.h"
#include "engine/ui/canvas.h"
#include "engine/ui/web/page_layer.h"
#include "engine/ui/web/page_view.h"
#include "engine/ui/web/page_work.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/engine/platform/local_server.h"

namespace {

constexpr int kMostFrames = 600;
// The page is read and its pictures decoded beside the frames, each within its own time.
constexpr auto kMostWait = std::chrono::seconds(10);
constexpr Vec2 kViewSize(1056, 528);

// What names the sheet or the picture: links, imports, pictures and backgrounds, under several addresses each.
constexpr std::string_view kNamingPage =
    "<html><head><link rel=stylesheet href=s.css><link rel=stylesheet href=s.css?2><style>@import url(i.css);</style>"
    "</head><body><p>before</p><img src=p.jpg alt=picture><img src=p.png?2 width=40 height=30>"
    "<div style='background-image:url(p.jpg?3);width:120px;height:80px'>box</div><p class=a>after</p></body></html>";

std::mutex bodyLock;
std::string body;
// When the input is a sheet's or a picture's, the page that names it.
bool isNamed = false;

LocalServer::Answer Answer(const LocalServer::Request& request) {
  const std::scoped_lock hold(bodyLock);
  if (isNamed && request.target == "/web/page") return {.body = std::string(kNamingPage)};
  return {.body = body};
}

struct Stage {
  Stage() {
    Node& canvas = Node::Create("Canvas");
    canvas.Add<ui::Canvas>();
    host = &Node::CreatePanel("Host", &canvas);
    host->GetRect().SetSizeDelta(kViewSize);
    view = std::make_unique<ui::PageView>(*host);
    view->margins = {112, 128, 112, 64};
    view->visible = true;
  }

  void RunFrame() {
    clock.AdvanceFrame();
    world.RunFrame();
  }

  World world;
  SteppedClock clock{DateTime::Of(2026, 6, 10, 4)};
  LocalServer server{&Answer};
  Node* host = nullptr;
  std::unique_ptr<ui::PageView> view;
};

// Until the view has all that the page asked for, or a finding.
void Settle(Stage& stage) {
  for (int frame = 0; frame < kMostFrames && platform::Http::Current().HasPending(); ++frame) stage.RunFrame();
  FuzzExpect(!platform::Http::Current().HasPending(), "the page and its pictures never came");
  const auto end = std::chrono::steady_clock::now() + kMostWait;
  while (stage.view->IsBusy() && std::chrono::steady_clock::now() < end) {
    stage.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  FuzzExpect(!stage.view->IsBusy(), "the page was never read, or its pictures never decoded");
  stage.RunFrame();
}

void CheckPaints(const Node& host) {
  for (const Ref<ui::PageLayer>& layer : host.GetAllInChildren<ui::PageLayer>()) {
    for (const ui::PagePaint& paint : layer->Paints()) {
      FuzzExpect(paint.kind != ui::PagePaint::Kind::kPicture || paint.picture, "a picture paint has no picture");
      FuzzExpect(ToValidUtf8(paint.text) == paint.text, "a text paint is not UTF-8");
      FuzzExpect(paint.kind != ui::PagePaint::Kind::kText || paint.font.size > 0, "a text has no size");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Stage* stage = [] {
    QuietClient();
    return new Stage;
  }();
  const FuzzInput input(data, size);
  const bool isResource = input.kind == "sheet" || input.kind == "picture";
  {
    const std::scoped_lock hold(bodyLock);
    isNamed = isResource;
    body = isResource ? std::string(input.rest) : std::string(input.bytes);
  }
  ui::PageView& view = *stage->view;
  view.Load(stage->server.Url("/web/page"));
  Settle(*stage);
  CheckPaints(*stage->host);
  FuzzExpect(view.Title().find('\n') == std::string::npos, "the title has more than one line");

  // Taps down the page, which may follow a link to the same server, and scrolls to its end and back.
  for (int y = 0; y < 528; y += 48) view.Tap({static_cast<float>(y * 2 % 1056), -static_cast<float>(y)});
  view.ScrollBy(1e9F);
  const float most = std::max(static_cast<float>(view.PageHeight()) - kViewSize.y, 0.0F);
  FuzzExpect(view.ScrollOffset() >= 0 && view.ScrollOffset() <= most, "the page scrolled beyond its ends");
  view.ScrollBy(-1e9F);
  FuzzExpect(view.ScrollOffset() == 0, "the page did not scroll back to its top");
  Settle(*stage);
  CheckPaints(*stage->host);

  // The same bytes as a picture's decoding might answer them: taken only within the pixels allowed.
  const std::optional<gfx::Picture> decoded = ui::ReadPictureAnswer(input.bytes, ui::kMostPicturePixels);
  FuzzExpect(!decoded || (std::int64_t{decoded->size.x} * decoded->size.y <= ui::kMostPicturePixels &&
                          decoded->bytes.size() == std::size_t(decoded->size.x) * decoded->size.y * 4),
             "a picture answered past its bounds was taken");

  const ui::LaidOutPage answered = ui::ReadAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!answered.fault) {
    const ui::PageLayout& layout = answered.layout;
    for (const ui::PagePaint& paint : layout.Paint({0, 0, 1056, layout.height}).scrolled) {
      FuzzExpect(ToValidUtf8(paint.text) == paint.text, "a text paint that was taken is not UTF-8");
    }
    for (int y = 0; y < 528; y += 48) {
      if (const std::optional<std::string> url = layout.LinkAt(y * 2, y, 0)) {
        FuzzExpect(ToValidUtf8(*url) == *url, "a link that was taken is not UTF-8");
      }
    }
  }
  return 0;
}
