#include "sandbox/rules/veteran_missions.h"

#include <algorithm>
#include <optional>

#include "data/item/item_def.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_mission.h"
#include "sandbox/rules/missions.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

// The days on which she came home before today, as the login bonuses that count every day have counted them.
int DaysLoggedIn(Call& call) {
  int days = 0;
  for (const Bonus& bonus : call.GetAccount().home.bonuses) {
    const MstBonusPresetData* preset = call.server.master.Find(&MstBonusPresetData::bonusId, bonus.bonus_id);
    if (preset && preset->totalFlg != 0) days = std::max(days, bonus.days);
  }
  return days;
}

// The days before today within the mission's period, on each of which she came home as long as she has played.
int DaysLoggedIn(Call& call, const MissionRule& rule) {
  const std::int64_t from = StartOfDay(std::max(rule.start, rule.period == kOnlyPeriod ? 0 : rule.period));
  const auto daysSince = static_cast<int>(std::max<std::int64_t>(0, StartOfDay(call.now) - from) / kMillisecondsPerDay);
  return std::min(daysSince, DaysLoggedIn(call));
}

// The friends that came to her otherwise than with the starting gifts: each of them a draw at least.
int FriendsInvited(Call& call) {
  int gifted = 0;
  for (const MstItemInitpresentData& gift : call.server.master.Rows<MstItemInitpresentData>()) {
    gifted += ItemDef::Id2Kind(gift.itemId) == ItemDef::Kind::CHARA ? 1 : 0;
  }
  return std::max(0, Count(call.GetHoldings().charas) - gifted);
}

int QuestsCleared(Call& call, int questId) {
  int clears = 0;
  for (const Quest& quest : call.GetAccount().quest.progress) {
    if (questId == 0 || quest.quest_id == questId) clears += quest.clear_num;
  }
  return clears;
}

// How often her account shows the deed done within the mission's period, or nothing where it shows none. The
// standings are measured, today's quests counted as she played them, and the other deeds of a day or a week leave no
// trace. Her room shows no change of furniture: it is still the one that she started with.
std::optional<int> ShownDeeds(Call& call, const MissionRule& rule) {
  if (rule.goal == MissionGoal::kLoginDay) return DaysLoggedIn(call, rule);
  if (rule.period != kOnlyPeriod) return std::nullopt;
  switch (rule.goal) {
    case MissionGoal::kQuestClear:
      return QuestsCleared(call, rule.subject);
    case MissionGoal::kCharaLevelUp:
      return static_cast<int>(
          std::ranges::count_if(call.GetHoldings().charas, [](const Chara& c) { return c.level > 1; }));
    case MissionGoal::kGachaPull:
      return FriendsInvited(call);
    case MissionGoal::kShopBuy: {
      int bought = 0;
      for (const ShopItemInfo& goods : call.GetAccount().shop.bought) bought += goods.changeNum;
      return bought;
    }
    case MissionGoal::kPicnic:
      return static_cast<int>(
          std::ranges::count_if(call.GetAccount().picnic.charas, [](const PicnicChara& c) { return c.chara_id != 0; }));
    default:
      return std::nullopt;
  }
}

}  // namespace

void RecordVeteranMissions(Call& call) {
  const std::vector<MissionRule> rules = OpenMissions(call);
  for (const MissionRule& rule : rules) {
    if (const std::optional<int> deeds = ShownDeeds(call, rule)) RecordProgress(call, rules, rule, *deeds);
  }
  RecordReceived(call);
  call.GetAccount().mission.long_played = true;
}

}  // namespace sandbox
