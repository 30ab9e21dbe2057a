/*
 * Runs QuestFirstClearEvent's routine on a RoutineHost and checks which feed pages a quest's first
 * clear opens and when Result() turns finished. Pages open, take taps and close over frames, so
 * the tests step frames and poll the feed window they get from CanvasManager. Declining the pages
 * lets the routine end, while choosing a shop keeps it alive until a stub shop, wired in through
 * Upcall, reports that it is closed. A second fixture turns the furniture pages over sample
 * pictures.
 */
#include "quest/showings/quest_first_clear_event.h"

#include <gmock/gmock.h>

#include "core/native/native_classes.h"
#include "core/upcall.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/mst/mst_shop.h"
#include "engine/base/routine_host.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "tests/support/ui/icon_test.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/feature_windows.h"

namespace {

constexpr int kFurnitureQuest = 10010203;
constexpr int kPassQuest = 10010303;

// Quest 30 releases a product with a notice, one without a picture and one whose notice is of another kind.
class QuestFirstClearEventTest : public ShellTest {
 protected:
  QuestFirstClearEventTest() {
    NativeClasses::DefineForDesktop();
    // Lies far ahead, so that no product drops out of the pages because its sale has ended.
    const std::int64_t never = TimeInDays(400);
    AddRows<MstPurchaseProduct>({
        {.productIdCommon = 1,
         .endTime = never,
         .infoType = 1,
         .infoPicturePath = "shop_info_101",
         .releaseQuestId = 30},
        {.productIdCommon = 2, .endTime = never, .infoType = 1, .releaseQuestId = 30},
        {.productIdCommon = 3,
         .endTime = never,
         .infoType = 2,
         .infoPicturePath = "shop_info_103",
         .releaseQuestId = 30},
    });
    BuildTables();
  }

