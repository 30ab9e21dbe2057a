#include <gmock/gmock.h>

#include "engine/base/waits.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/store.h"
#include "engine/platform/services/web_view.h"
#include "engine/platform/settings.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

using ServicesTest = WorldTest;

TEST_F(ServicesTest, OnlyWebLinksAreOpened) {
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://", "http://a/ -x", ""}) {
    EXPECT_FALSE(OpenUrl(url)) << url;
  }
  EXPECT_TRUE(OpenUrl("HTTPS://example.test/?a=$(b)"));
  EXPECT_THAT(World::System<LocalDesktop>().openedUrls, testing::ElementsAre("HTTPS://example.test/?a=$(b)"));
}

TEST_F(ServicesTest, APurchaseStaysOpenAcrossARestartUntilConsumed) {
  const TemporaryFolder folder;
  Preferences::Current().Open(folder / "preferences");
  Settings::Current().Override("local_store: {products: [{product_id: gems}]}");
  Store& store = Service<Store>();
  const auto bought = MakeShared<std::string>();
  EXPECT_FALSE(store.StartPurchase("unknown", {}));
  ASSERT_TRUE(store.StartPurchase(
      "gems", Unowned([bought](PurchaseOutcome, const StoreTransaction& made) { *bought = made.transaction_id; })));
  EXPECT_EQ(*bought, "");
  RunFrames();

  Preferences::Current().Open(folder / "preferences");
  EXPECT_EQ(store.OpenTransactions().at(0).transaction_id, *bought);
  EXPECT_TRUE(store.Consume(*bought));
  EXPECT_FALSE(store.Consume(*bought));
}

TEST_F(ServicesTest, APurchaseWhoseReceiptTheDiskRefusesIsNotMade) {
  // Shorter than the receipt of one purchase.
  constexpr rlim_t kFull = 40;
  const TemporaryFolder folder;
  Preferences::Current().Open(folder / "preferences");
  Settings::Current().Override("local_store: {products: [{product_id: gems}]}");
  Store& store = Service<Store>();
  const auto ended = MakeShared<std::optional<PurchaseOutcome>>();
  {
    const FileSizeLimit full(kFull);
    ASSERT_TRUE(store.StartPurchase(
        "gems", Unowned([ended](PurchaseOutcome outcome, const StoreTransaction&) { *ended = outcome; })));
    RunFrames();
  }
  EXPECT_EQ(*ended, PurchaseOutcome::kFailed);
  EXPECT_THAT(store.OpenTransactions(), testing::IsEmpty());

  // One that is kept, and then consumed while the disk is full, stays consumed.
  ASSERT_TRUE(store.StartPurchase("gems", Unowned([](PurchaseOutcome, const StoreTransaction&) {})));
  RunFrames();
  const std::string bought = store.OpenTransactions().at(0).transaction_id;
  {
    const FileSizeLimit full(kFull);
    EXPECT_TRUE(store.Consume(bought));
    EXPECT_TRUE(Preferences::Current().SaveFailed());
  }
  EXPECT_THAT(store.OpenTransactions(), testing::IsEmpty());
  EXPECT_TRUE(Preferences::Current().TrySave());
  Preferences::Current().Open(folder / "preferences");
  EXPECT_THAT(store.OpenTransactions(), testing::IsEmpty());
}

TEST_F(ServicesTest, TheWebViewReadsPagesOfThisMachineAlone) {
  const LocalServer server([](const LocalServer::Request&) {
    return LocalServer::Answer{
        "<html><head><title>no</title></head><body><h1>公告</h1>\n <p class=a>a\n <b>b</b> "
        "&amp;lt;<script>1<2</script>"};
  });
  const std::unique_ptr<WebView> view = Service<WebViews>().Create();
  view->Load(server.Url("/notice"));
  RunFrames();
  using enum PageBlock::Kind;
  EXPECT_EQ(view->Page(), (PageBlocks{{kHeading, 1, "公告"}, {kParagraph, 0, "a b &lt;"}}));

  view->Load("http://127.0.0.1@example.test/");
  EXPECT_FALSE(Http::Current().HasPending());
  EXPECT_EQ(view->Page(), (PageBlocks{{kParagraph, 0, "http://127.0.0.1@example.test/"}}));
}

TEST(WebPageTest, APageReadsAsHeadingsParagraphsAndLists) {
  using enum PageBlock::Kind;
  const std::pair<std::string_view, PageBlocks> cases[] = {
      {"<H2 id=x>【第一條】</H2>text", {{kHeading, 2, "【第一條】"}, {kParagraph, 0, "text"}}},
      {"<p>a<br>b <br/> c</p><p>d</p>", {{kParagraph, 0, "a\nb\nc"}, {kParagraph, 0, "d"}}},
      {"<ul><li>a</li><li>b<ol><li>c<li>d</ol></ul>e",
       {{kItem, 0, "a"}, {kItem, 0, "b"}, {kItem, 1, "c"}, {kItem, 2, "d"}, {kParagraph, 0, "e"}}},
      {"</ol></ul><li>a", {{kItem, 0, "a"}}},
      {"<!-- <h1>x</h1> -->a<div>b</div><hr>c", {{kParagraph, 0, "a"}, {kParagraph, 0, "b"}, {kParagraph, 0, "c"}}},
      {"<h1> </h1><p>&amp;lt;&nbsp;</p><style>p{}</style>", {{kParagraph, 0, "&lt;"}}},
      {"<p>cut <b", {{kParagraph, 0, "cut"}}},
      {"<!-- never closed", {}},
  };
  for (const auto& [html, blocks] : cases) EXPECT_EQ(BlocksOfHtml(html), blocks) << html;
}

}  // namespace
}  // namespace platform
