/*
 * Works out edits and differences on plain placement maps, without touching nodes or the server.
 * Place changes the working map in place, Changes compares it with the saved one, and Shown gives
 * a filtered copy. An emptied place is written as an entry with NONE_FURNITURE_ID, which lets a
 * removal be sent like any other change.
 */
#include "home/furniture/furniture_edits.h"

#include <algorithm>

#include "engine/base/collections.h"

namespace FurnitureEdits {

namespace {

constexpr int kPerWhole = 100;
constexpr int kPerTenth = 10;

const HomeFurnitureMapping* AtPlace(const Map& map, int placementId) {
  const auto found = std::ranges::find(map, placementId, &HomeFurnitureMapping::placementId);
  return found == map.end() ? nullptr : &*found;
}

}  // namespace

bool Place(Map& map, int placementId, int furnitureId) {
  // The empty entry may stand at several places at once, so it is never looked up as a piece to
  // swap and goes straight to the plain replacement.
  const auto held = furnitureId == HomeFurnitureMapping::NONE_FURNITURE_ID
                        ? map.end()
                        : std::ranges::find(map, furnitureId, &HomeFurnitureMapping::furnitureId);
  if (held == map.end()) {
    std::erase_if(map, [&](const HomeFurnitureMapping& entry) { return entry.placementId == placementId; });
    map.push_back({placementId, furnitureId});
    return true;
  }
  if (held->placementId == placementId) return false;
  // Both entries are copied before the erase, which would leave the iterator and the pointer
  // dangling.
  HomeFurnitureMapping found = *held;
  const HomeFurnitureMapping* occupantEntry = AtPlace(map, placementId);
  const std::optional<HomeFurnitureMapping> occupant = occupantEntry ? std::optional(*occupantEntry) : std::nullopt;
  const int oldPlace = found.placementId;
  std::erase_if(map, [&](const HomeFurnitureMapping& entry) {
    return entry.furnitureId == furnitureId || entry.placementId == oldPlace || entry.placementId == placementId;
  });
  // With piece 7 at place 1 and piece 9 at place 2, putting 7 at place 2 leaves {1, 9} and {2, 7}.
  // Without an occupant the old place simply loses its entry.
  if (occupant) map.push_back({oldPlace, occupant->furnitureId});
  found.placementId = placementId;
  map.push_back(found);
  return true;
}

Map Changes(const Map& working, const Map& saved) {
  // Starts from everything in the working map and strikes out what is already saved, so places
  // that are only in `working` remain.
  Map changes = working;
  for (const HomeFurnitureMapping& kept : saved) {
    const auto same = std::ranges::find(changes, kept.placementId, &HomeFurnitureMapping::placementId);
    if (same != changes.end()) {
      if (same->furnitureId == kept.furnitureId) changes.erase(same);
    } else if (kept.furnitureId != HomeFurnitureMapping::NONE_FURNITURE_ID) {
      changes.push_back({kept.placementId, HomeFurnitureMapping::NONE_FURNITURE_ID});
    }
  }
  return changes;
}

Map Shown(const Map& saved, const std::vector<int>& owned, const std::vector<int>& known) {
  Map shown = saved;
  for (HomeFurnitureMapping& entry : shown) {
    if (!Contains(owned, entry.furnitureId) || !Contains(known, entry.furnitureId))
      entry.furnitureId = HomeFurnitureMapping::NONE_FURNITURE_ID;
  }
  return shown;
}

std::string Percent(int hundredths) {
  std::string text = std::to_string(hundredths / kPerWhole);
  const int rest = hundredths % kPerWhole;
  if (rest > 0) {
    // The tenths are written even when zero, to keep the hundredths in their position: 7 gives
    // "0.07", and 120 gives "1.2".
    text += "." + std::to_string(rest / kPerTenth);
    if (rest % kPerTenth != 0) text += std::to_string(rest % kPerTenth);
  }
  return text;
}

}  // namespace FurnitureEdits
