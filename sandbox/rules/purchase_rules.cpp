/*
 * Works out what a player may still buy and what a purchase does to the monthly pass, from values
 * passed in and without changing any account. The pass functions take a record and return the new
 * one, which the caller has to store. BuyPass rolls the record over before it adds to it, so
 * EarnsRenewal must see the record as it was before the purchase.
 */
#include "sandbox/rules/purchase_rules.h"

#include <algorithm>

#include "engine/base/codecs.h"
#include "engine/base/json.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

constexpr int kChildAge = 13;
constexpr int kAdultAge = 20;
constexpr int kChildAllowance = 5000;
constexpr int kYouthAllowance = 20000;

int AgeAt(std::int64_t birthday, std::int64_t now) {
  const DateTime born = WallClock(birthday);
  const DateTime today = WallClock(now);
  int age = today.Year() - born.Year();
  // Days are ignored: born in July 2010, a player is 12 through June 2023 and 13 from 1 July.
  if (today.Month() < born.Month()) --age;
  return age;
}

}  // namespace

int SpendingAllowance(std::int64_t birthday, std::int64_t now, int spentThisMonth) {
  if (birthday == 0) return 0;
  const int age = AgeAt(birthday, now);
  if (age >= kAdultAge) return kNoSpendingLimit;
  const int allowance = age < kChildAge ? kChildAllowance : kYouthAllowance;
  // Never below 0, since 20001 spent of 20000 would otherwise give -1, which means no limit.
  return std::max(0, allowance - spentThisMonth);
}

std::int64_t LimitPeriodStart(int purchaseLimitType, std::int64_t now) {
  switch (purchaseLimitType) {
    case 1:
      return StartOfDay(now);
    case 2:
      return StartOfWeek(now);
    case 3:
      return StartOfMonth(now);
    default:
      return 0;
  }
}

int CountBought(const std::vector<PurchaseRecord>& records, int productId, std::int64_t since) {
  return static_cast<int>(std::ranges::count_if(
      records, [&](const PurchaseRecord& record) { return record.product_id == productId && record.time >= since; }));
}

int PassInForce(const PlayerInfo& player, std::int64_t now) {
  const std::int64_t today = StartOfDay(now);
  if (player.monthlypack_id != 0 && player.monthlypack_endtime >= today) return player.monthlypack_id;
  if (player.monthlypack_id_next != 0 && player.monthlypack_endtime_next >= today) return player.monthlypack_id_next;
  return 0;
}

PassRecord RollOver(PassRecord pass, std::int64_t now) {
  // An ended pass without a successor stays, since EarnsRenewal needs its end.
  if (pass.nowId == 0 || pass.nowEnd >= now || pass.nextId == 0) return pass;
  return {.nowId = pass.nextId, .nowEnd = pass.nextEnd};
}

PassRecord BuyPass(PassRecord pass, int packId, std::int64_t now) {
  // The last moment of the last day.
  const auto endFrom = [](std::int64_t first) { return StartOfDay(first) + kPassDays * kMillisecondsPerDay - 1; };
  pass = RollOver(pass, now);
  // Tested again, as the pass that moved up may have ended too.
  if (pass.nowId == 0 || pass.nowEnd < now) return {.nowId = packId, .nowEnd = endFrom(now)};
  pass.nextId = packId;
  pass.nextEnd = endFrom(pass.nowEnd + 1);
  return pass;
}

bool EarnsRenewal(const PassRecord& pass, std::int64_t now, int continueLimitDays) {
  if (pass.nowId == 0) return false;
  // Whole days count: with a limit of 3, a pass that ended on the 10th can be renewed through the
  // 13th.
  return StartOfDay(now) <= StartOfDay(pass.nowEnd) + continueLimitDays * kMillisecondsPerDay;
}

std::optional<ReceiptTransaction> DecodeReceipt(const std::string& receipt) {
  const std::optional<std::string> json = FromBase64(receipt);
  if (!json) return std::nullopt;
  try {
    auto transaction = FromJson<ReceiptTransaction>(*json);
    if (transaction.product_id.empty() || transaction.transaction_id.empty()) return std::nullopt;
    return transaction;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace sandbox
