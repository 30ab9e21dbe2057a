// Notifications: reminders that the device shows at a set time.
#pragma once

#include <map>
#include <string>

#include "engine/base/date_time.h"
#include "engine/platform/service.h"

namespace platform {

struct NotificationChannel {
  static constexpr int kHighImportance = 4;

  std::string id;
  std::string name;
  std::string description;
  int importance = kHighImportance;
};

struct Notification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  int badge = 0;
  // On the game's wall clock.
  DateTime fireTime;
};

class Notifications {
 public:
  using Local = class LocalNotifications;
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Replaces the one with the same id.
  virtual void Schedule(const Notification& notification) = 0;
  // Both also remove what is being shown.
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

// Keeps the schedule and shows nothing: on a desktop no part of the game runs once it is closed.
class LocalNotifications final : public Notifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
  void Schedule(const Notification& notification) override { scheduled[notification.id] = notification; }
  void Cancel(int id) override { scheduled.erase(id); }
  void CancelAll() override { scheduled.clear(); }

  std::map<std::string, NotificationChannel> channels;
  std::map<int, Notification> scheduled;
};

}  // namespace platform
