/*
 * Turns clicks on the control strip into flags and plays the full-screen fade. The click handlers
 * flip a flag; Update then starts the strip's animation once per switch and eases the arrow a
 * little each frame. OnCreate, OnStart and SetFade all go through Bind, so the view exists
 * whichever of them runs first.
 */
#include "story/player/scenario_gui_ply_btns.h"

#include <algorithm>

#include "core/time/time_manager.h"

REGISTER_COMPONENT(ScenarioGUIPlyBtns);

namespace {

using FADE_TYPE = ScenarioDefine::FADE_TYPE;

// The arrow turns over as the strip opens, at this rate a second.
constexpr float kArrowTurnSpeed = 9;
// An immediate fade lands on its last frame.
constexpr float kImmediateTime = 10;
constexpr float kImmediateSpeed = 10;

Color FadeColour(FADE_TYPE type) {
  switch (type) {
    case FADE_TYPE::BLACK_IN:
    case FADE_TYPE::BLACK_OUT:
      return Color::Black();
    case FADE_TYPE::RED_IN:
    case FADE_TYPE::RED_OUT:
      return Color(1, 0, 0, 1);
    default:
      return Color::White();
  }
}

}  // namespace

void ScenarioGUIPlyBtns::OnCreate() { Bind(); }

void ScenarioGUIPlyBtns::Bind() {
  // Later calls end here, so the two animations are initialised once.
  if (view_) return;
  view_.emplace(GetNode());
  view_->mFade->ExInit();
  view_->mSimpleAnimTimeSwith->ExInit();
}

void ScenarioGUIPlyBtns::OnStart() {
  Bind();
  bAutoFlag = false;
  view_->mAutoStopBtn->GetNode().SetActive(false);
  view_->mMarkAuto->SetActive(false);
  view_->mTimeSwitchBtn->AddOnClickListener(Callback<>{this, &ScenarioGUIPlyBtns::OnClickSwitch});
  view_->mAutoStartBtn->AddOnClickListener(Callback<>{this, &ScenarioGUIPlyBtns::OnClickAuto});
  view_->mAutoStopBtn->AddOnClickListener(Callback<>{this, &ScenarioGUIPlyBtns::OnClickAuto});
  view_->mSkipBtn->AddOnClickListener(Callback<>{this, &ScenarioGUIPlyBtns::OnClickSkip});
  view_->mLogBtn->AddOnClickListener(Callback<>{this, &ScenarioGUIPlyBtns::OnClickLog});
  AEImage& noMark = *view_->mNoMark;
  // The clip stands still until SetFade turns autoPlay on for a PELKANO_FADE.
  noMark.autoPlay = false;
  noMark.playLoop = false;
  noMark.SetPlayInTime(0);
  noMark.SetPlayTime(0);
  noMark.SetPlayOutTime(noMark.duration());
  // The picture starts covered in white, with the overlay last among its siblings, until a later
  // fade uncovers it.
  SetFade(false, FADE_TYPE::WHITE_OUT, true);
}

void ScenarioGUIPlyBtns::Update() {
  // Reading the flag clears it, so the animation is not restarted in each frame.
  if (std::exchange(bAnim, false)) {
    view_->mSimpleAnimTimeSwith->ExPlayAnimation(bOpenFlag ? ExCguiStatus::START : ExCguiStatus::END);
  }
  Node& arrow = view_->mTimeSwitchBtn->GetNode();
  const float step = TimeManager::DeltaTime() * kArrowTurnSpeed;
  const float x = arrow.LocalScale().x;
  // The x scale runs from 1 when closed to -1 when open, so the arrow narrows and then mirrors. At
  // a rate of 9, a frame of 1/60 s moves it 0.15 and the whole turn takes about 0.22 s. The max
  // and min keep the last step from overshooting.
  arrow.SetLocalScale({bOpenFlag ? std::max(-1.0F, x - step) : std::min(1.0F, x + step), 1, 1});
  view_->mTimeSwitchBtn->androidBackKeyTarget = !bLogWindowShow;
}

void ScenarioGUIPlyBtns::OnClickSwitch() {
  bOpenFlag = !bOpenFlag;
  bAnim = true;
}

void ScenarioGUIPlyBtns::OnClickAuto() {
  bAutoFlag = !bAutoFlag;
  // The label names what the next press does: stop while auto mode runs, auto otherwise.
  view_->mAutoStartTxt->SetText(bAutoFlag ? "停止" : "自動");
  view_->mAutoStopBtn->GetNode().SetActive(bAutoFlag);
  view_->mMarkAuto->SetActive(bAutoFlag);
}

void ScenarioGUIPlyBtns::DispOff() {
  view_->mSimpleAnimTimeSwith->GetNode().SetActive(false);
  view_->mAutoStopBtn->GetNode().SetActive(false);
  view_->mMarkAuto->SetActive(false);
}

void ScenarioGUIPlyBtns::SetFade(bool isFront, FADE_TYPE type, bool immediate) {
  Bind();
  Node& overlay = view_->mFade->GetNode();
  // In front means first among the siblings: the rest of the interface draws over it.
  if (isFront) {
    overlay.SetAsFirstSibling();
  } else {
    overlay.SetAsLastSibling();
  }
  AEImage& noMark = *view_->mNoMark;
  // Ends the playback of an earlier PELKANO_FADE, even when the new type goes no further than
  // moving the overlay.
  noMark.autoPlay = false;
  const int number = static_cast<int>(type);
  if (number < static_cast<int>(FADE_TYPE::PELKANO_FADE) || number > static_cast<int>(FADE_TYPE::RED_OUT)) return;
  if (type == FADE_TYPE::PELKANO_FADE) {
    // This type plays its own clip instead of the coloured overlay, and goes last so that it draws
    // over the overlay placed above. An immediate one jumps to the clip's end.
    noMark.GetNode().SetAsLastSibling();
    noMark.autoPlay = true;
    noMark.SetPlayTime(immediate ? noMark.duration() : 0);
    return;
  }
  view_->mFadeImage->SetColor(FadeColour(type));
  // The fade-in types uncover the picture, the fade-out types cover it.
  const bool in = type == FADE_TYPE::BLACK_IN || type == FADE_TYPE::WHITE_IN || type == FADE_TYPE::RED_IN;
  view_->mFade->ExPlayAnimation(in ? ExCguiStatus::START : ExCguiStatus::END, immediate ? kImmediateTime : 0,
                                immediate ? kImmediateSpeed : 1);
}

// Without a view no fade has been started, which counts as ended. The clip of a PELKANO_FADE is
// not asked about here.
bool ScenarioGUIPlyBtns::IsFadeEnd() { return !view_ || !view_->mFade->ExIsPlaying(); }
