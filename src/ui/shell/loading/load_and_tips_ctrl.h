// LoadAndTipsCtrl: the loading screen: a backdrop, a busy mark, and optionally a gauge, a tip and a stop button.
#pragma once

#include <array>

#include "core/scene/scene_name.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_table.h"
#include "engine/scene/node.h"

class ExAnimator;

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
  std::array<Ref<Node>, 3> baseDataList_;
  bool touchTemporary_ = false;

  SetupParam setupParam_;
  bool reqClose_ = false;
  bool reqFinish_ = false;
  bool dispLoadingFlagInternal_ = false;
  bool dispLoadingFlagExternal_ = false;
  Routine setupInternal_;
};
