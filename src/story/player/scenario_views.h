// The nodes of the story player's templates that its parts use, bound once when the player builds its screen.
#pragma once

#include <vector>

#include "core/animation/ex_animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "render/camera/color_effects.h"
#include "render/camera/line_effects.h"
#include "story/player/typewriter_effect.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// The stage: the background's canvas, the camera and its effects, the models' place, the interface's canvas.
struct ScenarioStageView : View<ScenarioStageView> {
  // The place names a template and a node within it, here the template's own root. The paths below
  // start from that node and have to match the template's node names exactly, so renaming a node
  // means changing both.
  static constexpr ViewPlace kPlaces[] = {{"SceneScenario/ScenarioPrefab", ""}};
  using View::View;

  Ref<Node> root = Bind("root");
  Ref<ui::Canvas> GUIBgRoot = Bind<ui::Canvas>("root/GUIBgRoot");
  Ref<Node> bgTelop = Bind("root/GUIBgRoot/Bg");
  // A child of Background, so moving or scaling that node carries the mask along.
  Ref<CguiRawImageCtrl> MaskPanel = Bind<CguiRawImageCtrl>("root/GUIBgRoot/Bg/Background/MaskPanel");
  Ref<Node> BackPanel = Bind("root/GUIBgRoot/Bg/BackPanel");
  Ref<ExAnimator> Auth_Telop_Back = Bind<ExAnimator>("root/GUIBgRoot/Bg/Auth_Telop_Back");
  Ref<ui::Image> ColorBg = Bind<ui::Image>("root/GUIBgRoot/Bg/Auth_Telop_Back/ColorBg");
  Ref<CguiAECtrl> Pattern_No = Bind<CguiAECtrl>("root/GUIBgRoot/Bg/Auth_Telop_Back/Pattern_No");
  Ref<gfx::Camera> mScenarioCamera = Bind<gfx::Camera>("root/ScenarioCamera");
  // This and the next three are components of the camera's own node, which is why the paths are
  // equal and only the type differs. Each is switched on and off by itself. A flash scales the
  // values this one had when ScenarioStageEffects was built, so values set afterwards are lost at
  // the next flash.
  Ref<BrightnessContrastGamma> brightnessContrastGamma = Bind<BrightnessContrastGamma>("root/ScenarioCamera");
  Ref<FocusLine> focusLine = Bind<FocusLine>("root/ScenarioCamera");
  Ref<Vintage> vintage = Bind<Vintage>("root/ScenarioCamera");
  Ref<ContrastVignette> contrastVignette = Bind<ContrastVignette>("root/ScenarioCamera");
  // Stage effects are created with this node as their place, next to the camera whose position
  // they take.
  Ref<Node> Model = Bind("root/Model");
  Ref<ui::Canvas> GUIRoot = Bind<ui::Canvas>("root/GUIRoot");
};

// The main interface: the GUI record of the player.
struct ScenarioGUIView : View<ScenarioGUIView> {
  // ScenarioPlyBtnsView and ScenarioSelectView name the same template, so a change to its nodes
  // can affect all three views.
  static constexpr ViewPlace kPlaces[] = {{"SceneScenario/GUI/Prefab/GUI_Scenario", ""}};
  using View::View;

