/*
 * Computes markers, list layout, record trades and suggested plays from what it is given, with no
 * screen or server access. ListRows and ListEntry agree on one extra entry at 0, the remove entry.
 * RestoreCharas sets the ids first and then lets KeepModels bring the models to them.
 */
#include "picnic/panels/panel_rules.h"

#include <algorithm>
#include <utility>

#include "engine/base/collections.h"

namespace picnic {

ListMarks RestingMarks(int id, const std::vector<int>& pending, const IsVersion& isVersion) {
  if (id < 1) return {};
  if (std::ranges::find(pending, id) != pending.end()) return {.selected = true};
  const bool barred = std::ranges::any_of(pending, [&](int other) { return other >= 1 && isVersion(id, other); });
  return {.unavailable = barred};
}

// Rounds count + 1 entries up to whole rows: 4 friends at 2 a row give (4 + 2) / 2 = 3 rows, the
// last with one entry.
int ListRows(int count, int perRow) { return (count + perRow) / perRow; }

int ListEntry(int row, int cell, int count, int perRow) {
  const int k = perRow * row + cell;
  return k > count ? -1 : k;
}

// A record in slot 1 that holds model 5 but was given 7 trades with the record in slot 2 that was
// given 5: the first becomes slot 2 with 5, the second slot 1 with 7.
void KeepModels(std::vector<Shared<CharaCtrl>>& records) {
  for (const Shared<CharaCtrl>& holder : records) {
    if (holder->hid < 1 || holder->bf == holder->hid) continue;
    const auto given = std::ranges::find_if(records, [&](const Shared<CharaCtrl>& r) { return r->bf == holder->hid; });
    // No slot has the model's character any more, so the record keeps its own slot.
    if (given == records.end()) continue;
    CharaCtrl& other = **given;
    std::swap(holder->no, other.no);
    std::swap(holder->bf, other.bf);
    std::swap(holder->chara, other.chara);
    std::swap(holder->icon, other.icon);
    std::swap(holder->slot, other.slot);
    holder->af = holder->bf;
    other.af = other.bf;
  }
  StableSort(records, [](const Shared<CharaCtrl>& a, const Shared<CharaCtrl>& b) { return a->no < b->no; });
}

void RestoreCharas(std::vector<Shared<CharaCtrl>>& records, const std::vector<int>& server, const OwnedChara& owned) {
  for (const Shared<CharaCtrl>& cc : records) {
    int id = cc->no >= 1 && cc->no <= Count(server) ? server.at(cc->no - 1) : -1;
    cc->chara = id > 0 ? owned(id) : nullptr;
    if (id > 0 && !cc->chara) id = 0;
    cc->bf = cc->af = id;
  }
  KeepModels(records);
}

std::vector<GameType> PlayCandidates(int category, int reactionId, int placedCharas) {
  constexpr int kBallPlays = 1;
  constexpr int kToyPlays = 2;
  if (category == kBallPlays && placedCharas > 1) {
    if (reactionId == 101) return {GameType::Catch};
    if (reactionId == 102) return {GameType::Badmint};
  }
  if (category == kToyPlays) {
    switch (reactionId) {
      case 201:
        return {GameType::Kenpa};
      case 202:
        return {GameType::Balon};
      case 203:
        return {GameType::Hane};
      case 204:
        return {GameType::Train};
      default:
        break;
    }
  }
  return {};
}

}  // namespace picnic
