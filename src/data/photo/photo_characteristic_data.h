// PhotoCharacteristicData: one choice under the photo filter's special-effect button.
#pragma once

#include <string>

#include "data/mst/mst_photo.h"
#include "data/sort_filter/filter_group.h"

class PhotoCharacteristicData : public FilterGroup<MstPhotoCharacteristicData> {
 public:
  explicit PhotoCharacteristicData(const MstPhotoCharacteristicData& row)
      : FilterGroup(row), DisplayName(row.labelText) {}

  std::string DisplayName;
};
