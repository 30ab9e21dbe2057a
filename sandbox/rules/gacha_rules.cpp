/*
 * Works out which member of a chain is current, whether a gacha, a substitute item or a bonus is
 * available, and how far a pull is discounted. The functions change nothing and keep no state:
 * they go by the master rows, the player's counters and the `now` they are given, in milliseconds.
 * The once-a-day discount and the step reset both measure from `StartOfDay`, so they share one
 * notion of a day.
 */
#include "sandbox/rules/gacha_rules.h"

#include <algorithm>
#include <charconv>

#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

constexpr int kMostPassConditions = 4;
constexpr int kWeekdays = 7;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

std::optional<int> NumberOf(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12a" gives none, although its start would parse.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// Counts of 3, 3, 2 give index 2, because the second member is ahead of the third; 3, 3, 3 is a
// finished round and starts again at 0, as does an empty list.
std::size_t CurrentOfChain(const std::vector<int>& counts) {
  for (std::size_t member = 0; member + 1 < counts.size(); ++member) {
    if (counts[member] > counts[member + 1]) return member + 1;
  }
  return 0;
}

bool MatchesPassCondition(int condition, int packType) {
  // A condition outside 1 to 4 restricts nothing, so even a player without a pass meets it;
  // condition 2 takes pass types 1 and 2.
  if (condition < 1 || condition > kMostPassConditions) return true;
  return packType >= 1 && packType <= condition;
}

bool IsOpenOnWeekday(const MstGachaData& gacha, std::int64_t now) {
  // By WeekdayOf: Monday 1 to Sunday 7.
  const int flags[] = {gacha.mondayFlg, gacha.tuesdayFlg,  gacha.wednesdayFlg, gacha.thursdayFlg,
                       gacha.fridayFlg, gacha.saturdayFlg, gacha.sundayFlg};
  const auto open = std::ranges::count(flags, 1);
  if (open == 0 || open == kWeekdays) return true;
  return flags[WeekdayOf(now) - 1] == 1;
}

int DiscountOf(const MstGachaTypeData& type, const MstGachaDiscData* discount, const Gacha& counters,
               std::int64_t now) {
  if (!discount || discount->startDatetime > now || discount->endDatetime <= now) return 0;
  if (discount->availableCount > 0 && counters.disc_play_num >= discount->availableCount) return 0;
  // The cut never exceeds the price, so a discount can make a pull free but not pay for it.
  const int cut = std::clamp(discount->discountNum, 0, type.useItemNum);
  switch (static_cast<DiscountType>(discount->discountType)) {
    case DiscountType::kNoneReset:
      return cut;
    case DiscountType::kOnceADay:
      return counters.last_play_time < StartOfDay(now) ? cut : 0;
    case DiscountType::kUndefined:
      break;
  }
  return 0;
}

std::optional<std::int64_t> LastStepReset(const std::string& resetStepTime, std::int64_t now) {
  std::vector<std::string_view> parts;
  for (std::string_view rest = resetStepTime;;) {
    const std::size_t colon = rest.find(':');
    parts.push_back(rest.substr(0, colon));
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  if (parts.size() != 3) return std::nullopt;
  const std::optional<int> hours = NumberOf(parts[0]);
  const std::optional<int> minutes = NumberOf(parts[1]);
  const std::optional<int> seconds = NumberOf(parts[2]);
  if (!hours || !minutes || !seconds) return std::nullopt;
  const std::int64_t offset =
      (std::int64_t{*hours} * kSecondsPerHour + *minutes * kSecondsPerMinute + *seconds) * kMillisecondsPerSecond;
  const std::int64_t today = StartOfDay(now) + offset;
  // With a reset at 05:00:00, a call at 03:00 gets yesterday's five o'clock, because today's is
  // still to come.
  return today <= now ? today : today - kMillisecondsPerDay;
}

bool MayGiveBonus(int bonusItemLimit, int pullsMade) { return bonusItemLimit <= 0 || pullsMade < bonusItemLimit; }

}  // namespace sandbox
