// The mission screen's rules: which groups stand where, where it opens, and which rewards it lists.
#pragma once

#include <vector>

#include "data/mission/user_mission_group.h"
#include "engine/base/collections.h"

struct MissionOpenParam;

using MissionGroups = std::vector<Shared<UserMissionGroup>>;

struct MissionTabs {
  static constexpr int kMostTabs = 2;
  // Further groups of a tab have no button.
  static constexpr int kButtons = 5;

  struct Place {
    bool operator==(const Place&) const = default;
    int tab = 0;
    int button = 0;
  };

  // From the player's missions and the open events.
  static MissionTabs Current();
  // One tab while the buttons suffice; otherwise the events have the second.
  static MissionTabs Arrange(const MissionGroups& kinds, const MissionGroups& events);

  Shared<UserMissionGroup> At(Place place) const;
  Place FirstPlace(const MissionOpenParam* args) const;
  int ClaimableIn(int tab) const;

  std::vector<MissionGroups> missionGroupDataListList;
};

// These have a banner in place of a title.
bool IsEventKind(MissionType type);

// Each run of adjacent entries of one item becomes one entry with their counts summed; entries of one item that are
// not adjacent stay apart.
std::vector<ItemData> ItemDataList(const std::vector<ItemData>& inputList);

// What a claim has brought, by item id, as the result window lists it. Some kinds of item are never listed.
std::vector<ItemData> ListedRewards(const OrderedMap<int, int>& received);
