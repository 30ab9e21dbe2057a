// PhotoUtil: the rules about photos that several screens share.
#pragma once

#include "data/photo/photo_pack_data.h"

namespace PhotoUtil {

// A photo that only raises another's limit-break count.
inline bool IsLevelLimitOverPhoto(const PhotoPackData* ppd) {
  return ppd && ppd->staticData && ppd->staticData->baseData.expPhotoType == PhotoDef::ExpPhotoType::LevelLimitOver;
}

}  // namespace PhotoUtil
