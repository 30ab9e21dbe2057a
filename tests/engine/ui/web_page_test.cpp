/*
 * Drives a page view end to end and checks what it paints. The fixture's map of paths feeds a
 * local HTTP server; a page opened in the view is fetched from it, laid out by a separate page
 * program and painted by layers below the view's node while frames run, and tests read those
 * paints, the scroll offset and the request counts. The map is filled before a page is opened,
 * since the server's threads read it. Further tests call the parts alone: the page program,
 * picture decoding, encodings, addresses and the reader that bounds a page's tree.
 */
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <numbers>
#include <set>
#include <thread>

#include <unistd.h>

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/base/utf16.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/atlas.h"
#include "engine/ui/font.h"
#include "engine/ui/web/page_encoding.h"
#include "engine/ui/web/page_layer.h"
#include "engine/ui/web/page_text.h"
#include "engine/ui/web/page_view.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/engine/render/picture_files.h"
#include "tests/support/memory_bound.h"

namespace ui {
namespace {

// The view's host: 600 by 400 at (100, 100) of a 1280 by 720 screen, with the margins that put the view over it.
constexpr Rect kHost{100, 100, 600, 400};
// Left, top, right and bottom. Since the screen's y runs upward, the top margin is what remains
// above the host, 720 - (100 + 400) = 220, and the right one is 1280 - (100 + 600) = 580.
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
    // The query is cut off, so an address counts and answers by its path alone: /page?wvt=95 is
    // /page, and sheets linked as s.css?0 and s.css?1 are two fetches of one entry. Without a
    // question mark, find gives npos and substr keeps the whole target.
    const std::string path = request.target.substr(0, request.target.find('?'));
    {
      // The server answers on threads of its own, several at once.
      const std::scoped_lock hold(askedLock);
      ++asked[path];
    }
    // The lock covers the counts and not this map, which is read here on the server's threads. A
    // test may therefore change the map just while no request is under way, before Open or after
    // the view has gone idle.
    const auto found = pages.find(path);
    return found == pages.end() ? LocalServer::Answer{.status = 404} : found->second;
  }

  // Loads a page of the fixture's server and returns once the view is idle. The assertion inside
  // ends this method and not the calling test, so after a page that stays busy for 30 seconds the
  // test's own checks still run, against whatever is painted.
  void Open(const std::string& path) {
    view.Load(server.Url(path));
    // The page is read and its pictures decoded beside the frames, in real time.
    ASSERT_TRUE(RunUntilReally([&] { return !view.IsBusy(); }));
    RunFrames(2);
  }
  // Runs frames until the condition holds, with the limit measured in real time. The condition is
  // asked before the first frame, so one that holds already costs no frame, and a test that needs
  // a frame to pass must run it itself.
  template <class Condition>
  bool RunUntilReally(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A frame that waited past the time for work that should have been given up is no sooner.
    return std::chrono::steady_clock::now() <= end;
  }

  // Gathers copies of the paints of every layer below the host, the scrolled page's and the fixed
  // boxes' alike, layer by layer. Being copies, they stay as they are when later frames change the
  // layers; a test that needs one of the two groups alone looks below its own node.
  PagePaints Painted() const {
    PagePaints all;
    for (const Ref<PageLayer>& layer : host.GetAllInChildren<PageLayer>()) {
      all.insert(all.end(), layer->Paints().begin(), layer->Paints().end());
    }
    return all;
  }
  // Matches a whole run of text, not a part of one: a line painted as two runs is found by either
  // run's text and not by the two joined. The first match wins where a text occurs twice, and the
  // result is a copy, since the vector searched ends with this call.
  std::optional<PagePaint> TextPaint(std::string_view text) const {
    const PagePaints paints = Painted();
    const auto found = std::ranges::find_if(
        paints, [&](const PagePaint& paint) { return paint.kind == PagePaint::Kind::kText && paint.text == text; });
    return found == paints.end() ? std::nullopt : std::optional(*found);
  }
  // Joins the runs with nothing between them, so words that a space parted on the page may stand
  // together: the sheet test looks for cafécrème. It serves for texts that layout may split into
  // several runs, where TextPaint would miss them.
  std::string AllText() const {
    std::string text;
    for (const PagePaint& paint : Painted()) text += paint.text;
    return text;
  }
  // On the screen, from its lower left corner.
  Vec2 ScreenPoint(const PageBox& box) const {
    // A page's y grows downward from its top and the screen's grows upward, so the box's middle is
    // taken from the view's top edge at 500. A box at (0, 40), 100 by 20, gives (150, 450); with
    // the page scrolled by 30 it shows 30 higher, at 480.
    const float top = kHost.y + kHost.height;
    return {kHost.x + static_cast<float>(box.x) + static_cast<float>(box.width) / 2,
            top - (static_cast<float>(box.y) + static_cast<float>(box.height) / 2 - view.ScrollOffset())};
  }
  float ScrollerY() const { return host.At("WebPage/Scroll"_path).GetRect().AnchoredPosition().y; }

  // The order of these members matters. The server's threads use the map, the lock and the counts,
  // so these are made before it and outlive it, as members are destroyed in reverse; the view
  // comes last, so it ends while its host and the server still stand.
  std::map<std::string, LocalServer::Answer> pages;
  std::mutex askedLock;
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

// What a page shows is told in words, in its order and with its look, as the journeys' records keep it: the view's own
// message over the address it could not show, and a page's heading, its words and its underlined link.
TEST_F(WebPageTest, APageIsToldWordByWordInItsOrderAndLook) {
  const auto described = [&] {
    std::vector<std::string> runs;
    for (const Ref<PageLayer>& layer : host.GetAllInChildren<PageLayer>()) {
      for (std::string& run : layer->Described()) runs.push_back(std::move(run));
    }
    return runs;
  };
  Open("/missing");
  EXPECT_THAT(described(), testing::ElementsAre("\"找不到這個網頁。\" 24px bold #1F6F78FF",
                                                fmt::format("\"{}\" 18px #3B2F2AFF", server.Url("/missing"))));

  pages["/page"] = {
      "<body style='margin:0'><h1 style='font-size:30px;color:#102030'>公告</h1>"
      "<p style='font-size:16px;color:#000000'>請看<a href='/next' style='color:#0000ee'>here</a>"
      "<s>old</s><img src=pic.png></p>"};
  pages["/pic.png"] = {PictureFile({40, 20})};
  Open("/page");
  EXPECT_THAT(described(), testing::ElementsAre("\"公告\" 30px bold #102030FF", "\"請看\" 16px #000000FF",
                                                "\"here\" 16px underline #0000EEFF",
                                                "\"old\" 16px line-through #000000FF", "[picture pic.png]"));
  // And drawn so: a line of the link's colour under the link's word, and one through the struck word, as wide.
  for (const auto& [word, isUnder] : {std::pair{"here", true}, std::pair{"old", false}}) {
    const std::optional<PagePaint> paint = TextPaint(word);
    ASSERT_TRUE(paint) << word;
    // Meshes of a layer have y upward from the page's top, paints have it downward, hence the
    // minus: a box at 60 whose baseline lies 15 below its top has its baseline at -75.
    const float baseline = -static_cast<float>(paint->box.y + paint->font.baseline);
    bool isDrawn = false;
    for (const Ref<PageLayer>& layer : host.GetAllInChildren<PageLayer>()) {
      const std::vector<Vertex>& vertices = layer->GetMesh().vertices;
      for (std::size_t at = 0; at + 3 < vertices.size(); at += 4) {
        Vec2 min(vertices[at].position);
        Vec2 max = min;
        for (std::size_t corner = 1; corner < 4; ++corner) {
          min = glm::min(min, Vec2(vertices[at + corner].position));
          max = glm::max(max, Vec2(vertices[at + corner].position));
        }
        const Rect line = Rect::Between(min, max);
        // A letter takes its shape from a patch of the atlas, so its opposite corners differ in
        // uv. Equal ones mean a rectangle of plain colour, which is what a line under or through a
        // word is.
        const bool isFlat = vertices[at].uv == vertices[at + 2].uv;
        const bool isPlaced = isUnder ? line.Max().y <= baseline : line.y > baseline;
        // A line counts when it is at most 3 thick, starts exactly at the word's left edge, is as
        // wide as the word within 2, and reaches less than 8 below and less than 12 above the
        // baseline, so that a line elsewhere on the page does not pass for this word's.
        isDrawn = isDrawn ||
                  (isFlat && isPlaced && line.height > 0 && line.height <= 3 &&
                   std::abs(line.width - static_cast<float>(paint->box.width)) <= 2 &&
                   line.x == static_cast<float>(paint->box.x) && line.y > baseline - 8 && line.Max().y < baseline + 12);
      }
    }
    EXPECT_TRUE(isDrawn) << word << " is drawn without its line";
  }
}

TEST_F(WebPageTest, ChineseTextWrapsWithinTheView) {
  std::string paragraph;
  // Eight characters, 40 times over, make 320. At the default size of 20, with each character 20
  // wide, 30 fit across 600, so the paragraph needs 11 lines; the test asks for at least ten,
  // counted by their distinct y, since one line may come as several paints.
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
  // Counts plain rectangles by colour. The div's background is one, and its border, in the colour
  // of the second check, is four, one for each side.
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
  // A bullet is a square box with a radius: a round one has half its width, so one 12 wide has 6,
  // and a square one has none.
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

  // Three uses of the banner, two under differing spellings of its address and one as a
  // background, make one request, so pictures are shared by their resolved address. The missing
  // one is asked for once as well and not tried again.
  EXPECT_EQ(asked["/notes/banner.png"], 1);
  EXPECT_EQ(asked["/notes/gone.png"], 1);
  std::vector<PageBox> pictures;
  for (const PagePaint& paint : Painted()) {
    if (paint.kind == PagePaint::Kind::kPicture) pictures.push_back(paint.box);
  }
  // The background's box is 80 wide and 20 high and the picture 40 by 20, so it is painted as two
  // tiles side by side, which with the two img pictures makes four paints; the missing one adds
  // none.
  ASSERT_EQ(pictures.size(), 4) << "two pictures and a background of two tiles";
  EXPECT_EQ((PageBox{pictures[0].x, pictures[0].y, 40, 20}), pictures[0]);
  EXPECT_EQ(pictures[1].x, pictures[0].Right());
  EXPECT_TRUE(TextPaint("after")) << "a missing picture stopped the page";

  view.Load(server.Url("/notes/page"));
  EXPECT_TRUE(RunUntilReally([&] { return !view.IsBusy(); }));
  EXPECT_EQ(asked["/notes/banner.png"], 2) << "another page fetches its pictures anew";
}

TEST_F(WebPageTest, APictureThatIsMissingShowsItsWords) {
  pages["/ok.png"] = {PictureFile({40, 20})};
  // 2100 by 2100 is 4,410,000 pixels, more than the view allows, so this file comes whole and is
  // still treated as missing. The next test's pictures, of up to 4,194,304, are within the bound.
  pages["/big.png"] = {PictureFile({2100, 2100})};
  pages["/page"] = {
      "<body style='margin:0'><img src=gone.png alt='風鈴群島'><img src=big.png alt=vast><img src=ok.png alt=shown>"
      "<img src=gone.png><p>after</p></body>"};
  Open("/page");

  EXPECT_TRUE(TextPaint("風鈴群島")) << AllText();
  EXPECT_TRUE(TextPaint("vast")) << "a picture past the pixels allowed shows nothing";
  EXPECT_FALSE(TextPaint("shown")) << "the words stand in for a picture that came";
  EXPECT_EQ(
      std::ranges::count_if(Painted(), [](const PagePaint& paint) { return paint.kind == PagePaint::Kind::kPicture; }),
      1);
  EXPECT_EQ(asked["/gone.png"], 1);
}

// Pictures within the pixels allowed whose side is past what the device draws are drawn shrunk within it, at the size
// that the page gives them, rather than as black boxes.
TEST_F(WebPageTest, APicturePastTheLargestSideIsDrawnShrunkAtItsOwnSize) {
  // The tall one last, so that all three begin within what is drawn around the view.
  const Vec2Int sizes[] = {{65536, 64}, {16400, 255}, {64, 65536}};
  std::string page;
  // The areas are 4,194,304, 4,182,000 and again 4,194,304 pixels, which the view allows, so none
  // of the three may be refused for its area; it is the longer side of each that has to come out
  // at kLargestTextureSide or less.
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    pages[fmt::format("/p{}.png", i)] = {PictureFile(sizes[i])};
    page += fmt::format("<img src=p{}.png alt=alt{}><br>", i, i);
  }
  pages["/page"] = {"<body style='margin:0'>" + page};
  Open("/page");
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    const PagePaints paints = Painted();
    const auto found = std::ranges::find_if(paints, [&](const PagePaint& paint) {
      return paint.kind == PagePaint::Kind::kPicture && paint.source.ends_with(fmt::format("/p{}.png", i));
    });
    ASSERT_NE(found, paints.end()) << sizes[i].x << "x" << sizes[i].y << " is not drawn";
    EXPECT_EQ(Vec2Int(found->box.width, found->box.height), sizes[i]);
    const Vec2Int drawn = found->picture->Size();
    EXPECT_LE(std::max(drawn.x, drawn.y), gfx::kLargestTextureSide);
    // The shape must hold within a hundredth of itself, as the ratios differ so widely: 65536 by
    // 64 is 1024, give or take 10.24, and 64 by 65536 is about 0.00098, give or take 0.00001.
    EXPECT_NEAR(static_cast<double>(drawn.x) / drawn.y, static_cast<double>(sizes[i].x) / sizes[i].y,
                static_cast<double>(sizes[i].x) / sizes[i].y * 0.01);
  }
}

