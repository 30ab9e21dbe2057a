// OwnedAccessory: one copy of an accessory, the player's or another player's (DataManagerCharaAccessory::Accessory).
#pragma once

#include <cstdint>
#include <vector>

#include "data/accessory/accessory_data.h"
#include "data/accessory/accessory_rules.h"

namespace ORVFW::HttpRequest::Protocol {
struct Accessory;
}

// Updated in place, so the character that wears it and the screens that show it see every change.
struct OwnedAccessory {
  OwnedAccessory() = default;
  // Looks the master side up in the accessory manager; without one, AccessoryData is empty and Param all zeros.
  explicit OwnedAccessory(const ORVFW::HttpRequest::Protocol::Accessory& record);

  void Update(const ORVFW::HttpRequest::Protocol::Accessory& record);
  AccessoryRules::Facts Facts() const;
  // The parameters that it would have after being fed these.
  AccessoryLevelParam GrowSimulate(const std::vector<Shared<OwnedAccessory>>& feedList) const;

  std::int64_t UniqId = 0;
  int ItemId = 0;
  int Level = 0;
  int CharaId = 0;  // The wearer, or 0.
  bool IsLock = false;
  DateTime GetTime;
  DateTime UpdateTime;
  AccessoryLevelParam Param;
  Shared<::AccessoryData> AccessoryData;
};
