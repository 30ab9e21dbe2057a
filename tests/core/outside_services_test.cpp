#include "core/analytics/attribution.h"
#include "core/analytics/offer_wall.h"
#include "core/prj_util.h"
#include "core/push/local_push_util.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/analytics.h"
#include "engine/platform/services/notifications.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using enum LocalPushUtil::NotificationID;

constexpr std::int64_t kHour = 3'600'000;
const DateTime kNow = DateTime::Of(2026, 6, 1, 23, 59, 0);

struct Reminded : LocalPushUtil::Player {
  std::optional<Options> GetOptions() override { return options; }
  std::optional<PvpSeason> NormalPvpSeason(DateTime now) override { return PvpSeason{now, now.AddMinutes(5), wait}; }
  std::optional<Picnic> GetPicnic() override { return picnic; }
  TimeSpan UntilStaminaIsFull(DateTime /*now*/) override { return wait; }

  Options options{true, true, true, true};
  std::optional<Picnic> picnic;
  TimeSpan wait;
};

class OutsideServicesTest : public WorldTest {
 protected:
  OutsideServicesTest() { TimeManager::SetServerStartTime(now); }

  // The seconds until the reminder fires, or 0 when there is none.
  int Resolve(LocalPushUtil::NotificationID id) {
    LocalPushUtil::ResolveNotification(id);
    return scheduled.contains(ToInt(id)) ? static_cast<int>((scheduled[ToInt(id)].fireTime - kNow).TotalSeconds()) : 0;
  }
  std::string TakeEvents() { return Join(std::exchange(analytics.socialEvents, {}), " "); }

  const std::int64_t now = PrjUtil::ConvertTicksToTime(kNow.ticks);
  Reminded& player = Upcall<LocalPushUtil::Player>::Wire<Reminded>();
  std::map<int, platform::Notification>& scheduled = World::System<platform::LocalNotifications>().scheduled;
  platform::LocalAnalytics& analytics = World::System<platform::LocalAnalytics>();
};

