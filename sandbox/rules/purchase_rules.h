// What the store's products cost a player and bring: the monthly allowance by age, the counts within a limit's
// period, and the monthly pass that a purchase starts or renews.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "sandbox/state/account.h"

namespace sandbox {

inline constexpr int kNoSpendingLimit = -1;
// How long a pass bought today lasts, today included.
inline constexpr int kPassDays = 30;

// What may still be spent this month: 5000 under 13, 20000 under 20, no limit from 20, nothing without a birth month.
// `birthday` and `now` are server times; the age is in whole years, counted from the first of the birth month.
int SpendingAllowance(std::int64_t birthday, std::int64_t now, int spentThisMonth);

// Since when purchases count toward a limit of `purchaseLimitType` (1 day, 2 week, 3 month; any other, for ever).
std::int64_t LimitPeriodStart(int purchaseLimitType, std::int64_t now);
int CountBought(const std::vector<PurchaseRecord>& records, int productId, std::int64_t since);

// The player's current and next pass, as the player record keeps them.
struct PassRecord {
  int nowId = 0;
  std::int64_t nowEnd = 0;
  int nextId = 0;
  std::int64_t nextEnd = 0;
  auto operator<=>(const PassRecord&) const = default;
};

// The pass in force on the day of `now`: the current one while it lasts that day, else the next; 0 for none.
int PassInForce(const PlayerInfo& player, std::int64_t now);

// Once the current pass has ended, the next one takes its place.
PassRecord RollOver(PassRecord pass, std::int64_t now);
// A pass bought now: the current one when none is in force, else the next, from the day after the current one ends.
PassRecord BuyPass(PassRecord pass, int packId, std::int64_t now);
// Whether buying now renews the pass of `pass` in time for the renewal bonus: no later than `continueLimitDays`
// after the current pass ended (or still running).
bool EarnsRenewal(const PassRecord& pass, std::int64_t now, int continueLimitDays);

// The transaction that a receipt carries: Base64 of the store's JSON. Nothing for anything else.
struct ReceiptTransaction {
  std::string product_id;
  std::string transaction_id;
  RECORD(product_id, transaction_id);
};
std::optional<ReceiptTransaction> DecodeReceipt(const std::string& receipt);

}  // namespace sandbox
