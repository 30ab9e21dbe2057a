// LargeEventData: the map settings of one large-scale event.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace ORVFW::Mst {
struct MstEventLargeEventData;
}

struct LargeEventData {
  struct MapFileData {
    std::string filepath;
    int openQuestOneId = 0;  // The quest whose clear switches the map to this picture; 0 for the first.
  };

  explicit LargeEventData(const ORVFW::Mst::MstEventLargeEventData& row);

  int EventID;
  glm::ivec2 MapDirection;
  glm::ivec2 MapRangeOrigin;
  glm::ivec2 MapRangeSize;
  glm::vec2 MapOffset;
  std::vector<std::string> TipsFilePath;
  std::string MapFilePath;
  std::vector<MapFileData> MapFileDataList;  // Always three.
  std::string BgmFilePath;
};
