#include "sandbox/rules/present_box.h"

#include <algorithm>

#include "data/item/item_def.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_item.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/prizes.h"

namespace sandbox {
namespace {

constexpr std::string_view kWelcomeLabel = "歡迎來到風鈴群島";

struct StartingPresent {
  int itemId = 0;
  int count = 0;
};

// A friend whom no new account has yet, clothes, the festival's slips (which end), more flower buds than a stack holds,
// and what may be taken all at once: buns and coins.
constexpr StartingPresent kStartingPresents[] = {
    {2, 1}, {71022, 1}, {90001, 5}, {12001, 10'000}, {13002, 3}, {30101, 5'000},
};

bool HasEnded(const Call& call, int itemId) {
  const MstItemEndtimeData* row = call.server.master.Find(&MstItemEndtimeData::itemId, itemId);
  return row && row->endTime != 0 && row->endTime <= call.now;
}

}  // namespace

void DropEndedPresents(Call& call) {
  std::erase_if(call.GetAccount().presents, [&](const UserPresent& present) { return HasEnded(call, present.itemId); });
}

void FillStartingBox(Call& call) {
  for (const StartingPresent& present : kStartingPresents) {
    SendToPresentBox(call, present.itemId, present.count, std::string(kWelcomeLabel));
  }
}

PresentsTaken TakePresents(Call& call, const std::vector<std::int64_t>& targetIds) {
  Account& account = call.GetAccount();
  PresentsTaken taken;
  std::vector<UserPresent> left;
  for (const UserPresent& present : account.presents) {
    // A character always fits: one who is held already leaves her duplicate item.
    const bool fits =
        ItemDef::Id2Kind(present.itemId) == ItemDef::Kind::CHARA || HasRoom(call, present.itemId, present.itemNum);
    if (!Contains(targetIds, present.id) || Contains(taken.ids, present.id) || !fits) {
      left.push_back(present);
      continue;
    }
    taken.ids.push_back(present.id);
    taken.prizes.push_back(GrantPrize(call, present.itemId, present.itemNum));
    account.received.insert(account.received.begin(), {.labelText = present.labelText,
                                                       .itemId = present.itemId,
                                                       .itemNum = present.itemNum,
                                                       .receiveTime = call.now});
  }
  account.presents = std::move(left);
  const auto historyLimit = static_cast<std::size_t>(call.server.master.Rows<MstAppConfig>().at(0).historyLimit);
  if (account.received.size() > historyLimit) account.received.resize(historyLimit);
  return taken;
}

}  // namespace sandbox
