// LoadAndTipsCtrl: the loading screen: a backdrop, a busy mark, and optionally a gauge, a tip and a stop button.
#pragma once

#include <array>

#include "core/animation/ex_animator.h"
#include "core/scene/scene_name.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_table.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class LoadAndTipsCtrl : public Component {
 public:
  // The defaults give only the busy mark.
  struct SetupParam {
    bool isDispStopButton = false;
    bool isDispFade = false;
    bool isDispProgress = false;
    bool isDispTips = false;
    // 0 picks one at random.
    int dispTipsId = 0;
    SceneName prevSceneName = SceneName::None;
    SceneName nextSceneName = SceneName::None;
    Shared<SceneArgs> nextSceneArgs;
    // From 0 to 1; read in every frame.
    Callback<float()> cbGetProgress;
    // The step label counts to 2.
    bool isSecondStep = false;
    // Called once the tip shows, or has failed to.
    Callback<> cbTipsDispFinish;
    Callback<> cbDownloadStop;
  };

  void Init();
  // Ignored unless it is idle.
  void Setup(SetupParam param);
  // For developers: everything at once, with a gauge that jumps about.
  void DebugSetup();
  // With `isFinish` the gauge's last word is 100%.
  void Close(bool isFinish);
  // Showing, and not asked to close.
  bool isActive() const { return setupInternal_ && !reqClose_; }
  bool IsIdle() const { return !setupInternal_; }
  // Shows the busy mark, with or without a showing.
  void SetDispLoading(bool isDisp) { dispLoadingFlagExternal_ = isDisp; }

  void Update() override;

 private:
  enum DataIndex { TEXT, IMAGE, MIX };
  static constexpr std::string_view kFade = "SceneLoading/GUI/Prefab/Loading_Fade";
  static constexpr std::string_view kLoading = "SceneLoading/GUI/Prefab/Server_Loading";
  static constexpr std::string_view kTips = "SceneLoading/GUI/Prefab/GUI_Loading";

  struct LoadingView : View<LoadingView> {
    static constexpr ViewPlace kPlaces[] = {{kLoading, ""}};
    using View::View;

    Ref<Node> Cmn_Loading = Bind("Mask/Cmn_Loading");
    Ref<Node> GageAll = Bind("Mask/GageAll");
    Ref<ui::Image> Gage = Bind<ui::Image>("Mask/GageAll/Gage");
    Ref<ui::Label> Num_Percent_Txt = Bind<ui::Label>("Mask/GageAll/Num_Percent_Txt");
    Ref<ui::Label> Num_Score_Txt = Bind<ui::Label>("Mask/GageAll/Num_Score_Txt");
  };

  // A tip of text, of a picture, or of both.
  struct TipLayoutView : View<TipLayoutView> {
    using View::View;

    Ref<CguiTextCtrl> Num_Title_Txt = Bind<CguiTextCtrl>("Num_Title_Txt");
    // The layout of a picture alone has no text, and that of text alone no picture.
    Ref<CguiTextCtrl> Num_Txt = BindOptional<CguiTextCtrl>("Num_Txt");
    Ref<CguiRawImageCtrl> Texture_Tips = BindOptional<CguiRawImageCtrl>("Texture_Tips");
  };

  struct TipsView : View<TipsView> {
    static constexpr ViewPlace kPlaces[] = {{kTips, ""}};
    using View::View;

    // By DataIndex.
    std::array<TipLayoutView, 3> layouts{BindView<TipLayoutView>("Txt_Base"), BindView<TipLayoutView>("Tips_Base"),
                                         BindView<TipLayoutView>("Screenshot_Base")};
    Ref<Node> TouchMask = Bind("TouchMask");
    Ref<CguiButtonCtrl> Btn_Stop = Bind<CguiButtonCtrl>("Btn_Stop");
  };

  Routine SetupAndAction();
  Routine WaitForTip() const;
  void ShowProgress(float progress) const;
  void DispTipsInternal(const MstRow<MstTipsData>& tips);
  void HideTipLayouts() const;

  Ref<ExAnimator> Loading_Fade_;
  Ref<Node> guiLoad_;
  Ref<Node> GageAll_;
  Ref<Node> guiTips_;
  Ref<Node> Btn_Stop_;
  std::optional<LoadingView> gauge_;
  std::optional<TipsView> tips_;
  bool touchTemporary_ = false;

  SetupParam setupParam_;
  bool reqClose_ = false;
  bool reqFinish_ = false;
  bool dispLoadingFlagInternal_ = false;
  bool dispLoadingFlagExternal_ = false;
  RoutineHandle setupInternal_;
};
