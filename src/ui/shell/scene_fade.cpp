/*
 * Covers the screen with a wipe and later uncovers it, one step per Update. FADE_OUT means
 * covering and FADE_IN uncovering. Request leads to MakeWipe, StartCovering and Cover, where the
 * wipe rests until Restart leads on to StartUncovering and Uncover. Callers raise requestFade_,
 * and it drops once the screen is covered or clear. A wipe is driven by one of three players, and
 * the steps act on whichever is set.
 */
#include "ui/shell/scene_fade.h"

#include "core/animation/ex_animator.h"
#include "core/screen/safe_area_scaler.h"
#include "core/sound/sound_manager.h"
#include "engine/platform/input.h"
#include "engine/templates/resources.h"
#include "engine/ui/view.h"
#include "ui/ae/ae_image.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

using enum FadeStatus;

// Where the one timeline of SCENARIO2 has covered the screen.
constexpr float kCoveredSeconds = 1.65F;

// Plays one stretch of the timeline once. Covering uses 0 to 1.65 seconds, uncovering the rest of
// the same timeline.
void PlaySpan(AEImage& image, float from, float to) {
  image.autoPlay = true;
  image.playLoop = false;
  image.SetPlayOutTime(to);
  image.SetPlayInTime(from);
  image.SetPlayTime(from);
}

struct BattleEndWipeView : View<BattleEndWipeView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/GUI_BattleEndWipe", ""}};
  using View::View;

  // The animator sits on this child, not on the template's root as in the wipes that use Require.
  Ref<ExAnimator> All = Bind<ExAnimator>("All");
};

struct BattleQuitWipeView : View<BattleQuitWipeView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/GUI_BattleQuitWipe", ""}};
  using View::View;

  Ref<CguiAECtrl> AEImage_Quit = Bind<CguiAECtrl>("AEImage_Quit");
  Ref<Node> Txt_Touch = Bind("Txt_Touch");
};

}  // namespace

SceneFade::SceneFade(Node& fadeMask) : SystemFadeMask_(fadeMask) {
  fadeMask.Add<CguiCollider>();
  // A touch only raises a flag, which Update reads; the Back key raises the same one.
  fadeMask.Add<CguiTouchTrigger>().AddListener({this, [this] { TouchFadeMask_ = true; }});
  fadeMask.SetActive(false);
}

void SceneFade::Request(FadeType type) {
  requestFade_ = true;
  // Set whatever was going on, so that the next Update makes a new wipe; MakeWipe removes one that
  // is still there.
  fadeStatus_ = FADE_IN_FINISH;
  fadeType_ = type;
}

void SceneFade::Restart() {
  requestFade_ = true;
  // Also skips the rest of a covering that has not finished.
  fadeStatus_ = FADE_OUT_FINISH;
}

void SceneFade::Close() {
  // Ends the wipe at once, without playing its way out.
  Uncover();
  TouchFadeMask_ = false;
  fadeType_ = FadeType::INVALID;
}

bool SceneFade::IsFinished() const {
  // The status alone is not enough, since Request and Restart themselves set a finished status
  // while their work is still ahead.
  return !requestFade_ && (fadeStatus_ == FADE_IN_FINISH || fadeStatus_ == FADE_OUT_FINISH);
}

bool SceneFade::IsFadeOut() const { return fadeStatus_ == FADE_OUT_PLAYING || fadeStatus_ == FADE_OUT_FINISH; }

void SceneFade::Update() {
  if (platform::Input::Current().WasPressed(platform::Key::Back)) TouchFadeMask_ = true;
  // Only the BATTLE_LOSE wipe sets currentFadeAe_, so a touch shortens no other.
  const bool cutShort = currentFadeAe_ && TouchFadeMask_;
  switch (fadeStatus_) {
    case FADE_IN_FINISH:
      if (requestFade_) MakeWipe();
      break;
    case FADE_OUT_PLAYING:
      // MakeWipe leaves the wipe inactive, which marks it as not started; it begins one Update
      // later. With no wipe at all, IsAnimationDone is true and the screen counts as covered at
      // once.
      if (currentFade_ && !currentFade_->IsActive()) {
        StartCovering();
      } else if (cutShort || IsAnimationDone()) {
        Cover();
      }
      break;
    case FADE_OUT_FINISH:
      // The flag survives Cover, so the touch that cut the covering short hides the prompt as
      // well.
      if (cutShort) txtTouch_->SetActive(false);
      if (requestFade_) StartUncovering();
      break;
    case FADE_IN_PLAYING:
      // A wipe that is gone or was hidden from outside also counts as uncovered, so the mask does
      // not stay up.
      if (!currentFade_ || !currentFade_->IsActive() || IsAnimationDone()) Uncover();
      break;
  }
}