TEST_F(OutsideServicesTest, RemindersFollowTheDataAndTheOptions) {
  for (const auto& [wait, stamina, pvp] : {std::tuple(300, 300, 300), {301, 301, 0}, {0, 0, 0}}) {
    player.wait = TimeSpan::FromSeconds(wait);
    EXPECT_EQ(Resolve(STAMINA_RECOVERY), stamina);
    EXPECT_EQ(Resolve(PVP_STAMINA_RECOVERY), pvp);
  }
  player.picnic = {true, 100, kNow - TimeSpan::FromMilliseconds(30'700)};
  EXPECT_EQ(Resolve(PICNIC_ENERGY_NOTHING), 70);
  player.picnic.reset();
  EXPECT_EQ(Resolve(PICNIC_ENERGY_NOTHING), 70);
  player.picnic = {true, 100, kNow.AddSeconds(-120)};
  EXPECT_EQ(Resolve(PICNIC_ENERGY_NOTHING), 0);

  EXPECT_EQ(kNow.AddSeconds(Resolve(COMEBACK1)), DateTime::Of(2026, 6, 4, 12));
  EXPECT_EQ(kNow.AddSeconds(Resolve(COMEBACK2)), DateTime::Of(2026, 6, 8, 12));
  player.options.infomation = false;
  EXPECT_EQ(Resolve(COMEBACK1), 0);
  EXPECT_FALSE(platform::Preferences::Current().HasKey("lp_ureg4"));
}

TEST_F(OutsideServicesTest, ARunningGameWithdrawsAStoredReminderTenSecondsEarly) {
  LocalPushUtil::RegisterLocalPushInternal(2, "text", kNow.AddSeconds(20));
  platform::Preferences::Current().SetString("lp_ureg1", "not a number");
  Node::Create("Root").Add<TimeManager>();
  RunFrames(9 * 30);
  EXPECT_TRUE(scheduled.contains(2));
  RunFrames(2 * 30 + 2);
  EXPECT_FALSE(scheduled.contains(2));
}

TEST_F(OutsideServicesTest, AReminderGoesOutOnTheGamesOwnChannel) {
  LocalPushUtil::RegisterLocalPushInternal(2, "text", kNow.AddSeconds(20));
  const auto& channels = World::System<platform::LocalNotifications>().channels;
  ASSERT_TRUE(channels.contains("quorrel_notice"));
  EXPECT_EQ(channels.at("quorrel_notice").name, "Quorrel");
  EXPECT_EQ(channels.at("quorrel_notice").description, "Quorrelの最新情報をお届けします。");
  EXPECT_EQ(scheduled.at(2).channel, "quorrel_notice");
}

TEST_F(OutsideServicesTest, LoginsAreToldApartByTheLog) {
  const std::int64_t today = now - kHour;
  const std::int64_t yesterday = now - 24 * kHour;
  const std::int64_t longAgo = now - 96 * kHour;
  const std::tuple<std::vector<std::int64_t>, std::int64_t, std::string> cases[] = {
      {{}, 0, "fb_install_login fb_login"},
      {{yesterday}, 0, "fb_login fb_newuser_retain_d2"},
      {{today}, 0, ""},
      {{today}, now, "fb_login_2times"},
      {{today}, yesterday, "fb_login_2times"},
      {{now, today}, today, "fb_login_morethan3times"},
      {{today, yesterday}, longAgo, "fb_login_2times"},
      {{now, today}, longAgo, ""},
      {{now, today, yesterday}, longAgo, "fb_login_morethan3times"}};
  for (const auto& [log, tutorial, events] : cases) {
    PrjUtil::SendAppsFlyerLtvIdByLogin(log, tutorial, yesterday);
    EXPECT_EQ(TakeEvents(), events);
  }
}

// A new player's first login of a day tells how many days ago the account was made, on the days that count.
TEST_F(OutsideServicesTest, ANewPlayersReturnIsReportedOnTheDaysThatCount) {
  const std::int64_t yesterday = now - 24 * kHour;
  const std::pair<int, std::string> cases[] = {
      {1, " fb_newuser_retain_d2"}, {2, " fb_newuser_retain_d3"},   {3, ""},
      {6, " fb_newuser_retain_d7"}, {13, " fb_newuser_retain_d14"}, {29, " fb_newuser_retain_d30"}};
  for (const auto& [days, event] : cases) {
    PrjUtil::SendAppsFlyerLtvIdByLogin(std::vector{yesterday}, 0, now - days * 24 * kHour);
    EXPECT_EQ(TakeEvents(), "fb_login" + event) << days;
  }
}

TEST_F(OutsideServicesTest, EventsCarryTheFriendCodeUntilThereIsAnId) {
  struct Player : AttributionPlayer {
    int FriendCode() override { return 77; }
  };
  Upcall<AttributionPlayer>::Wire<Player>();
  PrjUtil::SendAppsFlyerLtvIdByRankup(10, 10);
  PrjUtil::SendAppsFlyerLtvIdByRankup(9, 10);
  PrjUtil::SendAppsFlyerPurcaseLtvId(120, "JPY", "stone", 1);
  EXPECT_EQ(TakeEvents(), "fb_level_010 fb_purchase");
  EXPECT_THAT(ValuesOf(analytics.attributionEvents.back().parameters),
              testing::ElementsAre("JPY", "stone", "1", "120", "77"));
}

TEST_F(OutsideServicesTest, LongPlayIsReportedOnceADayAndNotRightAfterMidnight) {
  PrjUtil::SendAppsFlyerLtvIdByLongPlay();
  while (FrameTime::Scaled() < 1800) RunFrames();
  platform::Preferences::Current().SetString("send30minAFTicks", "not a number");
  for (const auto& [minutes, count] : {std::pair(0, 1), {10, 1}, {31, 2}, {600, 2}}) {
    TimeManager::SetServerStartTime(now + minutes * kHour / 60);
    PrjUtil::SendAppsFlyerLtvIdByLongPlay();
    EXPECT_EQ(analytics.attributionEvents.size(), count) << minutes;
  }
}

TEST_F(OutsideServicesTest, TheOfferWallOpensWithThePlayersTicket) {
  struct Host : OfferWallHost {
    std::optional<Ticket> GetTicket() override { return Ticket{false, 12, 2, "abc"}; }
    void OpenWebView(const std::string& url) override { opened = url; }
    std::string opened;
  };
  const Host& host = Upcall<OfferWallHost>::Wire<Host>();
  PrjUtil::OpenWexaWebOffer();
  EXPECT_THAT(host.opened, testing::EndsWith("-test/offer?m_id=16&user_id=12&pf=2&crypt=abc"));
}

}  // namespace
