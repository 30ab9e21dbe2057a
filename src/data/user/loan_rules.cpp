/*
 * Answers questions about a list of lent characters and edits such a list in place. Placing a
 * character goes through the same marks that a candidate list shows, so what is dimmed there is
 * refused here too. Empty slots and empty photo positions are both 0, which is why ids are tested
 * for being above 0.
 */
#include "data/user/loan_rules.h"

#include <algorithm>

namespace LoanRules {

LoanList Normalized(const LoanList& stored) {
  LoanList list(kSlots);
  // Slots beyond the seventh are dropped, and slots that the stored list lacks keep charaId 0.
  for (int slot = 0; slot < kSlots && slot < static_cast<int>(stored.size()); ++slot) {
    list[slot].charaId = stored[slot].charaId;
    list[slot].photoDataIdList = stored[slot].photoDataIdList;
  }
  // Works both ways: two stored photos gain two zeros, while a fifth is cut off.
  for (LoanPackData& loan : list) loan.photoDataIdList.resize(kPositions, 0);
  return list;
}

LoanList DeepCopy(const LoanList& from) {
  LoanList to;
  to.reserve(from.size());
  for (const LoanPackData& loan : from) to.push_back({loan.charaId, loan.photoDataIdList});
  return to;
}

bool IsEmpty(const LoanList& list) {
  return std::ranges::none_of(list, [](const LoanPackData& loan) { return loan.charaId > 0; });
}

bool SlotTakes(int slot, int attribute) { return slot == kAnySlot || slot == attribute; }

// If slot 2 lends 5 and 6 is another form of 5, then 6 is free to choose for slot 2 but disabled
// for slot 3.
Marks CandidateMarks(const LoanList& list, int slot, int candidateId, const SameChara& same) {
  if (candidateId == 0) return {};
  Marks marks;
  marks.selected =
      std::ranges::any_of(list, [candidateId](const LoanPackData& loan) { return loan.charaId == candidateId; });
  if (marks.selected) return marks;
  // With a slot out of range this is 0, and no lent character is exempted below.
  const int own = slot >= 0 && slot < static_cast<int>(list.size()) ? list[slot].charaId : 0;
  // Another form of the selected slot's own character may replace her.
  marks.disable = std::ranges::any_of(list, [&](const LoanPackData& loan) {
    return loan.charaId > 0 && loan.charaId != own && same(loan.charaId, candidateId);
  });
  return marks;
}

bool Place(LoanList& list, int slot, int candidateId, const SameChara& same) {
  if (slot < 0 || slot >= static_cast<int>(list.size())) return false;
  if (candidateId == 0 && !HasRemoveEntry(slot)) return false;
  if (CandidateMarks(list, slot, candidateId, same).Dimmed()) return false;
  if (list[slot].charaId == candidateId) return false;
  list[slot].charaId = candidateId;
  return true;
}

std::vector<std::int64_t> AllPhotos(const LoanList& list) {
  std::vector<std::int64_t> all;
  for (const LoanPackData& loan : list) {
    for (const std::int64_t id : loan.photoDataIdList) {
      if (id > 0 && std::ranges::find(all, id) == all.end()) all.push_back(id);
    }
  }
  return all;
}

bool HasPhoto(const LoanList& list) { return !AllPhotos(list).empty(); }

int CharaOfPhoto(const LoanList& list, std::int64_t photoId) {
  // Without this, photo 0 would match the first slot with a free position.
  if (photoId <= 0) return 0;
  for (const LoanPackData& loan : list) {
    if (std::ranges::find(loan.photoDataIdList, photoId) != loan.photoDataIdList.end()) return loan.charaId;
  }
  return 0;
}

void Resign(LoanList& list, std::int64_t photoId) {
  for (LoanPackData& loan : list) std::ranges::replace(loan.photoDataIdList, photoId, std::int64_t{0});
}

bool RemovePhotos(LoanList& list) {
  bool removed = false;
  for (LoanPackData& loan : list) {
    for (std::int64_t& id : loan.photoDataIdList) {
      if (id > 0) {
        id = 0;
        removed = true;
      }
    }
  }
  return removed;
}

}  // namespace LoanRules
