/*
 * Each frame, Update first handles the parts that never hold the frame, then walks a chain of four
 * checks in which the first false stops the rest and the battle's step. Every check is a small
 * state machine whose state lies in the shared scene state or in the battle, so buttons, window
 * answers and rules only change a value and the next Update acts on it. Whoever pauses the time
 * here also resumes it and then calls AnimeRestart.
 */
#include "battle/flow/endings/pause_overlays.h"

#include "battle/flow/command/battle_input.h"
#include "battle/flow/endings/ending_rules.h"
#include "battle/rules/endings/endings.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/info/info_window.h"
#include "core/animation/ex_animator.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/user/tutorial_util.h"
#include "engine/base/diagnostics.h"
#include "engine/base/numbers.h"
#include "engine/platform/screen.h"
#include "ui/ae/ae_image.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace battle {
namespace {

constexpr int kYes = 1;
constexpr int kPlayerBanner = 1;
constexpr int kVersusBanner = 2;
// These three are bits of tacticsStep and can be set together, so both sides' banners can wait
// while one plays.
constexpr int kBannerPlaying = 8;

void KeepAwake(bool awake) { platform::Screen::Current().neverSleep = awake; }

// A banner plays from its start; it plays on unscaled time, through the pause that it brings.
void Rewind(AEImage& banner) {
  banner.GetNode().SetActive(true);
  banner.SetPlayTime(0);
}

}  // namespace

PauseOverlays::PauseOverlays(BattleSceneState& state, BattleHud& hud, BattleInput& input, FieldUpkeep& upkeep)
    : state_(state), hud_(hud), input_(input), upkeep_(upkeep) {}

// Clears what an earlier visit may have left, so the scene does not come back with a menu open or
// a question half asked.
void PauseOverlays::OnEnableScene() {
  state_.menuStep = MenuStep::Closed;
  state_.retireStep = RetireStep::None;
  state_.infoStep = kInfoClosed;
  state_.tutorialSkip = TutorialSkip::None;
  skipAsked_ = false;
  if (const Ref<Node> menu = hud_.menuPanel()) menu->SetActive(false);
}

bool PauseOverlays::Update() {
  ReturnFromBackground();
  RetireQuestion();
  InfoWindow();
  // The order is a priority: an open menu stops the chain before the tutorial question, mission
  // and tactics are looked at, so those wait with their state unchanged.
  return BattleMenu() && TutorialSkip() && TrainingMission() && Tactics();
}

void PauseOverlays::AnimeRestart() {
  for (Friends* member : state_.b().player) {
    // Resetting the shown value to -1 is all that happens here; the cards' animations follow from
    // it.
    if (FighterView* view = state_.fighters.Find(*member)) view->dspAtr = -1;
  }
}

// Puts back the battle's own choice after BattleMenu has let the screen sleep.
void PauseOverlays::KeepScreenAwake() const {
  const Battle& b = state_.b();
  KeepAwake(KeepsAwake(b.autoOrder, b.noCaptain, b.pvpTraining));
}

// Presses the menu button on the player's behalf, so the return takes the same path as a real
// press. Update ignores the result, and the menu opens through menuStep.
bool PauseOverlays::ReturnFromBackground() {
  const Ref<SceneManager> scenes = SceneManager::Instance();
  if (!scenes || !scenes->returnBackground()) return false;
  if (const Ref<CguiButtonCtrl> menu = input_.GetWidgets().BtnMenu) input_.OnClickButton(*menu);
  return true;
}

void PauseOverlays::RetireQuestion() {
  // Only the Asked state builds the window. It moves on to OnScreen at once, so later frames do
  // not set it up again.
  if (state_.retireStep != RetireStep::Asked) return;
  const battle::RetireQuestion question = input_.RetireQuestionText();
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
  window.Setup(question.title, question.message, CguiOpenWindowCtrl::PresetType::NO_YES, true,
               {&input_, &BattleInput::RetireWindow});
  window.Open();
  state_.retireStep = RetireStep::OnScreen;
}

// Stands outside the chain, so the information window keeps moving in frames that the open menu
// ends.
void PauseOverlays::InfoWindow() {
  if (info_) info_->Frame();
}

