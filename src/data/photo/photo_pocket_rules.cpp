/*
 * Decides which pockets and list photos are marked as refused, and applies the touches that fill,
 * swap or empty pockets. PocketMarks covers the case where a list photo was touched first,
 * ListMarkReason the case where a pocket was. SelectPhotoIcon checks none of the limits itself: it
 * relies on the textDisable flag of the second touch, so a change to the marks also changes what
 * can be placed. The functions keep no state, and the only lasting edit is to the caller's
 * pocketList.
 */
#include "data/photo/photo_pocket_rules.h"

#include <algorithm>
#include <utility>

#include "data/photo/photo_util.h"
#include "engine/base/collections.h"

namespace PhotoPocketRules {
namespace {

using PhotoDef::Type;

constexpr int kPhotosOfAKind = 2;
// With at most two photos of a kind, three counted photos mean that one type is full and the other
// has one.
constexpr int kMixedPhotos = 3;

// Replaces the reason left by BaseMark and drops its second line, which belongs to the bond
// refusal alone. The locked look stays.
void Disable(PocketMark& mark, const PocketPhoto& photo, const char* reason) {
  if (!photo.IsReal()) mark.emptyFrame = true;
  mark.disabledImage = true;
  mark.reason = reason;
  mark.noFormation = false;
}

// Clears a bond refusal left by BaseMark, because it concerns the photo already in the pocket and
// not the one about to replace it.
void Highlight(PocketMark& mark) {
  mark.active = true;
  mark.reason.clear();
  mark.noFormation = false;
}

// The look of a pocket before any rule: open or locked, and another character's bond photo marked.
PocketMark BaseMark(const PocketPhoto& photo, bool open, const PocketOwner& owner) {
  PocketMark mark;
  if (!open) {
    mark.locked = true;
    // An empty closed pocket is only locked. The overlay and the release mark need a photo in it.
    mark.disabledImage = mark.notYetReleased = photo.IsReal();
  }
  if (photo.isBond) {
    mark.disabledImage = owner.IsOthersBond(photo) || !open;
    if (owner.IsOthersBond(photo)) {
      mark.reason = PhotoUtil::FriendsText;
      mark.noFormation = true;
    }
  }
  return mark;
}

}  // namespace

// Adds to the arguments without resetting them, so the caller must start from 0. OTHER photos
// count for neither type.
void GetEquipPhotoCount(const std::vector<PocketPhoto>& pockets, int& equipParamPhoto, int& equipAbilityPhoto) {
  for (const PocketPhoto& photo : pockets) {
    if (!photo.IsReal()) continue;
    if (photo.type == Type::PARAMETER) ++equipParamPhoto;
    if (photo.type == Type::ABILITY) ++equipAbilityPhoto;
  }
}

std::vector<PocketMark> PocketMarks(const PocketPhoto& touched, const std::vector<PocketPhoto>& pockets,
                                    const PocketOwner& owner) {
  std::vector<std::int64_t> sameType;
  std::vector<std::int64_t> sameCard;
  for (const PocketPhoto& photo : pockets) {
    // The touched photo may already sit in a pocket. It is skipped because moving it adds nothing
    // to its type and it cannot clash with itself.
    if (!photo.IsReal() || photo.dataId == touched.dataId || photo.type != touched.type) continue;
    sameType.push_back(photo.dataId);
    if (photo.cardId == touched.cardId) sameCard.push_back(photo.dataId);
  }

  std::vector<PocketMark> marks;
  for (int i = 0; i < Count(pockets); ++i) marks.push_back(BaseMark(pockets.at(i), owner.IsOpen(i), owner));
  const auto disableAll = [&](const char* reason) {
    for (int i = 0; i < Count(pockets); ++i) Disable(marks.at(i), pockets.at(i), reason);
  };
  // An allowed photo in a closed pocket is neither highlighted nor disabled and keeps its base
  // look.
  const auto allowOnly = [&](const std::vector<std::int64_t>& allowed, const char* reason) {
    for (int i = 0; i < Count(pockets); ++i) {
      const PocketPhoto& photo = pockets.at(i);
      if (photo.IsReal() && Contains(allowed, photo.dataId)) {
        if (owner.IsOpen(i)) Highlight(marks.at(i));
      } else {
        Disable(marks.at(i), photo, reason);
      }
    }
  };

  // The first matching case wins, from the narrowest choice down. With PARAMETER photos 11 and 12
  // and ABILITY photo 13 in the pockets, a new PARAMETER card may replace 11 or 12, but another
  // copy of 12's card may replace only 12.
  if (touched.type == Type::OTHER) {
    disableAll(PhotoUtil::NoSelectedText);
  } else if (!sameCard.empty()) {
    allowOnly(sameCard, PhotoUtil::SamePhotoText);
  } else if (owner.IsOthersBond(touched)) {
    disableAll(PhotoUtil::FriendsText);
  } else if (touched.isBond || Count(sameType) >= kPhotosOfAKind) {
    // Her own bond photo highlights nothing unless the type is full.
    if (Count(sameType) >= kPhotosOfAKind) allowOnly(sameType, PhotoUtil::PhotoTypeText);
  } else {
    for (int i = 0; i < Count(pockets); ++i) {
      if (owner.IsOpen(i)) Highlight(marks.at(i));
    }
  }
  return marks;
}

// Later checks overwrite earlier ones, so a duplicate card outranks a full type. For an empty
// pocket the bond reason outranks the full type.
std::string ListMarkReason(const PocketPhoto& listed, const std::optional<PocketPhoto>& selected,
                           const std::vector<PocketPhoto>& pockets, const PocketOwner& owner) {
  if (!listed.IsReal()) return {};
  if (listed.type == Type::OTHER) return PhotoUtil::NoSelectedText;
  std::string reason;
  // The empty character has no bond photo to compare with, so without the test of real, bond
  // photos would be marked as someone else's.
  if (owner.real && owner.IsOthersBond(listed)) reason = PhotoUtil::FriendsText;
  if (!selected) return reason;

  int parameters = 0;
  int abilities = 0;
  GetEquipPhotoCount(pockets, parameters, abilities);
  const auto full = [&](Type type) {
    return (type == Type::PARAMETER && parameters >= kPhotosOfAKind) ||
           (type == Type::ABILITY && abilities >= kPhotosOfAKind);
  };
  if (!selected->IsReal()) {
    // Filling an empty pocket adds a photo, so a type that already has two refuses a third.
    if (full(listed.type) && reason != PhotoUtil::FriendsText) reason = PhotoUtil::PhotoTypeText;
  } else if (parameters + abilities >= kMixedPhotos) {
    // Replacing the chosen photo by one of the other type would overfill that type.
    if (abilities >= kPhotosOfAKind && selected->type == Type::PARAMETER) {
      // With two ABILITY photos and one PARAMETER photo chosen, an ABILITY photo would make three,
      // while another PARAMETER photo keeps the counts at two and one.
      if (listed.type == Type::ABILITY) reason = PhotoUtil::PhotoTypeText;
    } else if (parameters >= kPhotosOfAKind && selected->type == Type::ABILITY) {
      if (listed.type == Type::PARAMETER) reason = PhotoUtil::PhotoTypeText;
    }
  }
  for (const PocketPhoto& held : pockets) {
    // A listed photo that is itself in a pocket is no duplicate. Only another copy with the same
    // card id is.
    if (!held.IsReal() || held.dataId == listed.dataId || held.cardId != listed.cardId) continue;
    // Replacing a card by another copy of it stays possible.
    if (!(selected->IsReal() && selected->cardId == held.cardId)) reason = PhotoUtil::SamePhotoText;
  }
  return reason;
}

bool PhotoSelection::IsSameObject(const PhotoSelection& other) const {
  if (type != other.type) return false;
  // Pockets are compared by index because empty ones all have data id 0 and would otherwise look
  // like the same pocket.
  return type == FrameType::DECK ? pocket == other.pocket : photo.dataId == other.photo.dataId;
}

PhotoTouch SelectPhotoIcon(const PhotoSelection& next, const std::optional<PhotoSelection>& old,
                           std::vector<std::int64_t>& pocketList, const std::function<void(std::int64_t)>& resign) {
  if (!old) {
    // An unreal photo must not be searched for: its id of 0 would match the first empty pocket.
    const int shown = next.type == FrameType::DECK ? next.pocket
                      : next.photo.IsReal()        ? IndexOf(pocketList, next.photo.dataId)
                                                   : -1;
    return {.selection = next, .pocketIndex = shown};
  }
  if (next.type == FrameType::RESERVE && old->type == FrameType::RESERVE) {
    // A second touch on the same list photo drops the choice. A different one replaces it without
    // editing a pocket.
    if (next.IsSameObject(*old)) return {};
    return {.selection = next};
  }
  if (next.type == FrameType::DECK && old->type == FrameType::DECK) {
    if (next.IsSameObject(*old)) return {.redraw = true};
    // Neither pocket's state is checked: this also moves a photo into an empty pocket.
    std::swap(pocketList.at(next.pocket), pocketList.at(old->pocket));
    return {.pocketIndex = next.pocket, .changed = true, .animate = true, .redraw = true};
  }

  // From here one touch is a pocket and the other a list photo. Sorting them by role makes both
  // orders of touching give the same edit.
  const PhotoSelection& pocket = next.type == FrameType::DECK ? next : *old;
  const PhotoSelection& listed = next.type == FrameType::DECK ? *old : next;
  const int p = pocket.pocket;
  PhotoTouch touch{.pocketIndex = p, .redraw = true};
  if (!listed.photo.IsReal()) {
    if (pocket.photo.IsReal()) {
      // A 0 marks the pocket as empty. The entry stays, so the indexes of the other pockets do not
      // shift.
      pocketList.at(p) = 0;
      touch.changed = true;
    }
    return touch;
  }
  if (listed.photo.dataId == pocket.photo.dataId) return touch;
  // Swapping keeps a photo from standing in two pockets: with {11, 12, 0}, putting 12 into pocket
  // 0 gives {12, 11, 0}. It comes before the textDisable test because the set of photos does not
  // change, so no limit can be newly broken.
  if (const int q = IndexOf(pocketList, listed.photo.dataId); q >= 0 && q != p) {
    std::swap(pocketList.at(q), pocketList.at(p));
    touch.changed = touch.animate = true;
    return touch;
  }
  // Only the second touch counts, as the marks answer the first one.
  if (next.textDisable) return touch;
  // Must run before the write below, since it clears the photo from the whole party and would take
  // it out of this pocket again.
  if (resign) resign(listed.photo.dataId);
  pocketList.at(p) = listed.photo.dataId;
  touch.changed = touch.animate = true;
  return touch;
}

}  // namespace PhotoPocketRules
