/*
 * Works out from the home check and the master tables what the login sheets show, and keeps no
 * state of its own. For the week's sheet, PlanDailySheet finds the preset of each category,
 * matches it by bonusId to the check's entry and the reward rows, and gives no plan if a part is
 * missing. Campaigns are filtered from the same check. The remaining functions settle the plates'
 * order, the pop-ups' shift, the texts and the choice of character.
 */
#include "mission/login_bonus/login_bonus_rules.h"

#include <fmt/format.h>

#include "core/prj_util.h"
#include "engine/base/collections.h"
#include "engine/base/random.h"
#include "ui/text/amount_text.h"

namespace login_bonus {
namespace {

// A campaign that ends this far ahead never ends, as far as the player is concerned.
constexpr std::int64_t kEndlessDays = 3650;
// Kinds of campaign whose period is not told.
constexpr std::array kUntimedBonusTypes{4, 5};
// The pop-ups of the plates at the ends of a row lean inwards, to stay on the screen.
constexpr float kPopupLean = 40;

// If several presets share a category, the first in the table counts; with none the result is
// null, which the callers test.
MstRow<MstBonusPresetData> FirstOfCategory(const Presets& presets, DispCategory category) {
  return FirstWhere(presets, [=](const auto& preset) { return GetDispCategory(*preset) == category; });
}

std::optional<TotalColumn> ColumnOf(const Presets& presets, const Rewards& rewards, const HomeCheckResult& check,
                                    DispCategory category) {
  const MstRow<MstBonusPresetData> preset = FirstOfCategory(presets, category);
  if (!preset) return std::nullopt;
  const std::optional<Entry> entry = EntryOf(check.loginBonusList, preset->bonusId);
  if (!entry) return std::nullopt;
  const Goals goals = GoalsFrom(RewardsOf(rewards, preset->bonusId), entry->day);
  // A column needs a goal to show and one to change to, so an entry past or on its last goal gives
  // none.
  if (!goals.first || !goals.second) return std::nullopt;
  return TotalColumn{*entry, goals.first, goals.second};
}

}  // namespace

DispCategory GetDispCategory(const MstBonusPresetData& preset) {
  // A number outside the enum is kept as it is and simply equals none of the named categories.
  return static_cast<DispCategory>(preset.GetDispCategory());
}

Rewards RewardsOf(const Rewards& all, int bonusId) {
  Rewards rows = Where(all, [=](const auto& row) { return row->bonusId == bonusId; });
  // GoalsFrom and the frames rely on this order. Rows with equal days keep their order in the
  // table.
  StableSort(rows, [](const auto& a, const auto& b) { return a->days < b->days; });
  return rows;
}

std::optional<Entry> EntryOf(const std::vector<Entry>& list, int bonusId) {
  const Entry* found = FindWhere(list, [=](const Entry& entry) { return entry.id == bonusId; });
  return found ? std::optional(*found) : std::nullopt;
}

// For goals at 5, 10 and 20, day 10 gives 10 and 20. Day 7 gives 10 twice: the two differ only
// when a goal falls on today, the case in which Reward uses the second.
Goals GoalsFrom(const Rewards& sorted, int day) {
  return {FirstWhere(sorted, [=](const auto& row) { return row->days >= day; }),
          FirstWhere(sorted, [=](const auto& row) { return row->days > day; })};
}

std::optional<DailyPlan> PlanDailySheet(const HomeCheckResult& check, const Presets& presets, const Rewards& rewards) {
  const MstRow<MstBonusPresetData> daily = FirstOfCategory(presets, DispCategory::DYAS);
  if (!daily) return std::nullopt;
  const std::optional<Entry> today = EntryOf(check.loginBonusList, daily->bonusId);
  std::optional<TotalColumn> total = ColumnOf(presets, rewards, check, DispCategory::TOTAL);
  std::optional<TotalColumn> special = ColumnOf(presets, rewards, check, DispCategory::SPECIAL_TOTAL);
  Rewards days = RewardsOf(rewards, daily->bonusId);
  // The sheet has seven frames, each of which shows a reward.
  if (!today || !total || !special || Count(days) < kDayFrames) return std::nullopt;
  return DailyPlan{*today, std::move(days), *total, *special};
}

// Null when no preset has that id.
MstRow<MstBonusPresetData> PresetOf(const Presets& presets, int bonusId) {
  return FirstWhere(presets, [=](const auto& preset) { return preset->bonusId == bonusId; });
}

std::vector<Entry> ReceivedCampaigns(const HomeCheckResult& check, const Presets& presets) {
  return Where(check.loginBonusList, [&](const Entry& entry) {
    const MstRow<MstBonusPresetData> preset = PresetOf(presets, entry.id);
    return entry.isReceive && preset && GetDispCategory(*preset) == DispCategory::CAMPAIGN;
  });
}

// Long lists put even places first, then odd ones: 8 plates get 0, 101, 2, 103, 4, 105, 6, 107,
// which sorts to 0, 2, 4, 6, 101, 103, 105, 107. The offset of 100 keeps the halves apart for up
// to 102 plates.
std::vector<int> PlateSortKeys(int count) {
  std::vector<int> keys;
  for (int i = 0; i < count; ++i) keys.push_back(count > kLongListAbove && i % 2 == 1 ? i + 100 : i);
  return keys;
}

float PopupShift(int count, int index) {
  // Seven plates fill one row of seven. In a split list the first row has seven only from 13
  // plates on, as 0, 2, up to 12; with 8 to 12 nothing leans.
  if (count != kDayFrames && count < 13) return 0;
  if (index == 0 || index == 7) return kPopupLean;
  if (index == 6 || index == 13) return -kPopupLean;
  return 0;
}

bool ShowsPeriod(const MstBonusPresetData& preset, DateTime now) {
  if (Contains(kUntimedBonusTypes, preset.bonusType)) return false;
  const DateTime end = PrjUtil::ConvertTimeToDateTime(preset.endDatetime);
  // 3649 days left still shows the period, 3650 does not. An end already past gives a negative
  // number and shows it too.
  return (end - now).ticks / kTicksPerDay < kEndlessDays;
}

std::string PeriodText(const MstBonusPresetData& preset) {
  return PrjUtil::ConvertTimeToDateTime(preset.startDatetime).Format("yyyy年M月d日～") +
         PrjUtil::ConvertTimeToDateTime(preset.endDatetime).Format("yyyy年M月d日");
}

std::string DaysText(int days) { return fmt::format("{}天", days); }

// Goal 10 on day 7 leaves 3; on the goal's own day it reads 0.
std::string RemainingText(int goalDays, int day) { return fmt::format("<size=18>還有</size>{}天", goalDays - day); }

std::string CountText(int num) { return "×" + AmountText(num); }

std::string DayLabel(int day, bool withOrdinal) { return withOrdinal ? fmt::format("第{}天", day) : DaysText(day); }

int GreetingCharaId(int favoriteCharaId, bool anyFriend, const std::vector<int>& owned, RandomSource& random) {
  // With no characters owned the favourite is used, so Pick is not called on an empty list.
  return anyFriend && !owned.empty() ? random.Pick(owned) : favoriteCharaId;
}

}  // namespace login_bonus
