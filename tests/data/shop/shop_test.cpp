/*
 * Follows a shop from its master rows to the goods shown: what the player owns, opening
 * conditions, purchases and priority decide which goods appear and where. A test adds rows, then
 * calls BuildTables() and then Fetch(), which offers the goods found in the master data and so
 * needs the rows in place. After a change in what the player owns, RefreshShopOneList() works the
 * list out again without a new request.
 */
#include "data/item/data_manager_item.h"
#include "data/shop/data_manager_shop.h"
#include "tests/support/data/chara_world.h"

using testing::ElementsAre;

namespace {

constexpr int kCoin = 30101;
constexpr int kToken = 90001;

class ShopTest : public CharaWorld {
 protected:
  ShopTest() { AddShop(1, ShopData::Category::NORMAL); }

  static DataManagerShop& Shops() { return DataManager::DmShop(); }
  static const auto& Goods() { return Shops().GetShopData(1)->oneDataList; }
  static std::vector<int> GoodsIds() { return Select(Goods(), &ShopData::ItemOne::goodsId); }

  void AddShop(int id, ShopData::Category category, int days = 30) {
    // The priority falls as the id rises, and shops are listed from the lowest priority up, so
    // shop 2000 comes before shop 5. With days = 0 the shop ends at once and is not listed.
    AddRows<MstShopData>({{.shopId = id, .category = ToInt(category), .priority = -id, .endTime = TimeInDays(days)}});
  }

