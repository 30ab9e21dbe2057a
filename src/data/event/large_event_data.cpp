/*
 * Copies one row of map settings and folds its numbered columns into lists.
 */
#include "data/event/large_event_data.h"

#include "data/mst/mst_event.h"

// Quest columns trail picture columns by one: changemapQuest01 goes with changemapFilepath02.
LargeEventData::LargeEventData(const MstEventLargeEventData& row)
    : EventID(row.eventId),
      MapDirection(row.mapMoveX, row.mapMoveY),
      MapRangeOrigin(row.mapRangeOriginX, row.mapRangeOriginY),
      MapRangeSize(row.mapRangeWidth, row.mapRangeHeight),
      MapOffset(row.mapOffsetX, row.mapOffsetY),
      TipsFilePath{row.tipsFilepath01, row.tipsFilepath02, row.tipsFilepath03, row.tipsFilepath04},
      MapFilePath(row.mapFilepath),
      MapFileDataList{{row.changemapFilepath01, 0},
                      {row.changemapFilepath02, row.changemapQuest01},
                      {row.changemapFilepath03, row.changemapQuest02}},
      BgmFilePath(row.bgmFilepath) {
  // Paths "a", "", "b", "" close up to "a", "b", so an index no longer names its column.
  std::erase(TipsFilePath, "");
}
