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

TEST_F(ServicesTest, TheWebViewReadsPagesOfThisMachineAlone) {
  const LocalServer server([](const LocalServer::Request&) {
    return LocalServer::Answer{
        "<html><head><title>no</title></head><body><h1>公告</h1>\n <p class=a>a\n <b>b</b> "
        "&amp;lt;<script>1<2</script>"};
  });
  const std::unique_ptr<WebView> view = Service<WebViews>().Create();
  view->Load(server.Url("/notice"));
  RunFrames();
  EXPECT_EQ(view->PageText(), "公告\na b &lt;");

  view->Load("http://127.0.0.1@example.test/");
  EXPECT_FALSE(Http::Current().HasPending());
  EXPECT_EQ(view->PageText(), "http://127.0.0.1@example.test/");
}

}  // namespace
}  // namespace platform
