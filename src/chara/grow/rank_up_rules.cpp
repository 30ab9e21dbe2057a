/*
 * Turns the numbers of a rank-up into a gauge share, star sprites and texts, keeping no state of
 * its own.
 */
#include "chara/grow/rank_up_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/collections.h"
#include "ui/text/amount_text.h"

namespace chara_grow {
namespace {

constexpr int kReached = 1;
constexpr int kEmpty = 2;
// What the game calls a friend's rank.
constexpr std::string_view kRankLabel = "珀卡級";

}  // namespace

float RankGaugeFill(int owned, int needed) {
  // A need of zero or less counts as full, which also avoids the division. The casts keep the
  // fraction that integer division would drop.
  return needed <= 0 ? 1.0F : static_cast<float>(owned) / static_cast<float>(needed);
}

int RankStarSprite(int star, int rank) { return star < rank ? kReached : kEmpty; }

std::string PelkaItemsText(const std::vector<ItemInput>& items, const std::vector<std::string>& names) {
  std::string text;
  for (int i = 0; i < Count(items); ++i) {
    // Names pair with items by index; an item without a name still gets its line.
    text += fmt::format("{}已獲得{}個\n", HasIndex(names, i) ? names.at(i) : "", AmountText(items.at(i).num));
  }
  return text;
}

std::string CostumeUnlockText(int rank, int rankHigh, const std::string& costumeName) {
  std::string stars;
  // A rank above the character's highest adds no further stars.
  for (int i = 0; i < std::min(rank, rankHigh); ++i) stars += "★";
  return fmt::format("{}{}已經達成\n{}已解放", kRankLabel, stars, costumeName);
}

}  // namespace chara_grow
