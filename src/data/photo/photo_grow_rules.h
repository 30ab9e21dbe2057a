// The rules of photo growth that the growth screen and the server share: which photos may feed a base, how a
// material's icon tells it, what a choice by conditions takes, and what a feed brings. Plain functions over plain
// records, kept in this header so that the server builds them without the client's data managers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace PhotoGrowRules {

inline constexpr int kMaxLevelRank = 4;
// Story photos have card ids in this range; their reason text says so.
inline constexpr int kFirstStoryPhoto = 7001;
inline constexpr int kLastStoryPhoto = 8000;
// The highest rarity that a choice by conditions and the feed bonus know of; above it only copies of the base count.
inline constexpr int kTopCountedRarity = 4;
// Every tenth level-1 material of one rarity brings the rarity's bonus.
inline constexpr int kMaterialsPerBonus = 10;

inline constexpr std::string_view kStoryPhotoText = "劇情相片";
inline constexpr std::string_view kNoSelectedText = "無法選擇";
inline constexpr std::string_view kNoStrengthenText = "非強化對象";

// What the rules need to know of one photo.
struct GrowPhoto {
  std::int64_t uniqueId = 0;
  int cardId = 0;
  int rarity = 0;
  int level = 1;
  int levelRank = 0;
  // The level limit at its level rank.
  int limitLevel = 0;
  bool isOther = false;  // Of type OTHER: never a base.
  bool isExpPhoto = false;
  bool isLimitOverPhoto = false;
  bool forbiddenDiscard = false;
  bool forbidsLimitOverPhotos = false;
  bool locked = false;
  bool inUse = false;
};

inline bool IsValidBase(const GrowPhoto* base) { return base && base->uniqueId != 0; }
inline bool IsStoryPhoto(int cardId) { return cardId >= kFirstStoryPhoto && cardId <= kLastStoryPhoto; }
// At its level limit and at the top level rank: it cannot grow any more.
inline bool IsFullyGrown(const GrowPhoto& photo) {
  return photo.level >= photo.limitLevel && photo.levelRank >= kMaxLevelRank;
}

// The material raises the base's level rank: a copy of it, or a limit-over photo of at least its rarity.
inline bool CanLevelLimitOver(const GrowPhoto* base, const GrowPhoto& photo) {
  return IsValidBase(base) && base->levelRank < kMaxLevelRank &&
         (photo.cardId == base->cardId || (photo.isLimitOverPhoto && photo.rarity >= base->rarity));
}
// A limit-over photo below the base's rarity does nothing for it.
inline bool UnuseLevelLimitOverPhoto(const GrowPhoto* base, const GrowPhoto& photo) {
  return IsValidBase(base) && photo.isLimitOverPhoto && photo.rarity < base->rarity;
}
// A base that may not be fed limit-over photos.
inline bool CheckPhotoForbiddenDiscard(const GrowPhoto* base, const GrowPhoto& photo) {
  return IsValidBase(base) && (base->forbiddenDiscard || base->forbidsLimitOverPhotos) && photo.isLimitOverPhoto;
}
// A photo that may not be let go, unless it is a copy of the base.
inline bool IsForeignForbidden(const GrowPhoto* base, const GrowPhoto& photo) {
  return base && photo.forbiddenDiscard && photo.cardId != base->cardId;
}
// Listed after all others and never chosen.
inline bool IsUnselectableMaterial(const GrowPhoto* base, const GrowPhoto& photo) {
  return photo.locked || IsForeignForbidden(base, photo) || UnuseLevelLimitOverPhoto(base, photo) ||
         CheckPhotoForbiddenDiscard(base, photo) ||
         (base && base->levelRank >= kMaxLevelRank && photo.isLimitOverPhoto);
}

// The marks of an icon cell.
struct CellMarks {
  bool grey = false;
  std::string_view reason;  // Empty for none.
  bool party = false;
  bool balloon = false;
  friend bool operator==(const CellMarks&, const CellMarks&) = default;
};

