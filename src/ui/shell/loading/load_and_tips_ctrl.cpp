#include "ui/shell/loading/load_and_tips_ctrl.h"

#include "core/animation/ex_animator.h"
#include "core/screen/safe_area_scaler.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/image.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/loading/tips.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

constexpr float kTipPatienceSeconds = 1;

}  // namespace

LoadAndTipsCtrl& CanvasManager::HdlLoadAndTipsCtrl() {
  return Windows().Get(WindowId::LoadAndTips, &LoadAndTipsCtrl::Init);
}

void LoadAndTipsCtrl::Init() {
  GetNode().Add<SafeAreaScaler>();
  const auto layer = [this](const std::string& name) -> Node& {
    Node& node = Resources::Instantiate("SceneLoading/GUI/Prefab/" + name, GetNode());
    node.SetActive(false);
    return node;
  };
  Loading_Fade_ = layer("Loading_Fade").Require<ExAnimator>();
  guiLoad_ = layer("Server_Loading");
  GageAll_ = guiLoad_->At("Mask/GageAll");
  GageAll_->SetActive(false);
  guiLoad_->At("Mask/Cmn_Loading").SetActive(true);

  guiTips_ = layer("GUI_Loading");
  baseDataList_ = {guiTips_->At("Txt_Base"), guiTips_->At("Tips_Base"), guiTips_->At("Screenshot_Base")};
  PrjUtil::AddTouchEventTrigger(guiTips_->At("TouchMask"), {this, [this](Node&) { touchTemporary_ = true; }});
  Btn_Stop_ = guiTips_->At("Btn_Stop");
  Btn_Stop_->Require<CguiButtonCtrl>().AddOnClickListener({this, [this] { setupParam_.cbDownloadStop(); }});
  Btn_Stop_->SetActive(false);
  // Out of the tips' layer, so that a download can be stopped when there is no tip to show.
  Btn_Stop_->SetParent(GetNode());
}

void LoadAndTipsCtrl::Setup(SetupParam param) {
  if (!IsIdle()) return;
  reqClose_ = reqFinish_ = false;
  setupParam_ = std::move(param);
  setupInternal_ = SetupAndAction();
}

void LoadAndTipsCtrl::DebugSetup() {
  Setup({.isDispStopButton = true, .isDispProgress = true, .isDispTips = true, .cbGetProgress = [] {
           return GameRandom().Value();
         }});
}

void LoadAndTipsCtrl::Close(bool isFinish) {
  reqClose_ = true;
  reqFinish_ = isFinish;
}

void LoadAndTipsCtrl::Update() {
  setupInternal_.Step();
  guiLoad_->SetActive(dispLoadingFlagInternal_ || dispLoadingFlagExternal_);
}

Routine LoadAndTipsCtrl::SetupAndAction() {
  const SetupParam param = setupParam_;
  const auto fading = [this] { return Loading_Fade_->ExIsPlaying(); };
  Loading_Fade_->GetNode().SetActive(true);
  Loading_Fade_->ExPauseAnimation(ExCguiStatus::START);
  co_await NextFrame();
  if (param.isDispFade) {
    Loading_Fade_->ExResumeAnimation();
    co_await While(fading);
  }

  MstRows<MstTipsData> tips;
  if (param.isDispTips) tips = EligibleTips(param.prevSceneName, {param.nextSceneName, param.nextSceneArgs});
  const auto isAsked = [&](const MstRow<MstTipsData>& tip) { return tip->id == param.dispTipsId; };
  if (!tips.empty()) DispTipsInternal(param.dispTipsId != 0 ? FirstWhere(tips, isAsked) : GameRandom().Pick(tips));
  Btn_Stop_->SetActive(param.isDispStopButton);
  GageAll_->SetActive(param.isDispProgress);
  ShowProgress(0);
  dispLoadingFlagInternal_ = true;
  co_await NextFrame();

  if (param.cbTipsDispFinish && guiTips_->IsActive()) co_await WaitForTip();
  param.cbTipsDispFinish();
  touchTemporary_ = false;
  while (!reqClose_) {
    if (param.isDispProgress && param.cbGetProgress) ShowProgress(param.cbGetProgress());
    if (std::exchange(touchTemporary_, false) && !tips.empty()) DispTipsInternal(GameRandom().Pick(tips));
    co_await NextFrame();
  }

  if (reqFinish_) ShowProgress(1);
  dispLoadingFlagInternal_ = false;
  for (const Ref<Node>& node : {GageAll_, Btn_Stop_, guiTips_}) node->SetActive(false);
  if (param.isDispFade) co_await Loading_Fade_->PlayToEnd(ExCguiStatus::END);
  Loading_Fade_->GetNode().SetActive(false);
  co_await NextFrame();
}

Routine LoadAndTipsCtrl::WaitForTip() const {
  const double deadline = FrameTime::Scaled() + kTipPatienceSeconds;
  co_await Until([&] {
    return FrameTime::Scaled() > deadline ||
           std::ranges::any_of(baseDataList_, [](const Ref<Node>& layout) { return layout->IsActive(); });
  });
}

void LoadAndTipsCtrl::ShowProgress(float progress) const {
  const int steps = setupParam_.isSecondStep ? 2 : 1;
  GageAll_->At<ui::Image>("Gage").SetFill(progress);
  GageAll_->At<ui::Label>("Num_Percent_Txt").SetText(fmt::format("{}%", TruncateToInt(progress * 100)));
  GageAll_->At<ui::Label>("Num_Score_Txt").SetText(fmt::format("{}/{}", progress >= 1 ? steps : steps - 1, steps));
}

void LoadAndTipsCtrl::HideTipLayouts() const {
  for (const Ref<Node>& layout : baseDataList_) {
    layout->SetActive(false);
    // A picture that arrives late must not bring its layout back over the next tip.
    if (const auto picture = layout->Find<CguiRawImageCtrl>("Texture_Tips")) picture->DestroyLoadingData();
  }
}

void LoadAndTipsCtrl::DispTipsInternal(const MstRow<MstTipsData>& tips) {
  if (!tips) return;
  HideTipLayouts();
  if (tips->message.empty() && tips->fileName.empty()) return;
  const Ref<Node> layout = baseDataList_.at(tips->fileName.empty() ? TEXT : tips->message.empty() ? IMAGE : MIX);

  guiTips_->SetActive(true);
  layout->At<CguiTextCtrl>("Num_Title_Txt").SetText(tips->title);
  if (const auto message = layout->Find<CguiTextCtrl>("Num_Txt")) message->SetText(tips->message);
  if (const auto picture = layout->Find<CguiRawImageCtrl>("Texture_Tips")) {
    picture->SetRawImage(tips->fileName, true, false, {this, [layout] { layout->SetActive(true); }});
  } else {
    layout->SetActive(true);
  }
}
