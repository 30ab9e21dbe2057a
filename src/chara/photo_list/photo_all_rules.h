// PhotoAllRules: the row counts of the all-list's grids, as plain functions.
#pragma once

namespace PhotoAllRules {

inline constexpr int kCharaColumns = 3;

// The owned characters are padded to whole rows, so that the characters not owned begin a row of their own.
constexpr int PaddedOwnedCount(int owned) { return (owned + kCharaColumns - 1) / kCharaColumns * kCharaColumns; }
// Rows of the character grid: one more when the characters not owned end in a part row.
constexpr int CharaRows(int paddedOwned, int notOwned) {
  const int total = paddedOwned + notOwned;
  return notOwned % kCharaColumns != 0 ? total / kCharaColumns + 2 : total / kCharaColumns + 1;
}

}  // namespace PhotoAllRules