// A base list cell: fully grown and OTHER photos cannot be chosen; one in use shows where it is.
inline CellMarks BaseCellMarks(const GrowPhoto& photo) {
  if (IsFullyGrown(photo)) return {.grey = true, .reason = "LvMAX"};
  if (photo.isOther) return {.grey = true, .reason = kNoSelectedText};
  return {.party = photo.inUse};
}

// The state of the preview that bars further materials.
struct PreviewLimits {
  bool levelMax = false;  // The preview stands at its level limit.
  bool rankMax = false;   // The preview stands at the top level rank.
};

// A material list cell, by the first case that applies, then the preview's limits.
inline CellMarks MaterialCellMarks(const GrowPhoto* base, const GrowPhoto& photo, bool isBase, bool selected,
                                   PreviewLimits limits) {
  const bool foreign = IsForeignForbidden(base, photo);
  const std::string_view foreignText = IsStoryPhoto(photo.cardId) ? kStoryPhotoText : kNoSelectedText;
  CellMarks marks;
  if (isBase) {
    marks = {.grey = true, .party = photo.inUse && !photo.locked};
  } else if (foreign && (photo.inUse || !photo.locked)) {
    // A photo in use tells that it is foreign before that it is locked; one not in use, after.
    marks = {.grey = true, .reason = foreignText};
  } else if (photo.locked) {
    marks = {.grey = true};
  } else if (photo.inUse) {
    marks = {.party = true};
  } else if (UnuseLevelLimitOverPhoto(base, photo) || CheckPhotoForbiddenDiscard(base, photo)) {
    marks = {.grey = true, .reason = kNoStrengthenText};
  } else if (CanLevelLimitOver(base, photo)) {
    marks = {.balloon = true};
  }
  if (limits.levelMax && !CanLevelLimitOver(base, photo)) {
    if (!selected) marks.grey = true;
  } else if (limits.rankMax && photo.isLimitOverPhoto && !selected) {
    marks.balloon = false;
    marks.reason = kNoSelectedText;
    marks.grey = true;
  }
  return marks;
}

// The conditions of a choice by conditions; empty lists stand for a button left off.
struct AutoSelectConditions {
  std::vector<int> rarities;
  bool levelOneOnly = false;
  bool otherTypeOnly = false;
  bool IsEmpty() const { return rarities.empty() && !levelOneOnly && !otherTypeOnly; }
};

// The choice by conditions from the material list as shown. `reachesLimit` tells whether a selection (indices into
// `shown`) takes the base to its level limit. Answers indices into `shown`: copies of the base first, then the
// others in the order of feeding.
inline std::vector<std::size_t> AutoSelect(const GrowPhoto& base, const std::vector<GrowPhoto>& shown,
                                           const AutoSelectConditions& conditions,
                                           const std::function<bool(const std::vector<std::size_t>&)>& reachesLimit) {
  if (conditions.IsEmpty()) return {};
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const GrowPhoto& photo = shown[i];
    if (IsUnselectableMaterial(&base, photo) || photo.uniqueId == base.uniqueId || photo.isLimitOverPhoto ||
        photo.locked || photo.inUse) {
      continue;
    }
    const bool inRarity = std::ranges::find(conditions.rarities, photo.rarity) != conditions.rarities.end();
    if (!conditions.rarities.empty() && photo.rarity <= kTopCountedRarity && !inRarity) continue;
    if (conditions.levelOneOnly && photo.level != 1) continue;
    if (conditions.otherTypeOnly && !photo.isExpPhoto) continue;
    candidates.push_back(i);
  }

  // Copies of the base, lowest level first (then as listed), while they still raise its level rank.
  std::vector<std::size_t> copies;
  std::erase_if(candidates, [&](std::size_t i) {
    if (shown[i].cardId != base.cardId) return false;
    copies.push_back(i);
    return true;
  });
  std::ranges::sort(copies, {}, [&](std::size_t i) { return std::pair(shown[i].level, i); });
  std::vector<std::size_t> selection;
  int rankSum = 0;
  for (const std::size_t i : copies) {
    if (rankSum + base.levelRank < kMaxLevelRank) {
      selection.push_back(i);
      rankSum += shown[i].levelRank + 1;
    } else {
      candidates.push_back(i);
    }
  }

  // By rarity from ★1 up; within one, experience photos first, each part by level and then unique id.
  std::vector<std::size_t> ordered;
  for (int rarity = 1; rarity <= kTopCountedRarity; ++rarity) {
    std::vector<std::size_t> group;
    for (const std::size_t i : candidates) {
      if (shown[i].rarity == rarity) group.push_back(i);
    }
    std::ranges::sort(
        group, {}, [&](std::size_t i) { return std::tuple(!shown[i].isExpPhoto, shown[i].level, shown[i].uniqueId); });
    ordered.insert(ordered.end(), group.begin(), group.end());
  }
  for (const std::size_t i : ordered) {
    if (reachesLimit(selection)) break;
    selection.push_back(i);
  }
  return selection;
}