  // An empty path binds the node of the view's place itself.
  Ref<Node> mGUI_Scenario = Bind("");
  // The same node as the root of ScenarioSelectView, bound here as a bare node so that the prompt
  // can be switched as a whole.
  Ref<Node> mGuiSelect = Bind("ChoiceBtns");
  // Activated and started by a title row, and hidden again once its animation has stopped.
  Ref<ExAnimator> mTitleObj = Bind<ExAnimator>("LocationInfo");
  Ref<CguiTextCtrl> Txt_Location = Bind<CguiTextCtrl>("LocationInfo/Txt_Location");
  Ref<ExAnimator> mSerifAnim = Bind<ExAnimator>("SerifWindow");
  // The three window shapes are siblings, so each is switched separately, while all of them follow
  // SerifWindow when it is hidden.
  Ref<Node> mSerifImage_normal = Bind("SerifWindow/WindowBase01");
  Ref<Node> mSerifImage_cloud = Bind("SerifWindow/WindowBase02");
  Ref<Node> mSerifImage_needle = Bind("SerifWindow/WindowBase03");
  // The spoken line and the narration use the typewriter component; the second text below is an
  // ordinary label.
  Ref<TypewriterEffect> mSerifText = Bind<TypewriterEffect>("SerifWindow/Txt_Serif");
  // Bound to the node Txt_Serif_Eng, whatever the member's name suggests; go by the path when
  // looking for it in the template.
  Ref<CguiTextCtrl> mSerifTextJpn = Bind<CguiTextCtrl>("SerifWindow/Txt_Serif_Eng");
  Ref<Node> mSerifChara = Bind("SerifWindow/Img_Namebase");
  Ref<CguiTextCtrl> Txt_name = Bind<CguiTextCtrl>("SerifWindow/Img_Namebase/Txt_name");
  Ref<Node> mImgVeylaObj = Bind("SerifWindow/CharaWindow");
  Ref<CguiRawImageCtrl> Icon_Chara = Bind<CguiRawImageCtrl>("SerifWindow/CharaWindow/Icon_Chara");
  Ref<Node> mLogWindow = Bind("LogWindow");
  Ref<Node> LogBg = Bind("LogWindow/Bg");
  Ref<ReuseScroll> LogScroll = Bind<ReuseScroll>("LogWindow/Frame/ScrollView");
  Ref<CguiButtonCtrl> mLogEnd = Bind<CguiButtonCtrl>("LogWindow/Btn_End");
  // Closes the log as a tap beside it does; the summary has its end button instead.
  Ref<CguiButtonCtrl> mLogClose = Bind<CguiButtonCtrl>("LogWindow/Frame/BtnClose");
  // The animator sits on the overlay's top node, so hiding that node after the closing animation
  // hides the picture with it. PhotoAuth is handled the same way by the same routine.
  Ref<ExAnimator> mKomado = Bind<ExAnimator>("Window_Komado");
  Ref<CguiRawImageCtrl> KomadoTexture = Bind<CguiRawImageCtrl>("Window_Komado/Texture");
  Ref<ExAnimator> mNarration = Bind<ExAnimator>("Narration");
  Ref<TypewriterEffect> mNarrationText = Bind<TypewriterEffect>("Narration/Txt_Narration");
  Ref<ExAnimator> mPhoto = Bind<ExAnimator>("PhotoAuth");
  Ref<CguiRawImageCtrl> Texture_Photo = Bind<CguiRawImageCtrl>("PhotoAuth/Null_Photo/Texture_Photo");
};

// The control strip and the fade overlay.
struct ScenarioPlyBtnsView : View<ScenarioPlyBtnsView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneScenario/GUI/Prefab/GUI_Scenario", ""}};
  using View::View;

  // The buttons of the strip lie below this node and move with its animation. Btn_Stop and
  // Mark_Auto lie beside it, so hiding the strip leaves them as they are.
  Ref<ExAnimator> mSimpleAnimTimeSwith = Bind<ExAnimator>("TimeBtnsAll");
  Ref<CguiButtonCtrl> mTimeSwitchBtn = Bind<CguiButtonCtrl>("TimeBtnsAll/Btn_Yaji");
  Ref<CguiButtonCtrl> mAutoStartBtn = Bind<CguiButtonCtrl>("TimeBtnsAll/Group/Btn_Auto");
  Ref<CguiTextCtrl> mAutoStartTxt = Bind<CguiTextCtrl>("TimeBtnsAll/Group/Btn_Auto/BaseImage/Text");
  Ref<CguiButtonCtrl> mSkipBtn = Bind<CguiButtonCtrl>("TimeBtnsAll/Group/Btn_Skip");
  Ref<CguiButtonCtrl> mLogBtn = Bind<CguiButtonCtrl>("TimeBtnsAll/Group/Btn_Log");
  Ref<CguiButtonCtrl> mAutoStopBtn = Bind<CguiButtonCtrl>("Btn_Stop");
  Ref<Node> mMarkAuto = Bind("Mark_Auto");
  Ref<ExAnimator> mFade = Bind<ExAnimator>("Eff_AllFade");
  // The image on the same node as the animator above, so deactivating the node stops both.
  Ref<ui::Image> mFadeImage = Bind<ui::Image>("Eff_AllFade");
  Ref<AEImage> mNoMark = Bind<AEImage>("Eff_AllFade_NoMark");
};

