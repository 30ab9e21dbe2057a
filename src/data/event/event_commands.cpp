// The event manager's two slots of flags, and its co-op and growth commands.
#include <algorithm>

#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "net/typed_command.h"

namespace {

// One slot for each of the flag categories EVENT1 and EVENT2.
constexpr int kSlotCount = 2;
constexpr int kWholeEvent = 0;

}  // namespace

std::vector<ReleaseEffects> DataManagerEvent::GetReleaseEffectsList() const {
  return {releaseEffects1_.Clone(), releaseEffects2_.Clone()};
}

std::optional<ReleaseEffects> DataManagerEvent::GetReleaseEffects(int evId) const {
  // A free slot has event id 0, so asking for 0 finds the first free slot.
  for (const ReleaseEffects& slot : GetReleaseEffectsList()) {
    if (slot.EventId == evId) return slot;
  }
  return std::nullopt;
}

void DataManagerEvent::RequestUpdateReleaseEffects(std::vector<ReleaseEffects> requestList) {
  // An empty list has no front to compare below, and a third slot has no category of its own.
  // Either request is dropped without a call to the server.
  if (requestList.empty() || Count(requestList) > kSlotCount) return;
  // A single slot is joined by a free one, so the request always covers both. With A and B held, a
  // request of B alone becomes B and free, is turned round to free and B, and thus keeps B in slot
  // 2 while A is given up.
  requestList.resize(kSlotCount);
  // An event keeps the slot that it came from.
  if (releaseEffects2_.EventId == requestList.front().EventId) std::ranges::reverse(requestList);
  for (ReleaseEffects& slot : requestList) {
    if (const auto event = GetEventData(slot.EventId); event && event->IsOpen()) continue;
    // The server deletes no flag, so each old id is written over.
    const std::size_t idCount = slot.ReleaseIdList.size();
    // The count is taken first because this assignment empties the list. Ids 7 and 8 become 0 and
    // 0, which ServerData then sends under the same flag ids.
    slot = ReleaseEffects();
    slot.ReleaseIdList.resize(idCount);
  }
  DataManager::ServerRequest(NewFlgUpdateCmd::Create(CreateServerData(requestList)),
                             {this, &DataManagerEvent::CbNewFlgUpdateCmd});
}

void DataManagerEvent::CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd) {
  // What is applied is the list that was sent, taken from the request and not from the response.
  UpdateUserFlagByServer(cmd.GetRequest().new_flg_list);
}

std::vector<Protocol::NewFlg> DataManagerEvent::CreateServerData(const std::vector<ReleaseEffects>& reList) {
  std::vector<Protocol::NewFlg> flags;
  for (const ReleaseEffects& slot : reList) {
    // A slot yields at least two flags, so the list is empty only for the first slot. That makes
    // the position in `reList` decide the category.
    Append(flags, slot.ServerData(ToInt(flags.empty() ? NewFlgCategory::EVENT1 : NewFlgCategory::EVENT2)));
  }
  return flags;
}

void DataManagerEvent::UpdateUserFlagByServer(const std::vector<Protocol::NewFlg>& newFlagList) {
  for (const Protocol::NewFlg& flag : newFlagList) {
    if (flag.category == ToInt(NewFlgCategory::EVENT1)) releaseEffects1_.Read(flag);
    if (flag.category == ToInt(NewFlgCategory::EVENT2)) releaseEffects2_.Read(flag);
  }
  // Padding waits until all flags are read. Since Read appends ids, zeros put in earlier would
  // stand ahead of the real ones.
  releaseEffects1_.PadReleaseIds();
  releaseEffects2_.PadReleaseIds();
}

void DataManagerEvent::RequestGetCoopInfo(int evId, int mapId) {
  // The answer for one map is merged into LastCoopInfo, so there must be one to merge into.
  if (mapId != kWholeEvent && !LastCoopInfo) return;
  DataManager::ServerRequest(CoopInfoCmd::Create(evId, mapId), {this, &DataManagerEvent::CbGetCoopInfoCmd});
}

void DataManagerEvent::CbGetCoopInfoCmd(const CoopInfoCmd& cmd) {
  UpdateCoopInfo(cmd.GetRequest(), *cmd.GetResponse());
}

void DataManagerEvent::UpdateCoopInfo(const Protocol::CoopInfoRequest& req, const Protocol::CoopInfoResponse& res) {
  // The request tells which kind of answer this is. A whole event gets a new object, while one map
  // changes the present object in place, for everyone who holds it.
  if (req.map_id == kWholeEvent) {
    LastCoopInfo = MakeShared<CoopData>(res, req.event_id);
  } else if (LastCoopInfo) {
    LastCoopInfo->UpdateMapData(res, req.event_id);
  }
}

void DataManagerEvent::RequestSelectGrowthEventCharaId(int eventId, int charaId) {
  DataManager::ServerRequest(SelectGrowthEventCharaIdCmd::Create(eventId, charaId),
                             {this, &DataManagerEvent::CbSelectGrowthEventCharaIdCmd});
}

void DataManagerEvent::CbSelectGrowthEventCharaIdCmd(const SelectGrowthEventCharaIdCmd& cmd) {
  // The times of 0 mark both dates as "not yet"; RequestGetGrowthEventCharaId brings the server's
  // times.
  SetGrowthChara(cmd.GetResponse()->event_id, cmd.GetResponse()->chara_id, 0, 0);
}

void DataManagerEvent::RequestGetGrowthEventCharaId(int eventId) {
  DataManager::ServerRequest(GetGrowthEventCharaIdCmd::Create(eventId),
                             {this, &DataManagerEvent::CbGetGrowthEventCharaIdCmd});
}

void DataManagerEvent::CbGetGrowthEventCharaIdCmd(const GetGrowthEventCharaIdCmd& cmd) {
  const auto answer = cmd.GetResponse();
  SetGrowthChara(answer->event_id, answer->chara_id, answer->select_chara_datetime, answer->quest_clear_datetime);
}

void DataManagerEvent::SetGrowthChara(int eventId, int charaId, std::int64_t selectTime, std::int64_t clearTime) const {
  if (const auto event = GetEventData(eventId)) {
    // The ratio comes from the event's own table row, not from the server. The method can be const
    // because it changes the shared event and not the list.
    event->SelectGrowthCharaData = {{charaId, event->GrowthSelcharaRatio}, selectTime, clearTime};
  }
}
