// The picnic's rules: the time that passed since the last call drains the energy while a friend is placed and runs
// the slots' timers while it drains; each expiry drops the friend's rank item or the play's reward.
#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/frame/call.h"

namespace sandbox {

// What one slot's timer does over `seconds` of draining: the rest time after, and how many drops fell. An interval
// below 1 drops nothing.
struct SlotRun {
  std::int64_t rest = 0;
  int drops = 0;
  bool operator==(const SlotRun&) const = default;
};
SlotRun RunSlot(std::int64_t rest, std::int64_t seconds, std::int64_t interval);

// The count a pass's whole gain (in percent) makes of a drop; the extra over it is the pass's bonus.
int WithBonus(int count, int gainPercent);

// Brings the account's picnic up to the call's time, granting what dropped meanwhile. A play's reward that is a lottery
// is opened at once, each piece by itself; the openings are given back for the answer to report.
[[nodiscard]] std::vector<LotteryItem> SettlePicnic(Call& call);
// The energy left at the call's time, without settling.
int EnergyNow(Call& call);
// The answer's picnic: the slots, the energy, what changed in the holdings and the lotteries that were opened.
void AnswerPicnic(Call& call, Picnic& answer, std::vector<LotteryItem> opened = {});

// The seconds between a friend's drops, and between a play's.
std::int64_t CharaInterval(Call& call, int charaId);
std::int64_t PlayInterval(Call& call, int playId);

}  // namespace sandbox