  // Runs the follow-up, noting the title of each page it opens and declining it.
  std::vector<std::string> Run(int questId) {
    // Declared before the host and so destroyed after it, because the routine that the host holds
    // was started from this object.
    QuestFirstClearEvent follow(questId);
    RoutineHost host;
    const RoutineHandle running = host.Start(follow.Resolve());
    std::vector<std::string> titles;
    CmnFeedPageWindowCtrl& feed = CanvasManager::HdlCmnFeedPageWindowCtrl();
    // The frame limit turns a routine that never ends into a failed check below instead of an
    // endless loop.
    for (int frame = 0; frame < 2000 && running; ++frame) {
      RunFrames();
      // Frames in which the window is still opening or closing are passed over. The tap below must
      // take the window out of its open state before the next check, or the same title would be
      // noted twice.
      if (!feed.Window().FinishedOpen()) continue;
      titles.push_back(feed.Window().m_TitleText->Text());
      Tap(feed.Window().GetNode().At("Base/Window/BtnClose"_path));
    }
    EXPECT_FALSE(running);
    EXPECT_TRUE(follow.Result().isFinish);
    EXPECT_EQ(follow.Result().nextSceneName, SceneName::None);
    return titles;
  }
};

TEST_F(QuestFirstClearEventTest, AQuestWithoutPagesFinishesAtOnce) {
  QuestFirstClearEvent follow(12345);
  EXPECT_FALSE(follow.Result().isFinish);
  RoutineHost host;
  // Start() itself already returns a handle that reads false, so no frame may be needed when there
  // is nothing to show.
  EXPECT_FALSE(host.Start(follow.Resolve())) << "the first step ends it";
  EXPECT_TRUE(follow.Result().isFinish);
}

TEST_F(QuestFirstClearEventTest, TheFurnitureQuestShowsItsPages) {
  // One title stands for both furniture pages: they share one window, which Run closes on the
  // first page. FurniturePagesTest turns to the second.
  EXPECT_THAT(Run(kFurnitureQuest), testing::ElementsAre("關於家具"));
}

TEST_F(QuestFirstClearEventTest, OnlyANoticeWithAPictureIsShown) { EXPECT_THAT(Run(30), testing::ElementsAre("公告")); }

TEST_F(QuestFirstClearEventTest, TheMonthlyPassIsOfferedOnlyToAPlayerWithoutOne) {
  EXPECT_THAT(Run(kPassQuest), testing::ElementsAre("月間通行證"));
  DataManager::DmMonthlyPack().nowPackData.PackId = 1;
  EXPECT_THAT(Run(kPassQuest), testing::IsEmpty());
}

// The two shops, open until the test lets them close, noting which opened.
struct ShopsStub {
  // Only the shop opened last can be active. The prefix match lets "stones" find "stones 1", whose
  // number is the tab, and the empty check must come before back().
  bool Active(std::string_view shop) const { return active && !opened.empty() && opened.back().starts_with(shop); }
  std::vector<std::string> opened;
  bool active = true;
};
struct StonesWired final : StonePurchaseWindow {
  explicit StonesWired(ShopsStub& shops) : shops(shops) {}
  void Open(int tab) override { shops.opened.push_back(fmt::format("stones {}", tab)); }
  bool IsActiveWindow() const override { return shops.Active("stones"); }
  ShopsStub& shops;
};
struct PassesWired final : MonthlyPackWindows {
  explicit PassesWired(ShopsStub& shops) : shops(shops) {}
  void OpenShop() override { shops.opened.emplace_back("passes"); }
  bool IsActiveShop() const override { return shops.Active("passes"); }
  ShopsStub& shops;
};

// A shop chosen from a notice, the stone shop's limited tab, or from the pass's offer, the pass shop: the follow-up,
// and the hub's presentations after it, wait until the player has left that shop.
TEST_F(QuestFirstClearEventTest, AChosenShopHoldsTheFollowUpUntilItIsLeft) {
  struct Case {
    int questId;
    const char* shop;
  };
  for (const Case c : {Case{30, "stones 1"}, Case{kPassQuest, "passes"}}) {
    ShopsStub shops;
    // Wired again in each pass, because the stubs keep a reference to the ShopsStub of that pass.
    Upcall<StonePurchaseWindow>::Wire<StonesWired>(shops);
    Upcall<MonthlyPackWindows>::Wire<PassesWired>(shops);
    QuestFirstClearEvent follow(c.questId);
    RoutineHost host;
    const RoutineHandle running = host.Start(follow.Resolve());
    CmnFeedPageWindowCtrl& feed = CanvasManager::HdlCmnFeedPageWindowCtrl();
    ASSERT_TRUE(RunUntil([&] { return feed.Window().FinishedOpen(); })) << c.questId;
    Tap(feed.Window().GetNode().At("Base/Window/ButtonR"_path));
    ASSERT_TRUE(RunUntil([&] { return !shops.opened.empty(); })) << c.questId;
    EXPECT_THAT(shops.opened, testing::ElementsAre(c.shop));
    RunFrames(30);
    EXPECT_TRUE(running) << c.questId << ": the shop is still open";
    EXPECT_FALSE(follow.Result().isFinish) << c.questId;
    // Nothing else changes here, so the end of the routine can only come from the shop's own
    // answer that it is no longer active.
    shops.active = false;
    EXPECT_TRUE(RunUntil([&] { return !running; })) << c.questId;
    EXPECT_TRUE(follow.Result().isFinish) << c.questId;
  }
}

// The furniture quest's pages over the sample world's pictures: each page shows its own.
class FurniturePagesTest : public IconTest {};

TEST_F(FurniturePagesTest, EachPageShowsItsPicture) {
  QuestFirstClearEvent follow(kFurnitureQuest);
  RoutineHost host;
  const RoutineHandle running = host.Start(follow.Resolve());
  CmnFeedPageWindowCtrl& feed = CanvasManager::HdlCmnFeedPageWindowCtrl();
  ASSERT_TRUE(RunUntil([&] { return feed.Window().FinishedOpen(); }));
  Node& window = feed.Window().GetNode().At("Base/Window"_path);
  const ui::RawImage& picture = window.At<ui::RawImage>("Texture"_path);
  Shared<gfx::Texture> first;
  // Keeps the first texture that arrives. Holding it also keeps it alive, so a later texture can't
  // take its address and pass for the same one.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(first = picture.GetTexture()); }));
  Tap(window.At("Btn_Front"_path));
  EXPECT_EQ(window.At<ui::Label>("Num"_path).Text(), "2/2");
  // The null check matters, since an empty picture would also differ from the first one.
  EXPECT_TRUE(RunUntil([&] { return picture.GetTexture() && picture.GetTexture() != first; }));
  Tap(window.At("BtnClose"_path));
  EXPECT_TRUE(RunUntil([&] { return !running; }));
}

}  // namespace
