// The paid-currency window and the pass windows, which rooms below the shop open through their upcalls.
#include "app/wiring.h"
#include "core/upcall.h"
#include "shop/purchase/sel_monthly_pack_after_window_ctrl.h"
#include "shop/purchase/sel_monthly_pack_window_ctrl.h"
#include "shop/purchase/sel_purchase_stone_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"

namespace {

// Holds no window of its own: each call asks the canvas manager for the window again, so no
// reference is kept from one call to the next.
class SharedStonePurchaseWindow final : public StonePurchaseWindow {
  void Open(int requestOpenTabType) override {
    // A request made before the canvas is initialized is dropped, not queued; the caller has to
    // ask again later.
    if (CanvasManager::IsInitialized()) CanvasManager::HdlSelPurchaseStoneWindowCtrl().Setup(requestOpenTabType);
  }
  bool IsActiveWindow() const override {
    // The && stops at a missing canvas, so the window is not asked for and the answer is false.
    return CanvasManager::IsInitialized() && CanvasManager::HdlSelPurchaseStoneWindowCtrl().IsActiveWindow();
  }
  void AddOnSuccessPurchaseListener(Callback<> listener) override {
    CanvasManager::HdlSelPurchaseStoneWindowCtrl().AddOnSuccessPurchaseListener(std::move(listener));
  }
  void RemoveOnSuccessPurchaseListener(const Callback<>& listener) override {
    CanvasManager::HdlSelPurchaseStoneWindowCtrl().RemoveOnSuccessPurchaseListener(listener);
  }
};

// Covers two windows, the shop and the status window, each with its own open call and its own
// active test. IsActiveShop therefore says nothing about the status window.
class SharedMonthlyPackWindows final : public MonthlyPackWindows {
  void OpenShop() override {
    if (CanvasManager::IsInitialized()) CanvasManager::HdlSelMonthlyPackWindowCtrl().Setup();
  }
  bool IsActiveShop() const override {
    return CanvasManager::IsInitialized() && CanvasManager::HdlSelMonthlyPackWindowCtrl().IsActiveWindow();
  }
  // Both listener calls go to the shop window; the status window takes no part in them.
  void AddOnSuccessPurchaseListener(Callback<> listener) override {
    CanvasManager::HdlSelMonthlyPackWindowCtrl().AddOnSuccessPurchaseListener(std::move(listener));
  }
  void RemoveOnSuccessPurchaseListener(const Callback<>& listener) override {
    CanvasManager::HdlSelMonthlyPackWindowCtrl().RemoveOnSuccessPurchaseListener(listener);
  }
  void OpenStatus() override {
    if (CanvasManager::IsInitialized()) CanvasManager::HdlSelMonthlyPackAfterWindowCtrl().Setup();
  }
  bool IsActiveStatus() const override {
    return CanvasManager::IsInitialized() && CanvasManager::HdlSelMonthlyPackAfterWindowCtrl().IsActiveWindow();
  }
};

WIRE_ROOM() {
  Upcall<StonePurchaseWindow>::Wire<SharedStonePurchaseWindow>();
  Upcall<MonthlyPackWindows>::Wire<SharedMonthlyPackWindows>();
}

}  // namespace
