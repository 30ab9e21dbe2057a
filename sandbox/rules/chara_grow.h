// The rules of a friend's growth: the success draw of a feed and how its units are eaten up to her cap, and which
// slots of her wild release a release fills.
#pragma once

#include <cstdint>
#include <vector>

namespace sandbox {

inline constexpr int kTopRank = 6;
inline constexpr int kLevelLimitSteps = 3;

// Her level for a running total on the cumulative table (`totals[i]` is what level i + 1 begins at).
int LevelOfTotal(const std::vector<std::int64_t>& totals, std::int64_t total);

// The success of a feed, and what it does to each unit's experience.
enum class FeedSuccess { kNormal = 0, kGood = 1, kGreat = 2 };
// `roll` is 0 to 99: two in a hundred double, ten more give half again.
FeedSuccess FeedSuccessOf(int roll);
std::int64_t ScaledExp(std::int64_t exp, FeedSuccess success);

// Units of one item, in the order sent.
struct FeedUnit {
  int itemId = 0;
  int count = 0;
  std::int64_t expPerUnit = 0;
  int coinsPerUnit = 0;
};
struct FeedOutcome {
  std::vector<int> eaten;  // By entry of the feed.
  std::int64_t coins = 0;
  std::int64_t total = 0;
  int level = 0;
  bool returned = false;  // Some units were left uneaten.
};
// Units are eaten one by one until she reaches her cap `cap`; the total stops where the cap level begins.
FeedOutcome EatFeed(const std::vector<std::int64_t>& totals, int cap, std::int64_t total,
                    const std::vector<FeedUnit>& feed, FeedSuccess success);

// A release at the current stage: the slots named, each once and still open, fill; with the step-up every slot must
// then be filled, and the stage goes up with its slots empty again. An empty list is only a step-up.
struct WildReleaseOutcome {
  std::vector<bool> flags;
  bool stepsUp = false;
  // Why nothing happens, or null.
  const char* refusal = nullptr;
};
WildReleaseOutcome ReleaseWildSlots(std::vector<bool> flags, const std::vector<int>& positions, bool stepUp);

}  // namespace sandbox