  // The server offers every goods of the master data, and one that it lacks.
  void Fetch(int changeNum = 0) {
    auto offered = Select(mst.GetMst<MstShopItemData>(),
                          [=](const auto& row) { return Protocol::ShopItemInfo{row->goodsId, changeNum}; });
    // Goods 999 has no master row, so the lists below must come out without it.
    offered.push_back({999});
    server.Answer<ShopListCmd>({.infoList = offered});
    Shops().RequestGetShopList();
    ASSERT_TRUE(Answered());
  }
};

TEST_F(ShopTest, ListsGoodsByWhatThePlayerOwns) {
  const auto goods = [](int id, int dispType, int first, int second = 0) {
    return MstShopItemData{.goodsId = id,
                           .shopId = 1,
                           .dispType = dispType,
                           .disptypeTargetitemId = first,
                           .disptypeTargetitemId2 = second};
  };
  // Type 1 shows goods once the first target is owned, type 2 until then, type 3 while the first
  // is owned without the second, and type 4 when both are. Goods 3 has no target and goods 6 no
  // second one: both are listed in all three states, 6 even before the photo is there.
  AddRows<MstShopItemData>({goods(1, 1, kPhoto), goods(2, 2, kPhoto), goods(3, 2, 0), goods(4, 3, kPhoto, kCoin),
                            goods(5, 4, kPhoto, kCoin), goods(6, 4, kPhoto)});
  BuildTables();
  Fetch();
  EXPECT_THAT(GoodsIds(), ElementsAre(2, 3, 6));
  DataManager::UpdateUserAssetByAssets({.update_photo_list = {{{.photo_id = 1, .item_id = kPhoto, .level = 1}}}});
  Shops().RefreshShopOneList();
  EXPECT_THAT(GoodsIds(), ElementsAre(1, 3, 4, 6));
  Hold({{kCoin, 1}});
  Shops().RefreshShopOneList();
  EXPECT_THAT(GoodsIds(), ElementsAre(1, 3, 5, 6));
}

TEST_F(ShopTest, ShowsClosedGoodsOnlyWhenTheyAskForIt) {
  AddRows<MstShopItemData>(
      {{.goodsId = 1, .shopId = 1, .startTime = TimeInDays(1)},
       {.goodsId = 2, .shopId = 1, .openQuestOneId = 5},
       {.goodsId = 3, .shopId = 1, .openMissionId = 5},
       {.goodsId = 4, .shopId = 1, .startTime = TimeInDays(1), .notOpenDispFlg = 1, .openMissionId = 5}});
  BuildTables();
  Fetch();
  ASSERT_THAT(GoodsIds(), ElementsAre(4));
  // Goods 4 names no quest, so its quest lock stays off.
  EXPECT_TRUE(Goods()[0]->isLockByTime && Goods()[0]->isLockByMission && !Goods()[0]->isLockByQuest);
}

TEST_F(ShopTest, APurchaseCountsAndMovesSoldOutGoodsBack) {
  AddRows<MstShopItemData>({{.goodsId = 2, .shopId = 1, .itemId = 200001, .priority = 2},
                            {.goodsId = 1, .shopId = 1, .resetType = 3, .maxChangeNum = 5, .priority = 1}});
  AddRows<MstItemPreset>({{.id = 200001, .itemId00 = kToken, .itemId10 = kCoin, .itemNum10 = 4}});
  BuildTables();
  // Each goods starts with two purchases. Goods 1 allows five, so buying three more sells it out;
  // goods 2 sets no limit and stays on sale.
  Fetch(2);
  ASSERT_THAT(GoodsIds(), ElementsAre(1, 2));
  // resetType 3 is the weekly one: the count runs to the last second of Sunday.
  EXPECT_EQ(Goods()[0]->resetTime, DateTime::Of(2026, 6, 14, 23, 59, 59));
  EXPECT_EQ(Goods()[0]->resetInfoPrefix, "本週");
  // The token slot of the preset is given no number, so the coins alone make up the set.
  EXPECT_THAT(Goods()[1]->setItems.value(), ElementsAre(testing::FieldsAre(kCoin, 4)));

  Hold({{kCoin, 10}});
  server.Answer<ShopBuyCmd>({.assets = {.update_item_list = {{{kCoin, 7}}}}});
  Shops().RequestActionBuyShopItem(1, 3);
  ASSERT_TRUE(Answered());
  ASSERT_THAT(GoodsIds(), ElementsAre(2, 1));
  EXPECT_TRUE(Goods()[1]->Clone()->isSoldout());
  EXPECT_EQ(DataManager::DmItem().GetUserItemData(kCoin).num, 7) << "the price is paid as the answer says";
}

TEST_F(ShopTest, ListsOpenShopsAndAsksAgainWhenACharacterJoins) {
  AddShop(2, ShopData::Category::NORMAL, 0);
  // 3650 days do not yet count as endless, the 4015 days of the next shop do.
  AddShop(3, ShopData::Category::PICNIC, 10 * 365);
  AddShop(4, ShopData::Category::EVENT_NOITEM_HIDE, 11 * 365);
  AddShop(5, ShopData::Category::OTHER_NOITEM_HIDE);
  AddShop(2000, ShopData::Category::NORMAL);
  AddRows<MstShopItemData>({{.goodsId = 1, .shopId = 4, .priceItemId = kToken}});
  BuildTables();
  Own({.chara_id = kPartner, .level = 1, .rank = 3});
  EXPECT_FALSE(Charas().ShopUpdateRequired);
  Fetch();

  const auto ids = [](bool exclude) { return Select(Shops().GetShopDataList(exclude, exclude), &ShopData::shopId); };
  EXPECT_THAT(ids(false), ElementsAre(2000, 5, 4, 3, 1));
  // Both flags together drop shop 2000 and the picnic shop, and shop 4 as long as the player holds
  // none of the tokens it is paid with.
  EXPECT_THAT(ids(true), ElementsAre(5, 1));
  Hold({{kToken, 1}});
  EXPECT_THAT(ids(true), ElementsAre(5, 4, 1));
  EXPECT_FALSE(Shops().GetShopData(3)->IsInfinitie);
  EXPECT_TRUE(Shops().GetShopData(4)->IsInfinitie);
  Own({.chara_id = kHero, .level = 1, .rank = 3});
  EXPECT_TRUE(Charas().ShopUpdateRequired);
}

TEST_F(ShopTest, RemembersSeenGoods) {
  BuildTables();
  // The columns are id, category and flag. Goods 2 has flag 0 and entry 3 another category, so 1
  // is the one stored as seen; the request adds 4.
  DataManager::InsertNewList({{1, 11, 1}, {2, 11, 0}, {3, 12, 1}});
  server.Answer<NewFlgUpdateCmd>();
  Shops().RequestActionUpdateNewFlag({4});
  ASSERT_TRUE(Answered());
  EXPECT_THAT(Shops().GetOldGoodsIdList(), testing::UnorderedElementsAre(1, 4));
}

}  // namespace
