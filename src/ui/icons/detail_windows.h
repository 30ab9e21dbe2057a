// The detail windows that a long press on an icon opens; they lie in later rooms (see Upcall).
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/diagnostics.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"

class CharaPackData;
class IconPhotoCtrl;
struct DetailParamSetting;
struct OwnedAccessory;
struct PhotoPackData;

// The character detail window (CharaWindowCtrl, ui/windows/chara/), as the icons open it; app/ wires it. Without the
// shell there is no window to open.
class CharaDetailWindow {
 public:
  virtual ~CharaDetailWindow() = default;
  void Open(const Shared<CharaPackData>& cpd, const Shared<DetailParamSetting>& param) { Open(cpd, param, nullptr); }
  // `closed` runs when the player closes the window.
  virtual void Open(const Shared<CharaPackData>& /*cpd*/, const Shared<DetailParamSetting>& /*param*/,
                    Callback<> /*closed*/) {}
};

// The dress-up mirror (DressUpWindowCtrl) and the wipe under which it opens (DressUpWipeCtrl). The home's closet and
// the detail window open it through this; app/ wires it. Without the shell there is no mirror to open.
class DressUpMirror {
 public:
  // How a caller opens the mirror (DressUpWindowCtrl::OpenParameter).
  struct OpenParameter {
    // Where it is opened from. Its numbers are not those of DetailParamSetting::Preset (HOME 4, HOME_LIST 5).
    enum class Preset { INVALID, DEFAULT, HOME, HOME_LIST, NO_VIEW, MINE_EASY_NO_GROW };

    // Everything false, empty and INVALID.
    OpenParameter() = default;
    // The arrows and the view button as the preset has them.
    OpenParameter(Preset preset, std::optional<std::vector<Shared<CharaPackData>>> list)
        : cpdList(std::move(list)),
          change(preset != Preset::HOME && preset != Preset::NO_VIEW),
          camera(preset != Preset::NO_VIEW),
          preset(preset) {}

    // The characters that the arrows page through; absent for one alone.
    std::optional<std::vector<Shared<CharaPackData>>> cpdList;
    // The arrows show only with a list as well.
    bool change = false;
    // The view button, which shows the character in the home.
    bool camera = false;
    Preset preset = Preset::INVALID;
  };

  virtual ~DressUpMirror() = default;
  // Plays the wipe, and at its trigger, while the wipe covers the screen, calls `atTrigger` (where the caller closes a
  // window of its own, whose preview must stop drawing then) and opens the mirror on `cpd`.
  virtual void OpenUnderWipe(const Shared<CharaPackData>& /*cpd*/, const OpenParameter& /*param*/,
                             Callback<> /*atTrigger*/) {}
  // At once, without the wipe.
  virtual void Open(const Shared<CharaPackData>& /*cpd*/, const OpenParameter& /*param*/) {}
  // On the character and the parameter of the last opening.
  virtual void OpenPrev() {}
  // From the wipe's start until it has uncovered the screen: the callers' buttons ignore taps meanwhile.
  virtual bool IsWipeActive() const { return false; }
  virtual bool IsOpen() const { return false; }
};

// The photo detail window (PhotoWindowCtrl, ui/windows/photo/), as the icons open it; app/ wires it. Without the shell
// there is no window to open.
class PhotoDetailWindow {
 public:
  struct SetupParam {
    Shared<PhotoPackData> ppd;
    bool dispMax = false;
    // The photos to page through.
    std::optional<std::vector<Shared<PhotoPackData>>> dispPhotoPacks;
    // After the lock or the picture has been changed.
    Callback<> cb;
    Ref<IconPhotoCtrl> ipc;
    Callback<> closeWindowCB;
  };

  virtual ~PhotoDetailWindow() = default;
  virtual void Open(const SetupParam& /*param*/) {}
  // The screens that host photo editing call it when they are shown again after the growth button: it opens on the
  // photo that the button left, while the player still holds it.
  virtual void OpenPrev() {}
  // Forgets that photo: the growth screen, once the photo can grow no further.
  virtual void ResetPrevData() {}
};

class AccessoryDetailWindow {
 public:
  struct SetupParam {
    Shared<OwnedAccessory> acce;
    std::optional<std::vector<Shared<OwnedAccessory>>> acceList;
    Callback<> updateStasusEndCb;
    Callback<> windowCloseEndCb;
    // In place of `acce`: this kind of accessory at its highest level.
    int dispMaxAccessoryId = 0;
  };

  virtual ~AccessoryDetailWindow() = default;
  virtual void Open(const SetupParam& /*param*/) {}
  // The screens that lead to the accessory growth screen call it when they are shown again: it opens on what the
  // growth button left, while the player still holds that accessory.
  virtual void OpenPrev() {}
  virtual void ResetPrevData() {}
  // The season that the way back from the growth screen carries to the PvP party screen.
  virtual void SetPvpSeasonId(int /*seasonId*/) {}
};

// The window in which the accessory that one character wears is chosen (DetachableAccessoryWindowCtrl). The party
// editor, the profile's helper setting and the dress-up mirror open it; the detail window closes it on its way to the
// growth screen. Without the shell there is no window to open.
class AccessoryEquipWindow {
 public:
  virtual ~AccessoryEquipWindow() = default;
  // `fixedCb` is told after each equip.
  virtual void Open(const Shared<CharaPackData>& /*cpd*/, Callback<> /*fixedCb*/) {}
  virtual void ForceClose() {}
  virtual bool IsActiveWindow() const { return false; }
};
