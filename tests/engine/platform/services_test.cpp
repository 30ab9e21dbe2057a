/*
 * Opens links, looks for the desktop's opener program, and makes purchases in a local store whose
 * receipts are kept in the preferences. A purchase is started, reported through a callback in a
 * later frame, and stays among the open transactions until it is consumed. Opening the preferences
 * file anew stands for a restart, as it leaves only what was written to disk.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/waits.h"
#include "engine/platform/desktop_opener.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/store.h"
#include "engine/platform/settings.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

using ServicesTest = WorldTest;

TEST_F(ServicesTest, OnlyWebLinksAreOpened) {
  // Other schemes, an option for a command line, a link without a host, one with a space and an
  // empty one are all refused.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://", "http://a/ -x", ""}) {
    EXPECT_FALSE(OpenUrl(url)) << url;
  }
  // The scheme's case does not matter, and the characters that a shell would expand are handed on
  // unchanged.
  EXPECT_TRUE(OpenUrl("HTTPS://example.test/?a=$(b)"));
  EXPECT_THAT(World::System<LocalDesktop>().openedUrls, testing::ElementsAre("HTTPS://example.test/?a=$(b)"));
}

TEST(DesktopOpenerTest, TheOpenerIsTheFirstRunnableOneOnThePath) {
  const TemporaryFolder folder;
  // The one in "plain" gets no right to run, and in "folder" the name belongs to a folder; the
  // search has to pass over both.
  for (const char* name : {"plain/xdg-open", "runs/xdg-open", "later/xdg-open", "folder/xdg-open/x"}) {
    std::filesystem::create_directories((folder / name).parent_path());
    WriteFile(folder / name, "#!/bin/sh\n");
  }
  for (const char* name : {"runs/xdg-open", "later/xdg-open"}) {
    std::filesystem::permissions(folder / name, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  }
  const auto on = [&](std::initializer_list<const char*> folders) {
    std::vector<std::string> path;
    // An empty name stays as an empty entry between two colons, which must not stop the search.
    for (const char* name : folders) path.push_back(name[0] ? (folder / name).string() : "");
    return FindProgram(kDesktopOpener, Join(path, ":"));
  };
  EXPECT_EQ(on({"plain", "folder", "", "runs", "later"}), folder / "runs/xdg-open");
  EXPECT_EQ(on({"later", "runs"}), folder / "later/xdg-open");
  EXPECT_EQ(on({"plain", "folder", "missing"}), std::nullopt);
  EXPECT_EQ(FindProgram(kDesktopOpener, ""), std::nullopt);
}

TEST_F(ServicesTest, APurchaseStaysOpenAcrossARestartUntilConsumed) {
  const TemporaryFolder folder;
  Preferences::Current().Open(folder / "preferences");
  Settings::Current().Override("local_store: {products: [{product_id: gems}]}");
  Store& store = Service<Store>();
  // The callback runs in a later frame, so it shares ownership of the place that it writes to.
  const auto bought = MakeShared<std::string>();
  EXPECT_FALSE(store.StartPurchase("unknown", {}));
  ASSERT_TRUE(store.StartPurchase(
      "gems", Unowned([bought](PurchaseOutcome, const StoreTransaction& made) { *bought = made.transaction_id; })));
  // The start only accepts the purchase; the frame after it reports the outcome.
  EXPECT_EQ(*bought, "");
  RunFrames();

  Preferences::Current().Open(folder / "preferences");
  EXPECT_EQ(store.OpenTransactions().at(0).transaction_id, *bought);
  EXPECT_TRUE(store.Consume(*bought));
  // A transaction can be consumed once; the second time it is no longer there.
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
    // The limit lasts until the end of the block, so it covers the start of the purchase and the
    // frame that reports it.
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
    // Consuming succeeds in memory although the write fails. The failure is remembered, and
    // TrySave below writes the state once there is room; without that the reopened file would
    // bring the purchase back.
    EXPECT_TRUE(store.Consume(bought));
    EXPECT_TRUE(Preferences::Current().SaveFailed());
  }
  EXPECT_THAT(store.OpenTransactions(), testing::IsEmpty());
  EXPECT_TRUE(Preferences::Current().TrySave());
  Preferences::Current().Open(folder / "preferences");
  EXPECT_THAT(store.OpenTransactions(), testing::IsEmpty());
}

}  // namespace
}  // namespace platform
