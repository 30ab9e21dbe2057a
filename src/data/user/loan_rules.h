// LoanRules: what the loan editing may do to the player's seven lent characters. Slot N lends a character of attribute
// N, slot 0 one of any attribute and is never emptied; a character is lent once, and so is a photo, which belongs to
// its slot and stays there when the slot's character changes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/user/loan_pack_data.h"

namespace LoanRules {

inline constexpr int kSlots = LoanPackData::LIST_SIZE;
inline constexpr int kPositions = 4;
// The slot that takes any attribute.
inline constexpr int kAnySlot = 0;

using LoanList = std::vector<LoanPackData>;
// CheckSameChara: whether the second is the first or another form of it.
using SameChara = std::function<bool(int charaId, int otherId)>;

// Seven slots of four positions each: what a shorter stored list lacks reads as empty.
LoanList Normalized(const LoanList& stored);
// New records with the same characters and copies of their photo lists.
LoanList DeepCopy(const LoanList& from);
// No slot lends a character.
bool IsEmpty(const LoanList& list);

// Whether a character of that attribute may be lent in the slot.
bool SlotTakes(int slot, int attribute);
// Whether the slot's candidate list starts with the entry that empties it.
inline bool HasRemoveEntry(int slot) { return slot != kAnySlot; }

struct Marks {
  bool selected = false;  // Lent in some slot.
  bool disable = false;   // Counts as the same character as one lent in another slot.
  bool Dimmed() const { return selected || disable; }
};
// The marks of a candidate (0, the remove entry, has none) while the candidates of `slot` are listed.
Marks CandidateMarks(const LoanList& list, int slot, int candidateId, const SameChara& same);
// Puts the candidate into the slot when its marks allow it and it is not lent there already: true when the list
// changed. The remove entry (0) empties any slot but the one of any attribute.
bool Place(LoanList& list, int slot, int candidateId, const SameChara& same);

// Every photo above 0, slot by slot and position by position, each once.
std::vector<std::int64_t> AllPhotos(const LoanList& list);
bool HasPhoto(const LoanList& list);
// The character of the first slot that holds the photo; 0 for none (also when that slot is empty).
int CharaOfPhoto(const LoanList& list, std::int64_t photoId);
// Takes the photo out of every position.
void Resign(LoanList& list, std::int64_t photoId);
// Takes every photo out: true when there was one.
bool RemovePhotos(LoanList& list);
// The neighbouring slot for the photo editor's arrows, around the seven.
inline int NextSlot(int slot, int step) { return (slot + step + kSlots) % kSlots; }

}  // namespace LoanRules
