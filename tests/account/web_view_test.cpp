#include <thread>

#include "account/web/web_view_component.h"
#include "account/web/web_view_window_ctrl.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/web/page_layer.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/ui/shell_test.h"

namespace {

struct FakeWebViews final : platform::WebViews {
  struct View final : platform::WebView {
    void Load(const std::string& url) override { loaded.push_back(url); }
    void Evaluate(const std::string&) override {}
    std::string Title() const override { return "公告<b>"; }
    std::vector<std::string> loaded;
  };

  std::unique_ptr<platform::WebView> Create(Node&) override {
    auto view = std::make_unique<View>();
    last = view.get();
    return view;
  }

  View* last = nullptr;
};

class WebViewTest : public ShellTest {
 protected:
  WebViewTest() {
    platform::Provide<platform::WebViews>(views);
    SceneManager::InitializeOption();
  }

  FakeWebViews::View& Show(const std::string& url) {
    CanvasManager::HdlWebViewWindowCtrl().Open(url);
    EXPECT_TRUE(RunUntil([this] { return views->last != nullptr; }));
    return *views->last;
  }

  std::shared_ptr<FakeWebViews> views = std::make_shared<FakeWebViews>();
};

TEST(WebViewAddressTest, RelativeAddressesStayOnTheServer) {
  const std::array<const char*, 3> cases[] = {
      {"https://a.test/web", "news", "https://a.test/web/news"},
      {"https://a.test/web/", "news?x=1", "https://a.test/web/news?x=1"},
      {"https://a.test:81/web/", "/news", "https://a.test:81/news"},
      {"https://a.test/web/", "//b.test/", "https://a.test//b.test/"},
      {"https://a.test/web/", "http://b.test/", "http://b.test/"},
  };
  for (const auto& [base, url, whole] : cases) EXPECT_EQ(WebViewWindowCtrl::Resolve(base, url), whole);
}

TEST(WebViewAddressTest, TheStampGoesIntoTheQueryBeforeAPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://a.test/p", "https://a.test/p?wvt="},
      {"https://a.test/p?x=1", "https://a.test/p?x=1&wvt="},
      {"https://a.test/p#end", "https://a.test/p?wvt="},
      {"https://a.test/p?x=1#end?y", "https://a.test/p?x=1&wvt="},
      {"?x#end", "?x?wvt="},
  };
  for (const auto& [url, stamped] : cases) {
    const std::string whole = WebViewComponent::createAccessUrl(url);
    EXPECT_TRUE(whole.starts_with(stamped)) << whole;
    // The hour and minute, then the place as it was.
    const std::string_view address(url);
    const std::string_view place = address.substr(std::min(address.find('#'), address.size()));
    const std::size_t stampEnd = whole.find_first_not_of("0123456789", std::strlen(stamped));
    EXPECT_EQ(whole.substr(std::min(stampEnd, whole.size())), place) << whole;
  }
}

TEST_F(WebViewTest, LoadsOneStampedPageInsideItsRectangle) {
  WebViewWindowCtrl& window = CanvasManager::HdlWebViewWindowCtrl();
  window.Open("httpx://a.test/");
  EXPECT_TRUE(window.FinishedClose());

  window.Open("https://a.test/?p=1");
  window.Close();
  const FakeWebViews::View& view = Show("https://a.test/ignored");
  ASSERT_EQ(view.loaded.size(), 1);
  EXPECT_TRUE(view.loaded[0].starts_with("https://a.test/?p=1&wvt=")) << view.loaded[0];
  const auto [left, top, right, bottom] = view.margins;
  EXPECT_EQ((std::array{left, top, right, bottom}), (std::array{112, 156, 112, 92}));

  window.Close();
  EXPECT_TRUE(RunUntil([&] { return window.FinishedClose(); }));
}

TEST_F(WebViewTest, TheTitleBarShowsThePagesTitleAsPlainText) {
  Show("https://a.test/");
  RunFrames();
  EXPECT_EQ(TextAt(CanvasManager::HdlWebViewWindowCtrl().GetNode(), "Base/Window/WebTarget/Heading"), "公告<\u2060b>");
}

TEST_F(WebViewTest, APageOpensOnlyWellFormedWebLinks) {
  const std::pair<const char*, const char*> cases[] = {
      {"cmd?openurl=https://b.test/&x=1", "https://b.test/"},
      {"cmd?openurl=https://b.test/&x", ""},
      {"a?b?openurl=https://b.test/", ""},
      {"cmd?openurl=file:///etc/passwd", ""},
      {"https://ads.quorrel.example/adredirect?openurl=https://b.test/",
       "https://ads.quorrel.example/adredirect?openurl=https://b.test/"},
      {"https://ads.quorrel.example\\adredirect", "https://ads.quorrel.example/adredirect"},
      {"https://evil.test/ads.quorrel.example/adredirect", ""},
      {"https://evilads.quorrel.example/adredirect", ""},
  };
  const FakeWebViews::View& view = Show("https://a.test/");
  for (const auto& [message, opened] : cases) {
    view.onMessage(message);
    EXPECT_EQ(Join(std::exchange(World::System<platform::LocalDesktop>().openedUrls, {}), " "), opened) << message;
  }
}

