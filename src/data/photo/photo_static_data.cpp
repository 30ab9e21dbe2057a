/*
 * Converts a master photo record into typed fields and derives from the id and rarity what screens
 * and growth rules ask for: picture paths, the sale price and the level cap. The record is read
 * once, in the constructor, and later calls work on the stored values. The price and the cap come
 * from rarityData, which must be set before either is asked for.
 */
#include "data/photo/photo_static_data.h"

#include <array>

#include "core/prj_util.h"
#include "data/mst/mst_photo.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"

namespace {

// Pads the id to four digits, so the icon of photo 12 is
// Texture2D/Photo/Icon_Photo/icon_photo_0012.
std::string PicturePath(std::string_view prefix, int photoId) {
  return fmt::format("Texture2D/Photo/{}{}", prefix, FormatNumber(photoId, "0000"));
}

}  // namespace

// Most flags are true for any number other than 0, but AbilityEffectChange only for exactly 1. The
// enum casts check nothing, so a number without an enumerator is kept as it is and matches no
// named case.
PhotoStaticBase::PhotoStaticBase(const MstPhotoData& mst)
    : id(mst.id),
      photoName(mst.name),
      Reading(mst.reading),
      illustrator(mst.illustratorName),
      flavorText(mst.flavorTextBefore),
      flavorTextAfter(mst.flavorTextAfter),
      rarity(static_cast<ItemDef::Rarity>(mst.rarity)),
      levelTableId(mst.levelTableId),
      imageChangeFlg(mst.imgFlg != 0),
      type(static_cast<PhotoDef::Type>(mst.type)),
      kizunaPhotoFlg(mst.kizunaPhotoFlg != 0),
      forbiddenDiscardFlg(mst.noDestoryFlg != 0),
      expPhotoType(static_cast<PhotoDef::ExpPhotoType>(mst.expPhotoFlg)),
      isForbiddenUseLimitOverPhoto(mst.noUseLimitOverPhotoFlg != 0),
      albumCategory(static_cast<PhotoDef::AlbumCategory>(mst.albumCategory)),
      InfoGetText(mst.infoGettext),
      hpParamLv1(mst.hpParamLv1),
      hpParamLvMiddle(mst.hpParamLvMiddle),
      hpLvMiddleNum(mst.hpLvMiddleNum),
      hpParamLvMax(mst.hpParamLvMax),
      atkParamLv1(mst.atkParamLv1),
      atkParamLvMiddle(mst.atkParamLvMiddle),
      atkLvMiddleNum(mst.atkLvMiddleNum),
      atkParamLvMax(mst.atkParamLvMax),
      defParamLv1(mst.defParamLv1),
      defParamLvMiddle(mst.defParamLvMiddle),
      defLvMiddleNum(mst.defLvMiddleNum),
      defParamLvMax(mst.defParamLvMax),
      AbilityEffectChange(mst.abilityEffectChangeFlg == 1),
      StartDateTime(PrjUtil::ConvertTimeToDateTime(mst.startTime)),
      qrDispStartTime(PrjUtil::ConvertTimeToDateTime(mst.qeDispDatetime)) {}

std::string PhotoStaticData::GetIconName() const { return PicturePath("Icon_Photo/icon_photo_", GetId()); }
std::string PhotoStaticData::GetCardImageName() const { return PicturePath("Card_Photo/card_photo_", GetId()); }
std::string PhotoStaticData::GetQrImageName() const { return PicturePath("Qr_Photo/qr_photo_", GetId()); }

int PhotoStaticData::GetSalePrice() const { return rarityData->sellPrice; }

int PhotoStaticData::getLimitLevel(int levelRank) const {
  // The position is the level rank: rank 0 reads levelLimit, rank 1 levelOverLimit00 and rank 4
  // levelOverLimit03. A new rank needs its cap added at the end.
  const std::array caps{rarityData->levelLimit, rarityData->levelOverLimit00, rarityData->levelOverLimit01,
                        rarityData->levelOverLimit02, rarityData->levelOverLimit03};
  // A rank outside 0 to 4, such as -1 or 5, gets the cap of rank 0 instead of making at() throw.
  return caps.at(HasIndex(caps, levelRank) ? levelRank : 0);
}