void SceneFade::MakeWipe() {
  // The players are not reset by hand; the later tests rely on their references turning empty when
  // the old wipe is destroyed.
  DropWipe();
  // First, so that a change of scene goes on without a wipe whose template is broken.
  fadeStatus_ = FADE_OUT_PLAYING;
  TouchFadeMask_ = false;
  const auto make = [this](std::string_view path) -> Node& {
    currentFade_ = Resources::Instantiate(path, SystemFadeMask_);
    return *currentFade_;
  };
  switch (fadeType_) {
    case FadeType::SCENARIO:
      currentFadeAnimation_ = make("SceneQuest/GUI/Prefab/GUI_QuestWipe").Require<ExAnimator>();
      break;
    case FadeType::BATTLE_END:
      currentFadeAnimation_ = BattleEndWipeView(make(BattleEndWipeView::kPlaces[0].templatePath)).All;
      break;
    case FadeType::BATTLE_LOSE: {
      const BattleQuitWipeView wipe(make(BattleQuitWipeView::kPlaces[0].templatePath));
      currentFadeAe_ = wipe.AEImage_Quit;
      txtTouch_ = wipe.Txt_Touch;
      break;
    }
    case FadeType::SCENARIO2:
      currentFadeAei_ = make("Cmn/GUI/Prefab/Cmn_Fade_NoMark").Require<AEImage>();
      break;
    // Types without a wipe of their own get the plain fade.
    default:
      currentFadeAnimation_ = make("Cmn/GUI/Prefab/GUI_Fade").Require<ExAnimator>();
  }
  currentFade_->GetOrAdd<SafeAreaScaler>();
  // Update takes the inactive node as the sign to call StartCovering.
  currentFade_->SetActive(false);
  SystemFadeMask_->SetActive(true);
}

void SceneFade::StartCovering() {
  currentFade_->SetActive(true);
  if (currentFadeAnimation_) currentFadeAnimation_->ExPlayAnimation(ExCguiStatus::START);
  if (currentFadeAe_) currentFadeAe_->PlayAnimation(CguiAECtrl::AmimeType::START);
  if (currentFadeAei_) PlaySpan(*currentFadeAei_, 0, kCoveredSeconds);
  // Touches from before the start are forgotten, so they cannot cut this wipe short.
  TouchFadeMask_ = false;
  if (fadeType_ == FadeType::SCENARIO) SoundManager::Play("prd_se_selector_bus_wipeout");
  if (fadeType_ == FadeType::BATTLE_LOSE) SoundManager::Play("prd_se_quest_withdrawal_1");
}

void SceneFade::Cover() {
  if (currentFadeAe_) currentFadeAe_->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
  // The sound is kept so that StartUncovering, or DropWipe after an early Close, can stop it.
  if (fadeType_ == FadeType::BATTLE_LOSE) loseSe_ = SoundManager::Play("prd_se_quest_withdrawal_2");
  fadeStatus_ = FADE_OUT_FINISH;
  // From here IsFinished is true, and the wipe stays until Restart raises the request again.
  requestFade_ = false;
}

void SceneFade::StartUncovering() {
  if (currentFadeAnimation_) currentFadeAnimation_->ExPlayAnimation(ExCguiStatus::END);
  if (currentFadeAe_) currentFadeAe_->PlayAnimation(CguiAECtrl::AmimeType::END);
  if (currentFadeAei_) PlaySpan(*currentFadeAei_, kCoveredSeconds, currentFadeAei_->duration());
  // requestFade_ stays raised while the wipe plays out, and Uncover lowers it.
  fadeStatus_ = FADE_IN_PLAYING;
  if (fadeType_ != FadeType::BATTLE_LOSE) return;
  loseSe_.Stop();
  SoundManager::Play("prd_se_quest_withdrawal_3");
}

void SceneFade::Uncover() {
  // Shared by the normal end and by Close, so both leave the same state: no wipe, no mask, no
  // request.
  DropWipe();
  SystemFadeMask_->SetActive(false);
  fadeStatus_ = FADE_IN_FINISH;
  requestFade_ = false;
}

void SceneFade::DropWipe() {
  // The exchange empties the member as well, so a sound is stopped here only once.
  std::exchange(loseSe_, {}).Stop();
  if (currentFade_) currentFade_->DestroyNow();
}

bool SceneFade::IsAnimationDone() const {
  if (currentFadeAnimation_) return !currentFadeAnimation_->ExIsPlaying();
  if (currentFadeAe_) return !currentFadeAe_->IsPlaying();
  // Without any player the answer is true, which keeps the states moving when a wipe could not be
  // made.
  return !currentFadeAei_ || currentFadeAei_->end();
}
