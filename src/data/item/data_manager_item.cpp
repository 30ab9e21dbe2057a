/*
 * Joins two maps by item id: the static records, which come from the master tables and from other
 * managers, and the player's counts. Counts from the server and direct changes both end in
 * InsertUpdateUserMap, which stores the count along with the record found at that moment, so the
 * static records have to be loaded first. The sum of the two stone kinds is kept as an item of its
 * own and is renewed after either changes. A separate set holds the items whose "new" mark is
 * gone; it is replaced by a full list and extended by each confirmed update.
 */
#include "data/item/data_manager_item.h"

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/item/item_statics.h"
#include "data/mst/mst_index.h"
#include "data/mst/mst_manager.h"
#include "net/protocol/chara.h"
#include "net/protocol/item.h"
#include "net/typed_command.h"

namespace {

// An unregistered item of one character ends in that character's id.
constexpr int kCharaIdModulus = 1000;
// A list request with this category is not limited to items, so AddOldItems picks those out.
constexpr int kEveryFlagCategory = 0;

bool IsStone(int itemId) { return itemId == ItemDef::ITEM_ID_STONE_FREE || itemId == ItemDef::ITEM_ID_STONE_CHARGE; }

// The result can be negative here; the caller raises it to 0.
int Apply(DataManagerItem::CalcType calcType, int current, int num) {
  switch (calcType) {
    case DataManagerItem::CalcType::Set:
      return num;
    case DataManagerItem::CalcType::Add:
      return current + num;
    case DataManagerItem::CalcType::Subtract:
      return current - num;
    default:
      return current;
  }
}

}  // namespace

void DataManagerItem::InitializeMstData(const MstManager& mstManager) {
  itemStaticMap_.clear();
  itemCharaIdMap_.clear();
  // An id that is already present is not replaced, so a common item wins over a preset or lottery
  // item with the same id.
  for (const auto& row : mstManager.GetMst<MstItemCommon>()) {
    itemStaticMap_.try_emplace(row->id, MakeShared<ItemCommonData>(*row));
  }
  for (const auto& row : mstManager.GetMst<MstItemPreset>()) {
    itemStaticMap_.try_emplace(row->id, MakeShared<ItemPresetData>(*row));
  }
  // Grouped once by lottery id, so that each lottery below finds its entries without another pass
  // over the table.
  const RowGroups lineups(mstManager.GetMst<MstItemLotteryLineup>(), &MstItemLotteryLineup::lotteryItemId);
  for (const auto& row : mstManager.GetMst<MstItemLottery>()) {
    auto lineup = Select(lineups[row->id], [](const auto& entry) { return *entry; });
    // A lottery without entries gets no static record, so a lookup of its id comes back empty.
    if (!lineup.empty()) itemStaticMap_.try_emplace(row->id, MakeShared<ItemLotteryData>(*row, std::move(lineup)));
  }
  // These rows go into a list of their own; this step does not add them to the static map.
  StaminaRecoveryItemDataList = Select(mstManager.GetMst<MstItemRecovery>(), [](const auto& row) {
    return StaminaRecoveryItemData{row->id,       row->rarity,    row->name,     row->flavorText, row->stackMax,
                                   row->iconName, row->salePrice, row->unitName, row->category,   row->recoveryVal};
  });
}

void DataManagerItem::InitializeMstDataByItemEndTime(const MstManager& mstManager) {
  for (const auto& row : mstManager.GetMst<MstItemEndtimeData>()) {
    // Writes into the shared record, so items of other managers have to be registered before this
    // runs. An id without a record is skipped.
    if (const auto item = GetItemStaticBase(row->itemId)) item->endTime = PrjUtil::ConvertTimeToDateTime(row->endTime);
  }
}

void DataManagerItem::AddMstDataByItem(const std::vector<Shared<ItemStaticBase>>& addList) {
  for (const auto& item : addList) itemStaticMap_.try_emplace(item->GetId(), item);
}

void DataManagerItem::AddMstDataByItemCharaMap(int itemId, int charaId) {
  // Kept out so that the invalid id is not tied to whichever character registers first.
  if (itemId != ItemDef::ITEM_ID_INVALID) itemCharaIdMap_.try_emplace(itemId, charaId);
}

int DataManagerItem::ItemId2ChraId(int itemId) const {
  // A registered id wins. Otherwise a character's id stands for itself, and an id of another kind
  // is cut to its last three digits: 15104 % 1000 = 104.
  return ValueOr(itemCharaIdMap_, itemId,
                 ItemDef::Id2Kind(itemId) == ItemDef::Kind::CHARA ? itemId : itemId % kCharaIdModulus);
}

ItemData DataManagerItem::GetUserItemData(int itemId) const {
  return {itemId, ValueOr(userItemMap_, itemId).num, GetItemStaticBase(itemId)};
}

