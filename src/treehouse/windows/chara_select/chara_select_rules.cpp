/*
 * Plain functions over slot maps and picker positions, from which the placement window takes its
 * icon marks, its pending changes, the data it sends and its row count.
 */
#include "treehouse/windows/chara_select/chara_select_rules.h"

#include <algorithm>

namespace treehouse {

IconMarks MarksInRoom(int id, const Occupants& room, const OtherForm& otherForm) {
  IconMarks marks;
  for (const auto& [slot, occupant] : room) {
    if (occupant == id) marks.selected = true;
  }
  if (!marks.selected) {
    marks.disabled = std::ranges::any_of(room, [&](const auto& entry) { return otherForm(entry.second, id); });
  }
  return marks;
}

void DropUnchanged(ChangeList& changes, const Occupants& room) {
  std::erase_if(changes, [&](const auto& entry) {
    const auto occupant = room.find(entry.first);
    // A slot missing from the room counts as 0, so a pending 0 for an empty slot is dropped, while
    // a 0 for an occupied one stays as a removal.
    return entry.second == (occupant == room.end() ? 0 : occupant->second);
  });
}

std::vector<TreeHousePutCharaData> Placement(int slots, const Occupants& room) {
  std::vector<TreeHousePutCharaData> placement;
  for (int slot = 1; slot <= slots; ++slot) {
    const auto occupant = room.find(slot);
    placement.push_back({.indexId = slot, .charaId = occupant == room.end() ? 0 : occupant->second});
  }
  return placement;
}

int PickerEntry(int row, int cell, int count) {
  const int k = ScrollDeckNum * row + cell;
  return k > count ? -1 : k;
}

// The removal entry makes count + 1 entries, rounded up to whole rows: 4 characters give (4 + 2) /
// 2 = 3 rows, the last holding one entry.
int PickerRows(int count) { return (count + ScrollDeckNum) / ScrollDeckNum; }

}  // namespace treehouse
