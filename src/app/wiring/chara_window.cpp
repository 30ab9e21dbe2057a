// The character detail window, which the icons open by a long press.
#include "app/wiring.h"
#include "core/upcall.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

class SharedCharaWindow final : public CharaDetailWindow {
  void Open(const Shared<CharaPackData>& cpd, const Shared<DetailParamSetting>& param, Callback<> closed) override {
    if (CanvasManager::IsInitialized()) CanvasManager::HdlCharaWindowCtrl().Open(cpd, param, std::move(closed));
  }
};

WIRE_ROOM() { Upcall<CharaDetailWindow>::Wire<SharedCharaWindow>(); }

}  // namespace
