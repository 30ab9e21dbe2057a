// PhotoPocketRules: how the photo equip panel puts photos into one character's pockets, and the marks that tell the
// player beforehand which pockets and which photos of the list are refused, and why. A placement is refused exactly
// when the second touch fell on an icon that shows such a mark, so the marks and the refusals cannot disagree.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/deck/deck_slot_rules.h"
#include "data/photo/photo_static_data.h"

namespace PhotoPocketRules {

using DeckSlotRules::FrameType;

// What the rules know of a photo. An empty pocket and the list's remove entry have no data id; tutorial photos have
// negative ones, so a photo is real when its data id is other than 0.
struct PocketPhoto {
  std::int64_t dataId = 0;
  int cardId = 0;
  PhotoDef::Type type = PhotoDef::Type::INVALID;
  bool isBond = false;

  bool IsReal() const { return dataId != 0; }
};

// The character whose pockets are edited; the empty character is not real and has no open pocket.
struct PocketOwner {
  bool real = false;
  int bondPhotoId = 0;     // Her own bond photo's card.
  std::vector<bool> open;  // By pocket.

  bool IsOpen(int pocket) const { return real && pocket < static_cast<int>(open.size()) && open.at(pocket); }
  // A bond photo that is not hers.
  bool IsOthersBond(const PocketPhoto& photo) const { return photo.isBond && photo.cardId != bondPhotoId; }
};

// The look of one pocket while a list photo waits.
struct PocketMark {
  bool active = false;          // Highlighted: the photo may go here.
  bool locked = false;          // Closed, or the character is empty.
  bool disabledImage = false;   // The disabled overlay.
  bool notYetReleased = false;  // A photo in a closed pocket.
  bool emptyFrame = false;      // An empty pocket drawn as an empty frame, to carry a mark.
  std::string reason;           // The disabled text's reason; empty when none is shown.
  bool noFormation = false;     // The second line "無法編成" under the reason.
};

// The PARAMETER and ABILITY photos among the pockets' owned photos, added to the counts.
void GetEquipPhotoCount(const std::vector<PocketPhoto>& pockets, int& equipParamPhoto, int& equipAbilityPhoto);

// The pockets' look after the list photo `touched` is touched; `pockets` holds each pocket's owned photo.
std::vector<PocketMark> PocketMarks(const PocketPhoto& touched, const std::vector<PocketPhoto>& pockets,
                                    const PocketOwner& owner);

// The reason that a list photo shows, or an empty text, while `selected` is chosen (none when nothing is).
std::string ListMarkReason(const PocketPhoto& listed, const std::optional<PocketPhoto>& selected,
                           const std::vector<PocketPhoto>& pockets, const PocketOwner& owner);

// A touched pocket (by its index) or list photo, and whether its icon showed a disabled text when it was touched.
struct PhotoSelection {
  FrameType type = FrameType::DECK;
  int pocket = -1;
  PocketPhoto photo;
  bool textDisable = false;

  bool IsSameObject(const PhotoSelection& other) const;
};

struct PhotoTouch {
  std::optional<PhotoSelection> selection;  // What stays chosen.
  int pocketIndex = -1;                     // For the information box.
  bool changed = false;                     // The pocket list changed.
  bool animate = false;                     // Both touched icons play the change.
  bool redraw = false;                      // The selection ended: redraw the pockets.
};

// Applies `next` while `old` is chosen to `pocketList`, the character's pockets by data id, which the party holds and
// which is edited in place. `resign` takes a photo out of every pocket of the party before it is placed here.
PhotoTouch SelectPhotoIcon(const PhotoSelection& next, const std::optional<PhotoSelection>& old,
                           std::vector<std::int64_t>& pocketList, const std::function<void(std::int64_t)>& resign);

}  // namespace PhotoPocketRules
