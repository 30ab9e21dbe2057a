/*
 * Drives the common widgets from typed letters and digits. OnStart fills the scroll list, tab
 * group and toggle and brings up the shared managers; OnEnable and OnDisable bracket the text
 * entry whose characters Update reads. Those characters go one by one to OnKey, which handles the
 * letters itself and leaves the digits to the two animation helpers. The bone viewer is
 * independent of all this and takes its bones once, at creation.
 */
#include "ui/bench/cgui_test_action.h"

#include "core/sound/sound_manager.h"
#include "data/photo/photo_pack_data.h"
#include "engine/base/diagnostics.h"
#include "engine/base/text.h"
#include "engine/platform/input.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "ui/shell/canvas_manager.h"

REGISTER_COMPONENT(CguiTestAction);
REGISTER_COMPONENT(BoneViewer);

void CguiTestAction::OnStart() {
  constexpr int kRows = 15;
  if (resuseScroll) resuseScroll->Setup(kRows);
  if (cguiTabGroupCtrl) cguiTabGroupCtrl->Setup(0, [](int) { return true; });
  if (cguiToggleButtonCtrl) cguiToggleButtonCtrl->AddOnClickListener([](CguiToggleButtonCtrl&, int) { return true; });
  // Shown by itself, it finds neither.
  if (CanvasManager::Instance()) CanvasManager::Initialize();
  if (SoundManager::Instance()) SoundManager::Instance()->Initialize();
}

void CguiTestAction::OnEnable() { platform::Input::Current().BeginTextEntry({}); }

void CguiTestAction::OnDisable() { platform::Input::Current().EndTextEntry(); }

void CguiTestAction::Update() {
  // Upper-casing first makes o and O the same key. Several characters in the text are handled one
  // after another.
  for (const char key : ToUpper(platform::Input::Current().TypedText())) OnKey(key);
}

void CguiTestAction::OnKey(char key) {
  if (key == 'O' && cguiOpenWindowCtrl) {
    cguiOpenWindowCtrl->Setup("タイトル", "メッセージ\nああああ\n\nおおおおおお",
                              CguiOpenWindowCtrl::PresetType::NO_YES, true);
    cguiOpenWindowCtrl->Open();
  }
  if (key == 'E' && cguiButtonCtrl) cguiButtonCtrl->SetActEnable(!cguiButtonCtrl->ActEnable());
  if (key == 'T' && animator) animator->ExPlayAnimation("Start");
  if (key == 'S' && cguiScrollTextCtrl) {
    cguiScrollTextCtrl->SetText(
        "あいうえお\nかきくけこ\nさしすせそ\nたちつてと\nなにぬねの\nはひふへほ\nまみむめも\nやゆよ");
  }
  if (key == 'P') {
    for (const Ref<IconPhotoCtrl>& icon : iconPhotoCtrl) icon->Setup({.ppd = PhotoPackData::MakeDummy(1, 2001)});
  }
  // Both helpers get the character and ignore what they have no use for, so with both animations
  // set a 1 starts the two together.
  if (simpleAnimation) DriveStatusAnimation(key);
  if (cguiAECtrl) DriveAE(key);
}

void CguiTestAction::DriveStatusAnimation(char key) const {
  if (key == '1') simpleAnimation->ExPlayAnimation(ExCguiStatus::START);
  if (key == '2') simpleAnimation->ExPlayAnimation(ExCguiStatus::LOOP);
  // Here 3 and 4 do the same, whereas in DriveAE 3 plays END and only 4 pauses at it.
  if (key == '3' || key == '4') simpleAnimation->ExPauseAnimation(ExCguiStatus::END);
  if (key == '5') simpleAnimation->ExResumeAnimation();
}

void CguiTestAction::DriveAE(char key) const {
  using enum CguiAECtrl::AmimeType;
  if (key == '1') cguiAECtrl->PlayAnimation(START);
  if (key == '2') cguiAECtrl->PlayAnimation(LOOP);
  if (key == '3') cguiAECtrl->PlayAnimation(END);
  if (key == '4') cguiAECtrl->PauseAnimation(END);
  if (key == '5') cguiAECtrl->ResumeAnimation();
}

void BoneViewer::OnCreate() {
  // Without a skinned mesh on this node the list stays empty. It is filled once, so bones
  // exchanged later are not picked up.
  if (const auto* mesh = GetNode().Peek<gfx::SkinnedMeshRenderer>()) mBones = mesh->bones;
}
