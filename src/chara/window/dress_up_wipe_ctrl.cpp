/*
 * Shows a wipe over the screen and calls its caller back midway. Play starts the animation and the
 * timer routine together; Update polls both and hands over the callback once the timer has run
 * out, and the end of the animation hides the node.
 */
#include "chara/window/dress_up_wipe_ctrl.h"

#include "core/sound/sound_manager.h"
#include "engine/base/waits.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace {

// The wipe covers the screen at this point of its START, which lasts longer.
constexpr float kTriggerSeconds = 0.3F;

Routine WaitForTrigger() { co_await RealSeconds(kTriggerSeconds); }

}  // namespace

DressUpWipeCtrl& CanvasManager::HdlDressUpWipeCtrl() {
  return Windows().Get(WindowId::DressUpWipe, &DressUpWipeCtrl::Init);
}

DressUpWipeCtrl::GUI::GUI(Node& root) : baseObj(root), wipe(root.Require<CguiAECtrl>()) {}

void DressUpWipeCtrl::Init() {
  // Without this guard a second call would hide a wipe in progress.
  if (guiData) return;
  guiData = std::make_unique<GUI>(GetNode());
  GetNode().SetActive(false);
}

void DressUpWipeCtrl::Play(TriggerCallback cb) {
  GetNode().SetActive(true);
  SoundManager::Play("prd_se_friends_costume_function_shift");
  guiData->wipe->PlayAnimation(CguiAECtrl::AmimeType::START, {this, [this] { GetNode().SetActive(false); }});
  // A Play before the trigger replaces the waiting callback, which then never runs.
  currentTriggerCallback = std::move(cb);
  trigger = StartRoutine(WaitForTrigger());
}

bool DressUpWipeCtrl::IsActive() const { return GetNode().IsActive(); }

bool DressUpWipeCtrl::IsPlaying() const { return IsActive() && guiData && guiData->wipe->IsPlaying(); }

bool DressUpWipeCtrl::IsPlayingTrigger() const { return IsPlaying() && !trigger; }

void DressUpWipeCtrl::Update() {
  // The member is emptied before the call, so the callback may itself call Play and leave a new
  // one.
  if (currentTriggerCallback && IsPlayingTrigger()) std::exchange(currentTriggerCallback, nullptr)();
}
