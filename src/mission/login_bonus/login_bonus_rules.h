// The login bonus's rules: which sheets the home check calls for, what their frames and totals show, and how the
// campaign plates are laid out. Plain functions over the home check and the two master tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/home/home_check_result.h"
#include "data/mst/mst_mission.h"
#include "data/mst/mst_type.h"
#include "engine/base/date_time.h"

class RandomSource;

namespace login_bonus {

using Presets = MstRows<MstBonusPresetData>;
using Rewards = MstRows<MstBonusData>;
using Entry = HomeCheckResult::LoginBonus;

// The display categories that a preset's id gives.
enum class DispCategory { INVALID = 0, DYAS = 1, TOTAL = 2, SPECIAL_TOTAL = 3, CAMPAIGN = 4 };
DispCategory GetDispCategory(const MstBonusPresetData& preset);

// The frames of the week's sheet.
constexpr int kDayFrames = 7;

// The reward rows of a preset, by day.
Rewards RewardsOf(const Rewards& all, int bonusId);
// The first entry of the list for that preset.
std::optional<Entry> EntryOf(const std::vector<Entry>& list, int bonusId);
// The goal reached today or the next one, and the one after it.
struct Goals {
  MstRow<MstBonusData> first;
  MstRow<MstBonusData> second;
};
Goals GoalsFrom(const Rewards& sorted, int day);

// One cumulative column of the week's sheet.
struct TotalColumn {
  Entry entry;
  MstRow<MstBonusData> first;
  MstRow<MstBonusData> second;
  bool IsReachedToday() const { return first->days == entry.day; }
};

// What the week's sheet shows; absent when the home check or the tables lack a part of it.
struct DailyPlan {
  Entry today;
  Rewards daily;
  TotalColumn total;
  TotalColumn special;
  // Tomorrow's frame, 0-based, on this sheet or (day 7) the first frame of next week's.
  bool HasNextEffect() const { return today.day >= 1 && today.day <= kDayFrames; }
  bool IsLastDay() const { return today.day == kDayFrames; }
};
std::optional<DailyPlan> PlanDailySheet(const HomeCheckResult& check, const Presets& presets, const Rewards& rewards);

// The campaigns that this check granted, in the server's order.
std::vector<Entry> ReceivedCampaigns(const HomeCheckResult& check, const Presets& presets);
MstRow<MstBonusPresetData> PresetOf(const Presets& presets, int bonusId);

// The campaign plates: the sort key of each plate in the order of its making, and the shift of the pop-up of the
// plate at a place in the sorted list.
constexpr int kLongListAbove = 7;
std::vector<int> PlateSortKeys(int count);
float PopupShift(int count, int index);

// A campaign's balloon shows its period unless the preset's kind hides it or the campaign practically never ends.
bool ShowsPeriod(const MstBonusPresetData& preset, DateTime now);
std::string PeriodText(const MstBonusPresetData& preset);

// The texts of the sheets.
std::string DaysText(int days);
std::string RemainingText(int goalDays, int day);
std::string CountText(int num);
std::string DayLabel(int day, bool withOrdinal = true);

// The favourite, or with the option set one of the player's own at random.
int GreetingCharaId(int favoriteCharaId, bool anyFriend, const std::vector<int>& owned, RandomSource& random);

}  // namespace login_bonus
