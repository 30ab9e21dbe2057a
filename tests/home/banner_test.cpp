/*
 * Checks what following a home banner does: it yields a scene request, opens a web address or
 * shows a notice page. Follow builds the banner and hands back the request, while side effects are
 * read from the recording page window and the desktop's list of opened addresses. The carousel
 * test at the end instead changes events' end times and refreshes the real home panel.
 */
#include <gmock/gmock.h>

#include "core/upcall.h"
#include "data/event/data_manager_event.h"
#include "data/event/event_banner_data.h"
#include "data/home/data_manager_home.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_home.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "engine/platform/device.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/scroll_view.h"
#include "home/banners/banner_carousel.h"
#include "home/banners/banner_links.h"
#include "tests/support/data/data_test.h"
#include "tests/support/ui/icon_test.h"
#include "ui/shell/feature_windows.h"

namespace {

using enum HomeBannerData::ActionType;
using testing::ElementsAre;

struct RecordingPages : NoticeWindow {
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

class Banners : public DataTest {
 protected:
  static SceneRequest Follow(HomeBannerData::ActionType type, const std::string& address, int value = 0) {
    return FollowBanner(HomeBannerData({.id = 1, .linkAdress = address, .linkType = ToInt(type), .linkValue = value}));
  }

  // Wired as the fixture is built, so a banner that shows a page lands in this recorder instead of
  // a real window.
  RecordingPages& pages = Upcall<NoticeWindow>::Wire<RecordingPages>();
};

TEST_F(Banners, CarryTheirValueIntoTheScene) {
  // The lower-case address still finds SceneShop, and the value 30 arrives as its shopId; an
  // unknown name gives SceneName::None.
  const SceneRequest shop = Follow(MOVE_GAME_SCENE, "sceneshop", 30);
  EXPECT_EQ(shop.name, SceneName::SceneShop);
  EXPECT_EQ(shop.args.As<SceneShopArgs>()->shopId, 30);
  EXPECT_EQ(Follow(MOVE_GAME_SCENE, "nowhere").name, SceneName::None);

  // Only the large banners name an event by their value.
  EXPECT_FALSE(Follow(MOVE_GAME_SCENE, "SceneQuest", 7).args);
  const EventBannerData large({.linkAdress = "SceneQuest", .linkType = 1, .linkValue = 7});
  EXPECT_EQ(FollowBanner(large).args.As<SceneQuestArgs>()->selectEventId, 7);
}

TEST_F(Banners, OpenOnlyWebAddressesOutsideTheGame) {
  Follow(OPEN_BROWSER, "file:///etc/passwd");
  Follow(FRIEND_INVITE, "");
  Follow(EXCHANGE_PLAYER, "", 5);
  Follow(OPEN_BROWSER, "https://example.org/a");
  // The same banner opened nothing before this address was set. As the address already has a
  // query, the value is joined with "&", giving "?id=1&campaign_id=5".
  DataManager::DmHome().CollaboUrl = "https://example.org/b?id=1";
  Follow(EXCHANGE_PLAYER, "", 5);
  EXPECT_THAT(World::System<platform::LocalDesktop>().openedUrls,
              ElementsAre("https://example.org/a", "https://example.org/b?id=1&campaign_id=5"));
}

TEST_F(Banners, ASpecialSeasonThatIsNotOpenShowsItsPageInstead) {
  EXPECT_EQ(Follow(MOVE_PVP_SPECIAL, "season").name, SceneName::None);
  EXPECT_THAT(pages.opened, ElementsAre("season"));
}

class EventBanners : public IconTest {};

// A lone event banner rests: it has no dot and cannot be dragged; with two they page.
TEST_F(EventBanners, ALoneBannerCannotBePaged) {
  std::vector<Shared<EventBannerData>> shown = DataManager::DmEvent().GetEventBannerDataList();
  ASSERT_GE(shown.size(), 2U) << "the veteran's events give two banners or more";
  // Events past the first two are made to end yesterday, so exactly two can still show.
  for (size_t i = 2; i < shown.size(); ++i) shown[i]->EndDatetime = TimeManager::Now().AddDays(-1);
  const Ref<Node> home = Resources::Instantiate("SceneHome/GUI/Prefab/GUI_Home", CanvasManager::SystemMiddleArea());
  Node& frame = home->At("BigBanner/Banner"_path);
  HomeBigBannerCtrl& banners = home->At("BigBanner"_path).Add<HomeBigBannerCtrl>();
  const CarouselView view(views::EnginePart(frame));
  ASSERT_FALSE(view.PageDot.empty());
  banners.Init(view);
  // The paged case must come first, because the second banner is expired for good in the second
  // pass. BannerRefresh then has to run again to bring the scroll view and the dot up to date.
  for (const bool alone : {false, true}) {
    if (alone) shown[1]->EndDatetime = TimeManager::Now().AddDays(-1);
    banners.BannerRefresh();
    EXPECT_EQ(frame.At<ui::ScrollView>("ScrollView"_path).IsEnabled(), !alone) << alone;
    EXPECT_EQ(view.PageDot.front()->GetNode().IsActive(), !alone) << alone;
  }
}

}  // namespace
