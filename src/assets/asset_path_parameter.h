// AssetPathParameter: the size of the window that shows each picture feed.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/record.h"

struct AssetPathParameter {
  struct Data {
    std::string path;
    Vec2 feedWindowSize;
    RECORD(path, feedWindowSize);
  };

  std::vector<Data> DataList;
  RECORD(DataList);
};
