// The rules of the picnic's selection panels: the markers of the list icons, the rows of the lists, what a confirmed
// change sends, how the character records keep their models through it, and which plays new play items suggest.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/shared.h"
#include "picnic/scene/picnic_records.h"

namespace picnic {

// Icons a list row holds.
inline constexpr int ScrollDeckNum = 2;
inline constexpr int ScrollPlayNum = 2;
// The start time goes back this many hours for each play slot before the first changed stage item, so that the
// stage rotation begins its stage-item hours at once.
inline constexpr int kStageBlockHours = 5;

// A character list icon's markers: the pending choice of some slot, or barred as another version of one.
struct ListMarks {
  bool selected = false;
  bool unavailable = false;
  bool Greyed() const { return selected || unavailable; }
  bool operator==(const ListMarks&) const = default;
};

// Whether the first id is another version of the second character.
using IsVersion = std::function<bool(int id, int of)>;

// The markers of the icon of `id` at rest, by the pending ids of every slot.
ListMarks RestingMarks(int id, const std::vector<int>& pending, const IsVersion& isVersion);

// Rows for the remove entry and `count` entries, `perRow` a row.
int ListRows(int count, int perRow);
// The entry of a row's cell: 0 the remove entry, k the entry at k - 1 of the shown list, -1 past the end.
int ListEntry(int row, int cell, int count, int perRow);

// The pending ids of the records, in slot order.
template <class Ctrl>
std::vector<int> PendingIds(const std::vector<Shared<Ctrl>>& records) {
  std::vector<int> ids;
  for (const Shared<Ctrl>& record : records) ids.push_back(record->af);
  return ids;
}

// The records' pending ids become their confirmed ones. Gives the list that is sent, one id a slot in slot order (0 an
// empty slot, -1 one beyond the server's list), and the indices of the slots that changed.
struct Committed {
  std::vector<int> ids;
  std::vector<int> changed;
};
template <class Ctrl>
Committed CommitPending(const std::vector<Shared<Ctrl>>& records) {
  Committed out;
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    Ctrl& record = *records[i];
    if (record.bf != record.af) {
      record.bf = record.af;
      out.changed.push_back(i);
    }
    out.ids.push_back(record.bf);
  }
  return out;
}

// Each record that holds a model takes the slot of its character, trading `no`, `bf`, `af`, `chara` and `icon` with
// the record that the character was given to; the list is then sorted by slot. A friend who stays on the picnic, in
// whichever slot, keeps her model, place and routine.
void KeepModels(std::vector<Shared<CharaCtrl>>& records);

// The slots as the server holds them, after a refused change: each slot takes the server's id for its number (-1 past
// the server's list, 0 for a friend no longer owned), and the models stay with their friends.
using OwnedChara = std::function<Shared<CharaPackData>(int id)>;
void RestoreCharas(std::vector<Shared<CharaCtrl>>& records, const std::vector<int>& server, const OwnedChara& owned);

// The plays that a newly placed play item suggests: a ball play only for two or more placed friends.
std::vector<GameType> PlayCandidates(int category, int reactionId, int placedCharas);
inline constexpr int kStageItemCategory = 3;

}  // namespace picnic
