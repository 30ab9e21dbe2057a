// PhotoSellRules: the rules of the photo sale as plain functions: which photos the conditions window selects, the
// confirmation's warnings, the marks on a photo of the grid, and what a tap on one does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/photo/photo_static_data.h"

namespace PhotoSellRules {

// The conditions window's rarity and type bits (PhotoSellSelectAllWindow::CategoryMask).
enum CategoryMask : int {
  S1 = 1,
  S2 = 2,
  S3 = 4,
  S4 = 8,
  Status = 16,
  Ability = 32,
  Other = 64,
  Rarity = S1 | S2 | S3 | S4,
  Type = Status | Ability | Other,
};
// The level condition (PhotoSellSelectAllWindow::LvType).
enum class LvType { Invaid = -1, Lv1Only = 0, Unspecified = 1 };

// What the rules need to know of one photo.
struct Candidate {
  int rarity = 0;
  PhotoDef::Type type{};
  int level = 0;
  std::int64_t exp = 0;
  bool inUse = false;
  bool locked = false;
  bool forbidden = false;
  bool story = false;
};

// Nothing chosen selects nothing.
bool HasConditions(int category, LvType lvType);
// The conditions as they test: no rarity bit means every rarity, no type bit every type.
int WorkingMask(int category);
// Whether the conditions window selects the photo. Only ★1 to ★4 ever pass.
bool IsSelectedByConditions(const Candidate& photo, int category, LvType lvType);

bool IsGrown(const Candidate& photo);
// From this rarity up the confirmation warns.
inline constexpr int kWarnedRarity = 3;
// The confirmation's question, with a red line for ★3 and up and one for grown photos, in that order.
std::string SaleMessage(bool anyRarity3OrMore, bool anyGrown);

// The marks of a grid cell.
struct Marks {
  bool disabled = false;
  // Shown only when present.
  std::optional<std::string> disabledText;
  bool party = false;
};
Marks MarksFor(const Candidate& photo);

// What a tap on a photo does.
enum class Tap { Nothing, OfferRelease, Deselect, Toggle };
Tap TapOn(const Candidate& photo, bool selected);

// Rows of the confirmation's grid, five to a row.
inline constexpr int kConfirmPerRow = 5;
constexpr int ConfirmRows(int selected) { return selected / kConfirmPerRow + 1; }

}  // namespace PhotoSellRules
