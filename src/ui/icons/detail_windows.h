// The detail windows that a long press on an icon opens; they lie in later rooms (see Upcall).
#pragma once

#include <optional>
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
  virtual void Open(const Shared<CharaPackData>& /*cpd*/, const Shared<DetailParamSetting>& /*param*/) {}
};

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
  virtual void Open(const SetupParam& /*param*/) { Unbuilt("PhotoWindowCtrl"); }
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
  virtual void Open(const SetupParam& /*param*/) { Unbuilt("AccessoryWindowCtrl"); }
};
