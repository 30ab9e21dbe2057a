// DataManagerCharaAccessory: the accessory tables, the player's accessories and the accessory commands.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "data/accessory/owned_accessory.h"
#include "data/domain_manager.h"
#include "engine/base/collections.h"
#include "net/protocol/assets.h"

class DataManagerCharaAccessory : public DomainManager {
 public:
  using Accessory = OwnedAccessory;
  using AccessoryData = ::AccessoryData;
  using AccessoryStaticData = ::AccessoryStaticData;
  using DispData = AccessoryDispData;
  using DispPosition = AccessoryDispPosition;
  using DispType = AccessoryDispType;
  using LevelParam = AccessoryLevelParam;
  using RarityData = AccessoryRarityData;
  using AccessoryList = std::vector<Shared<Accessory>>;

  using DomainManager::DomainManager;

  // Also empties the holdings.
  void InitializeMstData(const MstManager& mstManager);

  int AccessoryStockLimit() const;
  Shared<AccessoryData> GetAccessoryData(int itemId) const { return ValueOr(accessoryMap_, itemId); }
  AccessoryList GetUserAccessoryList() const { return ValuesOf(userAccMap_); }
  int GetHaveNumByAccessoryItemId(int itemId) const;

  void UpdateUserDataByServer(const std::vector<Protocol::Accessory>& chAccessoryList);
  // Points the listed characters at the held accessories that they wear. Call it after the merge, and only for an
  // answer that carries both characters and accessories.
  void UpdateFriendsAccessoryDataByServer(const std::vector<Protocol::Chara>& srvChList);

  void RequestActionUpdateStatus(const Shared<Accessory>& acc, bool isLock);
  void RequestActionGrow(const Shared<Accessory>& acc, const AccessoryList& feedAccList);
  void RequestActionSell(const AccessoryList& sellAccList);
  // Sends nothing when nobody wears any of them.
  void RequestActionRemoveCharaAccessory(const AccessoryList& targetAccList);

 private:
  OrderedMap<std::int64_t, Shared<Accessory>> userAccMap_;
  std::unordered_map<int, Shared<AccessoryData>> accessoryMap_;
};
