// CguiTestAction: lets a developer try the common widgets by typing; and BoneViewer, which finds a model's bones.
#pragma once

#include "core/animation/ex_animator.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_scroll_text.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// Every widget is optional. O opens the window, E switches the button, T starts the animator, S fills the scroll text,
// 1 to 5 play, pause and resume the animations, and P fills the photo icons.
class CguiTestAction : public Component {
 public:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Ref<ReuseScroll> resuseScroll;
  Ref<CguiTabGroupCtrl> cguiTabGroupCtrl;
  Ref<CguiOpenWindowCtrl> cguiOpenWindowCtrl;
  Ref<CguiButtonCtrl> cguiButtonCtrl;
  Ref<ExAnimator> animator;
  Ref<ExAnimator> simpleAnimation;
  Ref<CguiAECtrl> cguiAECtrl;
  Ref<CguiToggleButtonCtrl> cguiToggleButtonCtrl;
  Ref<CguiScrollText> cguiScrollTextCtrl;
  std::vector<Ref<IconPhotoCtrl>> iconPhotoCtrl;
  FIELDS(resuseScroll, cguiTabGroupCtrl, cguiOpenWindowCtrl, cguiButtonCtrl, animator, simpleAnimation, cguiAECtrl,
         cguiToggleButtonCtrl, cguiScrollTextCtrl, iconPhotoCtrl);

 private:
  void OnKey(char key);
  void DriveStatusAnimation(char key) const;
  void DriveAE(char key) const;
};

class BoneViewer : public Component {
 public:
  void OnCreate() override;

  std::vector<Ref<Node>> mBones;
  bool ShowBoneMarker = true;
  float BoneMarkerSize = 0.1F;
  Color mBonecolor{0, 0, 1};
  bool ShowLines = true;
  Color mLinecolor{1, 0, 0};
  bool ShowBoneName = false;
  Color mBoneNameColor = Color::Black();
  FIELDS(ShowBoneMarker, BoneMarkerSize, mBonecolor, ShowLines, mLinecolor, ShowBoneName, mBoneNameColor);
};
