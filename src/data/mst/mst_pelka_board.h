// The master records of the PelkaBoard.
#pragma once

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

struct MstPelkaboardAreaData {
  static constexpr MstType kType = MstType::PELKABOARD_AREA_DATA;
  int id = 0;
  int attribute = 0;
  int resetStoneNum = 0;
  int resetItemId = 0;
  int resetItemNum = 0;
  RECORD(id, attribute, resetStoneNum, resetItemId, resetItemNum);
};

// areaId and parentId are plain numbers, and nothing in the record ensures that a row with that id
// exists, so a look-up must allow for a miss. The three costs are pairs: useItemNum01 is the
// number for useItemId01.
struct MstPelkaboardPanelData {
  static constexpr MstType kType = MstType::PELKABOARD_PANEL_DATA;
  int id = 0;
  int areaId = 0;
  int parentId = 0;
  int bonusType = 0;
  int bonusVal = 0;
  int bonusId = 0;
  int useItemId00 = 0;
  int useItemNum00 = 0;
  int useItemId01 = 0;
  int useItemNum01 = 0;
  int useItemId02 = 0;
  int useItemNum02 = 0;
  RECORD(id, areaId, parentId, bonusType, bonusVal, bonusId, useItemId00, useItemNum00, useItemId01, useItemNum01,
         useItemId02, useItemNum02);
};

}  // namespace ORVFW::Mst
