// DataManagerItem: the static record of every item id, and the player's count of everything countable.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/domain_manager.h"
#include "data/item/item_data.h"
#include "engine/base/collections.h"
#include "net/protocol/player.h"

class DataManagerItem : public DomainManager {
 public:
  // The tabs of the item screen.
  MEMBER_ENUM(DispType, Undefined = -1, Common, Growth, Decoration, Photo, PlayItem, Accessory);
  MEMBER_ENUM(CalcType, Set, Add, Subtract);

  struct StaminaRecoveryItemData {
    int id = 0;
    int rarity = 0;
    std::string name;
    std::string flavorText;
    int stackMax = 0;
    std::string iconName;
    int salePrice = 0;
    std::string unitName;
    int category = 0;
    int recoveryValue = 0;
  };

  using DomainManager::DomainManager;

  // Starts a new static map, so it runs before any other manager registers its items.
  void InitializeMstData(const MstManager& mstManager);
  void InitializeMstDataByItemEndTime(const MstManager& mstManager);
  // In both, the first registration of an id wins.
  void AddMstDataByItem(const std::vector<Shared<ItemStaticBase>>& addList);
  void AddMstDataByItemCharaMap(int itemId, int charaId);

  Shared<ItemStaticBase> GetItemStaticBase(int itemId) const { return ValueOr(itemStaticMap_, itemId); }
  const OrderedMap<int, Shared<ItemStaticBase>>& GetItemStaticMap() const { return itemStaticMap_; }
  int ItemId2ChraId(int itemId) const;
  bool IsAllAttributeAddExpItem(int itemId) const;

  const OrderedMap<int, ItemData>& GetUserItemMap() const { return userItemMap_; }
  // The items whose "new" mark the player has cleared.
  const std::unordered_set<int>& GetOldItemIdList() const { return oldItemIdList_; }
  // With a count of 0 for an item that the player has never had.
  ItemData GetUserItemData(int itemId) const;
  // Empty stacks and ended items too.
  std::vector<ItemData> GetUserItemListByKind(ItemDef::Kind kind) const;
  // What a tab shows of the given items, in its order.
  std::vector<ItemData> GetUserDispItemList(const std::vector<ItemData>& itemList, DispType type) const;
  std::vector<ItemData> GetUserTabItemList(const OrderedMap<int, ItemData>& itemMap, DispType type) const {
    return GetUserDispItemList(ValuesOf(itemMap), type);
  }

  void UpdateUserDataByServer(const std::vector<Protocol::Item>& haveItemList,
                              const std::vector<Protocol::Chara>& haveCharaList);
  void InsertNewList(const std::vector<Protocol::NewFlg>& newFlagList);
  // Changes without the server, for the tutorial.
  void UpdateUserDataByDirect(const std::vector<ItemInput>& useItemList, CalcType calcType);
  void ClearUserDataByDirect() { userItemMap_.clear(); }
  void InsertUpdateUserMap(int id, int num);

  void RequestGetNewFlag();
  void RequestActionUpdateNewFlag(const std::vector<int>& oldItemId);
  void RequestActionItemSell(const std::vector<ItemInput>& itemInputs);
  // Converts a character's own items into large pyroxene, and its surplus rank items into small pyroxene.
  void RequestCharaPxChange(int charaId, int count);
  void RequestCharaSpxChange(int charaId, int count);

  std::vector<StaminaRecoveryItemData> StaminaRecoveryItemDataList;

 private:
  void UpdateStoneUnion();
  void AddOldItems(const std::vector<Protocol::NewFlg>& flags);
  void CbNewFlgGetListCmd(const NewFlgGetListCmd& cmd);
  void CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd);

  OrderedMap<int, Shared<ItemStaticBase>> itemStaticMap_;
  std::unordered_map<int, int> itemCharaIdMap_;
  std::unordered_set<int> oldItemIdList_;
  OrderedMap<int, ItemData> userItemMap_;
};
