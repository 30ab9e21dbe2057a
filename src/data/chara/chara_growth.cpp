// What a character's next growth steps cost, and whether the player can pay for them.
#include <algorithm>
#include <tuple>

#include "data/chara/chara_levels.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"

namespace {

using CharaLevelItem = DataManagerServerMst::CharaLevelItem;

constexpr int kBondLimitReleaseItemId = 17101;

int Owned(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

int Coins() { return Owned(ItemDef::ITEM_ID_T_COIN); }

bool CanPay(int itemId, int num, int coins) { return Owned(itemId) >= num && Coins() >= coins; }

// An absent cost counts as unpayable, so callers get the same false for "no next step" and "cannot
// afford it".
bool CanPay(const std::optional<GrowItemData>& cost) {
  return cost && CanPay(cost->item.id, cost->item.num, cost->needGold);
}

}  // namespace

std::optional<GrowItemData> CharaPackData::GetNextItemByRankup() const {
  const CharaStaticBase& base = staticData->baseData;
  const int next = dynamicData->rank + 1;
  const auto row = CharaLevels::RankRow(base, next);
  // Both limits matter: the rank table may hold rows above this character's highest rank. With
  // rankHigh 5, rank 4 gets the cost of rank 5, and rank 5 gets nothing.
  if (!row || next > base.rankHigh) return std::nullopt;
  return GrowItemData{{base.rankItemId, row->useCostFragmentNum}, row->useCostCoinNum};
}

std::optional<GrowItemData> CharaPackData::GetNextItemByReleasePhotoFrame() const {
  // Index counts from 0, so the number of steps already opened is also the Index of the next one:
  // after 3 steps the row with Index 3 is due.
  const auto* next = FindWhere(CharaLevels::PocketTable(staticData->baseData).PpDataList,
                               [this](const auto& row) { return row.Index == dynamicData->PhotoFrameTotalStep(); });
  if (!next) return std::nullopt;
  // needGold stays 0, so CanPay checks the item alone.
  return GrowItemData{.item = {staticData->baseData.ppItemId, next->CostNum}};
}

std::optional<GrowItemList> CharaPackData::GetNextItemByArtsUp() const {
  const auto row = FirstWhere(DataManager::DmServerMst().mstCharaArtsDataList, [this](const auto& arts) {
    return arts->artsId == staticData->baseData.artsId && arts->artsLevel == dynamicData->artsLevel + 1;
  });
  if (!row) return std::nullopt;
  // The row has eight fixed item columns. Unused ones hold ITEM_ID_INVALID and are dropped below.
  const ItemInput pairs[] = {{row->strengItemId00, row->strengItemNum00}, {row->strengItemId01, row->strengItemNum01},
                             {row->strengItemId02, row->strengItemNum02}, {row->strengItemId03, row->strengItemNum03},
                             {row->strengItemId04, row->strengItemNum04}, {row->strengItemId05, row->strengItemNum05},
                             {row->strengItemId06, row->strengItemNum06}, {row->strengItemId07, row->strengItemNum07}};
  GrowItemList cost{.needGold = row->useCostCoinNum};
  for (const auto& [itemId, num] : pairs) {
    if (itemId != ItemDef::ITEM_ID_INVALID) cost.itemList.emplace_back(itemId, num);
  }
  return cost;
}

std::vector<CharaLevelItem> CharaPackData::LevelItemUseOrderList() const {
  const CharaDef::AttributeType own = staticData->baseData.attribute;
  const int attributeCount = Count(EnumValues<CharaDef::AttributeType>());
  auto items = Where(DataManager::DmServerMst().charaLevelItemDataList,
                     [](const CharaLevelItem& item) { return IsDefined(item.attribute); });
  SortBy(items, [&](const CharaLevelItem& item) {
    // Equally rich items of other attributes take turns, starting after the character's own.
    const int turn = (ToInt(item.attribute) - ToInt(own) + attributeCount) % attributeCount;
    // false sorts before true, which puts the own attribute first and ALL second. The minus sign
    // puts larger experience first.
    return std::tuple(item.attribute != own, item.attribute != CharaDef::AttributeType::ALL, -item.attributeExp, turn);
  });
  return items;
}

// Feeds whole units while they stay below the missing experience, then picks a single unit to
// finish. Say 250 is missing, and the first item gives 100 for 10 coins with plenty owned: two are
// eaten and 50 remains, so a third becomes the finisher. If a later item gives 60 for 5 coins, it
// replaces that third unit, and the result is two of the first and one of the later.
std::optional<std::vector<int>> CharaPackData::CalcEatLevelItem() const {
  // exp counts within the current level, so the difference is what the next level still lacks.
  std::int64_t missing = DataManager::DmChara().GetExpByNextLevel(id, dynamicData->level) - dynamicData->exp;
  int coins = Coins();
  std::vector<int> eaten;
  // The unit that passes the threshold. A later item that does so for no more coins takes its place.
  std::optional<CharaLevelItem> finisher;
  for (const CharaLevelItem& item : LevelItemUseOrderList()) {
    const std::int64_t gain = item.attribute == staticData->baseData.attribute ? item.attributeExp : item.exp;
    int left = Owned(item.itemId);
    // Once there is a finisher nothing more is eaten; later items can only compete for its place.
    for (; !finisher && left > 0 && item.strengCoinNum <= coins && gain < missing; --left) {
      eaten.push_back(item.itemId);
      missing -= gain;
      coins -= item.strengCoinNum;
    }
    // coins no longer changes after a finisher is found, so a replacement at its price or below is
    // affordable too. On equal prices the later item wins.
    const int priceLimit = finisher ? finisher->strengCoinNum : coins;
    if (left > 0 && gain >= missing && item.strengCoinNum <= priceLimit) finisher = item;
  }
  if (!finisher) return std::nullopt;
  eaten.push_back(finisher->itemId);
  return eaten;
}

bool CharaPackData::EnhanceInfoLv() const {
  if (dynamicData->level < dynamicData->limitLevel) return CalcEatLevelItem().has_value();
  // At the level cap the question becomes whether the next level-limit release can be paid for,
  // and releases begin at this rank.
  if (dynamicData->rank < CharaParamDefine::LevelLimitOverRank) return false;
  const auto release = DataManager::DmChara().GetLevelLimitData(dynamicData->levelLimitId + 1);
  return release && CanPay(release->needItemId, release->needItemNum, release->needGoldNum);
}

bool CharaPackData::EnhanceInfoPromote() const {
  const CharaPromotePreset* stage = CurrentPromoteStage();
  for (int i = 0; stage && i < Count(stage->promoteOneList); ++i) {
    const CharaPromoteOne& slot = stage->promoteOneList[i];
    // One payable slot is enough. Each slot is checked against the full stock, so a true result
    // does not mean that all of them can be filled together.
    if (!dynamicData->IsPromoteSlotFilled(i) && CanPay(slot.promoteUseItemId, slot.promoteUseItemNum, slot.costGoldNum))
      return true;
  }
  return false;
}

bool CharaPackData::EnhanceInfoRank() const {
  if (dynamicData->rank < staticData->baseData.rankHigh) return CanPay(GetNextItemByRankup());
  // At the top rank the flag points to surplus rank items, which can be converted.
  return dynamicData->CheckCharaRankMaxConversion(true);
}

bool CharaPackData::EnhanceInfoMiracle() const {
  if (dynamicData->artsLevel >= dynamicData->limitMiracleLevel()) return false;
  const auto cost = GetNextItemByArtsUp();
  return cost && Coins() >= cost->needGold &&
         std::ranges::all_of(cost->itemList, [](const ItemData& item) { return Owned(item.id) >= item.num; });
}

bool CharaPackData::EnhanceInfoPhotoPocket() const {
  // PhotoPocket() gives a record without steps its first one, so it has to run before
  // CanBeEnhancedPhotoPocket() reads the step total.
  const bool allOpen = std::ranges::all_of(dynamicData->PhotoPocket(), &CharaDynamicData::PPParam::Flag);
  return allOpen ? Owned(staticData->baseData.ppItemId) > 0 : CanBeEnhancedPhotoPocket();
}

bool CharaPackData::CanBeEnhancedPhotoPocket() const { return CanPay(GetNextItemByReleasePhotoFrame()); }

bool CharaPackData::EnhanceInfoLizunaLimit() const {
  const int ordinary = CharaStaticBase::maxKizunaLevel();
  // Extra levels count only from the ordinary maximum on. With a maximum of 6 and one release, the
  // cap at bond level 6 is 7, so the flag stays off until level 7 is reached.
  const int cap = ordinary + (dynamicData->kizunaLevel >= ordinary ? dynamicData->kizunaLimitOverNum : 0);
  return dynamicData->kizunaLevel == cap && Owned(kBondLimitReleaseItemId) > 0 &&
         CharaLevels::ExpToReach(staticData->baseData, CharaLevels::Track::kBond, cap + 1);
}