// Pages not in UTF-8 show their words: one in Latin-1 that names no encoding, as a manual shipped with a library is,
// and one in Big5 whose answer names it.
TEST_F(WebPageTest, APageInAnotherEncodingShowsItsWords) {
  std::string manual = "<html><head><title>Fran\xE7ois</title></head><body><p>caf\xE9</p>";
  for (int i = 0; i < 100; ++i) manual += "<p>The XSLT C library.</p>";
  pages["/manual"] = {manual + "</body></html>"};
  pages["/notice"] = {.body = "<title>\xA4\xBD\xA7\x69</title><p>\xBA\xF4\xAD\xB6\xAA\xBA\xA4\xBA\xAE\x65</p>",
                      .headers = {{"Content-Type", "text/html; charset=big5"}}};
  Open("/manual");
  EXPECT_TRUE(TextPaint("café")) << AllText().substr(0, 200);
  EXPECT_EQ(view.Title(), "François");
  Open("/notice");
  EXPECT_THAT(AllText(), testing::HasSubstr("網頁的內容"));
  EXPECT_EQ(view.Title(), "公告");
}

// A style sheet reads in the encoding that a browser reads it in: its byte-order mark, else its answer's charset, else
// its own @charset, else the encoding of the page that links it or the sheet that imports it; a page's own style
// element reads as the page does. (The page's text runs together, without its spaces.)
TEST_F(WebPageTest, AStyleSheetInAnotherEncodingShowsItsWords) {
  const std::string big5 = "\xBA\xF4\xAD\xB6\xAA\xBA\xA4\xBA\xAE\x65";
  const std::string latin1 = "caf\xE9 cr\xE8me";
  // The words come out as generated text before each paragraph, so they reach the paints just when
  // the sheet was both decoded and applied. Doubled braces are how fmt writes one brace.
  const auto before = [](std::string_view words) { return fmt::format("p::before{{content:\"{}\"}}", words); };
  const LocalServer::Answer big5Page{.body = "<link rel=stylesheet href=s.css><p>after</p>",
                                     .headers = {{"Content-Type", "text/html; charset=big5"}}};
  const struct {
    std::string name;
    std::map<std::string, LocalServer::Answer> files;
    std::string words;
  } cases[] = {
      {"latin-1 named by its answer",
       {{"/page", {"<link rel=stylesheet href=s.css><p>after</p>"}},
        {"/s.css", {.body = before(latin1), .headers = {{"Content-Type", "text/css; charset=iso-8859-1"}}}}},
       "cafécrème"},
      {"big5 named by its @charset",
       {{"/page", {"<link rel=stylesheet href=s.css><p>after</p>"}},
        {"/s.css", {"@charset \"big5\";\n" + before(big5)}}},
       "網頁的內容"},
      {"big5 naming nothing, in a big5 page", {{"/page", big5Page}, {"/s.css", {before(big5)}}}, "網頁的內容"},
      {"latin-1 naming nothing, in a latin-1 page",
       {{"/page", {"<meta charset=iso-8859-1><link rel=stylesheet href=s.css><p>after</p>"}},
        {"/s.css", {before(latin1)}}},
       "cafécrème"},
      {"its answer before its @charset",
       {{"/page", {"<link rel=stylesheet href=s.css><p>after</p>"}},
        {"/s.css",
         {.body = "@charset \"big5\";\n" + before(latin1), .headers = {{"Content-Type", "text/css; charset=latin1"}}}}},
       "cafécrème"},
      {"utf-8 by its mark, in a big5 page",
       {{"/page", big5Page}, {"/s.css", {"\xEF\xBB\xBF" + before("網頁")}}},
       "網頁"},
      {"imported, in its importer's encoding",
       {{"/page", {"<link rel=stylesheet href=s.css><p>after</p>"}},
        {"/s.css", {"@charset \"big5\";\n@import url(t.css);"}},
        {"/t.css", {before(big5)}}},
       "網頁的內容"},
      {"a page's own style element, as the page reads",
       {{"/page",
         {.body = "<style>" + before(big5) + "</style><p>after</p>",
          .headers = {{"Content-Type", "text/html; charset=big5"}}}}},
       "網頁的內容"},
  };
  for (const auto& each : cases) {
    pages = each.files;
    Open("/page");
    EXPECT_THAT(AllText(), testing::HasSubstr(each.words + "after")) << each.name;
  }
}

TEST_F(WebPageTest, PicturesFromElsewhereAreNotFetched) {
  pages["/page"] = {"<body><img src='http://example.test/banner.png'><p>after</p></body>"};
  // The page is loaded without Open, which waits until the view is idle: by then a wrongly started
  // fetch might have ended and left no trace. Here the check is made as soon as the text is
  // painted.
  view.Load(server.Url("/page"));
  // A transfer that a frame starts is still under way at its end.
  ASSERT_TRUE(RunUntilReally([&] { return TextPaint("after").has_value(); }));
  EXPECT_FALSE(platform::Http::Current().HasPending());
}

