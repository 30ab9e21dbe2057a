// Rewards whose outcome the player is shown: lotteries, and characters who may have joined before.
#pragma once

#include <optional>
#include <string>

#include "net/protocol/gacha.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// One of the entries, each as likely as its weight.
template <class Entry>
const Entry& DrawWeighted(Call& call, const std::vector<Entry>& entries, int Entry::* weight) {
  int total = 0;
  for (const Entry& entry : entries) total += entry.*weight;
  if (total <= 0) Fail("there is nothing to draw");
  int left = call.server.random.Range(0, total);
  return *FindWhere(entries, [&](const Entry& entry) { return (left -= entry.*weight) < 0; });
}

// Like Grant, but a lottery item is drawn once first, and a character who is held already leaves her duplicate item.
GachaResult GrantPrize(Call& call, int itemId, int count);
// A reward: given as GrantPrize gives it, or kept in the present box under `label` when it would pass its holding
// limit (the stack's, or the photo box's room). None when it went to the box. A character always fits.
std::optional<GachaResult> GrantPrizeOrKeep(Call& call, int itemId, int count, const std::string& label);

}  // namespace sandbox
