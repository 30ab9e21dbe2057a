/*
 * Chooses between the current and the next pack, counts the days left by calendar date, and draws
 * the home's button from the result.
 */
#include "home/menus/monthly_pass.h"

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mission/data_manager_mission.h"

std::optional<MonthlyPass> MonthlyPass::At(DateTime now) {
  const auto of = [now](const UserPackData& pack) {
    return MonthlyPass{pack.MonthlypackData(), (pack.EndDatetime.Date() - now.Date()).Days()};
  };
  MonthlyPass pass = of(DataManager::DmMonthlyPack().nowPackData);
  const MonthlyPass next = of(DataManager::DmMonthlyPack().nextPackData);
  if (!pass.monthlyPack) return std::nullopt;
  if (next.monthlyDays <= pass.monthlyDays) return pass;
  // With -1 and 29 days the next pack replaces the ended one; with 2 and 32 the current pack stays
  // and takes over the 32 days.
  if (pass.monthlyDays < 0) return next.monthlyPack ? next : pass;
  pass.monthlyDays = next.monthlyDays;
  return pass;
}

void MonthlyPassButton::ChkMonthly() {
  const std::optional<MonthlyPass> pass = MonthlyPass::At(TimeManager::Now());
  button_.root->SetActive(pass && pass->monthlyDays >= 0);
  // Hiding the button also forgets the count, so the badge is counted afresh when it reappears.
  if (!button_.root->IsActive()) return Reset();
  button_.Txt_Time->SetText(pass->monthlyDays < 1 ? "今日已結束"
                                                  : fmt::format("<size=16>剩餘</size>{}日", pass->monthlyDays));
  if (std::exchange(isCounted_, true)) return;
  const int monthlyMission = DataManager::DmMission().GetUserClearAllSpecialMissionNum();
  SetBadgeCount(button_.Cmn_Badge, std::max(monthlyMission, 0));
}
