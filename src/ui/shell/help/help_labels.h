// The help's chapters and topics, as the master table gives them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/mst/mst_general.h"
#include "data/mst/mst_table.h"
#include "engine/base/geometry.h"

struct HelpSmallLabelData {
  static constexpr int ARRAY_SIZE = 2;

  int id = 0;
  std::string title;
  // The page shows the first text and picture, then the second; any may be empty.
  std::array<std::string, ARRAY_SIZE> text;
  std::array<std::string, ARRAY_SIZE> image;
};

struct HelpBigLabelData {
  int id = 0;
  std::string title;
  std::vector<HelpSmallLabelData> smallLabelList;
};

// By priority, then id. A topic without its chapter is dropped.
std::vector<HelpBigLabelData> BuildHelpLabels(MstRows<MstHelpData> rows);
// A picture's folder decides how large it is shown.
Vec2 ImagePath2Size(std::string_view imagePath);