TEST_F(WebPageTest, ThePageScrollsByDragAndWheelWithinItsLength) {
  std::string body = "<body style='margin:0'>";
  for (int i = 0; i < 60; ++i) body += fmt::format("<p style='margin:0;line-height:40px'>第{}段</p>", i);
  pages["/long"] = {body + "</body>"};
  Open("/long");
  // Sixty paragraphs of one 40-unit line, without margins, make 2400, and as the view shows 400 of
  // them the offset can go up to 2000.
  ASSERT_EQ(view.PageHeight(), 60 * 40);

  // The pull goes 150 up the screen, which carries the page up with it and shows what lies further
  // down, so the offset grows by 150.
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

TEST_F(WebPageTest, FixedBoxesStayInTheViewAsThePageScrolls) {
  constexpr Color kBar = Color::FromBytes(0xe5, 0x48, 0x4d);
  constexpr Color kCorner = Color::FromBytes(0x1f, 0x6f, 0x78);
  std::string body =
      "<body style='margin:0'><div style='position:fixed;top:0;left:0;width:200px;height:40px;"
      "background-color:#e5484d'><a href='/web/next'>bar</a></div>";
  for (int i = 0; i < 60; ++i) body += fmt::format("<p style='margin:0;line-height:40px'>第{}段</p>", i);
  body += "<div style='position:fixed;right:0;bottom:0;width:100px;height:30px;background-color:#1f6f78'>corner</div>";
  pages["/web/long"] = {body + "</body>"};
  pages["/web/next"] = {"<p>next</p>"};
  Open("/web/long");
  ASSERT_EQ(view.PageHeight(), 60 * 40);

  // Reads one of the view's two nodes by itself: WebPage/Fixed holds the boxes that stay and
  // WebPage/Scroll the page that moves. Painted would mix the two, and their coordinates have
  // different origins once the page has scrolled.
  const auto paintsBelow = [&](const char* path) {
    PagePaints paints;
    for (const Ref<PageLayer>& layer : host.At(EnginePath(path)).GetAllInChildren<PageLayer>())
      paints.insert(paints.end(), layer->Paints().begin(), layer->Paints().end());
    return paints;
  };
  const auto fillOf = [](const PagePaints& paints, Color color) {
    const auto found = std::ranges::find_if(
        paints, [&](const PagePaint& paint) { return paint.kind == PagePaint::Kind::kFill && paint.color == color; });
    return found == paints.end() ? std::nullopt : std::optional(found->box);
  };
  for (const float scroll : {0.0F, 500.0F, 1e6F, 30.0F}) {
    // Back to the top first, so that each distance counts from 0. The distance of a million ends
    // at 2000, the furthest, and 30 comes after it to show that the boxes also stay when the page
    // stands near its top again.
    view.ScrollBy(-1e6F);
    view.ScrollBy(scroll);
    RunFrames();
    // In the view's own space, however far the page has scrolled, on a node that does not scroll.
    const PagePaints fixed = paintsBelow("WebPage/Fixed");
    EXPECT_EQ(fillOf(fixed, kBar), (PageBox{0, 0, 200, 40})) << "scrolled " << scroll;
    EXPECT_EQ(fillOf(fixed, kCorner), (PageBox{500, 370, 100, 30})) << "scrolled " << scroll;
    EXPECT_TRUE(std::ranges::any_of(
        fixed,
        [](const PagePaint& paint) { return paint.text == "corner" && !paint.box.Within(paint.clip).IsEmpty(); }))
        << "scrolled " << scroll;
    EXPECT_EQ(host.At("WebPage/Fixed"_path).GetRect().AnchoredPosition().y, 0);
    const PagePaints scrolled = paintsBelow("WebPage/Scroll");
    EXPECT_FALSE(fillOf(scrolled, kBar)) << "a fixed box is drawn on the page too";
    // The paragraph at the view's top, on the page that does, its letters in the middle of its line.
    const int top = static_cast<int>(view.ScrollOffset()) / 40 * 40;
    // Whole division finds the line under the view's top: an offset of 500 gives 500 / 40 * 40 =
    // 480, and letters 20 high in that line of 40 stand at 480 + 10 = 490.
    EXPECT_TRUE(std::ranges::any_of(scrolled,
                                    [&](const PagePaint& paint) {
                                      return paint.kind == PagePaint::Kind::kText &&
                                             paint.box.y == top + (40 - paint.box.height) / 2;
                                    }))
        << "scrolled " << scroll;
    // On the screen, the fixed boxes' origin is the view's top left corner, and the page's is as far above it as the
    // page has scrolled.
    const Node& viewport = host.At("WebPage"_path);
    const Rect bounds = viewport.GetRect().Bounds();
    // The view's top left corner in the world, from its own bounds, so the comparisons hold
    // wherever the host is placed. y runs upward here, and the scrolled node's origin therefore
    // lies the offset above this corner.
    const Vec2 corner(viewport.WorldMatrix() * Vec4(bounds.x, bounds.Max().y, 0, 1));
    EXPECT_EQ(Vec2(host.At("WebPage/Fixed"_path).WorldMatrix() * Vec4(0, 0, 0, 1)), corner) << "scrolled " << scroll;
    EXPECT_EQ(Vec2(host.At("WebPage/Scroll"_path).WorldMatrix() * Vec4(0, 0, 0, 1)),
              corner + Vec2(0, view.ScrollOffset()))
        << "scrolled " << scroll;
  }

  // A narrower view lays the page out again, with the corner at its right; a hidden view hides its fixed boxes too.
  view.margins.right += 100;
  ASSERT_TRUE(RunUntilReally([&] { return fillOf(paintsBelow("WebPage/Fixed"), kCorner)->x == 400; }));
  view.visible = false;
  RunFrames();
  EXPECT_FALSE(host.At("WebPage/Fixed"_path).IsActiveInHierarchy());
  view.visible = true;
  RunFrames();

  // A link in a fixed box is where it shows.
  view.ScrollBy(700);
  RunFrames();
  const PagePaints fixed = paintsBelow("WebPage/Fixed");
  const auto link = std::ranges::find(fixed, std::string("bar"), &PagePaint::text);
  ASSERT_NE(link, fixed.end());
  // ScreenPoint would take the scroll offset of 700 into account, but a fixed box does not move
  // with the page. The tap is therefore counted from the view's top edge: 500 - 20 = 480, the
  // middle of the bar's 40.
  Tap({kHost.x + static_cast<float>(link->box.x + link->box.width / 2), kHost.y + kHost.height - 20});
  ASSERT_TRUE(RunUntilReally([&] { return TextPaint("next").has_value(); }));
  EXPECT_EQ(asked["/web/next"], 1);
}

TEST_F(WebPageTest, WhatABoxCutsOffIsNotShownButAFixedBoxInsideItIs) {
  pages["/page"] = {
      "<body style='margin:0;line-height:40px'><div style='overflow:hidden;height:40px'><p style='margin:0'>seen</p>"
      "<p style='margin:0'>hidden</p><div style='position:fixed;top:100px;left:0;width:100px;height:40px;"
      "overflow:hidden'><p style='margin:0'>held</p><p style='margin:0'>cut</p></div></div>"
      "<div style='overflow-x:hidden'><p style='margin:0'>below</p></div></body>"};
  Open("/page");

  // A run that a box cuts off may still be among the paints, so a text counts as shown when its
  // box and its clip have some area in common. The same text in the list with an empty overlap is
  // hidden.
  const auto isShown = [&](std::string_view text) {
    return std::ranges::any_of(Painted(), [&](const PagePaint& paint) {
      return paint.text == text && !paint.box.Within(paint.clip).IsEmpty();
    });
  };
  // The outer box is 40 high and has room for one line, so its second is hidden. The fixed box
  // inside it escapes that cut but makes its own, which hides its second line. Cutting across
  // alone leaves the last text whole.
  for (const auto& [text, shown] : {std::pair("seen", true), std::pair("hidden", false), std::pair("held", true),
                                    std::pair("cut", false), std::pair("below", true)}) {
    EXPECT_EQ(isShown(text), shown) << text;
  }
}

TEST_F(WebPageTest, TappedLinksLoadPagesOrSendMessages) {
  pages["/web/a"] = {
      "<body style='margin:0;line-height:60px'><p><a href='b?x=1'>next</a></p>"
      "<p><a href='quorrel:cmd?openurl=https://b.test/&x=1'>message</a></p><p><a href='javascript:go()'>script</a></p>"
      "<p><a href='#top'>here</a></p></body>"};
  pages["/web/b"] = {"<body><p>second</p></body>"};
  std::vector<std::string> messages;
  std::vector<std::string> links;
  // Messages are collected apart from links. A link with the scheme quorrel arrives here without
  // that scheme and its colon and with the rest unchanged, address and query included.
  view.onMessage = Unowned([&messages](const std::string& message) { messages.push_back(message); });
  Open("/web/a");

  // None of these three may fetch a page: the first goes to onMessage, the script is not run, and
  // the last names a place in the page. The link that leads to another page is left for later,
  // since following it would replace these.
  for (const char* text : {"message", "script", "here"}) {
    const std::optional<PagePaint> link = TextPaint(text);
    ASSERT_TRUE(link) << text;
    Tap(ScreenPoint(link->box));
  }
  EXPECT_EQ(messages, std::vector<std::string>{"cmd?openurl=https://b.test/&x=1"});
  EXPECT_EQ(asked["/web/a"], 1) << "a link that leads nowhere loaded a page";

  // Without an owner to load it, the view follows the link itself.
  Tap(ScreenPoint(TextPaint("next")->box));
  ASSERT_TRUE(RunUntilReally([&] { return TextPaint("second").has_value(); }));

  view.onLink = Unowned([&links](const std::string& url) { links.push_back(url); });
  Open("/web/a");
  Tap(ScreenPoint(TextPaint("next")->box));
  EXPECT_EQ(links, std::vector<std::string>{server.Url("/web/b?x=1")});
}

TEST_F(WebPageTest, APlaceOnThePageShowsEachTimeItsLinkIsTapped) {
  std::string body = "<body style='margin:0'><p style='margin:0;line-height:40px'><a href='#end'>down</a></p>";
  // The place called end has 31 lines above it, the link's and thirty more, so it lies at 31 * 40
  // = 1240. The thirty lines after it are needed too: the page is 2480 long and can scroll to
  // 2080, while without them it would stop at 880.
  for (int i = 0; i < 30; ++i) body += "<p style='margin:0;line-height:40px'>filler</p>";
  body += "<p id=end style='margin:0;line-height:40px'>end</p>";
  for (int i = 0; i < 30; ++i) body += "<p style='margin:0;line-height:40px'>filler</p>";
  pages["/page"] = {body};
  Open("/page?wvt=95");

  // The second tap follows the same link after the page was scrolled back to the top. It must
  // scroll again although that place was the last one asked for.
  for (int tap = 0; tap < 2; ++tap) {
    Tap(ScreenPoint(TextPaint("down")->box));
    RunFrames();
    EXPECT_EQ(view.ScrollOffset(), 31 * 40) << "tap " << tap;
    view.ScrollBy(-1e6F);
  }
  EXPECT_EQ(asked["/page"], 1) << "a place on the page loaded the page again";

  // An address that names a place opens there.
  Open("/page?wvt=95#end");
  EXPECT_EQ(view.ScrollOffset(), 31 * 40);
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
  // Each answer goes with the texts that must be found after it, one by one, since a page is
  // painted in runs. The first has its length given because zero bytes in it would otherwise end
  // the string at 8 bytes.
  const std::pair<LocalServer::Answer, std::vector<std::string>> cases[] = {
      {{std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)}, {"這個網址的內容不是網頁，無法顯示。"}},
      {{"<p>cut <b>sho"}, {"cut", "sho"}},
      {{"just text, no markup"}, {"just"}},
      {{std::string(kLargestPage + 1, 'x')}, {"這個網頁超過2MB，無法顯示。"}},
      {{deep}, {"這個網頁太複雜，無法顯示。"}},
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

// The programs of that name that this process started and that still run.
std::vector<pid_t> ProgramsNamed(std::string_view name) {
  // Looks through /proc, where each process has a directory named by its number. A process may end
  // between the listing and the reading; its fields then stay empty and its parent 0, so it does
  // not match.
  std::vector<pid_t> programs;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    if (entry.path().filename().string().find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string pid;
    std::string command;
    std::string state;
    pid_t parent = 0;
    stat >> pid >> command >> state >> parent;
    // The kernel gives the command in parentheses and cuts it to 15 characters, so a name sought
    // here must not be longer; quorrel-page has 12. The state is read just to reach the parent
    // after it, so a child that has ended but has not been waited for is listed too.
    if (parent == getpid() && command == fmt::format("({})", name)) programs.push_back(std::stoi(pid));
  }
  return programs;
}
std::vector<pid_t> PagePrograms() { return ProgramsNamed("quorrel-page"); }

// A page whose sheet keeps its process busy for seconds, long enough to end it part way.
constexpr std::string_view kElsewhereText = "這個網頁不在遊戲的伺服器上，無法在遊戲中開啟。";
constexpr std::string_view kTooHeavyText = "這個網頁太複雜，無法顯示。";
constexpr std::string_view kBrokenText = "這個網頁無法正確讀取，無法顯示。";

std::string BusySheet() {
  std::string sheet = "p{";
  for (int i = 0; i < 150000; ++i) sheet += "color:red;";
  return sheet + "}";
}
std::string BusyPage() {
  std::string page = "<link rel=stylesheet href=s.css>";
  for (int i = 0; i < 3000; ++i) page += "<p>busy</p>";
  return page;
}

TEST_F(WebPageTest, APageWhoseProcessDiesSaysSoAndTheNextPageShows) {
  // Its sheet in the page, so that its one work is the busy one, whatever the machine's load.
  pages["/busy"] = {"<style>" + BusySheet() + "</style>" + BusyPage()};
  pages["/next"] = {"<p>next</p>"};
  // The frames wait for the work on the stepped clock, so the process dies by another thread's hand.
  std::atomic<int> killed = 0;
  // The count is atomic since this thread writes it while the main one is inside Open. The loop
  // ends at the first kill or after 20 seconds, so the join below returns even when no program
  // appears.
  std::thread killer([&] {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (killed == 0 && std::chrono::steady_clock::now() < end) {
      for (const pid_t program : PagePrograms()) {
        kill(program, SIGKILL);
        ++killed;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  Open("/busy");
  killer.join();
  ASSERT_EQ(killed, 1);
  EXPECT_THAT(AllText(), testing::HasSubstr(kBrokenText));
  EXPECT_EQ(PageProcessesRunning(), 0);

  Open("/next");
  EXPECT_THAT(AllText(), testing::HasSubstr("next"));
}

TEST_F(WebPageTest, APageNotLaidOutInTheViewsTimeIsGivenUpSaysWhyAndTheNextPageShows) {
  pages["/busy"] = {"<style>" + BusySheet() + "</style>" + BusyPage()};
  pages["/next"] = {"<p>next</p>"};
  // Far less than the busy page takes anywhere (more than 300 ms below), so that it is given up on every machine.
  view.longestWork = std::chrono::milliseconds(20);
  // The time is taken around Open, so it holds the loading and the giving up. It must stay below
  // kLongestWork, or the default limit and not the 20 milliseconds set here ended the work.
  const auto opened = std::chrono::steady_clock::now();
  Open("/busy");
  EXPECT_LT(std::chrono::steady_clock::now() - opened, kLongestWork) << "given up only at the default time";
  EXPECT_THAT(AllText(), testing::HasSubstr(kTooHeavyText));
  // Ended at once, and gone within a second, as a loaded machine gets round to it.
  EXPECT_TRUE(RunUntilReally([] { return PageProcessesRunning() == 0; }) &&
              std::chrono::steady_clock::now() - opened < kLongestWork + std::chrono::seconds(1));

  // The limit is put back before the next page, which would otherwise have 20 milliseconds for its
  // own work and might be given up too.
  view.longestWork = kLongestWork;
  Open("/next");
  EXPECT_THAT(AllText(), testing::HasSubstr("next"));
}

TEST(PageProcessTest, AWorkEndedPartWayLeavesNoProcessWithinASecond) {
  // The sheet is handed over with the page, under the address that the page's link resolves to, so
  // laying out needs no server and no fetch.
  PageWork work{.address = "http://127.0.0.1/page",
                .html = MakeShared<const std::string>(BusyPage()),
                .viewSize = {600, 400},
                .sheets = {{"http://127.0.0.1/s.css", {.bytes = MakeShared<const std::string>(BusySheet())}}}};
  PageProcess process;
  // The lambda uses the work and the process by reference. A future from std::async waits for its
  // thread when destroyed, and as it is declared after both it goes before them, so they outlive
  // the thread even if an assertion leaves the test early.
  std::future<LaidOutPage> laidOut = std::async(std::launch::async, [&] { return LayOutPage(work, process); });
  const auto started = std::chrono::steady_clock::now();
  while (PageProcessesRunning() == 0 && std::chrono::steady_clock::now() < started + std::chrono::seconds(10)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A process that has just started may still be reading its order. After 300 milliseconds more it
  // has had time to get to its work, and the check with no wait shows that it has not finished.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(laidOut.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "laid out too soon to end";
  const auto ended = std::chrono::steady_clock::now();
  // Called from this thread while the other waits in LayOutPage: ending the process is what makes
  // that call return, with a fault in its result instead of a page.
  process.End();
  ASSERT_EQ(laidOut.wait_for(std::chrono::seconds(1)), std::future_status::ready);
  EXPECT_LT(std::chrono::steady_clock::now() - ended, std::chrono::seconds(1));
  EXPECT_TRUE(laidOut.get().fault);
  EXPECT_EQ(PageProcessesRunning(), 0);
  EXPECT_TRUE(PagePrograms().empty());
}

// The page program has nothing of the game's: no environment, no file or socket but its pipes, and a standard error
// that is the game's to read and log; it is shut in, so that whatever else it asks of the kernel ends it.
TEST(PageProcessTest, ThePageProgramHasNothingButItsPipes) {
  ASSERT_EQ(setenv("QUORREL_TEST_SECRET", "not the page's", 1), 0);
  PageWork work{.address = "http://127.0.0.1/page",
                .html = MakeShared<const std::string>(BusyPage()),
                .viewSize = {600, 400},
                .sheets = {{"http://127.0.0.1/s.css", {.bytes = MakeShared<const std::string>(BusySheet())}}}};
  PageProcess process;
  std::future<LaidOutPage> laidOut = std::async(std::launch::async, [&] { return LayOutPage(work, process); });
  const auto started = std::chrono::steady_clock::now();
  while (PagePrograms().empty() && std::chrono::steady_clock::now() < started + std::chrono::seconds(10)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Once it has read its order, it is shut in.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(PagePrograms().size(), 1);
  const std::filesystem::path proc = fmt::format("/proc/{}", PagePrograms().front());
  std::ifstream environFile(proc / "environ");
  const std::string environment{std::istreambuf_iterator<char>(environFile), {}};
  EXPECT_EQ(environment.find("QUORREL_TEST_SECRET"), std::string::npos);
  if (!kIsUnderAddressSanitizer) EXPECT_EQ(environment, "");
  std::ifstream statusFile(proc / "status");
  std::string line;
  std::string seccomp;
  while (std::getline(statusFile, line)) {
    // The colon keeps out longer field names such as Seccomp_filters. Mode 2 is the kernel's
    // filter mode, in which a filter decides on the system calls that the process makes.
    if (line.starts_with("Seccomp:")) seccomp = std::string(Trim(line.substr(8)));
  }
  if (!kIsUnderAddressSanitizer) EXPECT_EQ(seccomp, "2") << "not shut in";
  std::set<std::string> fds;
  for (const auto& entry : std::filesystem::directory_iterator(proc / "fd")) fds.insert(entry.path().filename());
  // The listing gives the descriptors by number, and the set must be exactly the three standard
  // ones, so a file or socket passed on from the game would show as a fourth.
  EXPECT_EQ(fds, (std::set<std::string>{"0", "1", "2"}));
  const std::string error = std::filesystem::read_symlink(proc / "fd/2").string();
  EXPECT_TRUE(error.starts_with("pipe:")) << error;
  EXPECT_NE(error, std::filesystem::read_symlink("/proc/self/fd/2").string());
  process.End();
  EXPECT_TRUE(laidOut.get().fault);
  unsetenv("QUORREL_TEST_SECRET");

  // What a program says on its standard error comes to the game's log as one line.
  const std::filesystem::path program =
      std::filesystem::temp_directory_path() / fmt::format("quorrel-page-saying-{}", getpid());
  // A script in the page program's place, which writes two lines and fails. The stream is a
  // temporary, so the file is closed at the end of this statement; the kernel refuses to run a
  // file that is still open for writing.
  std::ofstream(program) << "#!/bin/sh\necho 'a parser fault' >&2\necho 'at line 2' >&2\nexit 1\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  PageProcess saying(program.string());
  testing::internal::CaptureStderr();
  EXPECT_TRUE(LayOutPage(work, saying).fault);
  const std::string logged = testing::internal::GetCapturedStderr();
  std::filesystem::remove(program);
  EXPECT_THAT(logged, testing::HasSubstr("quorrel-page said: a parser fault at line 2"));
}

TEST(PageProcessTest, AnOrderGivenUpIsSentNoFurther) {
  // A program that answers what it reads, and that the order is not read from until it is all sent: once the
  // socket is full, the order waits for it.
  const std::string large(std::size_t{30} << 20, 'x');
  const std::string_view pieces[] = {large};
  // cat writes back what it reads, and once its output is full it stops reading, so the sending of
  // 31,457,280 bytes comes to a stand and Run is still busy when it is ended.
  PageProcess process("/bin/cat");
  std::future<std::optional<std::string>> answer = std::async(std::launch::async, [&] { return process.Run(pieces); });
  ASSERT_EQ(answer.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
  process.End();
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(1)), std::future_status::ready);
  EXPECT_FALSE(answer.get());
  EXPECT_LT(process.BytesSent(), large.size());
  EXPECT_EQ(PageProcessesRunning(), 0);

  // Given up before it ran: no program, and nothing of the order made or sent.
  PageWork work{
      .address = "http://127.0.0.1/page", .html = MakeShared<const std::string>("<p>a</p>"), .viewSize = {600, 400}};
  PageProcess ended;
  // Ending a process that has not run yet holds for later: the work that follows starts no program
  // and sends 0 bytes. CouldNotStart stays false, so a page given up is not mistaken for a game
  // without its page program.
  ended.End();
  EXPECT_TRUE(LayOutPage(work, ended).fault);
  EXPECT_EQ(ended.BytesSent(), 0);
  EXPECT_FALSE(ended.CouldNotStart());
}

TEST(PageOrderTest, AnOrderCarriesItsBytesAsTheyAreWithinItsBound) {
  // Control bytes are as long in the order as in the sheet.
  const auto controls = MakeShared<const std::string>(std::size_t{1} << 20, '\x01');
  PageWork work{.address = "http://127.0.0.1/page",
                .html = MakeShared<const std::string>("<link rel=stylesheet href=s.css><p>a</p>"),
                .viewSize = {600, 400},
                .sheets = {{"http://127.0.0.1/s.css", {.bytes = controls}}}};
  const std::optional<PageOrderWriter> order = OrderOf(work);
  ASSERT_TRUE(order);
  // A text format that escapes control bytes, as JSON does with six characters for each, would
  // make this order about 6 MB. Within 1024 bytes of the sheet's 1,048,576 means that the bytes go
  // as they are.
  EXPECT_LT(order->Size(), controls->size() + 1024);
  std::string bytes;
  for (const std::string_view piece : order->Pieces()) bytes += piece;
  EXPECT_THAT(ReadAnswer(AnswerOrder(bytes)).layout.scrolled, testing::Contains(testing::Field(&PagePaint::text, "a")));

  // Past the largest, it is known so before any of it is made.
  const auto large = MakeShared<const std::string>(kLargestOrder / 4, 'x');
  // Four sheets of a quarter each reach kLargestOrder by themselves, and the page and the first
  // sheet put the order past it. They share one string, so the test holds that quarter once.
  for (int i = 0; i < 4; ++i) work.sheets.emplace(fmt::format("http://127.0.0.1/{}.css", i), SheetCame{.bytes = large});
  EXPECT_FALSE(OrderOf(work));

  // What does not read as an order throws, and the page program ends on it.
  const std::string cases[] = {"", "\x05", std::string("\x09\0\0\0\0\0\0\0layout", 14),
                               std::string("\x07\0\0\0\0\0\0\0nothing", 15)};
  // The lengths are given where a text holds zero bytes, at which a plain literal would end. None
  // of the four may be half accepted: each throws Error, and the size names the case in a failure.
  for (const std::string& text : cases) EXPECT_THROW(AnswerOrder(text), Error) << text.size();
}

// A layout's answer is read as it comes: however it is cut into pieces it reads the same, and once it is past what the
// view takes no more of it is read, so that the game never holds an answer's bulk.
TEST(PageAnswerTest, AnAnswerIsReadAsItComesAndNoFurtherThanTheViewTakes) {
  LaidOutPage page{.outcome = ReadPage::Outcome::kWhole, .askedPictures = {"http://127.0.0.1/p.png"}};
  page.layout.height = 90;
  for (int i = 0; i < 40; ++i) {
    page.layout.scrolled.push_back({.kind = PagePaint::Kind::kText,
                                    .box = {i, 2 * i, 8, 16},
                                    .color = Color::Black(),
                                    .text = "字",
                                    .font = {.size = 16, .underline = i % 2 == 0}});
  }
  page.layout.fixed.push_back({.box = {0, 0, 10, 10}, .color = Color::White()});
  page.layout.links.push_back({.box = {1, 2, 3, 4}, .url = "http://127.0.0.1/next"});
  page.layout.places.push_back({.id = "end", .top = 80});
  const std::string answer = WriteAnswer(page);
  // Pieces of one byte split even the three bytes of the character 字, and 7 and 64 cut lines at
  // changing points; the last size is the whole answer at once.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{64}, answer.size()}) {
    PageAnswerReader reader;
    for (std::size_t at = 0; at < answer.size(); at += piece)
      ASSERT_TRUE(reader.Take(std::string_view(answer).substr(at, piece))) << piece;
    const LaidOutPage read = reader.Finish();
    ASSERT_FALSE(read.fault) << *read.fault;
    EXPECT_EQ(ToJson(read), ToJson(page)) << piece;
  }

  // Past the view's bounds, the answer is refused at the line that passes them, whatever would follow.
  const PageLayoutBounds bounds;
  const std::string head = answer.substr(0, answer.find('\n') + 1);
  const std::string paint = answer.substr(head.size(), answer.find('\n', head.size()) + 1 - head.size());
  const std::string link = "l" + ToJson(page.layout.links.front()) + "\n";
  // Each case repeats a line until the reader has had enough. The third has no line feed, so its
  // pieces of 2 bytes add up to one line: (1 << 20) / 2 = 524,288 of them make 1,048,576 bytes,
  // the longest line taken.
  const std::tuple<std::string, std::string, int> cases[] = {
      {"paints", paint, bounds.paints}, {"links", link, bounds.links}, {"a line without end", "s{", (1 << 20) / 2}};
  for (const auto& [name, line, most] : cases) {
    PageAnswerReader reader;
    ASSERT_TRUE(reader.Take(head)) << name;
    // The count goes up to one past the bound at most, so a reader that refused nothing would fail
    // the comparison below instead of keeping the loop going.
    int taken = 0;
    while (taken <= most && reader.Take(line)) ++taken;
    EXPECT_EQ(taken, most) << name;
    EXPECT_FALSE(reader.Take(line)) << name;
    EXPECT_TRUE(reader.Finish().fault) << name;
  }
  const std::string notAnswers[] = {"", "\n", "s{}\n", head + head, head + "x{}\n", head.substr(0, head.size() - 1)};
  for (const std::string& text : notAnswers) EXPECT_TRUE(ReadAnswer(text).fault) << text;
}

TEST(PagePictureTest, APictureIsDecodedInItsProcessWithinThePixelsAllowed) {
  const std::string png = PictureFile({40, 20});
  // 40 by 20 is 800 pixels, so 800 is just enough and 799 one too few. The picture of empty scans
  // has 64 * 64 = 4096 and is within its bound, yet with its 5000 scans it is refused.
  const std::tuple<std::string, std::string, std::int64_t, std::optional<Vec2Int>> cases[] = {
      {"within", png, 800, Vec2Int(40, 20)},
      {"past the pixels allowed", png, 799, std::nullopt},
      {"jpeg", gfx::JpegFile({30, 10}), 300, Vec2Int(30, 10)},
      {"many empty scans", gfx::ProgressiveJpegOfEmptyScans({64, 64}, 5000), 4096, std::nullopt},
      {"words", "<p>not a picture</p>", 800, std::nullopt},
  };
  for (const auto& [name, file, most, size] : cases) {
    PageProcess process;
    const std::optional<gfx::Picture> picture = DecodePicture(file, most, process);
    ASSERT_EQ(picture.has_value(), size.has_value()) << name;
    if (!picture) continue;
    EXPECT_EQ(picture->size, *size) << name;
    EXPECT_EQ(picture->bytes.size(), static_cast<std::size_t>(size->x) * size->y * 4) << name;
  }
  EXPECT_EQ(DecodePicture(png, 800, *std::make_unique<PageProcess>())->At(3, 4), Color::FromBytes(255, 171, 46));

  // What a process answers is taken only at the size allowed, and no colour brighter than its opacity.
  const auto answer = [](int width, int height, std::string pixels) {
    PageOrderWriter order;
    order.AddNumber(width);
    order.AddNumber(height);
    order.Add(pixels);
    std::string bytes;
    for (const std::string_view piece : order.Pieces()) bytes += piece;
    return bytes;
  };
  // Four pixels, 4 + 12 = 16 bytes. The first has the opacity 0x80 and two colours of 0xFF above
  // it, which the last check finds lowered to 0x80, while 0x10 stays as it is.
  const std::string pixels = std::string("\xFF\x10\xFF\x80", 4) + std::string(12, '\x20');
  EXPECT_TRUE(ReadPictureAnswer(answer(2, 2, pixels), 4));
  // The refusals, in turn: 4 pixels where 3 are allowed, a byte too few, a byte too many, and a
  // width of 0.
  EXPECT_FALSE(ReadPictureAnswer(answer(2, 2, pixels), 3));
  EXPECT_FALSE(ReadPictureAnswer(answer(2, 2, pixels.substr(1)), 4));
  EXPECT_FALSE(ReadPictureAnswer(answer(2, 2, pixels) + "x", 4));
  EXPECT_FALSE(ReadPictureAnswer(answer(0, 2, ""), 4));
  const std::vector<std::uint8_t> taken = ReadPictureAnswer(answer(2, 2, pixels), 4)->bytes;
  EXPECT_THAT(std::vector(taken.begin(), taken.begin() + 4), testing::ElementsAre(0x80, 0x10, 0x80, 0x80));
}

int ProgramsRunning(std::string_view name) { return static_cast<int>(ProgramsNamed(name).size()); }

TEST_F(WebPageTest, APictureNotDecodedInItsTimeIsMissingAndItsProgramEnded) {
  // The page program, but for pictures, whose decoding never ends: the order's first field tells which it is.
  const std::filesystem::path program =
      std::filesystem::temp_directory_path() / fmt::format("quorrel-page-stuck-{}", getpid());
  // dd takes 15 bytes, one at a time, so that the rest of the order stays in the pipe. If the word
  // picture is in them, exec puts sleep in the place of the shell: it keeps the process number, so
  // it is still a child of this test, is found by that name and is what the view ends. Else the 15
  // bytes and the rest go on to the real program, whose exit status is passed back.
  std::ofstream(program) << fmt::format(
      "#!/bin/sh\nstart=$(mktemp)\ndd bs=1 count=15 of=\"$start\" 2>/dev/null\n"
      "if grep -q picture \"$start\"; then rm -f \"$start\"; exec sleep 30; fi\n"
      "cat \"$start\" - | '{}'; ended=$?; rm -f \"$start\"; exit $ended\n",
      PageProcess::PageProgramPath());
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  pages["/a.png"] = {PictureFile({40, 20})};
  pages["/page"] = {"<img src=a.png alt=first><img src=a.png?2 alt=second><img src=a.png?3 alt=third><p>after</p>"};
  view.pageProgram = program.string();
  std::atomic<int> mostAtOnce = 0;
  std::atomic<bool> isOpen = true;
  // Samples the number of stuck decoders every 5 milliseconds while the page loads, as their
  // number after Open would not tell how many ran together. Clearing isOpen is what ends the
  // thread, so it comes before the join.
  std::thread counting([&] {
    while (isOpen) {
      mostAtOnce = std::max(mostAtOnce.load(), ProgramsRunning("sleep"));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const auto opened = std::chrono::steady_clock::now();
  Open("/page");
  isOpen = false;
  counting.join();
  std::filesystem::remove(program);

  EXPECT_THAT(AllText(), testing::HasSubstr("first"));
  EXPECT_THAT(AllText(), testing::HasSubstr("third"));
  EXPECT_THAT(AllText(), testing::HasSubstr("after"));
  // Two at a time, each given up at its time: the three within three of them.
  EXPECT_LT(std::chrono::steady_clock::now() - opened, 3 * kLongestDecode);
  // With two at a time, three pictures take two rounds and so about twice kLongestDecode, under
  // the three allowed; one at a time would reach it. The most seen at once must be the bound
  // exactly, so decodes do run side by side.
  EXPECT_EQ(mostAtOnce, kDecodesAtOnce);
  const auto ended = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (ProgramsRunning("sleep") > 0 && std::chrono::steady_clock::now() < ended) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(ProgramsRunning("sleep"), 0);
  EXPECT_EQ(PageProcessesRunning(), 0);
}

TEST_F(WebPageTest, WithoutItsProgramAPageSaysSoAndTheViewsOwnWordsShow) {
  const std::filesystem::path notAProgram =
      std::filesystem::temp_directory_path() / fmt::format("quorrel-page-test-{}", getpid());
  std::ofstream(notAProgram) << "not a program";
  pages["/slow"] = {.body = "<p>the page's own words</p>", .chunked = true, .trickle = std::chrono::milliseconds(40)};
  // The frames go on while the page comes, as they do in a window.
  platform::Http::Current().patience = std::chrono::milliseconds(0);
  for (const std::string& program : {std::string("/nonexistent/quorrel-page"), notAProgram.string()}) {
    view.pageProgram = program;
    view.Load(server.Url("/slow"));
    RunFrames(2);
    EXPECT_THAT(AllText(), testing::HasSubstr("正在載入網頁……")) << program;
    ASSERT_TRUE(RunUntilReally([&] { return !view.IsBusy(); }));
    RunFrames(2);
    EXPECT_THAT(AllText(), testing::HasSubstr("遊戲目前無法顯示網頁，請重新啟動遊戲後再試。")) << program;
  }
  std::filesystem::remove(notAProgram);
}

TEST_F(WebPageTest, APagesLettersAreMadeForWhatShowsInAnAtlasOfTheirOwn) {
  // 3,000 letters of 256 pixels on one line, and a word of 256 letters, each far wider than the view.
  std::u32string letters;
  // At 256 each, 3000 letters on one line reach 768,000 units, of which the view shows 600.
  // Rectangles for them all would be far past the 80 allowed below.
  for (char32_t code = 0x4E00; code < 0x4E00 + 3000; ++code) letters += code;
  pages["/page"] = {"<p style='white-space:nowrap;font-size:256px;margin:0'>" + FromCodePoints(letters) +
                    "</p><p style='font-size:128px;margin:0'>" + std::string(256, 'w') + "</p><p>after</p>"};
  Atlas& game = World::System<Atlas>();
  Font& gameFont = World::System<Font>();
  const Glyph button = gameFont.Rasterise(U'關', {.size = 24, .bold = true});
  const int generation = game.Generation();
  Open("/page");
  int quads = 0;
  for (int frame = 0; frame < 40; ++frame) {
    // Started over in each frame, so the checks see what the last of the 40 frames found, when the
    // letters have had time to be made.
    quads = 0;
    for (const Ref<PageLayer>& layer : host.GetAllInChildren<PageLayer>()) {
      quads += static_cast<int>(layer->GetMesh().vertices.size() / 4);
    }
    RunFrames();
  }
  // Of the view's 600 pixels across: three letters of the line, and some twenty of the word, around the view.
  EXPECT_LE(quads, 80) << "quads";
  EXPECT_GT(quads, 3);
  EXPECT_EQ(game.Generation(), generation) << "the game's letters were put out of the atlas";
  EXPECT_EQ(gameFont.Rasterise(U'關', {.size = 24, .bold = true}).uv, button.uv);
  EXPECT_TRUE(TextPaint("after"));
}

// More distinct letters around the view than the page's atlas holds at once are all drawn, frame after frame: none as a
// block of their colour where the atlas had no room for it.
TEST_F(WebPageTest, LettersPastTheRoomOfThePagesAtlasAreDrawnAllTheSame) {
  std::u32string letters;
  // Twenty thousand distinct letters of 5 units: 120 fit across 600, so they fill 167 lines, and
  // the view's 400 hold 80 of those, 9600 letters at once.
  for (char32_t code = 0x4E00; code < 0x4E00 + 20000; ++code) letters += code;
  pages["/page"] = {"<body style='margin:0'><p style='font-size:5px;line-height:5px;margin:0'>" +
                    FromCodePoints(letters) + "</p>"};
  Open("/page");
  int letterQuads = 0;
  for (int frame = 0; frame < 40; ++frame) {
    letterQuads = 0;
    int blocks = 0;
    std::vector<const Mesh*> meshes;
    for (const Ref<PageLayer>& layer : host.GetAllInChildren<PageLayer>()) meshes.push_back(&layer->GetMesh());
    for (const Ref<PageLetterSheet>& sheet : host.GetAllInChildren<PageLetterSheet>()) {
      meshes.push_back(&sheet->GetMesh());
    }
    for (const Mesh* mesh : meshes) {
      const std::vector<Vertex>& vertices = mesh->vertices;
      for (std::size_t at = 0; at + 3 < vertices.size(); at += 4) {
        // A rectangle whose two opposite corners both have uv (0, 0) is a plain block. It is
        // counted as a letter too, so a letter that turned into a block still shows in the total
        // that the message gives.
        const bool isBlock = vertices[at].uv == Vec2(0, 0) && vertices[at + 2].uv == Vec2(0, 0);
        blocks += isBlock ? 1 : 0;
        letterQuads += isBlock || vertices[at].uv != vertices[at + 2].uv ? 1 : 0;
      }
    }
    EXPECT_EQ(blocks, 0) << "frame " << frame << " of " << letterQuads << " letters";
    RunFrames();
  }
  // Made over a few frames: the view's 120 letters across, 80 lines of them, and as many again below.
  EXPECT_GT(letterQuads, 120 * 80);

  // Letters past every page: those without room are left out until the pages start over, and none is a block.
  PageLayer& layer = AddBox(root, kHost, "Layer").Add<PageLayer>();
  PagePaints paints;
  // A letter at another size is another glyph: four sizes of 20,000 letters make 80,000, in 4 *
  // 200 = 800 paints of 100 letters. Box and clip are wide enough that none is cut off.
  for (const float size : {12.0F, 13.0F, 14.0F, 15.0F}) {
    for (std::size_t at = 0; at < letters.size(); at += 100) {
      paints.push_back({.kind = PagePaint::Kind::kText,
                        .box = {0, 0, 100000, 20},
                        .clip = {0, 0, 100000, 20},
                        .color = Color::Black(),
                        .text = FromCodePoints(letters.substr(at, 100)),
                        .font = {.size = size, .baseline = 16}});
    }
  }
  // This layer gets letters of its own, apart from those of the open page, so that HasWaiting
  // below speaks for this layer's demand alone.
  const auto own = std::make_shared<PageLetters>();
  layer.SetPaints(paints, own);
  // They are made over several frames, none of which makes them for long.
  layer.GetMesh();
  // Each round gives the letters that wait a chance to be made. The layer is marked dirty so that
  // GetMesh builds its mesh again with the letters made so far; the bound of 1000 frames makes a
  // queue that does not empty a failure and not a hang.
  for (int frame = 0; frame < 1000 && own->HasWaiting(); ++frame) {
    RunFrames();
    layer.MarkDirty();
    layer.GetMesh();
  }
  EXPECT_FALSE(own->HasWaiting());
  const std::vector<Vertex>& vertices = layer.GetMesh().vertices;
  int blocks = 0;
  for (std::size_t at = 0; at + 3 < vertices.size(); at += 4) {
    blocks += vertices[at].uv == Vec2(0, 0) && vertices[at + 2].uv == Vec2(0, 0) ? 1 : 0;
  }
  EXPECT_EQ(blocks, 0);
  EXPECT_EQ(layer.GetNode().GetAllInChildren<PageLetterSheet>().size(), kMostLetterPages - 1);
}

TEST_F(WebPageTest, BoxesNestedToTheirBoundsShowAndDeeperOnesAreLeftOut) {
  // Opens the given boxes and closes none, so each lies in the one before it and the word deep in
  // the innermost. Whether that word shows tells whether the innermost box was kept.
  const auto nested = [](std::initializer_list<std::pair<std::string_view, int>> boxes) {
    std::string page = "<p>top</p>";
    for (const auto& [box, times] : boxes) {
      for (int i = 0; i < times; ++i) page += box;
    }
    return page + "deep";
  };
  const PageBoxBounds bounds;
  // Several cases stand just at a bound or one past it. Relative boxes do not count, as one more
  // of them than the bound still shows. Tables count towards the other bound as well: with tables
  // at theirs, two inline blocks more still show and three floats do not.
  const std::tuple<std::string, bool> cases[] = {
      {nested({{"<table><tr><td>", bounds.tables}}), true},
      {nested({{"<table><tr><td>", bounds.tables + 1}}), false},
      {nested({{"<div style='display:inline-table'>", bounds.tables + 1}}), false},
      {nested({{"<div style='display:inline-block'>", bounds.fitted}}), true},
      {nested({{"<div style='display:inline-block'>", bounds.fitted + 1}}), false},
      {nested({{"<div style='float:right'>", bounds.fitted + 1}}), false},
      {nested({{"<div style='position:absolute'>", bounds.fitted + 1}}), false},
      {nested({{"<div style='position:relative'>", bounds.fitted + 1}}), true},
      {nested({{"<div style='display:table'>", bounds.tables}, {"<div style='display:inline-block'>", 2}}), true},
      {nested({{"<div style='display:table'>", bounds.tables}, {"<span style='float:left'>", 3}}), false},
  };
  for (const auto& [html, isShown] : cases) {
    pages["/page"] = {html};
    Open("/page");
    EXPECT_TRUE(TextPaint("top")) << html;
    EXPECT_EQ(TextPaint("deep").has_value(), isShown) << html;
  }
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
  // The box reaches from 20 to 40 and the clip ends at 25, so 5 of its 20 units are left: in the
  // mesh, where y is upward, the strip from -25 to -20.
  const Mesh& shown = layer.GetMesh();
  ASSERT_EQ(shown.vertices.size(), 4);
  EXPECT_EQ(shown.texture, picture);
  EXPECT_EQ(shown.Bounds(), (Rect{10, -25, 40, 5}));
  // Grown from the first vertex over all four. The strip is the top quarter of the picture, and
  // its v runs from 0.75 to 1, since v is upward as well; from 0 to 0.25 would be the bottom.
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
  // Half the cross product of two sides is a triangle's area, taken without its sign so that
  // either winding counts. The sum must be near 5000 - (4 - π) * 144, about 4876; a hole would
  // make it smaller and an overlap larger, which the outer bounds would not tell.
  float area = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = Vec2(triangles[i + 1].position) - Vec2(triangles[i].position);
    const Vec2 b = Vec2(triangles[i + 2].position) - Vec2(triangles[i].position);
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  EXPECT_NEAR(area, 100 * 50 - (4 - std::numbers::pi_v<float>)*12 * 12, 10) << "a part of the fill is missing";
  // The clip starts at 10, so the top 10 of the 50 are cut off and 40 are left. A fill that is cut
  // loses its round corners, all four, and is a plain rectangle of four vertices.
  layer.SetPaints({{.box = box, .clip = {0, 10, 100, 100}, .color = Color::Black(), .radius = 12}});
  EXPECT_EQ(layer.GetMesh().vertices.size(), 4);
  EXPECT_EQ(layer.GetMesh().Bounds(), (Rect{0, -50, 100, 40}));
}

// Small pages that once hurt the game: each is opened, and the view shows what it can or says why it cannot, soon.
struct HarmfulPage {
  // Also the name of the test made from this entry, so it must be unique in the table and hold
  // just letters, digits and underscores, as GoogleTest asks.
  std::string name;
  // By path; the view opens "/page". Addresses elsewhere come through the server as a proxy, so that a visit there
  // shows.
  std::map<std::string, LocalServer::Answer> pages;
  // Each is shown, or one of the texts that "|" parts.
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  // Of the paths, how often each may be asked for at most, and at least.
  std::map<std::string, int> mostAsked;
  std::map<std::string, int> leastAsked;
  // Of all the paths but the page's, how many may be asked for at most.
  std::optional<int> mostFetched;
  // Without a value the title is not looked at, which differs from an empty string: that one asks
  // for a page with no title.
  std::optional<std::string> title;
  bool showsPictures = true;
  // Tapped once the page shows, after which the page is this far down.
  std::string tapped;
  std::optional<float> scrolledTo;
  // Scrolled this far before the rest is looked at; `fixed` stays at the top of the view.
  float scroll = 0;
  std::vector<std::string> fixed;
  // The view's time for the page, where what is looked at is how the page shows and not how soon (a benchmark's).
  std::chrono::milliseconds longestWork = kLongestWork;
  std::chrono::milliseconds longestFetch = kLongestFetch;
};

// Keeps a failure short: without it GoogleTest would print the entry's raw bytes.
void PrintTo(const HarmfulPage& page, std::ostream* out) { *out << page.name; }

std::string Repeated(std::string_view text, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += text;
  return whole;
}

// The text `times` over, with each one's number in it.
std::string Numbered(std::string_view text, int times) {
  std::string whole;
  // The text is a format known just at run time, which fmt takes through runtime. A brace in it
  // that is not a field must be doubled.
  for (int i = 0; i < times; ++i) whole += fmt::format(fmt::runtime(text), i);
  return whole;
}

// A page near the limit may be laid out in its time on one machine and given up on another, so
// either the page's word or the view's message is accepted; what is not accepted is an empty view.
const std::string kTopOrTooHeavy = fmt::format("top|{}", kTooHeavyText);
const std::string kTopOrWhy = fmt::format("top|{}|{}", kTooHeavyText, kBrokenText);

// Pictures of many names, each answered by the same words.
std::map<std::string, LocalServer::Answer> PicturesAnsweredWithText(int count, std::size_t size) {
  std::map<std::string, LocalServer::Answer> pages;
  std::string page = "<p>top</p>";
  for (int i = 0; i < count; ++i) {
    page += fmt::format("<img src=p{}.png>", i);
    pages[fmt::format("/p{}.png", i)] = {std::string(size, 'w')};
  }
  pages["/page"] = {page};
  return pages;
}
// A whole address serves as a key in the map: the harm test makes the server the proxy, and a
// proxy is asked for the whole address, which Answer then looks up as if it were a path.
const std::string kRedirect = "http://example.test/moved";
// Nearly 2 MB of a page; under the sanitizers a quarter of it, so that their slower page program is not long at it.
constexpr int kLargePageParagraphs = kIsUnderAddressSanitizer ? 5000 : 20000;

LocalServer::Answer Moved() { return {.status = 302, .headers = {{"Location", kRedirect}}}; }

// The table for the test below. Some numbers in it: of a chain of sheets, each importing the next,
// the fourth is fetched and the fifth is not; the place on the page lies below 31 lines of 40; of
// 2000 pictures at most kMostResources are asked for. Entries that raise longestWork ask that the
// page shows, and leave how soon to the benchmarks.
std::vector<HarmfulPage> HarmfulPages() {
  // Stands before the harmful part in many entries, so that finding it tells that the page was
  // shown at least down to there. A slash at the end of a div or table closes nothing in HTML, so
  // those written so and repeated lie one inside another.
  const std::string top = "<p>top</p>";
  return {
      {.name = "SheetImportsItself",
       .pages = {{"/a.css", {"@import url(a.css); p { color: #123456 }"}},
                 {"/page", {"<link rel=stylesheet href=a.css>@import<p>after</p>"}}},
       .shown = {"after"},
       .mostAsked = {{"/a.css", 1}}},
      {.name = "SheetsImportEachOther",
       .pages = {{"/a.css", {"@import url(b.css);"}},
                 {"/b.css", {"@import url(a.css);"}},
                 {"/page", {"<link rel=stylesheet href=a.css><link rel=stylesheet href=b.css><p>after</p>"}}},
       .shown = {"after"},
       .mostAsked = {{"/a.css", 1}, {"/b.css", 1}}},
      {.name = "SheetsImportTooDeeply",
       .pages = {{"/s1.css", {"@import url(s2.css);"}},
                 {"/s2.css", {"@import url(s3.css);"}},
                 {"/s3.css", {"@import url(s4.css);"}},
                 {"/s4.css", {"@import url(s5.css);"}},
                 {"/s5.css", {"@import url(s6.css);"}},
                 {"/page", {"<link rel=stylesheet href=s1.css><p>after</p>"}}},
       .shown = {"after"},
       .mostAsked = {{"/s5.css", 0}},
       .leastAsked = {{"/s4.css", 1}}},
      {.name = "ThirtyThousandSelfClosedDivs",
       .pages = {{"/page", {top + Repeated("<div/>", 30000) + "bottom"}}},
       .shown = {kTopOrTooHeavy}},
      {.name = "HundredThousandSelfClosedDivs",
       .pages = {{"/page", {top + Repeated("<div/>", 100000) + "bottom"}}},
       .shown = {kTopOrTooHeavy}},
      {.name = "MarkupInsideAFrame",
       .pages = {{"/page", {top + Repeated("<iframe><script></iframe><div title='>'><!-- --!><div>", 10000) + "x"}}},
       .shown = {kTopOrTooHeavy}},
      {.name = "NoscriptInTheBody",
       .pages = {{"/page", {"<body>" + top + Repeated("<noscript><div>", 20000) + "x"}}},
       .shown = {kTopOrTooHeavy}},
      {.name = "TablesNestedSixteen",
       .pages = {{"/page", {top + Repeated("<table/><tr><td>", 16) + "deep"}}},
       .shown = {"top"},
       .hidden = {"deep"}},
      {.name = "TablesNestedTwentyFour",
       .pages = {{"/page", {top + Repeated("<table/><tr><td>", 24) + "deep"}}},
       .shown = {"top"},
       .hidden = {"deep"}},
      {.name = "InlineBlocksNested",
       .pages = {{"/page", {top + Repeated("<div style='display:inline-block'>", 30) + "deep"}}},
       .shown = {"top"},
       .hidden = {"deep"}},
      {.name = "FloatsNested",
       .pages = {{"/page", {top + Repeated("<div style='float:left'>", 30) + "deep"}}},
       .shown = {"top"},
       .hidden = {"deep"}},
      {.name = "TableDivsNested",
       .pages = {{"/page", {top + Repeated("<div style='display:table'>", 30) + "deep"}}},
       .shown = {"top"},
       .hidden = {"deep"}},
      {.name = "SheetOfALongSelector",
       .pages = {{"/page", {"<link rel=stylesheet href=s.css>" + top + Repeated("<div/>", 300) + "x"}},
                 {"/s.css", {Repeated("div/><", 24000) + "{color:red}"}}},
       .shown = {"top"}},
      {.name = "ImportedSheetOfALongSelector",
       .pages = {{"/page", {"<link rel=stylesheet href=s.css>" + top + Repeated("<div/>", 300) + "x"}},
                 {"/s.css", {"@import url(t.css);"}},
                 {"/t.css", {"@media screen { " + Repeated("div > ", 24000) + "p {color:red} }"}}},
       .shown = {"top"}},
      {.name = "StyleElementOfALongSelector",
       .pages = {{"/page",
                  {"<style>" + Repeated("div/><", 24000) + "{color:red}</style>" + top + Repeated("<div/>", 300) +
                   "x"}}},
       .shown = {"top"}},
      {.name = "SheetOfManySelectors",
       .pages = {{"/page", {"<link rel=stylesheet href=s.css>" + top + Repeated("<div class=a><p>y</div>", 200)}},
                 {"/s.css", {Repeated("div p:first-child.a, div > .a ~ p { color: red }", 40000)}}},
       .shown = {"top"}},
      {.name = "PageRedirectedElsewhere",
       .pages = {{"/page", Moved()}, {kRedirect, {"<p>elsewhere</p>"}}},
       .shown = {std::string(kElsewhereText)},
       .hidden = {"elsewhere"},
       .mostAsked = {{kRedirect, 0}}},
      {.name = "PictureRedirectedElsewhere",
       .pages = {{"/page", {"<img src=pic.png><p>after</p>"}},
                 {"/pic.png", Moved()},
                 {kRedirect, {PictureFile({40, 20})}}},
       .shown = {"after"},
       .mostAsked = {{kRedirect, 0}},
       .showsPictures = false},
      {.name = "SheetRedirectedElsewhere",
       .pages = {{"/page", {"<link rel=stylesheet href=s.css><p>after</p>"}},
                 {"/s.css", Moved()},
                 {kRedirect, {"p { display: none }"}}},
       .shown = {"after"},
       .mostAsked = {{kRedirect, 0}}},
      {.name = "PictureOfTooManyPixels",
       .pages = {{"/page", {"<img src=big.png><p>after</p>"}}, {"/big.png", {PictureFile({3000, 3000})}}},
       .shown = {"after"},
       .showsPictures = false},
      {.name = "TitleNeverClosed", .pages = {{"/page", {"<title>公告<body><p>the page's own words"}}}, .title = ""},
      {.name = "PlaceOnThePage",
       .pages = {{"/page",
                  {"<body style='margin:0;line-height:40px'><p style='margin:0'><a href='#end'>down</a></p>" +
                   Repeated("<p style='margin:0'>filler</p>", 30) + "<p id=end style='margin:0'>end</p>" +
                   Repeated("<p style='margin:0'>filler</p>", 30)}}},
       .shown = {"end"},
       .mostAsked = {{"/page", 1}},
       .tapped = "down",
       .scrolledTo = 31 * 40},
      {.name = "MissingPictureWithWords",
       .pages = {{"/page", {"<img src=gone.png alt='風鈴群島'><p>after</p>"}}},
       .shown = {"風鈴群島", "after"},
       .showsPictures = false},
      {.name = "FixedBox",
       .pages = {{"/page",
                  {"<body style='margin:0'><div style='position:fixed;top:0'>bar</div>" +
                   Repeated("<p style='margin:0;line-height:40px'>filler</p>", 60)}}},
       .scroll = 500,
       .fixed = {"bar"}},
      {.name = "LargePage",
       .pages = {{"/page",
                  {top + Repeated("<p>星露落下的夜裡，小鎮的燈一盞一盞亮起來，旅人在橋邊停下腳步。</p>",
                                  kLargePageParagraphs)}}},
       .shown = {"top"},
       // How soon it shows is the benchmark WebPage/LargeFrame's, on a machine that runs nothing beside it.
       .longestWork = std::chrono::seconds(25)},
      {.name = "StyleAndMediaWrittenOverAndOver",
       .pages = {{"/page", {top + Repeated("<style>@media{", 13000)}}},
       .shown = {kTopOrWhy}},
      {.name = "MediaNestedDeeplyInAStyleElement",
       .pages = {{"/page",
                  {top + "<style>" + Repeated("@media screen{", 20000) + "p{color:red}" + Repeated("}", 20000) +
                   "</style><p>after</p>"}}},
       .shown = {"top", "after"}},
      {.name = "MediaNestedWithoutEndInASheet",
       .pages = {{"/page", {"<link rel=stylesheet href=s.css>" + top}}, {"/s.css", {Repeated("@media{", 100000)}}},
       .shown = {"top"}},
      {.name = "SupportsNestedWithoutEnd",
       .pages = {{"/page", {top + "<style>" + Repeated("@supports(a:b){", 100000)}}},
       .shown = {"top"}},
      {.name = "BlocksNestedInsideARule",
       .pages = {{"/page", {top + "<style>p{" + Repeated("a{", 50000) + "</style><p>after</p>"}}},
       .shown = {"top", "after"}},
      {.name = "CellSpanningColumnsWithoutEnd",
       .pages = {{"/page", {top + "<table><tr><td colspan=2000000000>wide</td><td>next</td></tr></table>"}}},
       // The next cell lies past the view's width, where the page does not scroll, and its letters are not made.
       .shown = {"top", "wide"}},
      {.name = "CellSpanningRowsWithoutEnd",
       .pages = {{"/page",
                  {top + "<table><tr><td rowspan=2000000000>tall</td><td "
                         "rowspan=0>next</td></tr><tr><td>below</td></tr></table>"}}},
       .shown = {"top", "tall", "next", "below"}},
      {.name = "ContentBeforeEveryParagraph",
       .pages = {{"/page",
                  {"<style>p::before{content:\"※\"} p::after{color:red;content:\"" + Repeated("詞 ", 2000) +
                   "\";color:blue}</style>" + top + Repeated("<p>x</p>", 5000)}}},
       .shown = {"top", "※"},
       .hidden = {"詞"}},
      {.name = "ManyPicturesAnsweredWithText",
       .pages = PicturesAnsweredWithText(2000, std::size_t{4} << 10),
       .shown = {"top"},
       .mostFetched = static_cast<int>(kMostResources),
       .showsPictures = false},
      {.name = "SheetOfOneBlockOfManyDeclarations",
       .pages = {{"/page", {"<link rel=stylesheet href=s.css>" + top + Repeated("<p>y</p>", 3000)}},
                 {"/s.css", {"p{" + Repeated("color:red;", 199000) + "}"}}},
       .shown = {kTopOrWhy}},
      {.name = "SpacesWithoutEnd",
       .pages = {{"/page", {top + std::string((std::size_t{2} << 20) - 64, ' ') + "<p>after</p>"}}},
       .shown = {"top", "after"}},
      // A line without end is laid out at all, where one laid out again at each letter would never end. Not how soon:
      // beside a machine's other work the default time ran out on them (how soon a page shows is the benchmarks').
      {.name = "SpacesWithoutEndPreformatted",
       .pages = {{"/page", {top + "<pre>" + std::string(std::size_t{1} << 20, ' ') + "x</pre>"}}},
       .shown = {"top"},
       .longestWork = std::chrono::seconds(25)},
      {.name = "OneWordWithoutEnd",
       .pages = {{"/page", {top + std::string((std::size_t{2} << 20) - 64, 'a')}}},
       .shown = {"top"},
       .longestWork = std::chrono::seconds(25)},
      {.name = "HyphensWithoutEnd",
       .pages = {{"/page", {top + Repeated("a-", 1000000)}}},
       .shown = {"top"},
       .longestWork = std::chrono::seconds(25)},
      {.name = "JpegWhoseHeaderMisleadsAReader",
       .pages = {{"/page", {"<img src=big.jpg><p>after</p>"}},
                 {"/big.jpg", {gfx::JpegMisreadAsOnePixel(gfx::JpegFile({2100, 2100}))}}},
       .shown = {"after"},
       .showsPictures = false},
      {.name = "ProgressiveJpegOfManyEmptyScans",
       .pages = {{"/page", {"<img src=p.jpg><p>after</p>"}},
                 {"/p.jpg", {gfx::ProgressiveJpegOfEmptyScans({2048, 2048}, 199000)}}},
       .shown = {"after"},
       .showsPictures = false},
      {.name = "SixteenProgressiveJpegsOfManyEmptyScans",
       .pages = {{"/page", {Numbered("<img src=p.jpg?{}>", 16) + "<p>after</p>"}},
                 {"/p.jpg", {gfx::ProgressiveJpegOfEmptyScans({1024, 1024}, 199000)}}},
       .shown = {"after"},
       .showsPictures = false},
      {.name = "SheetOfControlBytesLinkedManyTimes",
       .pages = {{"/page", {Numbered("<link rel=stylesheet href=s.css?{}>", 63) + "<p>after</p>"}},
                 {"/s.css", {std::string(2000000, '\x01')}}},
       .shown = {"after"}},
      {.name = "PlainSheetsOfNearly2MbLinkedManyTimes",
       .pages = {{"/page", {Numbered("<link rel=stylesheet href=s.css?{}>", 63) + top}},
                 {"/s.css", {Repeated("p { color: #123456 }\n", 1990000 / 21)}}},
       .shown = {kTopOrWhy}},
      {.name = "ParagraphOfTooManyWords",
       .pages = {{"/page", {top + "<p>" + Repeated("word ", 79000) + "</p>"}}},
       .shown = {"word", std::string(kCutSign)},
       .scroll = 1e9F},
      {.name = "PageServedAByteASecond",
       .pages = {{"/page", {.body = "<p>", .chunked = true, .trickle = std::chrono::milliseconds(1000)}}},
       .shown = {"這個網頁載入太久，請稍後再試。"},
       .longestFetch = std::chrono::milliseconds(1000)},
      {.name = "PictureServedAByteASecond",
       .pages = {{"/page", {"<img src=p.png alt=slow><p>after</p>"}},
                 {"/p.png", {.body = "\x89PNG", .chunked = true, .trickle = std::chrono::milliseconds(1000)}}},
       .shown = {"slow", "after"},
       .showsPictures = false,
       .longestFetch = std::chrono::milliseconds(1000)},
      {.name = "RedirectLoopOnThisMachine",
       .pages = {{"/page", {.status = 302, .headers = {{"Location", "/again"}}}},
                 {"/again", {.status = 302, .headers = {{"Location", "/page"}}}}},
       .shown = {"這個網頁轉址太多次，無法開啟。"}},
      {.name = "TitleOnSeveralLines",
       .pages = {{"/page", {"<title>\n  公告\n\n  第二行\t</title><p>after</p>"}}},
       .shown = {"after"},
       .title = "公告 第二行"},
  };
}

class WebPageHarmTest : public WebPageTest, public testing::WithParamInterface<HarmfulPage> {};

TEST_P(WebPageHarmTest, APageShowsWhatItCanSoonOrSaysWhy) {
  const HarmfulPage& page = GetParam();
  pages = page.pages;
  // Requests for other hosts then reach this server too, so a visit to one is counted in asked
  // under its whole address rather than failing unseen.
  platform::Http::Current().proxy = server.Url();
  view.longestWork = page.longestWork;
  view.longestFetch = page.longestFetch;
  Open("/page");
  if (!page.tapped.empty()) {
    // Found once, before any scrolling. The box is in page coordinates, so it stays good for both
    // taps; ScreenPoint turns it into a point with the offset of that moment, after the page has
    // been put back to its top.
    const std::optional<PagePaint> tapped = TextPaint(page.tapped);
    ASSERT_TRUE(tapped) << page.tapped;
    for (int tap = 0; tap < 2; ++tap) {
      view.ScrollBy(-1e6F);
      Tap(ScreenPoint(tapped->box));
      ASSERT_TRUE(RunUntilReally([&] { return !view.IsBusy(); }));
      if (page.scrolledTo) EXPECT_EQ(view.ScrollOffset(), *page.scrolledTo) << "tap " << tap;
    }
  }
  // An entry without a distance has 0 here and stays where it is; one of a billion ends at the
  // foot of the page, where the sign of a cut page stands.
  view.ScrollBy(page.scroll);
  RunFrames();
  for (const std::string& fixed : page.fixed) {
    const std::vector<Ref<PageLayer>> layers = host.At("WebPage/Fixed"_path).GetAllInChildren<PageLayer>();
    EXPECT_TRUE(std::ranges::any_of(layers,
                                    [&](const Ref<PageLayer>& layer) {
                                      return std::ranges::any_of(layer->Paints(), [&](const PagePaint& paint) {
                                        return paint.text == fixed && paint.box.y >= 0 && paint.box.y < 40;
                                      });
                                    }))
        << fixed << " scrolled away";
  }

  const std::string text = AllText();
  for (const std::string& shown : page.shown) {
    // One of the parts is enough; a text without a bar is its own single part. The message is cut
    // at 400 bytes, which may split a character, so it is made valid UTF-8 again before it is
    // printed.
    const std::vector<std::string> either = Split(shown, "|");
    EXPECT_TRUE(
        std::ranges::any_of(either, [&](const std::string& one) { return text.find(one) != std::string::npos; }))
        << shown << " is not in: " << ToValidUtf8(text.substr(0, 400));
  }
  for (const std::string& hidden : page.hidden) EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
  // A path not asked for has no entry yet, and the brackets add one with 0, so a bound of 0 and a
  // least of 1 both work on it.
  for (const auto& [path, most] : page.mostAsked) EXPECT_LE(asked[path], most) << path;
  for (const auto& [path, least] : page.leastAsked) EXPECT_GE(asked[path], least) << path;
  if (page.mostFetched) {
    int fetched = 0;
    for (const auto& [path, count] : asked) fetched += path == "/page" ? 0 : count;
    EXPECT_LE(fetched, *page.mostFetched);
  }
  if (page.title) EXPECT_EQ(view.Title(), *page.title);
  if (!page.showsPictures) {
    EXPECT_FALSE(std::ranges::any_of(Painted(), [](const PagePaint& paint) {
      return paint.kind == PagePaint::Kind::kPicture;
    })) << "a picture that the view should refuse is shown";
  }
  // What the view gave up is ended at once, its process gone within a second, or it would hold a core for as long as
  // the game runs.
  const auto shown = std::chrono::steady_clock::now();
  // Frames go on running while it waits, for at most a second; what is still counted then fails
  // the checks below. Both counts must reach 0, the works in this process and the programs beside
  // it.
  while ((PageWorksUnderway() > 0 || PageProcessesRunning() > 0) &&
         std::chrono::steady_clock::now() < shown + std::chrono::seconds(1)) {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(PageWorksUnderway(), 0) << "a page's work is still running";
  EXPECT_EQ(PageProcessesRunning(), 0) << "a page's process is still running";
}

INSTANTIATE_TEST_SUITE_P(Table, WebPageHarmTest, testing::ValuesIn(HarmfulPages()),
                         [](const testing::TestParamInfo<HarmfulPage>& info) { return info.param.name; });

TEST(WebPageAddressTest, AddressesResolveAgainstThePage) {
  // Base, link and result. A relative path replaces what follows the base's last slash and drops
  // its query; a link that is a query alone keeps the path, one that is a place keeps path and
  // query and changes the place, and an empty one gives the base. Steps up past the root stop
  // there: three of them from /a lead to /d.
  const std::array<const char*, 3> cases[] = {
      {"http://h:1/web/notice?wvt=95", "style.css", "http://h:1/web/style.css"},
      {"http://h:1/web/notice", "/pic.png", "http://h:1/pic.png"},
      {"http://h:1/web/notice", "//other/x", "http://other/x"},
      {"http://h:1/web/notice", "https://b.test/", "https://b.test/"},
      {"http://h:1/web/notice", "quorrel:cmd?openurl=x", "quorrel:cmd?openurl=x"},
      {"http://h:1/web/notice?a=1", "?b=2", "http://h:1/web/notice?b=2"},
      {"http://h:1/web/notice", "#top", "http://h:1/web/notice#top"},
      {"http://h:1/web/notice?wvt=95#top", "#end", "http://h:1/web/notice?wvt=95#end"},
      {"http://h:1/web/notice?wvt=95", "", "http://h:1/web/notice?wvt=95"},
      {"http://h:1/a/b/c", "../d", "http://h:1/a/d"},
      {"http://h:1/a/b/c", "./d", "http://h:1/a/b/d"},
      {"http://h:1/a", "../../../d", "http://h:1/d"},
      {"http://h:1", "d", "http://h:1/d"},
  };
  for (const auto& [base, url, whole] : cases) EXPECT_EQ(ResolvePageAddress(base, url), whole) << base << " " << url;
}

// The bounds hold on the tree as the parser builds it, whatever the markup looks like.
// A page in any encoding that pages are written in reads as a browser reads it: by its byte-order mark, else the
// encoding that its answer names, else a meta tag in its first bytes, else what its bytes look like, else Big5.
TEST(PageEncodingTest, APageReadsInTheEncodingItCameIn) {
  using namespace std::string_view_literals;
  // Five characters in ten bytes, used where the answer or a tag names Big5. The longer passage
  // below, three times over, is for the page that names nothing, since a guess by the look of the
  // bytes has more to go on there.
  const std::string big5 = "\xBA\xF4\xAD\xB6\xAA\xBA\xA4\xBA\xAE\x65";
  const std::string big5Long =
      "\xAC\x50\xC5\x53\xB8\xA8\xA4\x55\xAA\xBA\xA9\x5D\xB8\xCC\xA1\x41\xA4\x70\xC2\xED\xAA\xBA\xBF\x4F\xA4\x40\xB7"
      "\xF8\xA4\x40\xB7\xF8\xAB\x47\xB0\x5F\xA8\xD3\xA1\x41\xAE\xC8\xA4\x48\xA6\x62\xBE\xF4\xC3\xE4\xB0\xB1\xA4\x55"
      "\xB8\x7D\xA8\x42\xA1\x43";
  const std::string latin1Manual = "<html><body><h1>libxslt</h1>" + Repeated("<p>The XSLT C library.</p>", 200) +
                                   "<p>Daniel V\xE9illard, Bj\xF6rn, na\xEFve, Fran\xE7ois</p></body></html>";
  // A case expects the encoding's name, where it was found, and a text in the result. The name is
  // that of the decoder and need not be the label written: ISO-8859-1 is read as windows-1252,
  // where 0x93 and 0x94 are curved quotes, gb2312 as GB18030, and utf-16 in a meta tag as UTF-8,
  // since a tag that could be read byte by byte was not in UTF-16.
  const struct {
    std::string name;
    std::string bytes;
    std::string contentType;
    std::string encoding;
    EncodingSource source;
    std::string text;
  } cases[] = {
      {"utf-8 as it is", "<p>網頁</p>", "text/html", "UTF-8", EncodingSource::kSniffed, "<p>網頁</p>"},
      {"latin-1 naming nothing", latin1Manual, "text/html", "windows-1252", EncodingSource::kSniffed,
       "Daniel Véillard, Björn, naïve, François"},
      {"big5 named by its answer", "<p>" + big5 + "</p>", "text/html; charset=big5", "Big5-HKSCS",
       EncodingSource::kContentType, "<p>網頁的內容</p>"},
      {"big5 named quoted, in capitals", "<p>" + big5 + "</p>", "text/html;Charset=\"BIG5\"", "Big5-HKSCS",
       EncodingSource::kContentType, "網頁的內容"},
      {"big5 named by a meta tag", "<!-- <meta charset=utf-8> --><meta charset=big5><p>" + big5, "text/html",
       "Big5-HKSCS", EncodingSource::kMetaTag, "網頁的內容"},
      {"big5 naming nothing", "<p>" + big5Long + big5Long + big5Long + "</p>", "", "Big5-HKSCS",
       EncodingSource::kSniffed, "小鎮的燈一盞一盞亮起來"},
      {"windows-1252 by an old meta tag",
       "<meta http-equiv='Content-Type' content='text/html; charset=windows-1252'><p>\x93quoted\x94 caf\xE9",
       "text/html", "windows-1252", EncodingSource::kMetaTag, "“quoted” café"},
      {"latin-1 named reads as windows-1252", "<p>\x93quoted\x94", "text/html; charset=ISO-8859-1", "windows-1252",
       EncodingSource::kContentType, "“quoted”"},
      {"shift-jis", "<meta charset=\"Shift_JIS\"><p>\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x79\x81\x5B\x83\x57",
       "text/html", "windows-31j", EncodingSource::kMetaTag, "日本語のページ"},
      {"gb18030 named gb2312", "<p>\xD6\xD0\xCE\xC4\xCD\xF8\xD2\xB3", "text/html; charset=gb2312", "GB18030",
       EncodingSource::kContentType, "中文网页"},
      {"the answer before a meta tag", "<meta charset=big5><p>\xD6\xD0\xCE\xC4", "text/html; charset=gbk", "GB18030",
       EncodingSource::kContentType, "中文"},
      {"utf-16le by its mark", std::string("\xFF\xFE\xB2\x7D\x01\x98\x20\x00\x70\x00\x61\x00\x67\x00\x65\x00"sv),
       "text/html; charset=big5", "UTF-16LE", EncodingSource::kByteOrderMark, "網頁 page"},
      {"utf-16be by its mark", std::string("\xFE\xFF\x7D\xB2\x98\x01\x00\x20\x00\x70\x00\x61\x00\x67\x00\x65"sv), "",
       "UTF-16BE", EncodingSource::kByteOrderMark, "網頁 page"},
      {"utf-8 by its mark", "\xEF\xBB\xBF<p>網頁", "text/html; charset=big5", "UTF-8", EncodingSource::kByteOrderMark,
       "<p>網頁"},
      {"a meta tag that names utf-16 is read as utf-8", "<meta charset=utf-16><p>網頁", "", "UTF-8",
       EncodingSource::kMetaTag, "網頁"},
      {"a label of nothing is passed over", "<meta charset=nothing-at-all><p>網頁", "text/html; charset=\"\"", "UTF-8",
       EncodingSource::kSniffed, "網頁"},
  };
  for (const auto& each : cases) {
    const PageEncoding encoding = EncodingOfPage(each.bytes, each.contentType);
    EXPECT_EQ(encoding.name, each.encoding) << each.name;
    EXPECT_EQ(encoding.source, each.source) << each.name;
    const std::optional<std::string> text = PageAsUtf8(each.bytes, each.contentType);
    ASSERT_TRUE(text) << each.name;
    EXPECT_THAT(*text, testing::HasSubstr(each.text)) << each.name;
    EXPECT_FALSE(text->starts_with("\xEF\xBB\xBF")) << each.name;
  }
  // Bytes that are no text in any encoding are no page.
  EXPECT_FALSE(PageAsUtf8(PictureFile({4, 4}), "text/html"));
  // The zero byte refuses the page even where its answer names an encoding. The sv literal keeps
  // the whole text, which a plain one would end at that byte.
  EXPECT_FALSE(PageAsUtf8(std::string("<p>a\0b</p>"sv), "text/html; charset=big5"));
}

// A style sheet's encoding is found as browsers find it: its byte-order mark, else its answer's charset, else its own
// leading @charset rule written just so, else its referrer's (the page's or its importer's), else UTF-8.
TEST(PageEncodingTest, AStyleSheetReadsInTheEncodingABrowserReadsItIn) {
  // The referrer is the encoding, by name, of the page or sheet that asked for this one, empty
  // when there is none; kDefault is then the last resort and means UTF-8.
  const struct {
    std::string name;
    std::string bytes;
    std::string contentType;
    std::string referrer;
    std::string encoding;
    EncodingSource source;
  } cases[] = {
      {"its mark before all", "\xFF\xFEp", "text/css; charset=big5", "windows-1252", "UTF-16LE",
       EncodingSource::kByteOrderMark},
      {"its answer before its rule", "@charset \"big5\";", "text/css; charset=latin1", "GB18030", "windows-1252",
       EncodingSource::kContentType},
      {"its rule before its referrer", "@charset \"big5\";p{}", "text/css", "windows-1252", "Big5-HKSCS",
       EncodingSource::kCharsetRule},
      {"a rule that names utf-16 reads as utf-8", "@charset \"utf-16le\";", "", "Big5-HKSCS", "UTF-8",
       EncodingSource::kCharsetRule},
      {"a rule not at the very start is no rule", " @charset \"big5\";", "", "windows-1252", "windows-1252",
       EncodingSource::kReferrer},
      {"a rule in single quotes is no rule", "@charset 'big5';", "", "", "UTF-8", EncodingSource::kDefault},
      {"a rule without its semicolon is no rule", "@charset \"big5\" ;", "", "", "UTF-8", EncodingSource::kDefault},
      {"a rule of no encoding is passed over", "@charset \"nothing\";", "", "GB18030", "GB18030",
       EncodingSource::kReferrer},
      {"the referrer's", "p{}", "text/css", "Big5-HKSCS", "Big5-HKSCS", EncodingSource::kReferrer},
      {"else utf-8", "p{}", "", "", "UTF-8", EncodingSource::kDefault},
  };
  for (const auto& each : cases) {
    const PageEncoding encoding = EncodingOfSheet(each.bytes, each.contentType, each.referrer);
    EXPECT_EQ(encoding.name, each.encoding) << each.name;
    EXPECT_EQ(encoding.source, each.source) << each.name;
  }
  // Read in it, without its mark; bytes that are no text are none.
  EXPECT_EQ(AsUtf8("@charset \"big5\";\xA4\xBD\xA7\x69", EncodingOfSheet("@charset \"big5\";", "", "")),
            "@charset \"big5\";公告");
  EXPECT_EQ(AsUtf8("\xEF\xBB\xBFp{}", EncodingOfSheet("\xEF\xBB\xBF", "", "Big5-HKSCS")), "p{}");
  EXPECT_FALSE(AsUtf8(std::string("p{\0}", 4), EncodingOfSheet("p{}", "", "windows-1252")));
}

TEST(WebPageReaderTest, APageIsCutWhereItsTreeIsPastTheBounds) {
  // Small enough to reach by hand. The outermost elements, html, head and body, count as well: of
  // depth 4 two levels are left inside the body, and of 12 elements nine, so nine empty b elements
  // are whole and a tenth is cut.
  const PageBounds bounds{.depth = 4, .elements = 12, .words = 8};
  using enum ReadPage::Outcome;
  const std::tuple<std::string_view, std::string_view, ReadPage::Outcome> cases[] = {
      // html is the first level, and head and body the second.
      {"<div><div>a</div></div>", "<div><div>a</div></div>", kWhole},
      {"<div><div><div>a", "<div><div></div></div>", kCut},
      {"<div/><div/><div/>a", "<div><div></div></div>", kCut},
      {"<p><p><p><p><li><li><br><img src=x>a", "<p></p><p></p><p></p><p></p><li></li><li><br><img src=\"x\">a</li>",
       kWhole},
      {"<b><i><u><s>", "<b><i></i></b>", kCut},
      {"<body><script><div><div><div></script>a", "<script><div><div><div></script>a", kWhole},
      {"<!-- <div><div><div> -->a", "a", kWhole},
      {"<div title='>'><div>a", "<div title=\"&gt;\"><div>a</div></div>", kWhole},
      {"<!-- a --!><div><div><div>b", "<div><div></div></div>", kCut},
      {"<iframe><script></iframe><div><div><div>a", "<iframe><script></iframe><div><div></div></div>", kCut},
      {"<div>1 2 3 4 5 6 7 8 9", "<div>1 2 3 4 </div>", kCut},
      {"星露落下的夜裡星露", "星露落下的夜裡星", kCut},
      {"星露落下的夜裡星", "星露落下的夜裡星", kWhole},
      {"<b></b><b></b><b></b><b></b><b></b><b></b><b></b><b></b><b></b>",
       "<b></b><b></b><b></b><b></b><b></b><b></b><b></b><b></b><b></b>", kWhole},
      {"<b></b><b></b><b></b><b></b><b></b><b></b><b></b><b></b><b></b><b></b>",
       "<b></b><b></b><b></b><b></b><b></b><b></b><b></b><b></b><b></b>", kCut},
      {"星露落下的夜裡", "星露落下的夜裡", kWhole},
      {"<p>"
       "<i>"
       "<i>"
       "<i>"
       "<i>"
       "<i>"
       "<i>"
       "<i>"
       "<i>"
       "<i>",
       "<p><i></i></p>", kCut},
      {"<svg><g><g><g>a</g></g></g></svg><p>b", "<p>b</p>", kWhole},
      {"<a href='x\"y' onclick=go()>&lt;b&gt;</a>", "<a href=\"x&quot;y\" onclick=\"go()\">&lt;b&gt;</a>", kWhole},
  };
  // Chinese text counts each character as a word, so eight are whole and a ninth is cut. Spaces
  // count too: of the digits 1 to 9, four and the four spaces after them make up the eight.
  for (const auto& [html, body, outcome] : cases) {
    const ReadPage read = ReadPageWithin(html, bounds);
    // The page comes back as whole markup, so the part inside the body is cut out, 6 being the
    // length of its opening tag; a cut page has the sign as its last content.
    const std::size_t start = read.html.find("<body>") + 6;
    const std::string sign = outcome == kCut ? CutSignMarkup() : "";
    EXPECT_EQ(read.html.substr(start, read.html.rfind("</body>") - start), fmt::format("{}{}", body, sign)) << html;
    EXPECT_EQ(read.outcome, outcome) << html;
  }
}

TEST(WebPageReaderTest, SpacesAndSpansReadAsBrowsersShowThem) {
  // The rows left in a section bound a span down: in the table of three rows, 0 reaches to the end
  // and becomes 3, and a 9 in the second row becomes 2. A number is read as far as its digits go,
  // so 3x is 3, while a colspan of 0 and a rowspan of -2 become 1.
  const std::pair<std::string_view, std::string_view> cases[] = {
      // A run of spaces shows as one, but where the page keeps them.
      {"<p>a  \n\t b</p>", "<p>a b</p>"},
      {"<pre>a \n b</pre><textarea>c  d</textarea>", "<pre>a \n b</pre><textarea>c  d</textarea>"},
      // Spans within the browsers' bounds: across, a thousand columns; down, the rows left in the cell's section, as
      // many as none asks for. A span of nothing is one.
      {"<table><tr><td colspan=2000000000 rowspan=99999>a",
       "<table><tbody><tr><td colspan=\"1000\" rowspan=\"1\">a</td></tr></tbody></table>"},
      {"<table><tr><td colspan=0 rowspan=0>a<tr><td rowspan=9>b<tr><td>c",
       "<table><tbody><tr><td colspan=\"1\" rowspan=\"3\">a</td></tr><tr><td "
       "rowspan=\"2\">b</td></tr><tr><td>c</td></tr>"
       "</tbody></table>"},
      {"<table><tr><th colspan=' 3x' rowspan=-2>a",
       "<table><tbody><tr><th colspan=\"3\" rowspan=\"1\">a</th></tr></tbody></table>"},
      {"<div colspan=2000000000>a", "<div colspan=\"2000000000\">a</div>"},
  };
  for (const auto& [html, body] : cases) {
    const ReadPage read = ReadPageWithin(html);
    const std::size_t start = read.html.find("<body>") + 6;
    EXPECT_EQ(read.html.substr(start, read.html.rfind("</body>") - start), body) << html;
  }
  // Bytes that are not text are no page, whatever else they hold.
  EXPECT_EQ(ReadPageWithin(std::string("<p>a\0b", 7)).outcome, ReadPage::Outcome::kNotAPage);
  EXPECT_EQ(ReadPageWithin("<p>\xff\xfe</p>").outcome, ReadPage::Outcome::kNotAPage);
  EXPECT_EQ(ReadPageWithin("<p>星露</p>").outcome, ReadPage::Outcome::kWhole);
  // Each space counts as the element that the engine makes of it, as each word does.
  const PageBounds bounds{.words = 8};
  // Kept spaces count one by one: a, b and six spaces make 8 and are whole, and a seventh space
  // makes 9. Outside pre the longer run shows as one space, so it and the two letters make 3.
  EXPECT_EQ(ReadPageWithin("<pre>a      b</pre>", bounds).outcome, ReadPage::Outcome::kWhole);
  EXPECT_EQ(ReadPageWithin("<pre>a       b</pre>", bounds).outcome, ReadPage::Outcome::kCut);
  EXPECT_EQ(ReadPageWithin("<p>a          b</p>", bounds).outcome, ReadPage::Outcome::kWhole);
  EXPECT_EQ(ReadPageWithin(std::string(600, 'a'), bounds).outcome, ReadPage::Outcome::kWhole);
  // A long word counts once for each kLongestWord letters begun, so eight full lengths and one
  // letter more make nine.
  EXPECT_EQ(ReadPageWithin(std::string(kLongestWord * 8 + 1, 'a'), bounds).outcome, ReadPage::Outcome::kCut);
}

TEST(WebPageReaderTest, AParseThatRunsPastItsTimeOrMemoryIsRefused) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<div/>";
  // Each bound is set alone, with the others at their defaults, so each is seen to refuse the page
  // by itself. The slash does not close a div, so the hundred thousand lie one inside another.
  for (const PageBounds bounds : {PageBounds{.time = std::chrono::milliseconds(50)}, PageBounds{.memory = 1 << 20}}) {
    EXPECT_EQ(ReadPageWithin(deep, bounds).outcome, ReadPage::Outcome::kTooHeavy);
  }
  EXPECT_EQ(ReadPageWithin("<p>a</p>", {.memory = 1 << 20}).outcome, ReadPage::Outcome::kWhole);
}

TEST(WebPageReaderTest, EscapedTextReadsAsItselfAndActsAsNoMarkup) {
  // An ampersand is escaped even where it already begins an entity, so that such a text comes back
  // as written and not as the character it names. The apostrophe stays as it is, which is enough
  // where values are quoted with double quotes.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"plain 星露", "plain 星露"},
      {"a & b", "a &amp; b"},
      {"&amp;", "&amp;amp;"},
      {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
      {"say \"hi\"", "say &quot;hi&quot;"},
      {"it's", "it's"},
      {"--!><script>", "--!&gt;&lt;script&gt;"},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(EscapeHtml(text), escaped) << text;
    // Read back, as the title's text and an attribute's value, it is the text again and opens nothing.
    const ReadPage read = ReadPageWithin(fmt::format("<title>{0}</title><p title=\"{0}\">{0}</p>", escaped));
    // The text was put in three places, the title, an attribute and a paragraph. The title gives
    // it back unescaped, and in the page's markup the other two are written escaped again, so it
    // opened no element in between.
    EXPECT_EQ(read.title, text);
    EXPECT_NE(read.html.find(fmt::format("<p title=\"{0}\">{0}</p>", escaped)), std::string::npos) << read.html;
  }
}

TEST(WebPageReaderTest, TheTitleIsOneLineAndOnlyWhereItIsClosed) {
  // White space inside becomes one space and at the ends none. A title that is not closed would
  // take in the rest of the page as its text, so it gives none, and of two titles the first
  // counts.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<title>公告</title>", "公告"},
      {"<title>\n 公告\r\n\t第二行  </title>", "公告 第二行"},
      {"<title>公告<body><p>the page's own words", ""},
      {"<title>a &amp; b</title><title>second</title>", "a & b"},
      {"<p>no title", ""},
  };
  for (const auto& [html, title] : cases) EXPECT_EQ(OneLineTitle(ReadPageWithin(html).title), title) << html;
}

}  // namespace
}  // namespace ui