bool PauseOverlays::BattleMenu() {
  const Ref<Node> panel = hud_.menuPanel();
  // Without a menu panel nothing can be open, so the chain goes on.
  if (!panel) return true;
  ExAnimator& anim = *hud_.menuGui().anim;
  if (state_.menuStep == MenuStep::Open) {
    // While the menu stays open, every frame ends here and the battle's step does not run.
    if (panel->IsActive()) return false;
    panel->SetActive(true);
    // The window's frame starts hidden, as every window's does: the menu would open unseen and pause the battle.
    anim.GetNode().SetActive(true);
    anim.ExPlayAnimation("Open");
    TimeManager::SetPause(true);
    KeepAwake(false);
    return false;
  }
  if (state_.menuStep == MenuStep::Closing) {
    anim.ExPlayAnimation("Close");
    TimeManager::SetPause(false);
    AnimeRestart();
    // The state is Closed at once, though the closing animation has only begun.
    state_.menuStep = MenuStep::Closed;
    KeepScreenAwake();
    return false;
  }
  // The panel stays until the closing animation is over. The battle already runs during that time,
  // because this path returns true.
  if (panel->IsActive() && !anim.ExIsPlaying()) panel->SetActive(false);
  return true;
}

bool PauseOverlays::TutorialSkip() {
  battle::TutorialSkip& tutorialSkip = state_.tutorialSkip;
  CguiOpenWindowCtrl& question = CanvasManager::HdlOpenWindowServerError();
  using enum battle::TutorialSkip;
  if (tutorialSkip == Asked || tutorialSkip == AskedWhileRunning) {
    // Holds the frame while the question waits for its answer, or while an earlier message still
    // occupies the window.
    if (skipAsked_ || !question.FinishedClose()) return false;
    // It stands on the window of server errors, above the basic window, and only once that is free.
    skipAsked_ = true;
    // Notes whether the battle was paused already, which must happen before SetPause below. The
    // answer keeps this difference, so that a battle paused beforehand is not resumed by the
    // question.
    tutorialSkip = TimeManager::Pause() ? Asked : AskedWhileRunning;
    question.Setup("確認",
                   "要跳過本次戰鬥教學嗎？\n\n"
                   "<color=red><size=24>※將一併跳過下個戰鬥教學\n※本戰鬥教學將無法再次遊玩</size></color>",
                   CguiOpenWindowCtrl::PresetType::NO_YES, true, {this, &PauseOverlays::OnTutorialSkipAnswer});
    question.Open();
    TimeManager::SetPause(true);
    return false;
  }
  if (tutorialSkip != None) {
    // An answer has come in. Its effect waits until the question has closed.
    if (!question.FinishedClose()) return false;
    const TutorialSkipOutcome outcome = TutorialSkipOutcomeOf(tutorialSkip);
    if (outcome.skip) {
      // Skipping returns the time to normal speed, asks for the next tutorial sequence and closes
      // a basic window that may still be open.
      TimeManager::SetTimeScale(1);
      TutorialUtil::RequestNextSequence(state_.resultArgs->battleArgs.tutorialSequence);
      CguiOpenWindowCtrl& basic = CanvasManager::HdlOpenWindowBasic();
      if (!basic.FinishedClose()) basic.ForceClose();
    }
    if (outcome.unpause) {
      TimeManager::SetPause(false);
      AnimeRestart();
    }
    tutorialSkip = None;
    return false;
  }
  return true;
}

// Turns the answer and the remembered pause state into the state that TutorialSkip handles next
// frame. Clearing skipAsked_ lets a later question be shown.
bool PauseOverlays::OnTutorialSkipAnswer(int index) {
  state_.tutorialSkip = TutorialSkipAnswerOf(state_.tutorialSkip, index == kYes);
  skipAsked_ = false;
  return true;
}

