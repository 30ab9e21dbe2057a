// The accessory detail window, which the icons open by a long press and the growth screen's callers reopen, and the
// equip window, which the party editor, the profile and the dress-up mirror open.
#include "app/wiring.h"
#include "core/upcall.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/accessory/accessory_window_ctrl.h"
#include "ui/windows/accessory/detachable_accessory_window_ctrl.h"

namespace {

// Forwards to the accessory window that CanvasManager hands out. A call that comes before the
// canvases are initialised is dropped, not kept for later, so callers need no test of their own.
class SharedAccessoryWindow final : public AccessoryDetailWindow {
  void Open(const SetupParam& param) override {
    if (CanvasManager::IsInitialized()) CanvasManager::HdlAccessoryWindowCtrl().Open(param);
  }
  void OpenPrev() override {
    if (CanvasManager::IsInitialized()) CanvasManager::HdlAccessoryWindowCtrl().OpenPrev();
  }
  void ResetPrevData() override {
    if (CanvasManager::IsInitialized()) CanvasManager::HdlAccessoryWindowCtrl().ResetPrevData();
  }
  void SetPvpSeasonId(int seasonId) override {
    if (CanvasManager::IsInitialized()) CanvasManager::HdlAccessoryWindowCtrl().SetPvpSeasonId(seasonId);
  }
};

class SharedAccessoryEquipWindow final : public AccessoryEquipWindow {
  void Open(const Shared<CharaPackData>& cpd, Callback<> fixedCb) override {
    // The callback moves on to the window. Without canvases it is dropped and never called.
    if (CanvasManager::IsInitialized()) CanvasManager::HdlDetachableAccessoryWindowCtrl().Open(cpd, std::move(fixedCb));
  }
  void ForceClose() override {
    if (!CanvasManager::IsInitialized()) return;
    // Find may come back empty when the window has not been made; then there is nothing to close.
    // Open goes through the handle instead, since it needs a window in any case.
    const auto made = CanvasManager::Windows().Find<DetachableAccessoryWindowCtrl>(WindowId::DetachableAccessory);
    if (made) made->ForceClose();
  }
  bool IsActiveWindow() const override {
    if (!CanvasManager::IsInitialized()) return false;
    const auto made = CanvasManager::Windows().Find<DetachableAccessoryWindowCtrl>(WindowId::DetachableAccessory);
    // A window that has not been made counts as inactive.
    return made && made->IsActiveWIndow();
  }
};

WIRE_ROOM() {
  Upcall<AccessoryDetailWindow>::Wire<SharedAccessoryWindow>();
  Upcall<AccessoryEquipWindow>::Wire<SharedAccessoryEquipWindow>();
}

}  // namespace
