/*
 * Turns the server's home answer into a lasting record, and keeps the tree house's charge as a
 * span plus the moment it was set, so that the time left can be worked out on demand.
 */
#include "data/home/home_check_result.h"

#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"

HomeCheckResult HomeCheckResult::FromAnswer(const Protocol::HomeCheckResponse& answer) {
  HomeCheckResult result{.usedHelperNum = answer.friend_use_num,
                         .usedHelperPoint = answer.friend_point,
                         .treeHouseBadgeFlag = answer.master_room_stamp_flg != 0};
  // The setter also stamps the start time, without which the countdown would have no base.
  result.SetTreeHouseCharge(answer.master_room_machine_nextsecond);
  result.loginBonusList = Select(answer.bonuses, [](const Protocol::Bonus& bonus) {
    return LoginBonus{bonus.bonus_id, bonus.days, bonus.receive == 1};
  });
  if (const auto& wire = answer.roulette_data) {
    result.rouletteData =
        Share(RouletteData{wire->roulette_id, wire->target_gacha_id, wire->remaining_draw_count, wire->action_id,
                           wire->created_at, wire->assistant_chara_id, wire->bg_texture_path, wire->start_text,
                           wire->end_text, wire->performance_id, wire->roulette_model_id, wire->texture_path});
  }
  // Without this block the flags keep their defaults.
  if (answer.sealed_line) result.sealedData = *answer.sealed_line;
  return result;
}

void HomeCheckResult::SetTreeHouseCharge(int seconds) {
  treeHouseChargeTime = seconds;
  treeHouseChargeCheck = TimeManager::Now();
}

int HomeCheckResult::GetTreeHouseChargeTime() const {
  // Set to 90 and read 30.7 seconds later, this gives 90 - 30 = 60. After 100 seconds the
  // difference is -10, which is raised to 0.
  return std::max(treeHouseChargeTime - TruncateToInt((TimeManager::Now() - treeHouseChargeCheck).TotalSeconds()), 0);
}
