#include "core/push/local_push_util.h"

#include "core/prj_util.h"
#include "core/push/local_push.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/platform/preferences.h"

namespace LocalPushUtil {
namespace {

namespace LocalPush = ORVFW::Common::NativePlugin::LocalPush;
using enum NotificationID;
using platform::Preferences;

constexpr TimeSpan kWithdrawalLead = TimeSpan::FromSeconds(10);
constexpr int kComeback1Days = 3;
constexpr int kComeback2Days = 7;
constexpr int kComebackHour = 12;
constexpr std::string_view kPartnerName = "小栗";

struct Reserves {
  float resolveTimeElapsed = 0;
  // When each pending reminder is withdrawn.
  std::map<int, DateTime> unregistReserveMap;
};

Reserves& State() { return World::System<Reserves>(); }

std::string KeyOf(int id) { return fmt::format("lp_ureg{0}", id); }

// Cancels it instead when it is not wanted or there is nothing to wait for.
void Remind(NotificationID id, bool wanted, TimeSpan delay, std::string_view text) {
  if (wanted && delay.ticks > 0) {
    RegisterLocalPushInternal(ToInt(id), PrjUtil::MakeMessage(text), TimeManager::Now() + delay);
  } else {
    UnregisterLocalPushInternal(ToInt(id));
  }
}

TimeSpan UntilPvpStaminaIsFull(const std::optional<Player::PvpSeason>& season, DateTime now) {
  const bool inSeason = season && season->start <= now && now + season->untilStaminaIsFull <= season->end;
  return inSeason ? season->untilStaminaIsFull : TimeSpan();
}

TimeSpan UntilEnergyIsGone(const std::optional<Player::Picnic>& picnic, DateTime now) {
  if (!picnic || !picnic->hasChara) return {};
  return TimeSpan::FromSeconds(picnic->energySeconds - (now - picnic->lastUpdateTime).ticks / kTicksPerSecond);
}

}  // namespace

void ResolveNotification(NotificationID id) {
  Player& player = Upcall<Player>::Get();
  const auto options = player.GetOptions();
  if (!options) return;
  const DateTime now = TimeManager::Now();
  if (id == STAMINA_RECOVERY) {
    Remind(id, options->staminaMax, player.UntilStaminaIsFull(now), "體力回滿了！");
  } else if (id == PVP_STAMINA_RECOVERY) {
    Remind(id, options->pvpStaminaMax, UntilPvpStaminaIsFull(player.NormalPvpSeason(now), now), "挑戰次數回滿了！");
  } else if (id == PICNIC_ENERGY_NOTHING) {
    // Before the picnic's data has arrived, an earlier schedule is the best there is.
    const auto picnic = player.GetPicnic();
    if (picnic || !options->genkiZero)
      Remind(id, options->genkiZero, UntilEnergyIsGone(picnic, now), "野餐的活力用完了");
  } else if (id == COMEBACK1 || id == COMEBACK2) {
    const DateTime noon = now.Date().AddDays(id == COMEBACK1 ? kComeback1Days : kComeback2Days).AddHours(kComebackHour);
    Remind(id, options->infomation, noon - now,
           fmt::format("{}：{}", kPartnerName, "隊長！我好想跟大家一起玩、\n想到受不了了啦！"));
  }
}

void ClaerNotification() {
  for (int id = 1; id < ToInt(MAX); ++id) UnregisterLocalPushInternal(id);
}

void RegisterLocalPushInternal(int id, const std::string& massage, DateTime setTime) {
  LocalPush::RegisterLocalPush(id, massage, setTime);
  const DateTime unregistTime = State().unregistReserveMap[id] = setTime - kWithdrawalLead;
  Preferences::Current().SetString(KeyOf(id), std::to_string(unregistTime.ticks));
}

void UnregisterLocalPushInternal(int id) {
  LocalPush::UnregisterLocalPush(id);
  State().unregistReserveMap.erase(id);
  Preferences::Current().DeleteKey(KeyOf(id));
}

void RestoreUnregistReserveMap() {
  State().unregistReserveMap.clear();
  for (int id = 1; id < ToInt(MAX); ++id) {
    const DateTime unregistTime{ParseLong(Preferences::Current().GetString(KeyOf(id))).value_or(0)};
    if (TimeManager::Now() < unregistTime) State().unregistReserveMap[id] = unregistTime;
  }
}

void ResolveUnregistReserve() {
  Reserves& state = State();
  state.resolveTimeElapsed += FrameTime::UnscaledDelta();
  if (state.resolveTimeElapsed < 1) return;
  state.resolveTimeElapsed = 0;
  std::erase_if(state.unregistReserveMap, [](const auto& reserve) {
    const bool due = TimeManager::Now() >= reserve.second;
    if (due) LocalPush::UnregisterLocalPush(reserve.first);
    return due;
  });
}

}  // namespace LocalPushUtil
