/*
 * Runs each showing of the loading screen as one routine. Setup stores the parameters and starts
 * SetupAndAction, which fades in, puts up the tip, gauge and stop button, loops frame by frame
 * until a close is asked for, and fades out. Close and the touch mask only leave flags for that
 * loop, so they take effect at its next step and not at the call. The busy mark stands apart:
 * Update shows it while either the showing or SetDispLoading wants it.
 */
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
  const auto layer = [this](std::string_view path) -> Node& {
    Node& node = Resources::Instantiate(path, GetNode());
    node.SetActive(false);
    return node;
  };
  Loading_Fade_ = layer(kFade).Require<ExAnimator>();
  guiLoad_ = layer(kLoading);
  gauge_.emplace(*guiLoad_);
  GageAll_ = gauge_->GageAll;
  // The gauge lies in the busy mark's layer, so it is seen only while Update keeps that layer on,
  // whatever its own state.
  GageAll_->SetActive(false);
  gauge_->Cmn_Loading->SetActive(true);

  guiTips_ = layer(kTips);
  tips_.emplace(*guiTips_);
  PrjUtil::AddTouchEventTrigger(*tips_->TouchMask, {this, [this](Node&) { touchTemporary_ = true; }});
  Btn_Stop_ = tips_->Btn_Stop->GetNode();
  tips_->Btn_Stop->AddOnClickListener({this, [this] { setupParam_.cbDownloadStop(); }});
  Btn_Stop_->SetActive(false);
  // Out of the tips' layer, so that a download can be stopped when there is no tip to show.
  Btn_Stop_->SetParent(GetNode());
}

void LoadAndTipsCtrl::Setup(SetupParam param) {
  // A showing that is fading out is not idle yet, and a Setup that comes then is lost; a caller
  // that must not lose it waits first.
  if (!IsIdle()) return;
  // Before the routine starts, since a Close made while nothing was showing would otherwise end
  // the new showing at once.
  reqClose_ = reqFinish_ = false;
  setupParam_ = std::move(param);
  setupInternal_ = StartRoutine(SetupAndAction());
}

void LoadAndTipsCtrl::DebugSetup() {
  Setup({.isDispStopButton = true, .isDispProgress = true, .isDispTips = true, .cbGetProgress = [] {
           return GameRandom().Value();
         }});
}

// During the fade-in the request waits: the routine still puts everything up, then skips its loop
// and closes.
void LoadAndTipsCtrl::Close(bool isFinish) {
  reqClose_ = true;
  reqFinish_ = isFinish;
}

void LoadAndTipsCtrl::Update() { guiLoad_->SetActive(dispLoadingFlagInternal_ || dispLoadingFlagExternal_); }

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
  // An asked-for tip that is not eligible gives no row, and DispTipsInternal then shows nothing.
  if (!tips.empty()) DispTipsInternal(param.dispTipsId != 0 ? FirstWhere(tips, isAsked) : GameRandom().Pick(tips));
  Btn_Stop_->SetActive(param.isDispStopButton);
  GageAll_->SetActive(param.isDispProgress);
  ShowProgress(0);
  dispLoadingFlagInternal_ = true;
  co_await NextFrame();

  // The tips' layer is on only if a tip was accepted above; without one the callback runs at once.
  if (param.cbTipsDispFinish && guiTips_->IsActive()) co_await WaitForTip();
  param.cbTipsDispFinish();
  // Touches made during the fade-in or the wait do not change the tip.
  touchTemporary_ = false;
  while (!reqClose_) {
    if (param.isDispProgress && param.cbGetProgress) ShowProgress(param.cbGetProgress());
    // The flag is taken first, so one touch gives one change, and none is stored up when there are
    // no tips. The pick may be the same tip again.
    if (std::exchange(touchTemporary_, false) && !tips.empty()) DispTipsInternal(GameRandom().Pick(tips));
    co_await NextFrame();
  }

  // Otherwise the gauge keeps its last value, as after a stopped download.
  if (reqFinish_) ShowProgress(1);
  dispLoadingFlagInternal_ = false;
  for (const Ref<Node>& node : {GageAll_, Btn_Stop_, guiTips_}) node->SetActive(false);
  if (param.isDispFade) co_await Loading_Fade_->PlayToEnd(ExCguiStatus::END);
  Loading_Fade_->GetNode().SetActive(false);
  co_await NextFrame();
}

// A layout with a picture comes up only when the picture has loaded, so the wait is for the layout
// itself. The deadline lets the caller's callback run even if it never does.
Routine LoadAndTipsCtrl::WaitForTip() const {
  const double deadline = FrameTime::Scaled() + kTipPatienceSeconds;
  co_await Until([&] {
    return FrameTime::Scaled() > deadline ||
           std::ranges::any_of(tips_->layouts, [](const TipLayoutView& layout) { return layout.root->IsActive(); });
  });
}

void LoadAndTipsCtrl::ShowProgress(float progress) const {
  // With two steps, 0.5 reads "50%" and "1/2", and 1 reads "100%" and "2/2". The percentage is
  // cut, not rounded, so that 0.999 still reads "99%".
  const int steps = setupParam_.isSecondStep ? 2 : 1;
  gauge_->Gage->SetFill(progress);
  gauge_->Num_Percent_Txt->SetText(fmt::format("{}%", TruncateToInt(progress * 100)));
  gauge_->Num_Score_Txt->SetText(fmt::format("{}/{}", progress >= 1 ? steps : steps - 1, steps));
}

void LoadAndTipsCtrl::HideTipLayouts() const {
  for (const TipLayoutView& layout : tips_->layouts) {
    layout.root->SetActive(false);
    // A picture that arrives late must not bring its layout back over the next tip.
    if (layout.Texture_Tips) layout.Texture_Tips->DestroyLoadingData();
  }
}

void LoadAndTipsCtrl::DispTipsInternal(const MstRow<MstTipsData>& tips) {
  if (!tips) return;
  HideTipLayouts();
  if (tips->message.empty() && tips->fileName.empty()) return;
  // The file name decides first: none gives TEXT, a file name without a message IMAGE, and both
  // MIX.
  const TipLayoutView& view = tips_->layouts.at(tips->fileName.empty() ? TEXT : tips->message.empty() ? IMAGE : MIX);

  guiTips_->SetActive(true);
  view.Num_Title_Txt->SetText(tips->title);
  if (view.Num_Txt) view.Num_Txt->SetText(tips->message);
  const Ref<Node> layout = view.root;
  if (view.Texture_Tips) {
    // The layout stays hidden until the picture is there, so that no empty frame shows.
    view.Texture_Tips->SetRawImage(tips->fileName, true, false, {this, [layout] { layout->SetActive(true); }});
  } else {
    layout->SetActive(true);
  }
}
