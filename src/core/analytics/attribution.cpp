/*
 * Turns steps in a player's progress into named events. Every event goes through
 * SendAppsFlyerLtvId, which adds the player's number and sends a renamed copy to the social
 * service. The functions for rank, member and day look their value up in a fixed table and send
 * nothing for one that is not listed. Day counts compare calendar dates by TimeManager's clock.
 * Only the long-play event remembers in the preferences that it was sent; the others rely on their
 * callers not to repeat them.
 */
#include "core/analytics/attribution.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/analytics.h"
#include "engine/platform/settings.h"

namespace PrjUtil {
namespace {

constexpr TimeSpan kLongPlay = TimeSpan::FromMinutes(30);
const std::string kLongPlayKey = "send30minAFTicks";

struct AttributionSettings {
  static constexpr std::string_view kSection = "attribution";
  std::string developer_key;
  RECORD(developer_key);
};

platform::Analytics& Services() { return platform::Service<platform::Analytics>(); }

template <class Key>
void SendListed(const std::map<Key, std::string>& events, const Key& key) {
  // Key is deduced from the second argument alone, as a braced list gives the compiler no type.
  if (events.contains(key)) SendAppsFlyerLtvId(events.at(key));
}

// Counts midnights, not spans of 24 hours: 23:50 yesterday is 1 day ago at 00:10 today.
int DaysAgo(std::int64_t time) { return (TimeManager::Now().Date() - ConvertTimeToDateTime(time).Date()).Days(); }

bool IsBeforeToday(std::int64_t time) { return DaysAgo(time) > 0; }

void SendRepeatedLogin(const std::vector<std::int64_t>& log, std::int64_t tutorialDate) {
  // The end of the tutorial counts as the login before all the others.
  std::vector<std::int64_t> logins = Where(log, [&](std::int64_t time) { return time > tutorialDate; });
  // The list is read newest first and lacks the present login. One login at 9:00 today after a
  // tutorial ended at 8:00 gives {9:00, 8:00, 0}: [1] is today and [2] is not, so this is the
  // day's third. Had the tutorial ended yesterday, [1] would make it the second. The padding also
  // means that the size is never 1 below, so logins[1] exists whenever the list is not empty.
  if (logins.size() == 1) logins.insert(logins.end(), {tutorialDate, 0});
  if (logins.empty() || IsBeforeToday(logins[1])) {
    SendAppsFlyerLtvId("af_login_2times");
  } else if (logins.size() >= 3 && IsBeforeToday(logins[2])) {
    SendAppsFlyerLtvId("af_login_morethan3times");
  }
}

}  // namespace

void AppsFlyerActivate(int friendId) {
  Services().StartAttribution(platform::SettingsOf<AttributionSettings>().developer_key, std::to_string(friendId));
}

void AppsFlyerOnDeviceTokenRegistered(const std::string& deviceToken) { Services().SetPushToken(deviceToken); }

void SendAppsFlyerLtvId(const std::string& ltvId, std::map<std::string, std::string> option) {
  AttributionPlayer& player = Upcall<AttributionPlayer>::Get();
  // The login's code stands in until the user info has brought the friend id. A "buid" from the
  // caller is overwritten.
  option["buid"] = std::to_string(player.FriendId() != 0 ? player.FriendId() : player.FriendCode());
  Services().SendAttributionEvent(ltvId, option);
  // "af_purchase" goes out as "fb_purchase", without the options.
  Services().SendSocialEvent(Replace(ltvId, "af_", "fb_"));
}

void SendAppsFlyerPurcaseLtvId(double price, const std::string& currency, const std::string& orderId, int quantity) {
  SendAppsFlyerLtvId("af_purchase", {{"af_currency", currency},
                                     {"af_revenue", fmt::to_string(price)},
                                     {"af_quantity", std::to_string(quantity)},
                                     {"af_order_id", orderId}});
}

void SendAppsFlyerLtvIdByRankup(int befRank, int aftRank) {
  // Only landing on a listed rank counts: 9 to 10 sends, 10 to 11 does not.
  if (befRank != aftRank) SendListed({{10, "af_level_010"}, {20, "af_level_020"}, {50, "af_level_050"}}, aftRank);
}

void SendAppsFlyerLtvIdByMember(std::string_view memberName) {
  // The keys must match the enumerators' spelling; renaming one still compiles but silently ends
  // its event.
  SendListed({{"FIRST", "af_accountregistry"},
              {"GACHA_PLAY", "af_tutorial_invite"},
              {"QUEST_GUIDE", "af_tutorial_completion"},
              {"GrowthQuest", "af_quest_chapter01_09"},
              {"FriendsStory", "af_quest_chapter01_06"},
              {"PvpMode", "af_quest_chapter02_12"},
              {"Picnic2", "af_quest_chapter01_03"},
              {"Picnic3", "af_quest_chapter01_12"},
              {"Picnic4", "af_quest_chapter02_06"},
              {"BrisaDiary", "af_quest_chapter03_12"}},
             memberName);
}

void SendAppsFlyerLtvIdByMissionClear(std::int64_t firstDailyMissionAchieveTime) {
  SendAppsFlyerLtvId("af_activeuser");
  // The key is the days passed, while the event's name counts the first day as 1: 1 day later is
  // d2, 29 days later is d30.
  SendListed({{1, "af_activeuser_retain_d2"},
              {2, "af_activeuser_retain_d3"},
              {6, "af_activeuser_retain_d7"},
              {13, "af_activeuser_retain_d14"},
              {29, "af_activeuser_retain_d30"}},
             DaysAgo(firstDailyMissionAchieveTime));
}

void SendAppsFlyerLtvIdByLogin(const std::optional<std::vector<std::int64_t>>& loginLogList, std::int64_t tutorialDate,
                               std::int64_t createDate) {
  // No list sends nothing, whereas an empty list means the very first login.
  if (!loginLogList) return;
  if (loginLogList->empty()) {
    SendAppsFlyerLtvId("af_install_login");
    SendAppsFlyerLtvId("af_login");
  } else if (IsBeforeToday(loginLogList->front())) {
    SendAppsFlyerLtvId("af_login");
    SendListed({{1, "af_newuser_retain_d2"},
                {2, "af_newuser_retain_d3"},
                {6, "af_newuser_retain_d7"},
                {13, "af_newuser_retain_d14"},
                {29, "af_newuser_retain_d30"}},
               DaysAgo(createDate));
  } else if (tutorialDate >= 1) {
    SendRepeatedLogin(*loginLogList, tutorialDate);
  }
}

void SendAppsFlyerLtvIdByLongPlay() {
  if (FrameTime::Scaled() < kLongPlay.TotalSeconds()) return;
  platform::Preferences& preferences = platform::Preferences::Current();
  // A missing or unreadable entry becomes 0, a date so early that it blocks nothing.
  const DateTime sent{ParseLong(preferences.GetString(kLongPlayKey)).value_or(0)};
  const DateTime now = TimeManager::Now();
  // The second test covers midnight: after a send at 23:50 the date alone would allow another at
  // 00:00, but this holds it back until 00:20.
  if (sent >= now.Date() || sent > now - kLongPlay) return;
  SendAppsFlyerLtvId("af_time_morethan30minutes");
  preferences.SetString(kLongPlayKey, std::to_string(now.ticks));
}

}  // namespace PrjUtil
