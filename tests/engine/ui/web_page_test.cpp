#include <atomic>
#include <numbers>

#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/ui/web/page_layer.h"
#include "engine/ui/web/page_view.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/engine/platform/local_server.h"

namespace ui {
namespace {

// The view's host: 600 by 400 at (100, 100) of a 1280 by 720 screen, with the margins that put the view over it.
constexpr Rect kHost{100, 100, 600, 400};
constexpr platform::WebView::Margins kMargins{100, 220, 580, 100};

std::string PictureFile(Vec2Int size) { return gfx::Picture::Filled(size, Color::FromBytes(255, 171, 46)).EncodePng(); }

class WebPageTest : public UiTest {
 protected:
  WebPageTest() {
    view.margins = kMargins;
    view.visible = true;
  }

  // What the server answers at each path, and how often each was asked for.
  LocalServer::Answer Answer(const LocalServer::Request& request) {
    const std::string path = request.target.substr(0, request.target.find('?'));
    ++asked[path];
    const auto found = pages.find(path);
    return found == pages.end() ? LocalServer::Answer{.status = 404} : found->second;
  }

  void Open(const std::string& path) {
    view.Load(server.Url(path));
    ASSERT_TRUE(RunUntil([&] { return !platform::Http::Current().HasPending(); }));
    RunFrames(2);
  }

  PagePaints Painted() const {
    PagePaints all;
    for (const Ref<PageLayer>& layer : host.GetAllInChildren<PageLayer>()) {
      all.insert(all.end(), layer->Paints().begin(), layer->Paints().end());
    }
    return all;
  }
  std::optional<PagePaint> TextPaint(std::string_view text) const {
    const PagePaints paints = Painted();
    const auto found = std::ranges::find_if(
        paints, [&](const PagePaint& paint) { return paint.kind == PagePaint::Kind::kText && paint.text == text; });
    return found == paints.end() ? std::nullopt : std::optional(*found);
  }
  std::string AllText() const {
    std::string text;
    for (const PagePaint& paint : Painted()) text += paint.text;
    return text;
  }
  // On the screen, from its lower left corner.
  Vec2 ScreenPoint(const PageBox& box) const {
    const float top = kHost.y + kHost.height;
    return {kHost.x + static_cast<float>(box.x) + static_cast<float>(box.width) / 2,
            top - (static_cast<float>(box.y) + static_cast<float>(box.height) / 2 - view.ScrollOffset())};
  }
  float ScrollerY() const { return host.At("WebPage/Scroll").GetRect().AnchoredPosition().y; }

