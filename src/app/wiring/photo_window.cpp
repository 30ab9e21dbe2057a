// The photo detail window, which the photo icons open by a long press.
#include "app/wiring.h"
#include "core/upcall.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/photo/photo_window_ctrl.h"

namespace {

class SharedPhotoWindow final : public PhotoDetailWindow {
  void Open(const SetupParam& param) override {
    if (CanvasManager::IsInitialized()) CanvasManager::HdlPhotoWindowCtrl().Open({param});
  }
};

WIRE_ROOM() { Upcall<PhotoDetailWindow>::Wire<SharedPhotoWindow>(); }

}  // namespace
