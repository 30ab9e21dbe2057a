/*
 * Keeps the exchange shops in step with the master tables, the server's answers and what the
 * player owns. RequestGetShopList empties the list, and its answer builds new shops from the
 * master rows and hangs the offered goods on them. RefreshShopOneList then derives the visible
 * list from the full one, and runs again after each purchase. The goods already seen are kept
 * apart, as a set of ids. InitializeMstData must come before any answer, because the callbacks
 * look up their rows in its maps.
 */
#include "data/shop/data_manager_shop.h"

#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_statics.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_index.h"
#include "data/mst/mst_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/quest/data_manager_quest.h"
#include "net/typed_command.h"

namespace {

using Goods = ShopData::ItemOne;

// What the player has and has done, as far as the goods depend on it.
class Shopper {
 public:
  // Gathers photos and cleared missions into sets once, since the conditions of each goods ask for
  // them again. It is a snapshot: a change in either needs a new Shopper.
  Shopper() {
    for (const auto& [dataId, photo] : DataManager::DmPhoto().GetUserPhotoMap()) {
      photoIds_.insert(photo->dynamicData.photoId);
    }
    for (const auto& mission : DataManager::DmMission().UserMissionOneList()) {
      if (mission->isClear()) clearedMissionIds_.insert(mission->missionId);
    }
  }

  // A target of 0 switches the condition off and the goods is shown. The two-item kinds need both
  // targets: with a first item but no second, the goods is shown whatever the player owns.
  bool MeetsDisplayCondition(const Goods& goods) const {
    const int first = goods.disptypeTargetitemId;
    const int second = goods.disptypeTargetitemId02;
    switch (goods.dispType) {
      case Goods::DispType::Show:
        return first == 0 || Owns(first);
      case Goods::DispType::Hide:
        return first == 0 || !Owns(first);
      case Goods::DispType::SpecialOR:
        return first == 0 || second == 0 || (Owns(first) && !Owns(second));
      case Goods::DispType::SpecialAND:
        return first == 0 || second == 0 || (Owns(first) && Owns(second));
      default:
        return true;
    }
  }

  // Tells whether the goods is closed. A lock, once set, stays until the next list from the server.
  bool Lock(Goods& goods) const {
    // A start time equal to now already counts as open.
    const bool byTime = goods.startTime > now_;
    const bool byQuest =
        goods.openQuestOneId != 0 && !DataManager::DmQuest().QuestDynamicData->IsClear(goods.openQuestOneId);
    const bool byMission = goods.openMissionId != 0 && !clearedMissionIds_.contains(goods.openMissionId);
    // All three reasons are worked out before any is returned, so a goods closed by both quest and
    // mission gets both flags. The result rests on the present conditions alone: once the quest is
    // cleared the goods counts as open, though isLockByQuest stays set.
    goods.isLockByTime |= byTime;
    goods.isLockByQuest |= byQuest;
    goods.isLockByMission |= byMission;
    return byTime || byQuest || byMission;
  }

 private:
  bool Owns(int itemId) const {
    // Photos are looked up among the player's photo records, other items by their count.
    if (ItemDef::Id2Kind(itemId) == ItemDef::Kind::PHOTO) return photoIds_.contains(itemId);
    return DataManager::DmItem().GetUserItemData(itemId).num >= 1;
  }

  std::unordered_set<int> photoIds_;
  std::unordered_set<int> clearedMissionIds_;
  DateTime now_ = TimeManager::Now();
};

// The food shop counts as a picnic shop whatever its category.
bool IsPicnicShop(const ShopData& shop) {
  return shop.category == ShopData::Category::PICNIC || shop.shopId == DataManagerPicnic::food_shop_id;
}

bool HidesForLackOfCurrency(const ShopData& shop) {
  const bool hides =
      shop.category == ShopData::Category::EVENT_NOITEM_HIDE || shop.category == ShopData::Category::OTHER_NOITEM_HIDE;
  // The currency is that of the first listed goods, so RefreshShopOneList must have run before. A
  // shop that lists nothing has currency 0 and is not hidden here.
  return hides && shop.priceItemId() != 0 && DataManager::DmItem().GetUserItemData(shop.priceItemId()).num == 0;
}

}  // namespace

void DataManagerShop::InitializeMstData(const MstManager& mstManager) {
  mstShopDataMap_.clear();
  // Of rows with the same shopId the first one stays. Clearing the map beforehand lets a new run
  // replace the old rows.
  for (const auto& row : mstManager.GetMst<MstShopData>()) mstShopDataMap_.try_emplace(row->shopId, row);
  mstShopItemDataMap_ = IndexRows(mstManager.GetMst<MstShopItemData>(), &MstShopItemData::goodsId);
  mstItemPresetMap_ = IndexRows(mstManager.GetMst<MstItemPreset>(), &MstItemPreset::id);
}

std::vector<Shared<ShopData>> DataManagerShop::GetShopDataList(bool isExclusionPicnic,
                                                               bool isExclusionNoItemNoDisp) const {
  const DateTime now = TimeManager::Now();
  auto open = Where(shopDataList, [&](const auto& shop) {
    if (isExclusionPicnic && IsPicnicShop(*shop)) return false;
    if (isExclusionNoItemNoDisp && HidesForLackOfCurrency(*shop)) return false;
    // Both ends are exclusive: a shop is not yet open at its exact start time and no longer open
    // at its exact end time.
    return shop->startTime < now && now < shop->endTime;
  });
  SortBy(open, &ShopData::priority);
  return open;
}

