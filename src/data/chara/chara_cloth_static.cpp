/*
 * Copies a costume's table row into the item's fields and derives the path of its picture from the
 * id.
 */
#include "data/chara/chara_cloth_static.h"

#include "data/mst/mst_chara.h"

// Only a longskirt of exactly 1 counts as a long skirt.
CharaClothStatic::CharaClothStatic(const MstCharaClothesData& row, int charaId)
    : Id(row.id),
      CharaId(charaId),
      GetRank(row.getRank),
      SortNum(row.sort),
      Rarity(static_cast<ItemDef::Rarity>(row.rarity)),
      Name(row.name),
      FlavorText(row.flavorText),
      ImageId(row.imgId),
      icon_name(row.iconName),
      displayBgTexturePath(row.bgTextureName),
      HpBonus(row.hpBonus),
      AtkBonus(row.atkBonus),
      DefBonus(row.defBonus),
      LongSkirt(row.longskirt == 1),
      PlayMotion(static_cast<PlayMotionType>(row.playMotionType)),
      replaceItemNum(row.replaceItemNum) {}

std::string CharaClothStatic::displayTexturePath() const {
  // The id is padded to four digits: 12 gives icon_dressup_0012.
  return fmt::format("Texture2D/Icon_Dressup/icon_dressup_{:04}", Id);
}
