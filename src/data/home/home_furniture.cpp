/*
 * Fills a furniture piece from its master row and builds its texture paths from zero-padded
 * numbers.
 */
#include "data/home/home_furniture.h"

#include "engine/base/numbers.h"

HomeFurnitureStatic::HomeFurnitureStatic(const MstHomeFurnitureData& mst)
    : id(mst.id),
      rarity(static_cast<ItemDef::Rarity>(mst.rarity)),
      category(static_cast<Category>(mst.category)),
      name(mst.name),
      flavorText(mst.flavorText),
      modelFileName(mst.modelFileName),
      charaReaction(static_cast<CharaReaction>(mst.charaReactionId)),
      photoTexturePath("Texture2D/Photo/Card_Photo/card_photo_" + FormatNumber(mst.photoId, "0000")) {}

std::string HomeFurnitureStatic::GetIconName() const {
  // The id is padded to five digits: 42 gives "home_item_00042". The photo path above pads to
  // four.
  return "Texture2D/Icon_Furniture/home_item_" + FormatNumber(id, "00000");
}
