#include "account/web/web_view_component.h"
#include "account/web/web_view_window_ctrl.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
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
  EXPECT_EQ((std::array{left, top, right, bottom}), (std::array{112, 128, 112, 64}));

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

}  // namespace
