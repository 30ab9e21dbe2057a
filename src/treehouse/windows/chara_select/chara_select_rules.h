// The rules of the character placement window: which picker icons are taken, which are barred as another form of a
// character in the room, what a confirmation changes and what it sends.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/tree_house/tree_house_room.h"

namespace treehouse {

// Pending choices: slot number to character id, 0 for a slot to be left empty.
using ChangeList = std::map<int, int>;
// The room's occupants: slot number to character id, for the slots that hold one.
using Occupants = std::map<int, int>;
// Whether the first id is another form of the second.
using OtherForm = std::function<bool(int, int)>;

// A picker icon's marks: taken (in the room or chosen for a slot), or barred as another form of one that is.
struct IconMarks {
  bool selected = false;
  bool disabled = false;
  bool Masked() const { return selected || disabled; }
};

// The marks of the icon of `id` after a confirmation: by the characters now in the room.
IconMarks MarksInRoom(int id, const Occupants& room, const OtherForm& otherForm);

// The choices that would change nothing are dropped.
void DropUnchanged(ChangeList& changes, const Occupants& room);

// The whole assignment that is sent: one record for each of the `slots`, in slot order, 0 for an empty one; clothes
// and accessories are the server's.
std::vector<TreeHousePutCharaData> Placement(int slots, const Occupants& room);

// The picker's entries of a row: 0 for the removal entry, k for the character at k - 1 of the list, -1 past the end.
int PickerEntry(int row, int cell, int count);
inline constexpr int ScrollDeckNum = 2;
// Rows for the removal entry and `count` characters.
int PickerRows(int count);

}  // namespace treehouse
