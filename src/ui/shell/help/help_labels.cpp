/*
 * Turns the flat help table into chapters that hold their topics, and gives the display size of a
 * page's pictures.
 */
#include "ui/shell/help/help_labels.h"

#include "engine/base/collections.h"

std::vector<HelpBigLabelData> BuildHelpLabels(MstRows<MstHelpData> rows) {
  constexpr int kChapter = 1;
  constexpr int kTopic = 2;
  SortBy(rows, [](const auto& row) { return std::pair(row->priority, row->id); });
  std::vector<HelpBigLabelData> chapters;
  for (const auto& row : rows) {
    if (row->labelType == kChapter) chapters.push_back({row->id, row->title});
  }
  // A second pass, because a topic may sort before its chapter. The chapters no longer grow here,
  // so the pointer into them stays valid.
  for (const auto& row : rows) {
    HelpBigLabelData* chapter =
        FindWhere(chapters, [&](const HelpBigLabelData& big) { return big.id == row->parentId; });
    if (row->labelType != kTopic || !chapter) continue;
    chapter->smallLabelList.push_back(
        {row->id, row->title, {row->partsText00, row->partsText01}, {row->partsImage00, row->partsImage01}});
  }
  return chapters;
}

Vec2 ImagePath2Size(std::string_view imagePath) {
  const auto isIn = [&](std::string_view folder) { return imagePath.starts_with(folder); };
  // The closing slash matters: without it, Tutorial would also match Tutorial_Window. A path in
  // none of these folders gets 100 by 100.
  if (isIn("Texture2D/HelpImage/SIZE_L/") || isIn("Texture2D/Tutorial/")) return {960, 540};
  if (isIn("Texture2D/HelpImage/SIZE_M/") || isIn("Texture2D/Tutorial_Window/")) return {999, 405};
  if (isIn("Texture2D/HelpImage/SIZE_S/") || isIn("Texture2D/Loading/")) return {512, 300};
  return {100, 100};
}
