// LoanEditor: the editing of the seven characters that the player lends to others, which the profile screen shows
// over the party editor's panel. The profile owns one part, made on its node; app/ wires the maker.
#pragma once

#include <memory>
#include <optional>

#include "core/scene/scene_name.h"
#include "engine/base/callback.h"
#include "engine/base/routine.h"

class Component;
class Node;

class LoanEditor {
 public:
  MEMBER_ENUM(HelperMode, INVALID, DECK_TOP, DECK_EDIT, PHOTO_TOP, PHOTO_EDIT, ACCESSORY_TOP);

  // What the editing asks of the screen that shows it.
  struct Host {
    // The screen's controller: the send runs on it.
    Component* owner = nullptr;
    // Back to the card, or to the party editor that opened the screen.
    Callback<Routine()> leave;
    // A menu shortcut that waited for the settlement is given up.
    Callback<> forgetMoveSequence;
  };

  class Part {
   public:
    virtual ~Part() = default;
    // Prepares the editing from the stored list, on the character tab or the one asked for.
    virtual void SetupDeckTop(bool selectPhoto, bool selectAccessory) = 0;
    virtual void SetShown(bool shown) const = 0;
    // The settlement on the back button, or on the menu shortcut `moveTo` that waits for it.
    virtual Routine RequestUpdateLoanPack(std::optional<SceneRequest> moveTo) = 0;
    // Each frame: the photo-remove holder follows the sub-mode.
    virtual void UpdatePhotoRemovePanel() const = 0;
    virtual bool IsSending() const = 0;
    virtual HelperMode currentHelperMode() const = 0;
  };

  virtual ~LoanEditor() = default;
  // `root` is the editing's node of the profile's template ("HelperChange/All").
  // None until app/ has wired the maker.
  virtual std::unique_ptr<Part> Make(Host /*host*/, Node& /*root*/) { return nullptr; }
};
