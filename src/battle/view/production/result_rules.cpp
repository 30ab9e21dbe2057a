/*
 * Turns lists of character ids into a stage layout: party members take the odd markers, opponents
 * the even ones, and a helper or opponent who matches a placed party member gets none. Given the
 * occupied markers, the lowest free ones go to mascots, and a marker's number alone picks the
 * motion played there. The functions work on their arguments and keep no state.
 */
#include "battle/view/production/result_rules.h"

#include <algorithm>

namespace battle {

using ActKey = CharaMotionDefine::ActKey;

ResultPlaces ResultPlacesOf(const std::vector<int>& party, std::optional<int> helper, const std::vector<int>& versus,
                            const std::function<bool(int, int)>& same) {
  ResultPlaces places{.party = std::vector<std::optional<int>>(party.size()),
                      .versus = std::vector<std::optional<int>>(versus.size())};
  std::vector<int> placed;
  const auto isPlaced = [&](int id) { return std::ranges::any_of(placed, [&](int other) { return same(other, id); }); };
  // Starting at -1 makes the first step land on 1. A skipped helper uses up no marker: three
  // members with helper index 1 stand at 1, 5 and 3.
  int marker = -1;
  for (std::size_t k = 0; k < party.size(); ++k) {
    if (helper && static_cast<int>(k) == *helper) continue;
    marker += 2;
    places.party[k] = marker;
    placed.push_back(party[k]);
  }
  // The helper of a party battle comes last, unless the party has that character already.
  if (helper && *helper >= 0 && *helper < static_cast<int>(party.size())) {
    const int id = party[static_cast<std::size_t>(*helper)];
    if (!isPlaced(id)) {
      marker += 2;
      places.party[static_cast<std::size_t>(*helper)] = marker;
      placed.push_back(id);
    }
  }
  marker = 0;
  for (std::size_t k = 0; k < versus.size(); ++k) {
    // A hidden opponent takes no marker either, so with the second of three hidden the others
    // stand at 2 and 4.
    if (isPlaced(versus[k])) continue;
    marker += 2;
    places.versus[k] = marker;
  }
  return places;
}

std::vector<int> FillerMarkersOf(const std::vector<int>& occupied) {
  std::vector<int> fillers;
  for (int k = 1; k <= kResultMarkers && static_cast<int>(fillers.size()) < kMostFillers; ++k) {
    if (std::ranges::find(occupied, k) == occupied.end()) fillers.push_back(k);
  }
  return fillers;
}

ActKey ResultMotionOf(int k) {
  if (k == 6 || k == 7) return ActKey::PVP_RESULT_LIE;
  if (k == 8) return ActKey::PVP_RESULT_SIT;
  if (k >= 9) return ActKey::PVP_RESULT_RUN;
  return ActKey::PVP_RESULT_STAND;
}

ActKey FillerMotionOf(int k) {
  switch (k) {
    case 3:
    case 7:
      return ActKey::DENIAL;
    case 4:
    case 8:
      return ActKey::JOY;
    case 5:
    case 9:
      return ActKey::SURPRISE;
    default:
      return ActKey::POSITIVE;
  }
}

}  // namespace battle