  std::map<std::string, LocalServer::Answer> pages;
  std::map<std::string, int> asked;
  LocalServer server{[this](const LocalServer::Request& request) { return Answer(request); }};
  Node& host = AddBox(root, kHost, "Host");
  PageView view{host};
};

TEST_F(WebPageTest, TextTakesThePagesSizeWeightColourAndAlignment) {
  pages["/site/style.css"] = {".big { font-size: 30px; font-weight: bold; color: #e5484d; text-align: center; }"};
  pages["/site/page"] = {
      "<html><head><title>公告</title><link rel=stylesheet href=style.css></head><body style='margin:0'>"
      "<p class=big>Hello</p><p style='color:#1f6f78'>plain</p><script>document.write('ran')</script></body>"};
  Open("/site/page");

  EXPECT_EQ(view.Title(), "公告");
  EXPECT_EQ(asked["/site/style.css"], 1);
  const std::optional<PagePaint> big = TextPaint("Hello");
  ASSERT_TRUE(big) << AllText();
  EXPECT_EQ(big->font.size, 30);
  EXPECT_TRUE(big->font.bold);
  EXPECT_EQ(big->color, Color::FromBytes(0xe5, 0x48, 0x4d));
  // Centred in the view's 600 units.
  EXPECT_NEAR(big->box.x + big->box.width / 2.0, 300, 1);
  const std::optional<PagePaint> plain = TextPaint("plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->font.size, 20);
  EXPECT_FALSE(plain->font.bold);
  EXPECT_EQ(plain->color, Color::FromBytes(0x1f, 0x6f, 0x78));
  EXPECT_EQ(plain->box.x, 0);
  EXPECT_GT(plain->box.y, big->box.Bottom() - 1);
  EXPECT_EQ(AllText().find("ran"), std::string::npos) << "a script ran";
}

TEST_F(WebPageTest, ChineseTextWrapsWithinTheView) {
  std::string paragraph;
  for (int i = 0; i < 40; ++i) paragraph += "星露落下的夜裡，";
  pages["/page"] = {fmt::format("<body style='margin:0'><p>{}</p></body>", paragraph)};
  Open("/page");

  std::set<int> lines;
  for (const PagePaint& paint : Painted()) {
    if (paint.kind != PagePaint::Kind::kText) continue;
    lines.insert(paint.box.y);
    EXPECT_LE(paint.box.Right(), 600) << paint.text;
    EXPECT_FALSE(paint.text.starts_with("，")) << "a comma begins a line";
  }
  EXPECT_GE(lines.size(), 10);
}

TEST_F(WebPageTest, BackgroundsBordersAndTablesAreDrawn) {
  pages["/page"] = {
      "<body style='margin:0'><div style='background-color:#f0e2c4;border:4px solid #1f6f78;height:50px'></div>"
      "<table style='width:100%'><tr><td style='width:50%'>左</td><td>右</td></tr></table></body>"};
  Open("/page");

  const PagePaints paints = Painted();
  const auto fills = [&](Color color) {
    return std::ranges::count_if(
        paints, [&](const PagePaint& paint) { return paint.kind == PagePaint::Kind::kFill && paint.color == color; });
  };
  EXPECT_EQ(fills(Color::FromBytes(0xf0, 0xe2, 0xc4)), 1);
  EXPECT_EQ(fills(Color::FromBytes(0x1f, 0x6f, 0x78)), 4);
  const std::optional<PagePaint> left = TextPaint("左");
  const std::optional<PagePaint> right = TextPaint("右");
  ASSERT_TRUE(left && right) << AllText();
  EXPECT_EQ(left->box.y, right->box.y);
  EXPECT_GT(right->box.x, 300) << "the cells ran together";
}

TEST_F(WebPageTest, BulletsAreRoundOrSquareInTheMiddleOfTheirLines) {
  pages["/page"] = {
      "<body style='margin:0;color:#204080;font-size:36px'><ul><li>甲</ul>"
      "<ul style='list-style-type:square'><li>乙</ul></body>"};
  Open("/page");

  PagePaints bullets;
  std::ranges::copy_if(Painted(), std::back_inserter(bullets), [](const PagePaint& paint) {
    return paint.kind == PagePaint::Kind::kFill && paint.color == Color::FromBytes(0x20, 0x40, 0x80);
  });
  ASSERT_EQ(bullets.size(), 2);
  for (const auto& [bullet, text, radius] :
       {std::tuple(bullets[0], "甲", bullets[0].box.width / 2), std::tuple(bullets[1], "乙", 0)}) {
    const std::optional<PagePaint> line = TextPaint(text);
    ASSERT_TRUE(line) << AllText();
    EXPECT_EQ(bullet.box.width, bullet.box.height) << text;
    EXPECT_GE(bullet.box.width, 2) << text;
    EXPECT_LT(bullet.box.x + bullet.box.width, line->box.x) << text;
    EXPECT_NEAR(bullet.box.y + bullet.box.height / 2.0, line->box.y + line->box.height / 2.0, 1.5) << text;
    EXPECT_EQ(bullet.radius, radius) << text;
  }
}

TEST_F(WebPageTest, PicturesComeRelativeToThePageOnceEach) {
  pages["/notes/banner.png"] = {PictureFile({40, 20})};
  pages["/notes/page"] = {
      "<body style='margin:0'><img src=banner.png><img src='/notes/banner.png'><img src=gone.png>"
      "<div style='background-image:url(banner.png);width:80px;height:20px'></div><p>after</p></body>"};
  Open("/notes/page");

  EXPECT_EQ(asked["/notes/banner.png"], 1);
  EXPECT_EQ(asked["/notes/gone.png"], 1);
  std::vector<PageBox> pictures;
  for (const PagePaint& paint : Painted()) {
    if (paint.kind == PagePaint::Kind::kPicture) pictures.push_back(paint.box);
  }
  ASSERT_EQ(pictures.size(), 4) << "two pictures and a background of two tiles";
  EXPECT_EQ((PageBox{pictures[0].x, pictures[0].y, 40, 20}), pictures[0]);
  EXPECT_EQ(pictures[1].x, pictures[0].Right());
  EXPECT_TRUE(TextPaint("after")) << "a missing picture stopped the page";

  view.Load(server.Url("/notes/page"));
  EXPECT_TRUE(RunUntil([&] { return !platform::Http::Current().HasPending(); }));
  EXPECT_EQ(asked["/notes/banner.png"], 2) << "another page fetches its pictures anew";
}

TEST_F(WebPageTest, PicturesFromElsewhereAreNotFetched) {
  pages["/page"] = {"<body><img src='http://example.test/banner.png'><p>after</p></body>"};
  view.Load(server.Url("/page"));
  // A transfer that a frame starts is still under way at its end.
  ASSERT_TRUE(RunUntil([&] { return TextPaint("after").has_value(); }));
  EXPECT_FALSE(platform::Http::Current().HasPending());
}

TEST_F(WebPageTest, ThePageScrollsByDragAndWheelWithinItsLength) {
  std::string body = "<body style='margin:0'>";
  for (int i = 0; i < 60; ++i) body += fmt::format("<p style='margin:0;line-height:40px'>第{}段</p>", i);
  pages["/long"] = {body + "</body>"};
  Open("/long");
  ASSERT_EQ(view.PageHeight(), 60 * 40);

  Pull({400, 200}, {400, 350});
  Release({400, 350});
  EXPECT_NEAR(view.ScrollOffset(), 150, 2);
  EXPECT_EQ(ScrollerY(), view.ScrollOffset());
  GetInput().TurnWheel(-2);
  RunFrames();
  EXPECT_NEAR(view.ScrollOffset(), 150 + 2 * kWheelStep, 2);
  GetInput().TurnWheel(100);
  RunFrames();
  EXPECT_EQ(view.ScrollOffset(), 0);
  view.ScrollBy(1e6F);
  EXPECT_EQ(view.ScrollOffset(), 60 * 40 - 400);

  // Outside the view a drag moves nothing.
  Pull({900, 200}, {900, 400});
  Release({900, 400});
  EXPECT_EQ(view.ScrollOffset(), 60 * 40 - 400);
}

TEST_F(WebPageTest, TappedLinksLoadPagesOrSendMessages) {
  pages["/web/a"] = {
      "<body style='margin:0;line-height:60px'><p><a href='b?x=1'>next</a></p>"
      "<p><a href='quorrel:cmd?openurl=https://b.test/&x=1'>message</a></p><p><a href='javascript:go()'>script</a></p>"
      "<p><a href='#top'>here</a></p></body>"};
  pages["/web/b"] = {"<body><p>second</p></body>"};
  std::vector<std::string> messages;
  std::vector<std::string> links;
  view.onMessage = Unowned([&messages](const std::string& message) { messages.push_back(message); });
  Open("/web/a");

  for (const char* text : {"message", "script", "here"}) {
    const std::optional<PagePaint> link = TextPaint(text);
    ASSERT_TRUE(link) << text;
    Tap(ScreenPoint(link->box));
  }
  EXPECT_EQ(messages, std::vector<std::string>{"cmd?openurl=https://b.test/&x=1"});
  EXPECT_EQ(asked["/web/a"], 1) << "a link that leads nowhere loaded a page";

  // Without an owner to load it, the view follows the link itself.
  Tap(ScreenPoint(TextPaint("next")->box));
  ASSERT_TRUE(RunUntil([&] { return TextPaint("second").has_value(); }));

  view.onLink = Unowned([&links](const std::string& url) { links.push_back(url); });
  Open("/web/a");
  Tap(ScreenPoint(TextPaint("next")->box));
  EXPECT_EQ(links, std::vector<std::string>{server.Url("/web/b?x=1")});
}

TEST_F(WebPageTest, AReloadLoadsThePageAgainAndNoOtherScriptRuns) {
  pages["/page"] = {"<p>a</p>"};
  Open("/page");
  view.Evaluate("location.href='/other'");
  RunFrames();
  EXPECT_EQ(asked["/page"], 1);
  view.Evaluate("location.reload()");
  ASSERT_TRUE(RunUntil([&] { return !platform::Http::Current().HasPending(); }));
  EXPECT_EQ(asked["/page"], 2);
}

TEST_F(WebPageTest, BadPagesShowWhatTheyCanOrSaySo) {
  std::string deep = "<p>top</p>";
  for (int i = 0; i < 100000; ++i) deep += "<div>";
  deep += "bottom";
  std::string tables = "<p>top</p>";
  for (int i = 0; i < 3000; ++i) tables += "<table><tr><td>";
  const std::pair<LocalServer::Answer, std::vector<std::string>> cases[] = {
      {{std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)}, {"這個網址的內容不是網頁，無法顯示。"}},
      {{"<p>cut <b>sho"}, {"cut", "sho"}},
      {{"just text, no markup"}, {"just"}},
      {{std::string(kLargestPage + 1, 'x')}, {"這個網頁超過2MB，無法顯示。"}},
      {{deep}, {"top"}},
      {{tables}, {"top"}},
      {{.status = 404}, {"找不到這個網頁。"}},
      {{"<table><tr><td>a<td>b</table><ul><li>c<li>d</ul>"}, {"a", "b", "c", "d"}},
  };
  for (const auto& [answer, shown] : cases) {
    pages["/bad"] = answer;
    Open("/bad");
    for (const std::string& text : shown) EXPECT_THAT(AllText(), testing::HasSubstr(text));
  }

  view.Load("http://example.test/");
  EXPECT_FALSE(platform::Http::Current().HasPending()) << "a page elsewhere was fetched";
  RunFrames();
  EXPECT_THAT(AllText(), testing::HasSubstr("這個網頁不在遊戲的伺服器上，無法在遊戲中開啟。"));
}

TEST_F(WebPageTest, ALayerDrawsItsPaintsDownFromTheTopOfThePageWithinTheirClips) {
  const auto picture = MakeShared<gfx::Texture>(gfx::Picture::Filled({4, 4}, Color::White()));
  PageLayer& layer = AddBox(root, kHost, "Layer").Add<PageLayer>();
  // Of a picture 40 by 20 at (10, 20), only its top quarter shows; a fill keeps its round corners unless it is cut.
  layer.SetPaints({{.kind = PagePaint::Kind::kPicture,
                    .box = {10, 20, 40, 20},
                    .clip = {0, 0, 100, 25},
                    .color = Color::White(),
                    .picture = picture}});
  const Mesh& shown = layer.GetMesh();
  ASSERT_EQ(shown.vertices.size(), 4);
  EXPECT_EQ(shown.texture, picture);
  EXPECT_EQ(shown.Bounds(), (Rect{10, -25, 40, 5}));
  Rect uv = Rect::Between(shown.vertices[0].uv, shown.vertices[0].uv);
  for (const Vertex& vertex : shown.vertices)
    uv = Rect::Between(glm::min(uv.Min(), vertex.uv), glm::max(uv.Max(), vertex.uv));
  EXPECT_EQ(uv, (Rect{0, 0.75F, 1, 0.25F})) << "the picture is upside down";

  const PageBox box{0, 0, 100, 50};
  layer.SetPaints({{.box = box, .clip = box, .color = Color::Black(), .radius = 12}});
  EXPECT_GT(layer.GetMesh().vertices.size(), 4) << "the corners are square";
  EXPECT_EQ(layer.GetMesh().Bounds(), (Rect{0, -50, 100, 50}));
  // Whole, once over: the box less what its four round corners cut away.
  const std::vector<Vertex> triangles = layer.GetMesh().TriangleList();
  float area = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = Vec2(triangles[i + 1].position) - Vec2(triangles[i].position);
    const Vec2 b = Vec2(triangles[i + 2].position) - Vec2(triangles[i].position);
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  EXPECT_NEAR(area, 100 * 50 - (4 - std::numbers::pi_v<float>)*12 * 12, 10) << "a part of the fill is missing";
  layer.SetPaints({{.box = box, .clip = {0, 10, 100, 100}, .color = Color::Black(), .radius = 12}});
  EXPECT_EQ(layer.GetMesh().vertices.size(), 4);
  EXPECT_EQ(layer.GetMesh().Bounds(), (Rect{0, -50, 100, 40}));
}

TEST(WebPageAddressTest, AddressesResolveAgainstThePage) {
  const std::array<const char*, 3> cases[] = {
      {"http://h:1/web/notice?wvt=95", "style.css", "http://h:1/web/style.css"},
      {"http://h:1/web/notice", "/pic.png", "http://h:1/pic.png"},
      {"http://h:1/web/notice", "//other/x", "http://other/x"},
      {"http://h:1/web/notice", "https://b.test/", "https://b.test/"},
      {"http://h:1/web/notice", "quorrel:cmd?openurl=x", "quorrel:cmd?openurl=x"},
      {"http://h:1/web/notice?a=1", "?b=2", "http://h:1/web/notice?b=2"},
      {"http://h:1/web/notice", "#top", "http://h:1/web/notice#top"},
      {"http://h:1/a/b/c", "../d", "http://h:1/a/d"},
      {"http://h:1/a/b/c", "./d", "http://h:1/a/b/d"},
      {"http://h:1/a", "../../../d", "http://h:1/d"},
      {"http://h:1", "d", "http://h:1/d"},
  };
  for (const auto& [base, url, whole] : cases) EXPECT_EQ(ResolvePageAddress(base, url), whole) << base << " " << url;
}

TEST(WebPageNestingTest, APageIsCutWhereItNestsTooDeeply) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<div><div><div>a</div></div></div>", "<div><div><div>a</div></div></div>"},
      {"<div><div><div><div>a", "<div><div><div>"},
      {"<div></div><div></div><div></div><div></div>", "<div></div><div></div><div></div><div></div>"},
      {"<p><p><p><p><li><li><br><img src=x><td><td>a", "<p><p><p><p><li><li><br><img src=x><td><td>a"},
      {"<div><x/><x/><x/><x/>", "<div><x/><x/><x/><x/>"},
      {"<script><div><div><div><div></script>a", "<script><div><div><div><div></script>a"},
      {"<!-- <div><div><div><div> -->a", "<!-- <div><div><div><div> -->a"},
      {"<b><i><u><s>", "<b><i><u>"},
      {"<table><tr><td><table></table><table><td>a", "<table><tr><td><table></table><table><td>a"},
      {"<table><td><table><td><table>", "<table><td><table><td>"},
      {"</table></table><table><td><table>", "</table></table><table><td><table>"},
  };
  for (const auto& [html, kept] : cases) EXPECT_EQ(WithinNesting(html, {.elements = 3, .tables = 2}), kept) << html;
}

}  // namespace
}  // namespace ui
