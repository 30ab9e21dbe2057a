/*
 * Advances the login bonus counters and spins the daily roulette, keeping both in the account's
 * home state. GrantLoginBonuses does not check whether the day was already counted, whereas
 * RouletteDrawsLeft compares the spin's stored time with the start of today.
 */
#include "sandbox/rules/daily_gifts.h"

#include "data/mst/mst_gacha.h"
#include "data/mst/mst_mission.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/prizes.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

constexpr int kRouletteGachaCategory = 7;
constexpr const char* kLoginBonusLabel = "登入獎勵";

struct RouletteSlot {
  const char* actionId;
  int draws;
  int weight;
  // The wheel seems to stop on the smallest prize first.
  bool restarts = false;
};

// The weights add up to 100. Ten draws stand in two entries, 5 and 3, so they come up 8 times in
// 100, and 3 of those restart the wheel.
const std::vector<RouletteSlot> kRouletteSlots = {
    {"1", 1, 45}, {"2", 2, 30}, {"3", 3, 17}, {"4", 10, 5}, {"4", 10, 3, true}};

Bonus& CounterOf(Call& call, int bonusId) {
  std::vector<Bonus>& counters = call.GetAccount().home.bonuses;
  Bonus* held = FindWhere(counters, [=](const Bonus& bonus) { return bonus.bonus_id == bonusId; });
  // The reference points into the account's vector, and adding another counter may move it, so use
  // it only until the next call.
  return held ? *held : counters.emplace_back(Bonus{.bonus_id = bonusId});
}

}  // namespace

std::vector<Bonus> GrantLoginBonuses(Call& call) {
  std::vector<Bonus> bonuses;
  for (const MstBonusPresetData& preset : call.server.master.Rows<MstBonusPresetData>()) {
    const auto rewards = call.server.master.All(&MstBonusData::bonusId, preset.bonusId);
    // Skipping bonuses without rewards also keeps the maximum below from running on an empty
    // range.
    if (!IsOpen(preset, call.now) || rewards.empty()) continue;

    Bonus& counter = CounterOf(call, preset.bonusId);
    const bool isFull = !preset.totalFlg && counter.days >= std::ranges::max(Select(rewards, &MstBonusData::days));
    if (isFull && !preset.bonusLoopFlg) continue;
    // A looping bonus whose last reward is on day 7 goes from 7 back to 1. With totalFlg set, the
    // count just keeps rising.
    counter.days = isFull ? 1 : counter.days + 1;
    counter.receive = 0;
    for (const MstBonusData& reward : rewards) {
      if (reward.days != counter.days) continue;
      // What would pass its holding limit waits in the present box; the day counts as received either way.
      GrantPrizeOrKeep(call, reward.itemId, reward.itemNum, kLoginBonusLabel);
      // A day without a reward still counts, but receive stays 0.
      counter.receive = 1;
    }
    bonuses.push_back(counter);
  }
  return bonuses;
}

Shared<RouletteData> SpinRoulette(Call& call) {
  const auto* gacha = FindWhere(call.server.master.Rows<MstGachaData>(), [&](const MstGachaData& row) {
    return row.gachaCategory == kRouletteGachaCategory && IsOpen(row, call.now);
  });
  if (!gacha) return nullptr;

  const RouletteSlot& slot = DrawWeighted(call, kRouletteSlots, &RouletteSlot::weight);
  RouletteData& draws = call.GetAccount().home.roulette;
  // The whole record is replaced, so draws left from an earlier spin do not carry over.
  draws = {.roulette_id = gacha->gachaId,
           .target_gacha_id = gacha->gachaId,
           .remaining_draw_count = slot.draws,
           .created_at = call.now};

  const auto spin = Share(draws);
  // The wheel's action and texts are set on the shared result only, after the account's draws are
  // written. RouletteDrawsLeft therefore returns the draws without them.
  spin->action_id = slot.actionId;
  spin->performance_id = slot.restarts ? "RESTART" : "";
  spin->assistant_chara_id = call.GetHoldings().player.favorite_chara_id;
  spin->bg_texture_path = "Texture2D/Bg_Scene/selbg_home_out";
  spin->start_text = "來試試今天的手氣吧！";
  spin->end_text = fmt::format("今天可以免費招待{}次喔！", slot.draws);
  return spin;
}

Shared<RouletteData> RouletteDrawsLeft(Call& call) {
  const RouletteData& draws = call.GetAccount().home.roulette;
  if (draws.created_at < StartOfDay(call.now)) return nullptr;
  return Share(draws);
}

}  // namespace sandbox
