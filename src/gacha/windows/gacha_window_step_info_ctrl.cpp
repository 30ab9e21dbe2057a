/*
 * Shows a shared modal window with the banner of one step-up gacha. Open keeps the gacha's data
 * and the close callback and starts a routine, which waits for outstanding requests, then sets the
 * banner and opens the window. The close button clears both before it runs the callback.
 * Initialize must have bound the view before that routine runs.
 */
#include "gacha/windows/gacha_window_step_info_ctrl.h"

#include "data/data_manager.h"
#include "engine/base/waits.h"
#include "ui/shell/canvas_manager.h"

REGISTER_COMPONENT(GachaWindowStepInfoCtrl);

GachaWindowStepInfoCtrl& CanvasManager::HdlGachaWindowStepInfoCtrl() {
  return Windows().Get(WindowId::GachaStepInfo, &GachaWindowStepInfoCtrl::Initialize);
}

namespace {

// The gacha top's banners; a web banner's path starts with "Texture2D/".
constexpr std::string_view kBannerFolder = "Texture2D/GachaTop/";

}  // namespace

void GachaWindowStepInfoCtrl::Initialize() { gachaWindowStepInfoGuiData.emplace(GetNode()); }

void GachaWindowStepInfoCtrl::Open(Shared<GachaStaticData> staticData, Action openEndCb, Action closeEndCb) {
  // A running opening turns a second call away, so the data it will show cannot change under it. A
  // call turned away runs neither of its callbacks.
  if (!staticData || staticData->gachaCategory != GachaCategory::StepUp || IEWindowMove) return;
  currentGachaStaticData = std::move(staticData);
  windowCloseEndCb = std::move(closeEndCb);
  StartRoutine(IEWindowMove, OpenWindow(std::move(openEndCb)));
}

Routine GachaWindowStepInfoCtrl::OpenWindow(Action openEndCb) {
  // Refused, the gate has told the player, and the screen is about to be entered anew: the window stays shut.
  if (!co_await RequestsAnswered()) co_return;
  RefreshBanner();
  CguiOpenWindowCtrl& window = *gachaWindowStepInfoGuiData->baseWindow;
  window.Setup("STEP狀態", std::nullopt, PresetType::CLOSE_GREEN, true,
               CguiOpenWindowCtrl::Callback{this, &GachaWindowStepInfoCtrl::OnClickCloseButton});
  window.Open();
  if (openEndCb) openEndCb();
}

void GachaWindowStepInfoCtrl::RefreshBanner() const {
  if (!currentGachaStaticData) return;
  gachaWindowStepInfoGuiData->BannerTexture->SetBanner(std::string(kBannerFolder) + currentGachaStaticData->banner);
}

bool GachaWindowStepInfoCtrl::OnClickCloseButton(int /*index*/) {
  // The member is emptied before the call, so the callback may itself call Open with a new one
  // without losing it.
  const Action closed = std::exchange(windowCloseEndCb, nullptr);
  currentGachaStaticData = nullptr;
  if (closed) closed();
  return true;
}

bool GachaWindowStepInfoCtrl::IsWindowOpen() const {
  // Before Initialize there is no view, and the window counts as closed.
  return gachaWindowStepInfoGuiData && !gachaWindowStepInfoGuiData->baseWindow->FinishedClose();
}