std::vector<ItemData> DataManagerItem::GetUserItemListByKind(ItemDef::Kind kind) const {
  // A stack without a static record has no kind to compare, so it is left out.
  return Where(ValuesOf(userItemMap_),
               [kind](const ItemData& item) { return item.staticData && item.staticData->GetKind() == kind; });
}

void DataManagerItem::UpdateUserDataByServer(const std::vector<Protocol::Item>& haveItemList,
                                             const std::vector<Protocol::Chara>& haveCharaList) {
  // The server sends totals, not differences, so each number replaces the stored count.
  for (const auto& item : haveItemList) InsertUpdateUserMap(item.item_id, item.item_num);
  // A character is entered as an item with a count of 1, so that it can be looked up like one.
  for (const auto& chara : haveCharaList) InsertUpdateUserMap(chara.chara_id, 1);
  // Runs after the loop, when the map holds the new stone counts. One kind alone may have come, so
  // the sum is read from the map and not from the list.
  if (std::ranges::any_of(haveItemList, IsStone, &Protocol::Item::item_id)) UpdateStoneUnion();
}

void DataManagerItem::UpdateUserDataByDirect(const std::vector<ItemInput>& useItemList, CalcType calcType) {
  for (const ItemInput& item : useItemList) {
    // Subtracting 5 from a count of 3 gives -2, which is stored as 0. If an id occurs twice, the
    // second entry works on the result of the first.
    InsertUpdateUserMap(item.itemId, std::max(Apply(calcType, GetUserItemData(item.itemId).num, item.num), 0));
  }
  if (std::ranges::any_of(useItemList, IsStone, &ItemInput::itemId)) UpdateStoneUnion();
}

// Replaces the whole entry. Its record is the one registered now; a later registration does not
// reach the stored stack.
void DataManagerItem::InsertUpdateUserMap(int id, int num) { userItemMap_[id] = {id, num, GetItemStaticBase(id)}; }

void DataManagerItem::UpdateStoneUnion() {
  // With 30 free and 20 charged stones the union holds 50. A kind that the player has never had
  // adds 0.
  InsertUpdateUserMap(ItemDef::ITEM_ID_STONE_UNION, GetUserItemData(ItemDef::ITEM_ID_STONE_FREE).num +
                                                        GetUserItemData(ItemDef::ITEM_ID_STONE_CHARGE).num);
}

void DataManagerItem::InsertNewList(const std::vector<Protocol::NewFlg>& newFlagList) {
  // The list stands for the whole state, so earlier marks go first; AddOldItems by itself only
  // adds.
  oldItemIdList_.clear();
  AddOldItems(newFlagList);
}

void DataManagerItem::AddOldItems(const std::vector<Protocol::NewFlg>& flags) {
  for (const auto& flag : flags) {
    // Ids of other categories could coincide with item ids, hence the test. A flag other than 1 is
    // passed over and removes nothing from the set.
    if (flag.category == ToInt(NewFlgCategory::ITEM) && flag.new_mgmt_flg == 1) oldItemIdList_.insert(flag.any_id);
  }
}

void DataManagerItem::RequestGetNewFlag() {
  DataManager::ServerRequest(NewFlgGetListCmd::Create(kEveryFlagCategory),
                             {this, &DataManagerItem::CbNewFlgGetListCmd});
}

void DataManagerItem::CbNewFlgGetListCmd(const NewFlgGetListCmd& cmd) {
  // The answer can cover other categories too, so it goes to DataManager and not straight into
  // this manager's set.
  DataManager::InsertNewList(cmd.GetResponse()->new_flg_list);
}

void DataManagerItem::RequestActionUpdateNewFlag(const std::vector<int>& oldItemId) {
  // The 1 is the value that AddOldItems looks for when the request is read back in the callback.
  const auto flags = Select(oldItemId, [](int id) { return Protocol::NewFlg{id, ToInt(NewFlgCategory::ITEM), 1}; });
  DataManager::ServerRequest(NewFlgUpdateCmd::Create(flags), {this, &DataManagerItem::CbNewFlgUpdateCmd});
}

// Taken from the request once the answer is in, so until then the items still count as new.
void DataManagerItem::CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd) { AddOldItems(cmd.GetRequest().new_flg_list); }

void DataManagerItem::RequestActionItemSell(const std::vector<ItemInput>& itemInputs) {
  const auto items = Select(itemInputs, [](const ItemInput& input) {
    return Protocol::Item{.item_id = input.itemId, .item_num = input.num};
  });
  // Nothing is subtracted in advance; the counts stay as they are while the request is under way.
  DataManager::RequestAssets(ItemSellCmd::Create(items), this);
}

void DataManagerItem::RequestCharaPxChange(int charaId, int count) {
  DataManager::RequestAssets(CharaPxChangeCmd::Create(charaId, count), this);
}

void DataManagerItem::RequestCharaSpxChange(int charaId, int count) {
  DataManager::RequestAssets(CharaSpxChangeCmd::Create(charaId, count), this);
}
