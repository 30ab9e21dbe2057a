// LocalPushUtil: decides which reminders the device shows, and withdraws each just before its time while the game runs.
#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"

namespace LocalPushUtil {

NAMED_ENUM(NotificationID, INVALID, STAMINA_RECOVERY, PVP_STAMINA_RECOVERY, PICNIC_ENERGY_NOTHING, COMEBACK1, COMEBACK2,
           MAX);

// What the reminders depend on; reached through Upcall.
class Player {
 public:
  struct Options {
    bool staminaMax = false;
    bool pvpStaminaMax = false;
    bool genkiZero = false;
    bool infomation = false;
  };
  struct PvpSeason {
    DateTime start;
    DateTime end;
    TimeSpan untilStaminaIsFull;
  };
  struct Picnic {
    bool hasChara = false;
    std::int64_t energySeconds = 0;
    DateTime lastUpdateTime;
  };

  virtual ~Player() = default;

  // Each gives nothing while there is no such data.
  virtual std::optional<Options> GetOptions() { return std::nullopt; }
  virtual std::optional<PvpSeason> NormalPvpSeason(DateTime /*now*/) { return std::nullopt; }
  virtual std::optional<Picnic> GetPicnic() { return std::nullopt; }
  virtual TimeSpan UntilStaminaIsFull(DateTime /*now*/) { return {}; }
};

// Schedules or cancels one reminder, by the present data.
void ResolveNotification(NotificationID id);
void ClaerNotification();
void RegisterLocalPushInternal(int id, const std::string& massage, DateTime setTime);
void UnregisterLocalPushInternal(int id);

// The clock's calls: when it is created, and in every frame.
void RestoreUnregistReserveMap();
void ResolveUnregistReserve();

}  // namespace LocalPushUtil
