// CharaFilterData: one button of the character filter window.
#pragma once

#include <string>

#include "data/mst/mst_chara.h"
#include "data/sort_filter/filter_group.h"

struct CharaFilterData : FilterGroup<MstCharaFilterData> {
  explicit CharaFilterData(const MstCharaFilterData& row)
      : FilterGroup(row), DisplayName1(row.labelTextMiracle), DisplayName2(row.labelTextCharacteristic) {}

  std::string DisplayName1;  // In the miracle list.
  std::string DisplayName2;  // In the characteristic list.
};
