// The partner of a growth event: the pick, and what the client asks of it.
#include "sandbox/rules/growth_event.h"

#include <algorithm>

#include "data/mst/mst_event.h"
#include "engine/base/collections.h"
#include "net/protocol/event.h"
#include "sandbox/frame/call.h"

namespace sandbox {
namespace {

// The event category of a growth event.
constexpr int kGrowthCategory = 2;

// Passes only a growth event whose period contains the call's time. Both ends count, so a call at
// exactly endDatetime still gets through. Both handlers call it before they look at a pick.
const MstEventData& OpenGrowthEvent(Call& call, int eventId) {
  const MstEventData* event = call.server.master.Find(&MstEventData::eventId, eventId);
  Require(event && event->eventCategory == kGrowthCategory && event->startDatetime <= call.now &&
              call.now <= event->endDatetime,
          "活動不在舉辦期間");
  return *event;
}

void OnSelectGrowthEventCharaId(Call& call, const SelectGrowthEventCharaIdRequest& request,
                                SelectGrowthEventCharaIdResponse& response) {
  const MstEventData& event = OpenGrowthEvent(call, request.event_id);
  const auto& charas = call.GetHoldings().charas;
  // Only a character the player holds can be picked.
  Require(std::ranges::any_of(charas, [&](const Chara& chara) { return chara.chara_id == request.chara_id; }),
          "還沒有這位朋友");
  const auto growthFriends = call.server.master.All(&MstEventGrowthData::growthPresetId, event.growthPresetId);
  // The characters listed under the event's growth preset already carry its bonus, so none of them
  // can be the pick.
  Require(std::ranges::none_of(growthFriends,
                               [&](const MstEventGrowthData& row) { return row.charaId == request.chara_id; }),
          "活動加成的朋友不能選為隊長");
  GrowthPick* pick = FindGrowthPick(call, request.event_id);
  // The pick is still null when the player has chosen nobody for this event, and the rule is asked
  // with that null. It is asked before the entry is made, so a refused first choice adds no entry.
  Require(MayChangeGrowthPick(pick, LatestGrowthPeriod(call, request.event_id)), "現在還不能變更朋友");
  // Only the first choice adds an entry; a later one overwrites it, which keeps one pick per
  // event.
  if (!pick) pick = &call.GetAccount().events.growth_picks.emplace_back(GrowthPick{.event_id = request.event_id});
  pick->chara_id = request.chara_id;
  pick->select_time = call.now;
  // A clear noted for the earlier pick does not carry over to the new one.
  pick->clear_time = 0;
  response.event_id = request.event_id;
  response.chara_id = request.chara_id;
}
SERVE(SelectGrowthEventCharaId);

void OnGetGrowthEventCharaId(Call& call, const GetGrowthEventCharaIdRequest& request,
                             GetGrowthEventCharaIdResponse& response) {
  // Called for its check alone; the row is not needed here.
  OpenGrowthEvent(call, request.event_id);
  response.event_id = request.event_id;
  // Without a pick the answer names the event and leaves the other fields at their defaults.
  if (const GrowthPick* pick = FindGrowthPick(call, request.event_id)) {
    response.chara_id = pick->chara_id;
    response.select_chara_datetime = pick->select_time;
    response.quest_clear_datetime = pick->clear_time;
  }
}
SERVE(GetGrowthEventCharaId);

}  // namespace
}  // namespace sandbox
