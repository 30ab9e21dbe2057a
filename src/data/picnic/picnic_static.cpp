/*
 * Copies the picnic's master tables into plain lists once, at construction, and answers from them
 * whether an item is a food or a play's reward. DataManagerPicnic relies on those two answers to
 * sort what an update brought in.
 */
#include "data/picnic/picnic_static.h"

#include "data/mst/mst_manager.h"
#include "engine/base/collections.h"

namespace {

PlayTypeData MakePlayType(const MstRow<MstPicnicPlayTypeData>& row) {
  // Each pair of columns gets a fixed reward id, so a reordering of the pack columns must keep the
  // numbers with them.
  return {row->playTypeId,
          row->getItemTime,
          {{0, {row->getItemId, row->getItemNum}},
           {1, {row->getItemIdGorgeouspack, row->getItemNumGorgeouspack}},
           {2, {row->getItemIdStandardpack, row->getItemNumStandardpack}},
           {3, {row->getItemIdLittlepack, row->getItemNumLittlepack}},
           {4, {row->getItemIdFirstpack, row->getItemNumFirstpack}}}};
}

}  // namespace

PlayItemData::PlayItemData(const MstPicnicPlayItemData& mst)
    : ItemId(mst.id),
      Rarity(static_cast<ItemDef::Rarity>(mst.rarity)),
      Name(mst.name),
      FlavorText(mst.flavorText),
      StackMax(mst.stackMax),
      Category(mst.category),
      IconName(mst.iconName),
      CharaReactionId(mst.charaReactionId),
      AttributeId(mst.attributeId),
      ReplaceItemNum(mst.replaceItemNum),
      StagePackName(mst.stagePackName),
      FireworksEffectNameList{mst.fireworksEffectName01, mst.fireworksEffectName02, mst.fireworksEffectName03,
                              mst.fireworksEffectName04} {
  std::erase(FireworksEffectNameList, "");
}

PicnicStatic::PicnicStatic(const ORVFW::Mst::MstManager& mstManager) {
  for (const auto& row : mstManager.GetMst<MstPicnicFoodData>())
    FoodDataList.push_back({row->goodsId, row->addEnergyNum});
  for (const auto& row : mstManager.GetMst<MstPicnicGettimeData>()) {
    GettimeDataList.push_back({row->picnicGettimeId, row->getItemTime, row->getItemRankmaxTime});
  }
  PlayTypeDataList = Select(mstManager.GetMst<MstPicnicPlayTypeData>(), MakePlayType);
  for (const auto& row : mstManager.GetMst<MstPicnicPlayItemData>()) {
    // Held through shared pointers because DataManagerPicnic hands these same items on to the item
    // manager.
    PlayItemDataList.push_back(MakeShared<PlayItemData>(*row));
  }
}

bool PicnicStatic::IsFood(int itemId) const { return std::ranges::count(FoodDataList, itemId, &FoodData::Id) > 0; }

bool PicnicStatic::IsPlayReward(int itemId) const {
  // Looks through all five rewards of every play, with no regard to the player's pass, so a reward
  // from any pack is recognised.
  return std::ranges::any_of(PlayTypeDataList, [itemId](const PlayTypeData& play) {
    return std::ranges::any_of(play.GetItemList, [itemId](const auto& reward) { return reward.Item.itemId == itemId; });
  });
}