// The choice prompt.
struct ScenarioSelectView : View<ScenarioSelectView> {
  // The second part moves the start of the paths to ChoiceBtns, which is why the buttons below are
  // named without it.
  static constexpr ViewPlace kPlaces[] = {{"SceneScenario/GUI/Prefab/GUI_Scenario", "ChoiceBtns"}};
  using View::View;

  Ref<ExAnimator> animation = Bind<ExAnimator>("");
  Ref<CguiButtonCtrl> mSelectObj01 = Bind<CguiButtonCtrl>("Btn_Choice01");
  Ref<CguiTextCtrl> mSelectLabel01 = Bind<CguiTextCtrl>("Btn_Choice01/BaseImage/Txt");
  Ref<CguiButtonCtrl> mSelectObj02 = Bind<CguiButtonCtrl>("Btn_Choice02");
  Ref<CguiTextCtrl> mSelectLabel02 = Bind<CguiTextCtrl>("Btn_Choice02/BaseImage/Txt");
};

// The skip window.
struct ScenarioSkipView : View<ScenarioSkipView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneScenario/GUI/Prefab/GUI_Scenario_Window", ""}};
  using View::View;

  // The window and its buttons all lie below this node, so hiding it takes the whole prompt away.
  // ScenarioSkipWindow holds this view in an optional, which has to be filled before a member is
  // used.
  Ref<ExAnimator> mBase = Bind<ExAnimator>("Window_Skip/Base");
  Ref<Node> mWindow = Bind("Window_Skip/Base/Window");
  Ref<CguiButtonCtrl> ButtonL = Bind<CguiButtonCtrl>("Window_Skip/Base/Window/ButtonL");
  Ref<CguiButtonCtrl> ButtonC = Bind<CguiButtonCtrl>("Window_Skip/Base/Window/ButtonC");
  Ref<CguiButtonCtrl> ButtonR = Bind<CguiButtonCtrl>("Window_Skip/Base/Window/ButtonR");
  Ref<CguiButtonCtrl> BtnClose = Bind<CguiButtonCtrl>("Window_Skip/Base/Window/BtnClose");
};

// The introduction's name caption.
struct ScenarioTelopView : View<ScenarioTelopView> {
  // Only the caption comes from this template; the backdrop Auth_Telop_Back belongs to
  // ScenarioStageView.
  static constexpr ViewPlace kPlaces[] = {{"SceneScenario/GUI/Prefab/Auth_Telop_Ftont", ""}};
  using View::View;

  Ref<ExAnimator> nameTelop = Bind<ExAnimator>("");
  Ref<CguiTextCtrl> Txt_CharaKind = Bind<CguiTextCtrl>("Caption/Txt_CharaKind");
  Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("Caption/Txt_CharaName");
  Ref<CguiTextCtrl> Txt_CharaName_Eng = Bind<CguiTextCtrl>("Caption/Txt_CharaName_Eng");
  Ref<ui::Image> Img_No = Bind<ui::Image>("Caption/Img_No");
};

// One row of the log.
struct ScenarioLogRowView : View<ScenarioLogRowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneScenario/GUI/Prefab/StoryLogRow", ""}};
  using View::View;

  // Normal and Narration are siblings that each hold their own Txt_Serif, so the full path is
  // needed to tell the two texts apart. Only the Normal half has a speaker's name.
  Ref<Node> Normal = Bind("Normal");
  Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("Normal/Txt_CharaName");
  Ref<CguiTextCtrl> Txt_Serif = Bind<CguiTextCtrl>("Normal/Txt_Serif");
  Ref<Node> Narration = Bind("Narration");
  Ref<CguiTextCtrl> NarrationText = Bind<CguiTextCtrl>("Narration/Txt_Serif");
};
