/*
 * Turns photo and character packs into the plain values that the pocket rules compare, and puts a
 * refusal with its two texts on an icon.
 */
#include "chara/photo/photo_edit_marks.h"

#include "data/chara/chara_pack_data.h"
#include "data/photo/photo_pack_data.h"
#include "data/photo/photo_util.h"
#include "ui/icons/icon_photo_ctrl.h"

namespace PhotoEditMarks {

PhotoPocketRules::PocketPhoto ToPocketPhoto(const PhotoPackData& photo) {
  if (photo.IsInvalid() || !photo.staticData) return {};
  const PhotoStaticBase& base = photo.staticData->baseData;
  return {.dataId = photo.dataId(), .cardId = base.id, .type = base.type, .isBond = base.kizunaPhotoFlg};
}

PhotoPocketRules::PocketOwner ToOwner(const CharaPackData& chara) {
  PhotoPocketRules::PocketOwner owner;
  if (chara.IsInvalid() || !chara.dynamicData) return owner;
  owner.real = true;
  // A character without static data gets bond photo id 0.
  owner.bondPhotoId = chara.staticData ? chara.staticData->baseData.kizunaPhotoId : 0;
  // One flag for each pocket, in pocket order, so that an index into `open` is the pocket's own
  // number.
  for (const CharaDynamicData::PPParam& pocket : chara.dynamicData->PhotoPocket()) owner.open.push_back(pocket.Flag);
  return owner;
}

void DispDisabled(IconPhotoCtrl& icon, const std::string& reason, const char* text) {
  icon.DispImgDisable(true);
  // Above its reason an icon says that it cannot be chosen, unless that is the reason itself.
  const std::string above = text ? text : reason == PhotoUtil::NoSelectedText ? "" : PhotoUtil::NoSelectedText;
  icon.DispTextDisable(true, reason, above);
}

}  // namespace PhotoEditMarks