// Null when no shop has the id, as while the list is being fetched; CbShopBuyCmd relies on this.
Shared<ShopData> DataManagerShop::GetShopData(int shopId) const {
  return FirstWhere(shopDataList, [shopId](const auto& shop) { return shop->shopId == shopId; });
}

// Must run after whatever changes ownership, missions, quests or purchase counts, and also as
// start times pass, because the visible list does not follow by itself.
void DataManagerShop::RefreshShopOneList() {
  const Shopper shopper;
  for (const auto& shop : shopDataList) {
    shop->oneDataList.clear();
    for (const auto& goods : shop->oneDataInternalList) {
      if (!shopper.MeetsDisplayCondition(*goods)) continue;
      // Lock has to stay on the left: it sets the flags as it answers. With the operands swapped,
      // goods shown while closed would never get their lock flags.
      if (!shopper.Lock(*goods) || goods->notOpenDispFlag) shop->oneDataList.push_back(goods);
    }
    // Being sold out weighs more than priority, so a sold-out goods with priority 1 comes after an
    // available one with priority 9.
    SortBy(shop->oneDataList, [](const auto& goods) { return std::pair(goods->isSoldout(), goods->priority); });
  }
}

void DataManagerShop::RequestGetShopList() {
  DataManager::DmChara().ShopUpdateRequired = false;
  shopDataList.clear();
  DataManager::ServerRequest(ShopListCmd::Create(), {this, &DataManagerShop::CbShopListCmd});
}

void DataManagerShop::CbShopListCmd(const ShopListCmd& cmd) {
  // Each master shop gets a record, even when the server offers nothing in it. Pointers kept from
  // before the request still refer to the old records.
  shopDataList = Select(mstShopDataMap_, [](const auto& entry) { return MakeShared<ShopData>(*entry.second); });
  const auto shops = IndexRows(shopDataList, &ShopData::shopId);
  for (const Protocol::ShopItemInfo& info : cmd.GetResponse()->infoList) {
    const auto row = ValueOr(mstShopItemDataMap_, info.goodsId);
    // An offer whose goods or shop has no master row is dropped.
    const auto shop = row ? ValueOr(shops, row->shopId) : nullptr;
    if (shop) shop->oneDataInternalList.push_back(MakeGoods(row, info));
  }
  RefreshShopOneList();
}

Shared<Goods> DataManagerShop::MakeGoods(const MstRow<MstShopItemData>& row, const Protocol::ShopItemInfo& info) const {
  const auto goods = MakeShared<Goods>(row, Share(info));
  const auto preset = ValueOr(mstItemPresetMap_, goods->itemId);
  // Only items of the PRESET kind get contents, even if another item's id matches a preset. For
  // the rest setItems has no value, which differs from an empty bundle.
  if (preset && ItemDef::Id2Kind(goods->itemId) == ItemDef::Kind::PRESET) {
    goods->setItems = Select(ItemPresetData(*preset).SetItemList(),
                             [](const auto& item) { return Goods::SetItem{item.itemId, item.num}; });
  }
  return goods;
}

void DataManagerShop::RequestActionBuyShopItem(int goodsId, int num) {
  DataManager::ServerRequest(ShopBuyCmd::Create(goodsId, num), {this, &DataManagerShop::CbShopBuyCmd});
}

void DataManagerShop::CbShopBuyCmd(const ShopBuyCmd& cmd) {
  // The assets come first, since the refresh below judges conditions by what the player now owns.
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
  const Protocol::ShopBuyRequest& bought = cmd.GetRequest();
  const auto row = ValueOr(mstShopItemDataMap_, bought.goodsId);
  if (const auto shop = row ? GetShopData(row->shopId) : nullptr) {
    const auto goods = FirstWhere(shop->oneDataInternalList, [&](const auto& one) { return one->mstData == row; });
    // The count comes from the request: 2 bought before and 3 now make 5, which sells out a goods
    // limited to 5. The server record is updated too, so a Clone shows the same count.
    if (goods) goods->UpdateNowChangeNum(goods->nowChangeNum + bought.goodsNum);
  }
  // Needed even when the goods was not found, as the new assets can show or hide other goods.
  RefreshShopOneList();
}

// Replaces the whole set, while AddOldGoods alone only adds to it.
void DataManagerShop::InsertNewList(const std::vector<Protocol::NewFlg>& newFlagList) {
  oldGoodsIdList_.clear();
  AddOldGoods(newFlagList);
}

void DataManagerShop::AddOldGoods(const std::vector<Protocol::NewFlg>& flags) {
  for (const auto& [goodsId, category, seen] : flags) {
    // Flags of other categories arrive in the same list, and their ids must not be taken for goods
    // ids.
    if (category == ToInt(NewFlgCategory::SHOP_GOODS) && seen == 1) oldGoodsIdList_.insert(goodsId);
  }
}

void DataManagerShop::RequestActionUpdateNewFlag(const OrderedSet<int>& goodsIds) {
  const auto seen = [](int id) { return Protocol::NewFlg{id, ToInt(NewFlgCategory::SHOP_GOODS), 1}; };
  DataManager::ServerRequest(NewFlgUpdateCmd::Create(Select(goodsIds, seen)),
                             {this, &DataManagerShop::CbNewFlgUpdateCmd});
}

// The ids are taken from the request, so goods count as seen from the answer on, not from the
// sending.
void DataManagerShop::CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd) { AddOldGoods(cmd.GetRequest().new_flg_list); }
