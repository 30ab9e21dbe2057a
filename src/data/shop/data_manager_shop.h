// DataManagerShop: the exchange shops, their purchases, and which goods the player has already seen.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/domain_manager.h"
#include "data/mst/mst_item.h"
#include "data/shop/shop_data.h"
#include "engine/base/collections.h"
#include "net/protocol/player.h"

class DataManagerShop : public DomainManager {
 public:
  using DomainManager::DomainManager;

  void InitializeMstData(const MstManager& mstManager);

  // The shops that are open now, by priority.
  std::vector<Shared<ShopData>> GetShopDataList(bool isExclusionPicnic, bool isExclusionNoItemNoDisp) const;
  Shared<ShopData> GetShopData(int shopId) const;
  const std::unordered_set<int>& GetOldGoodsIdList() const { return oldGoodsIdList_; }

  // Works out anew which goods are listed and locked.
  void RefreshShopOneList();
  void InsertNewList(const std::vector<Protocol::NewFlg>& newFlagList);

  void RequestGetShopList();
  void RequestActionBuyShopItem(int goodsId, int num);
  void RequestActionUpdateNewFlag(const OrderedSet<int>& goodsIds);

  // Every shop, open or not. Empty while the list is being fetched; each answer brings new records.
  std::vector<Shared<ShopData>> shopDataList;

 private:
  Shared<ShopData::ItemOne> MakeGoods(const MstRow<MstShopItemData>& row, const Protocol::ShopItemInfo& info) const;
  void AddOldGoods(const std::vector<Protocol::NewFlg>& flags);
  void CbShopListCmd(const ShopListCmd& cmd);
  void CbShopBuyCmd(const ShopBuyCmd& cmd);
  void CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd);

  OrderedMap<int, MstRow<MstShopData>> mstShopDataMap_;
  std::unordered_map<int, MstRow<MstShopItemData>> mstShopItemDataMap_;
  std::unordered_map<int, MstRow<MstItemPreset>> mstItemPresetMap_;
  std::unordered_set<int> oldGoodsIdList_;
};
