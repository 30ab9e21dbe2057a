/*
 * Computes feeding and wild release from plain values and returns the outcome without touching any
 * stored state. FeedSuccessOf turns a roll into the success that EatFeed applies to every unit,
 * reading the level again after each one.
 */
#include "sandbox/rules/chara_grow.h"

#include <algorithm>

namespace sandbox {

int LevelOfTotal(const std::vector<std::int64_t>& totals, std::int64_t total) {
  int level = 1;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    // With totals 0, 100 and 300, a total of 150 gives level 2.
    if (totals[i] <= total) level = static_cast<int>(i) + 1;
  }
  return level;
}

FeedSuccess FeedSuccessOf(int roll) {
  if (roll < 2) return FeedSuccess::kGreat;
  if (roll < 12) return FeedSuccess::kGood;
  return FeedSuccess::kNormal;
}

std::int64_t ScaledExp(std::int64_t exp, FeedSuccess success) {
  switch (success) {
    case FeedSuccess::kGreat:
      return exp * 2;
    case FeedSuccess::kGood:
      // Halves are dropped for each unit: three units of 25 give 37 each, 111 together.
      return exp * 3 / 2;
    default:
      return exp;
  }
}

FeedOutcome EatFeed(const std::vector<std::int64_t>& totals, int cap, std::int64_t total,
                    const std::vector<FeedUnit>& feed, FeedSuccess success) {
  FeedOutcome outcome{.eaten = std::vector<int>(feed.size()), .total = total, .level = LevelOfTotal(totals, total)};
  for (std::size_t i = 0; i < feed.size(); ++i) {
    for (int unit = 0; unit < feed[i].count; ++unit) {
      // The check comes before each unit, so nothing eaten at the cap costs coins. Later entries
      // meet the same check.
      if (outcome.level >= cap) {
        outcome.returned = true;
        break;
      }
      outcome.total += ScaledExp(feed[i].expPerUnit, success);
      outcome.coins += feed[i].coinsPerUnit;
      ++outcome.eaten[i];
      outcome.level = std::min(LevelOfTotal(totals, outcome.total), cap);
    }
  }
  if (cap >= 1 && cap <= static_cast<int>(totals.size())) {
    // The last unit's excess is lost: with a cap beginning at 100, 90 plus 50 ends at 100.
    outcome.total = std::min(outcome.total, totals.at(static_cast<std::size_t>(cap - 1)));
  }
  return outcome;
}

WildReleaseOutcome ReleaseWildSlots(std::vector<bool> flags, const std::vector<int>& positions, bool stepUp) {
  if (positions.empty() && !stepUp) return {.flags = flags, .refusal = "沒有要解放的位置"};
  for (const int position : positions) {
    if (position < 0 || position >= static_cast<int>(flags.size())) return {.flags = flags, .refusal = "位置不正確"};
    // Earlier positions are already marked in this copy, so a position named twice is refused too.
    if (flags[position]) return {.flags = flags, .refusal = "已經解放"};
    flags[position] = true;
  }
  if (!stepUp) return {.flags = flags};
  if (!std::ranges::all_of(flags, [](bool filled) { return filled; }))
    return {.flags = flags, .refusal = "尚有未解放的位置"};
  return {.flags = std::vector<bool>(flags.size(), false), .stepsUp = true};
}

}  // namespace sandbox