// The window with the engine's own view, over pages of a server on this machine.
class WebPageWindowTest : public ShellTest {
 protected:
  WebPageWindowTest() { SceneManager::InitializeOption(); }

  LocalServer::Answer Answer(const LocalServer::Request& request) {
    const std::scoped_lock hold(lock);
    asked.push_back(request.target);
    const auto found = pages.find(request.target.substr(0, request.target.find('?')));
    return found == pages.end() ? LocalServer::Answer{.status = 404} : LocalServer::Answer{.body = found->second};
  }
  std::vector<std::string> Asked() {
    const std::scoped_lock hold(lock);
    return asked;
  }

  static Node& Target() { return CanvasManager::HdlWebViewWindowCtrl().GetNode().At("Base/Window/WebTarget"_path); }
  // The screen point of a word that the page draws, once it shows.
  std::optional<Vec2> Word(std::string_view text) const {
    const Ref<Node> viewport = Target().Find("WebPage"_path);
    if (!viewport) return std::nullopt;
    const Rect screen = ui::ScreenRect(*viewport);
    for (const Ref<ui::PageLayer>& layer : viewport->GetAllInChildren<ui::PageLayer>()) {
      for (const ui::PagePaint& paint : layer->Paints()) {
        if (paint.text != text) continue;
        const float scale = screen.width / viewport->GetRect().Size().x;
        return Vec2(screen.x + (paint.box.x + paint.box.width / 2.0F) * scale,
                    screen.Max().y - (paint.box.y + paint.box.height / 2.0F) * scale);
      }
    }
    return std::nullopt;
  }
  void TapAt(Vec2 point) {
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(5);
  }

  std::mutex lock;
  std::vector<std::string> asked;
  std::map<std::string, std::string> pages = {
      {"/web/a",
       "<title>公告</title><body style='margin:0;line-height:60px'><p><a href='b?x=1'>next</a></p>"
       "<p><a href='quorrel:cmd?openurl=https://b.test/&x=1'>out</a></p></body>"},
      {"/web/b", "<title>規章</title><p>second</p>"}};
  LocalServer server{[this](const LocalServer::Request& request) { return Answer(request); }};
};

TEST_F(WebPageWindowTest, ThePagesLinksLoadWithTheirStampOrOpenTheBrowser) {
  CanvasManager::HdlWebViewWindowCtrl().Open(server.Url("/web/a"));
  ASSERT_TRUE(RunUntil([&] { return Word("next").has_value(); }));
  RunFrames();
  EXPECT_EQ(TextAt(Target(), "Heading"), "公告");

  TapAt(*Word("out"));
  EXPECT_EQ(std::exchange(World::System<platform::LocalDesktop>().openedUrls, {}),
            std::vector<std::string>{"https://b.test/"});

  TapAt(*Word("next"));
  ASSERT_TRUE(RunUntil([&] { return Word("second").has_value(); }));
  RunFrames();
  EXPECT_EQ(TextAt(Target(), "Heading"), "規章");
  const std::vector<std::string> requests = Asked();
  ASSERT_EQ(requests.size(), 2);
  EXPECT_TRUE(requests[1].starts_with("/web/b?x=1&wvt=")) << requests[1];

  // Closing the window takes the page away with the view.
  CanvasManager::HdlWebViewWindowCtrl().Close();
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlWebViewWindowCtrl().FinishedClose(); }));
  RunFrames();
  EXPECT_FALSE(Target().Find("WebPage"_path));
}

TEST_F(WebPageWindowTest, TheTitleBarShowsOneLineOfTheTitleAndNothingOfThePage) {
  std::string longTitle = "公告：";
  for (int i = 0; i < 40; ++i) longTitle += "星露";
  pages = {{"/web/long", fmt::format("<title>\n  {}\n</title><p>after</p>", longTitle)},
           {"/web/open", "<title>公告<p>the page's own words</p>"}};
  CanvasManager::HdlWebViewWindowCtrl().Open(server.Url("/web/long"));
  ASSERT_TRUE(RunUntil([&] { return Word("after").has_value(); }));
  RunFrames();
  EXPECT_EQ(TextAt(Target(), "Heading"), longTitle);
  ui::Label& heading = Target().At("Heading"_path).Require<ui::Label>();
  const ui::TextLayout& shown = heading.Layout();
  EXPECT_EQ(shown.lineCount, 1);
  EXPECT_EQ(shown.fontSize, heading.FontSize()) << "the title is drawn shrunken";
  EXPECT_LE(shown.size.x, heading.GetRect().Size().x);
  EXPECT_EQ(shown.letters.back().letter.code, U'\u2026') << "the title is cut without an ellipsis";

  CanvasManager::HdlWebViewWindowCtrl().Close();
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlWebViewWindowCtrl().FinishedClose(); }));
  CanvasManager::HdlWebViewWindowCtrl().Open(server.Url("/web/open"));
  ASSERT_TRUE(RunUntil([] { return Target().Find("WebPage"_path) != nullptr; }));
  // The page is read beside the frames.
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(TextAt(Target(), "Heading"), "");
}

}  // namespace
