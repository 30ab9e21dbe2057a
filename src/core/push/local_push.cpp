#include "core/push/local_push.h"

#include "core/time/time_manager.h"
#include "engine/base/numbers.h"
#include "engine/platform/services/notifications.h"

namespace LocalPushNotification {

using platform::Notifications;
using platform::Service;

void RegisterChannel(const std::string& cannelId, const std::string& title, const std::string& description) {
  Service<Notifications>().RegisterChannel({.id = cannelId, .name = title, .description = description});
}

void SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                            const std::string& cannelId, int id) {
  Service<Notifications>().Schedule({.id = id,
                                     .channel = cannelId,
                                     .title = title,
                                     .text = message,
                                     .smallIcon = "push_small_icon",
                                     .largeIcon = "push_large_icon",
                                     .badge = badgeCount,
                                     .fireTime = TimeManager::Now().AddSeconds(elapsedTime)});
}

void Clear(int pushId) { Service<Notifications>().Cancel(pushId); }
void AllClear() { Service<Notifications>().CancelAll(); }

}  // namespace LocalPushNotification

namespace ORVFW::Common::NativePlugin::LocalPush {

void RegisterLocalPush(int pushId, const std::string& message, DateTime pushTime) {
  const std::string channel = "quorrel_notice";
  LocalPushNotification::RegisterChannel(channel, "Quorrel", "Quorrelの最新情報をお届けします。");
  const int delay = TruncateToInt((pushTime - TimeManager::Now()).TotalSeconds());
  LocalPushNotification::AddSchedule("", message, 1, delay, channel, pushId);
}

void UnregisterLocalPush(int pushId) { LocalPushNotification::Clear(pushId); }

}  // namespace ORVFW::Common::NativePlugin::LocalPush