// One material as the growth arithmetic sees it.
struct FeedPhoto {
  int rarity = 0;
  int level = 1;
  int levelRank = 0;
  // Its rarity's experience per level, for an experience photo or for another.
  int expPerLevel = 0;
  // A copy of the base or a limit-over photo: it raises the base's level rank.
  bool raisesRank = false;
};

// What a list of materials brings, before the level walk.
struct FeedTotal {
  std::int64_t exp = 0;
  int rankGain = 0;
  // The rarities whose bonus was reached, from the lowest up.
  std::vector<int> bonusRarities;
};

// `bonusExp` is the extra experience that a rarity's bonus brings.
inline FeedTotal SumFeed(const std::vector<FeedPhoto>& feed, const std::function<int(int rarity)>& bonusExp) {
  FeedTotal total;
  std::vector<int> counted(kTopCountedRarity + 1);
  for (const FeedPhoto& photo : feed) {
    if (photo.level == 1 && photo.rarity >= 1 && photo.rarity <= kTopCountedRarity &&
        ++counted[photo.rarity] % kMaterialsPerBonus == 0) {
      total.exp += bonusExp(photo.rarity);
      if (std::ranges::find(total.bonusRarities, photo.rarity) == total.bonusRarities.end()) {
        total.bonusRarities.push_back(photo.rarity);
      }
    }
    // The product stays a 32-bit one, as the server has always computed it.
    total.exp += static_cast<std::int32_t>(static_cast<std::uint32_t>(photo.expPerLevel) *
                                           static_cast<std::uint32_t>(photo.level));
    if (photo.raisesRank) total.rankGain += 1 + photo.levelRank;
  }
  std::ranges::sort(total.bonusRarities);
  return total;
}

// Where a photo stands after a feed: its level, the experience into that level, its level rank and limit.
struct GrowOutcome {
  int level = 1;
  std::int64_t exp = 0;
  int levelRank = 0;
  int limitLevel = 0;
  friend bool operator==(const GrowOutcome&, const GrowOutcome&) = default;
};

// Levels up from `before` by `total`. `limitOf` gives the level limit at a level rank, `expToNext` the experience from
// a level to the next at a level rank (0 at the limit). Experience beyond the limit is lost.
inline GrowOutcome WalkLevels(const GrowOutcome& before, const FeedTotal& total,
                              const std::function<int(int levelRank)>& limitOf,
                              const std::function<std::int64_t(int level, int levelRank)>& expToNext) {
  GrowOutcome after{.level = before.level,
                    .exp = before.exp + total.exp,
                    .levelRank = std::min(before.levelRank + total.rankGain, kMaxLevelRank)};
  for (std::int64_t need = expToNext(after.level, after.levelRank); need >= 1 && after.exp >= need;
       need = expToNext(after.level, after.levelRank)) {
    after.exp -= need;
    ++after.level;
  }
  after.limitLevel = limitOf(after.levelRank);
  if (after.level >= after.limitLevel) {
    after.level = after.limitLevel;
    after.exp = 0;
  }
  return after;
}

}  // namespace PhotoGrowRules
