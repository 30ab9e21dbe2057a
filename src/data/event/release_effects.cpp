/*
 * Converts a slot to and from the server's flags, numbered in order: the event, the phase, then
 * the release ids. ServerData writes them all, and Read takes them back one by one, starting the
 * slot anew at the event flag.
 */
#include "data/event/release_effects.h"

#include "data/data_manager.h"
#include "data/event/data_manager_event.h"

namespace {

// The ids of a slot's flags. The release ids follow from 2 on.
constexpr int kEventFlag = 0;
constexpr int kPhaseFlag = 1;

constexpr std::size_t kUnlockCount = 2;

}  // namespace

ReleaseEffects::ReleaseEffects(const Shared<EventData>& event) {
  if (!event) return;
  EventId = event->eventId;
  Category = event->eventCategory;
  PadReleaseIds();
}

ReleaseEffects ReleaseEffects::Clone() const {
  ReleaseEffects copy(DataManager::DmEvent().GetEventData(EventId));
  copy.TutorialPhase = TutorialPhase;
  copy.ReleaseIdList = ReleaseIdList;
  return copy;
}

std::vector<Protocol::NewFlg> ReleaseEffects::ServerData(int evCategory) const {
  std::vector<Protocol::NewFlg> flags{{kEventFlag, evCategory, EventId}, {kPhaseFlag, evCategory, TutorialPhase}};
  // Two flags are there already, so release ids 5 and 6 get flag ids 2 and 3.
  for (const int id : ReleaseIdList) flags.push_back({Count(flags), evCategory, id});
  return flags;
}

void ReleaseEffects::Read(const Protocol::NewFlg& flag) {
  if (flag.any_id == kEventFlag) {
    *this = ReleaseEffects(DataManager::DmEvent().GetEventData(flag.new_mgmt_flg));
    // The constructor may have padded the list with two zeros; kept, they would turn ids 5 and 6
    // into 0, 0, 5, 6.
    ReleaseIdList.clear();
  } else if (flag.any_id == kPhaseFlag) {
    TutorialPhase = flag.new_mgmt_flg;
  } else {
    ReleaseIdList.push_back(flag.new_mgmt_flg);
  }
}

void ReleaseEffects::PadReleaseIds() {
  const bool hasUnlocks = Category == EventCategory::Scenario || Category == EventCategory::Tower;
  // Only lengthens: a lone 5 becomes 5, 0.
  if (hasUnlocks && ReleaseIdList.size() < kUnlockCount) ReleaseIdList.resize(kUnlockCount);
}
