/*
 * Holds back touches for the lifetime of an object, and lets a routine wait for a tap anywhere on
 * an overlay panel or for the back key.
 */
#include "ui/flow/touch_block.h"

#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/platform/input.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/shell/touch_mask.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_touch_trigger.h"

TouchBlock::TouchBlock() {
  if (!CanvasManager::IsInitialized()) return;
  mask_ = CanvasManager::Windows().GetNode(WindowId::TouchMask).Require<TouchMask>();
  // Holds are counted, so blocks may overlap; each gives back just its own.
  mask_->AddHolds(1);
}

TouchBlock::~TouchBlock() {
  if (mask_) mask_->AddHolds(-1);
}

Routine WaitForTap() {
  const Ref<Node> catcher = Node::CreatePanel("TapCatcher", CanvasManager::OverlayWindowPanel());
  // Removes the panel however the routine ends, also when it is dropped while waiting.
  const ScopeGuard remove([&] {
    if (catcher) catcher->Destroy();
  });
  const Pending<> tapped;
  catcher->Add<CguiCollider>();
  PrjUtil::AddTouchEventTrigger(*catcher, Unowned([tapped](Node&) { tapped.Set(true); }));
  // The press that led here does not count.
  co_await NextFrame();
  // The panel's disappearance ends the wait too, since no tap could arrive any more.
  co_await Until(
      [&] { return !catcher || tapped.IsSet() || platform::Input::Current().WasPressed(platform::Key::Back); });
}
