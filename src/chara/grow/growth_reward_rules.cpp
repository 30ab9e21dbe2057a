/*
 * Turns a friend's achievement map into sorted rows, a receivable count and the count line,
 * skipping null entries.
 */
#include "chara/grow/growth_reward_rules.h"

#include <fmt/format.h>

namespace chara_grow {

std::vector<Shared<MissionOne>> RewardRows(const DataManagerCharaMission::DynamicCharaMission& missions) {
  std::vector<Shared<MissionOne>> rows;
  for (const auto& [id, mission] : missions.MissionMap) {
    if (mission && !mission->Received) rows.push_back(mission);
  }
  // Receivability outranks the sort number: a receivable row with 9 precedes an unreceivable one
  // with 1. Rows equal in both keep the map's order, so the list doesn't shuffle between openings.
  StableSort(rows, [](const Shared<MissionOne>& a, const Shared<MissionOne>& b) {
    if (a->CanReceive() != b->CanReceive()) return a->CanReceive();
    return a->SortNum < b->SortNum;
  });
  return rows;
}

int ReceivableCount(const DataManagerCharaMission::DynamicCharaMission& missions) {
  int count = 0;
  for (const auto& [id, mission] : missions.MissionMap) count += mission && mission->CanReceive() ? 1 : 0;
  return count;
}

std::string RewardCountText(int receivable, int listed) { return fmt::format("還有{0}/{1}", receivable, listed); }

}  // namespace chara_grow