// Goes from Due through Playing to Idle. The bonuses are applied only after the banner has played
// and the pause has ended.
bool PauseOverlays::TrainingMission() {
  Battle& b = state_.b();
  TrainingView& training = hud_.training();
  if (b.trainingMissionStep == TrainingMissionStep::Due) {
    // A mission without bonuses is dropped without a banner, and the frame goes on.
    if (b.trainingMissionList.empty()) {
      b.trainingMissionStep = TrainingMissionStep::Idle;
      return true;
    }
    for (AEImage* banner : {training.TrainingMissionAE1.Get(), training.TrainingMissionAE2.Get()}) Rewind(*banner);
    SoundManager::Play("prd_se_info_mission_complete");
    TimeManager::SetPause(true);
    b.trainingMissionStep = TrainingMissionStep::Playing;
    return false;
  }
  if (b.trainingMissionStep == TrainingMissionStep::Playing) {
    // The first banner's end decides for both.
    if (!training.TrainingMissionAE1->end()) return false;
    TimeManager::SetPause(false);
    AnimeRestart();
    b.trainingMissionStep = TrainingMissionStep::Idle;
    for (const DebugParty::TrainingMission& bonus : b.trainingMissionList) ApplyTrainingMissionBonus(b, bonus);
    return false;
  }
  return true;
}

// Plays waiting banners one at a time, the player's first, and only then the queued effects.
bool PauseOverlays::Tactics() {
  Battle& b = state_.b();
  CommandBarView& bar = hud_.bar();
  TacticsView& tactics = hud_.tactics();
  if ((b.tacticsStep & kBannerPlaying) != 0) {
    if (!tactics.TacticsAE->end()) return false;
    TimeManager::SetPause(false);
    AnimeRestart();
    b.tacticsStep &= ~kBannerPlaying;
    return false;
  }
  const auto showBanner = [&](AEImage& banner, const Ref<CguiTextCtrl>& text, const DeckInfo& deck, int bit) {
    // Without a tactics skill the text keeps what it had.
    if (text && deck.tacticsSkill) text->SetText(deck.tacticsSkill->skillInfo);
    Rewind(banner);
    Rewind(*tactics.TacticsAE);
    TimeManager::SetPause(true);
    // Swaps the side's bit for the playing bit. With both sides waiting, 3 becomes 10, then 2 when
    // the player's banner ends, 8 for the opponent's and finally 0.
    b.tacticsStep = (b.tacticsStep & ~bit) | kBannerPlaying;
    SoundManager::Play("prd_se_training_operation");
  };
  if ((b.tacticsStep & kPlayerBanner) != 0) {
    showBanner(*tactics.TacticsPlayerAE, tactics.TacticsPlayerTxt, state_.resultArgs->deck, kPlayerBanner);
    return false;
  }
  if ((b.tacticsStep & kVersusBanner) != 0) {
    showBanner(*tactics.TacticsVersusAE, tactics.TacticsVersusTxt, state_.resultArgs->pvpDeck.value_or(DeckInfo()),
               kVersusBanner);
    return false;
  }
  if (b.tacticsEff.empty()) return true;
  // The queue is emptied before the loop, so an entry plays once and anything queued meanwhile
  // stays for a later frame.
  for (const auto& [chr, name] : std::exchange(b.tacticsEff, {})) {
    // An entry without a fighter stands for the wild power total, which is shown as a tenth of the
    // power. A text that is no number counts from 0.
    if (!chr) {
      // The total counts from what it shows to the new power.
      b.wildPowerBF = ParseInt(bar.NumYaseiTotal->Text()).value_or(0);
      hud_.SetNumYaseiTotal(b.wildPower / 10);
      continue;
    }
    const FighterView* view = state_.fighters.Find(*chr);
    if (!view || !view->model) continue;
    // A revival plays at the model's place as a tracked effect; other names go through the
    // fighter's own effects.
    if (name == FieldUpkeep::kRevival) {
      upkeep_.PlayTracked(std::string(name), view->model->GetNode().LocalPosition(), view->model->GetNode().Layer());
    } else {
      upkeep_.ShowEffect(*chr, name);
    }
    state_.view.ShowStatus(*chr);
    if (const Friends* member = chr->AsFriends(); member && chr->IsPlayerSide()) hud_.DispWaitAction(*member);
  }
  return true;
}

}  // namespace battle
