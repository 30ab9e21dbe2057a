// The way from a text and a time to the device's notification service.
#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace LocalPushNotification {

void RegisterChannel(const std::string& cannelId, const std::string& title, const std::string& description);
// Fires `elapsedTime` seconds from now on the game's clock.
void SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                            const std::string& cannelId, int id);
inline constexpr auto AddSchedule = SetAndroidNotification;
void Clear(int pushId);
void AllClear();

}  // namespace LocalPushNotification

namespace ORVFW::Common::NativePlugin::LocalPush {

void RegisterLocalPush(int pushId, const std::string& message, DateTime pushTime);
void UnregisterLocalPush(int pushId);

}  // namespace ORVFW::Common::NativePlugin::LocalPush
