/*
 * Turns taps on character icons into changes of a party. A first tap comes back as the pending
 * icon, which the caller keeps and passes in with the next one. Two slots are then exchanged, two
 * list entries move or clear the mark, and a slot with an entry places, swaps or removes a
 * character. SelectCharaIcon asks SetupSelectDisable before it changes anything, so what is shown
 * as blocked is also refused.
 */
#include "data/deck/deck_slot_rules.h"

#include <algorithm>
#include <utility>

#include "data/deck/user_deck_data.h"
#include "engine/base/collections.h"
#include "engine/base/utf16.h"

namespace DeckSlotRules {
namespace {

// The rule that keeps two forms of one character out of the player's own slots; the helper is not counted.
bool IsDisabled(const Icon& icon, const Icon& pending, const std::vector<int>& charaIdList, const SameChara& same) {
  if (icon.type == pending.type && icon.charaId == pending.charaId) return false;
  // An empty slot may hold a negative id, so 0 stands for no character. A pending list entry
  // without a character empties a slot and can break no rule.
  const int k = std::max(pending.charaId, 0);
  if (k == 0 && pending.type == FrameType::RESERVE) return false;
  // If the pending slot holds 101, its other form 102 stays open, because 101 is about to leave.
  // If the slot holds 205 while 101 is elsewhere in the party, 102 is blocked.
  if (pending.type == FrameType::DECK && icon.type == FrameType::RESERVE) {
    // Another form of any member but the one being replaced.
    return std::ranges::any_of(charaIdList, [&](int id) { return id != k && same(icon.charaId, id); });
  }
  if (pending.type == FrameType::RESERVE && icon.type == FrameType::DECK) {
    // A picked form of a member may only replace that member.
    const auto isOtherForm = [&](int id) { return id > 0 && id != k && same(k, id); };
    // With 101 and 205 in the party and 102, another form of 101, picked in the list, the slot of
    // 101 stays open and that of 205 is blocked.
    return std::ranges::any_of(charaIdList, isOtherForm) && !isOtherForm(icon.charaId);
  }
  return false;
}

constexpr int kTabLabelLength = 3;

int OwnCharas(const std::vector<int>& charaIdList) {
  return static_cast<int>(std::ranges::count_if(charaIdList, [](int id) { return id > 0; }));
}

// The three lists run in parallel by slot, so character, photos and waiting skill have to move
// together.
void ExchangeSlots(UserDeckData& deck, int a, int b) {
  std::swap(deck.charaIdList.at(a), deck.charaIdList.at(b));
  std::swap(deck.equipPhotoList.at(a), deck.equipPhotoList.at(b));
  // A vector<bool> hands out proxies, which std::swap cannot take.
  const bool flag = deck.waitSkillList.at(a);
  deck.waitSkillList.at(a) = deck.waitSkillList.at(b);
  deck.waitSkillList.at(b) = flag;
}

// Reads the party as it is at the call, so it must come after a swap to show the new occupant.
Icon SlotIcon(const UserDeckData& deck, int slot) {
  return {.type = FrameType::DECK, .slot = slot, .charaId = std::max(deck.charaIdList.at(slot), 0)};
}

// One slot and one list entry, in either order.
Selection PlaceFromList(const Icon& slot, const Icon& entry, UserDeckData& deck) {
  const int s = slot.slot;
  if (slot.isHelper) return {};
  if (entry.charaId == 0) {
    if (!slot.IsOwn()) return {};
    // The party's last character cannot be taken out: with only one id above 0 left, the deck
    // stays untouched.
    if (OwnCharas(deck.charaIdList) < 2) return {.outcome = Outcome::ALL_OUT};
    deck.charaIdList.at(s) = UserDeckData::DECK_EMPTY_CHARA_ID;
    return {.outcome = Outcome::CHANGED, .changed = {slot}};
  }
  if (entry.charaId == deck.charaIdList.at(s)) return {.outcome = Outcome::CHANGED};
  // A character who is already a member changes places: with 101, 205 and slot 0 chosen for 205, t
  // is 1 and the party becomes 205, 101. Slot 1 is reported as well, since its occupant has
  // changed too.
  const int t = IndexOf(deck.charaIdList, entry.charaId);
  if (t >= 0) {
    // Only the characters move: photos and waiting skills stay with their slots.
    std::swap(deck.charaIdList.at(t), deck.charaIdList.at(s));
    return {.outcome = Outcome::CHANGED, .changed = {slot, entry, SlotIcon(deck, t)}};
  }
  deck.charaIdList.at(s) = entry.charaId;
  return {.outcome = Outcome::CHANGED, .changed = {slot, entry}};
}

}  // namespace

bool Icon::IsSameObject(const Icon& other) const {
  if (type != other.type) return false;
  // Slots are compared by position, as two empty ones would look alike by character.
  return type == FrameType::DECK ? slot == other.slot : charaId == other.charaId;
}

Marks SetupSelectDisable(const Icon& icon, const std::optional<Icon>& pending, const std::vector<int>& charaIdList,
                         const SameChara& same) {
  if (icon.isHelper || (icon.type == FrameType::RESERVE && icon.charaId <= 0)) return {};
  Marks marks;
  marks.selected = icon.type == FrameType::RESERVE && Contains(charaIdList, icon.charaId);
  // A member's own entry is marked as selected and never blocked, since choosing it only swaps
  // places within the party.
  if (!marks.selected && pending) marks.disable = IsDisabled(icon, *pending, charaIdList, same);
  return marks;
}

Selection SelectCharaIcon(const Icon& next, const std::optional<Icon>& previous, UserDeckData& deck,
                          const SameChara& same) {
  if (!previous) return {.outcome = Outcome::PENDING, .pending = next};
  // Stands before every change, so a refused pair leaves the deck as it was.
  if (SetupSelectDisable(next, previous, deck.charaIdList, same).disable) return {.outcome = Outcome::CANCELLED};
  if (next.type == FrameType::DECK && previous->type == FrameType::DECK) {
    // The helper's slot may be exchanged too, which moves the helper to another place.
    if (next.IsSameObject(*previous)) return {};
    ExchangeSlots(deck, next.slot, previous->slot);
    return {.outcome = Outcome::CHANGED, .changed = {next, *previous}};
  }
  if (next.type == FrameType::RESERVE && previous->type == FrameType::RESERVE) {
    if (next.IsSameObject(*previous)) return {.outcome = Outcome::UNMARKED};
    return {.outcome = Outcome::PENDING, .pending = next};
  }
  // The taps may come in either order; the slot is passed first in both cases.
  return next.type == FrameType::DECK ? PlaceFromList(next, *previous, deck) : PlaceFromList(*previous, next, deck);
}

int NextPhotoSlot(int slot, int step, int helperSlot, int slotCount) {
  // Adding slotCount keeps a step of -1 from going below zero: from slot 0 of 5 it gives 4. If 4
  // is the helper's, the same step is taken again and gives 3.
  const auto next = [&](int from) { return (from + step + slotCount) % slotCount; };
  const int stepped = next(slot);
  return stepped == helperSlot ? next(stepped) : stepped;
}

// The limit counts UTF-16 units, not the bytes of the text.
std::string TabLabel(std::string_view name) { return Utf16Prefix(name, kTabLabelLength); }

std::optional<std::string> PartyNameToSet(std::string_view typed, std::string_view current, int position) {
  // An empty entry becomes the party's place counted from one, so position 0 gives "1". The result
  // is nullopt when the name would not change.
  const std::string name = typed.empty() ? std::to_string(position + 1) : std::string(typed);
  if (name == current) return std::nullopt;
  return name;
}

}  // namespace DeckSlotRules
