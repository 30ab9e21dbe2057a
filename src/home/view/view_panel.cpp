/*
 * Runs the view mode by separating wishes from their effects. The buttons and the Back key set
 * vertView_, viewEnd_ or hideView, and Update acts on them over the following frames.
 * UpdateOrientation turns the screen behind a veil, and the scene is left only once the screen is
 * level. Setup resets all of this for a visit; without a character to view, the panel hides and
 * Update merely turns a portrait screen back.
 */
#include "home/view/view_panel.h"

#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/data_manager.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "home/room/home_room.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

constexpr float kNameSeconds = 4;
// At this rate the veil needs 0.2 seconds to cover the screen or to clear.
constexpr float kVeilPerSecond = 5;
constexpr float kVeilHoldSeconds = 1;
// The scene may change this shortly before the veil lifts.
constexpr float kLeaveWithinSeconds = 0.1F;

bool IsPortrait() { return platform::Screen::Current().Orientation() == platform::ScreenOrientation::Portrait; }

}  // namespace

SceneRequest ViewPanel::WayBack(const SceneHomeArgs& args) {
  if (args.sceneName == SceneName::SceneQuest) {
    const auto quest = MakeShared<SceneQuestArgs>();
    quest->selectQuestOneId = args.questOneId;
    return {args.sceneName, quest};
  }
  // A scene other than the quest and the character edit leads back to the plain home, without
  // arguments.
  if (args.sceneName != SceneName::SceneCharaEdit) return {SceneName::SceneHome};
  // Kept arguments return the player to where they were; otherwise the edit scene opens on the
  // viewed character, which charaPackData must then hold.
  if (args.menuBackSceneArgs) return {args.sceneName, args.menuBackSceneArgs};
  const auto overview = MakeShared<SceneCharaEditArgs>();
  overview->detailCharaId = args.charaPackData->id;
  return {args.sceneName, overview};
}

ViewPanel::ViewPanel(HomeState& state, HomeRoom& room, Node& panel, Node& levelList, Node& uprightList)
    : state_(state),
      room_(room),
      panel_(panel),
      view_(panel),
      levelList_(motions_, levelList),
      uprightList_(motions_, uprightList) {
  BindButtons();
  state.onShowView = {this, &ViewPanel::ShowControls};
}

void ViewPanel::BindButtons() {
  using Sound = CguiButtonCtrl::SoundType;
  const auto on = [this](CguiButtonCtrl& button, Sound sound, auto action) {
    const auto click = [this, action] {
      // Checked at each press and for all the buttons: none acts while the mode is ending, the
      // controls are hidden or a motion list is up.
      if (viewEnd_ || !state_.viewChara || state_.hideView || IsListShown()) return;
      room_.SetOpe();
      action();
    };
    button.AddOnClickListener({this, click}, sound);
  };
  on(*view_.back, Sound::CANCEL, [this] { End(); });
  // Only the wish flips here; the screen itself turns in UpdateOrientation once the veil is full.
  on(*view_.screen, Sound::DEFAULT, [this] { vertView_ = !vertView_; });
  on(*view_.hide, Sound::MENU_SLIDE, [this] { HideControls(); });
  on(*view_.position, Sound::DEFAULT, [this] { state_.onNextViewPos(); });
  on(*view_.list, Sound::DEFAULT, [this] {
    // Open reads the chosen situation with at(), which throws on an empty list.
    if (!motions_.contactSituationList.empty()) (vertView_ ? uprightList_ : levelList_).Open();
  });
}

void ViewPanel::Setup(Shared<SceneHomeArgs> args) {
  args_ = std::move(args);
  vertView_ = viewEnd_ = false;
  veil_ = vertViewChg_ = viewNameTim_ = 0;
  // Assigned in place, since both list windows hold a reference to motions_.
  motions_ = state_.viewChara ? TouchMotions::Of(*state_.viewChara) : TouchMotions{};
  panel_->SetActive(static_cast<bool>(state_.viewChara));
  if (!state_.viewChara) return;
  view_.fade->SetAlpha(0);
  view_.name->SetText(state_.viewChara->staticData->GetName());
  view_.controls->GetNode().SetActive(true);
  // END is the animation that brings the controls in and START the one that takes them out.
  // Holding END's last frame shows them in place without a slide.
  view_.controls->ExPauseAnimationLastFrame(ExCguiStatus::END);
  room_.BringForward();
  CanvasManager::SetBgEnable(false);
}

void ViewPanel::HideControls() {
  state_.hideView = true;
  view_.controls->ExPlayAnimation(ExCguiStatus::START, {this, [this] { view_.controls->GetNode().SetActive(false); }});
}

void ViewPanel::ShowControls() {
  // The node stays active until the hiding animation has finished, so a call during it changes
  // nothing and hideView remains set.
  if (view_.controls->GetNode().IsActive()) return;
  state_.hideView = false;
  viewNameTim_ = 0;
  view_.controls->GetNode().SetActive(true);
  view_.controls->ExPlayAnimation(ExCguiStatus::END);
  SoundManager::Play("prd_se_menu_slide");
}

// Asks for a level screen and leaves the scene change to Update.
void ViewPanel::End() {
  viewEnd_ = true;
  vertView_ = false;
}

bool ViewPanel::Update() {
  if (!state_.viewChara) {
    if (IsPortrait()) DataManager::DmUserInfo().optionData->SetDisplayDirection();
    return true;
  }
  // Back first restores hidden controls, and ends the mode only when they are showing and no list
  // is up.
  if (!viewEnd_ && platform::Input::Current().WasPressed(platform::Key::Back)) {
    if (state_.hideView) {
      ShowControls();
    } else if (!IsListShown()) {
      End();
    }
  }
  if (!state_.hideView) viewNameTim_ += TimeManager::DeltaTime();
  view_.serif->SetActive(!state_.hideView && viewNameTim_ < kNameSeconds);
  UpdateOrientation();
  // After a turn the hold runs down from 1 second, so the exit comes about 0.9 seconds later,
  // still under the veil. On a screen that was level and settled the hold is already spent, and
  // the exit comes in the same frame.
  if (viewEnd_ && !IsPortrait() && vertViewChg_ < kLeaveWithinSeconds) {
    const SceneRequest back = WayBack(*args_);
    SceneManager::Instance()->SetNextScene(back.name, back.args);
  }
  return true;
}

void ViewPanel::UpdateOrientation() {
  // That window is not made for an upright screen.
  if (CanvasManager::Windows().IsOpen(WindowId::ServerError)) vertView_ = false;
  const float seconds = TimeManager::DeltaTime();
  // While wish and screen differ, the veil thickens and the hold is refilled. With frames of 0.1
  // seconds it goes 0.5, 1, and the second frame asks for the turn. Once the screen agrees, the
  // hold runs out first and then the veil fades.
  if (vertView_ != IsPortrait()) {
    vertViewChg_ = kVeilHoldSeconds;
    veil_ = Clamp01(veil_ + kVeilPerSecond * seconds);
    UserOptionData& options = *DataManager::DmUserInfo().optionData;
    // Asked again each frame until the screen reports the new orientation.
    if (veil_ >= 1) vertView_ ? options.SetDisplayPortrait() : options.SetDisplayDirection();
  } else if (vertViewChg_ > 0) {
    vertViewChg_ -= seconds;
  } else {
    veil_ = Clamp01(veil_ - kVeilPerSecond * seconds);
  }
  view_.fade->SetAlpha(veil_);
}
