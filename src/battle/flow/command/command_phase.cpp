/*
 * Drives the command step as a small state machine that picks one sub-step a frame and leaves the
 * decisions to the rules and the drawing to the screen. A turn runs from Init through TurnStart to
 * Select, where a frame carries out one action at most. The master skill branches off through
 * Confirm and Skill, with stepCtr as its stage, and Term rests before the step passes to
 * PlayerTurn. The methods steer each other through subStep, stepCtr and the timer in the shared
 * state. The wild power's count runs after the sub-step on each frame and already sees the
 * sub-step just set.
 */
#include "battle/flow/command/command_phase.h"

#include "battle/rules/cards/cards.h"
#include "battle/rules/master/master_skill.h"
#include "battle/rules/targets/targets.h"
#include "battle/rules/turns/card_choice.h"
#include "core/time/time_manager.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_tab_ctrl.h"

namespace battle {
namespace {

// The automatic choice touches once in this many seconds of battle time.
constexpr float kAutoPace = 0.5F;
// How long the choice rests on its last card, on a turn without commands, and after ALL_WAIT.
constexpr float kChosenRest = 0.2F;
constexpr float kNobodyActs = 0.1F;
constexpr float kAllWaitRest = 1.0F;
// Wild power is kept in tenths, so a pool of 125 is announced as a total of 12.
constexpr int kTenths = 10;

}  // namespace

CommandPhase::CommandPhase(BattleSceneState& state, BattleInput& input, CommandScreen& screen,
                           SceneBattleRestartArgs* battleRestartArgs)
    : state_(state), input_(input), screen_(&screen), battleRestartArgs_(battleRestartArgs) {}

// With the timer at 0, the first automatic choice is made without a wait.
void CommandPhase::OnEnableScene() {
  autoTimer = 0;
  wildDisp = 0;
  plasmShown_ = false;
}

void CommandPhase::RunStep(STEP /*step*/) { CommandSelect(); }

// Outside the tutorial this does nothing, so the callers need no test of their own.
void CommandPhase::HandToTutorial() const {
  if (TutorialRuns()) state_.tutorial = Tutorial::INIT;
}

TurnLimits CommandPhase::Limits() const {
  const SceneBattleArgs& start = state_.resultArgs->battleArgs;
  return {.trainingTurn = start.trainingTurn, .pvpTraining = start.pvpTraining};
}

// While the continue offer runs, the sub-steps stand still and only the two refreshes at the end
// go on.
void CommandPhase::CommandSelect() {
  const STEP before = machine().step;
  if (state_.continueStep == 0) {
    switch (machine().subStep) {
      case Sub::TurnStart:
        TurnStart();
        break;
      case Sub::Term:
        if (!CancelCard()) Term();
        break;
      case Sub::Init:
        InitTurn();
        break;
      default:
        // Tested ahead of Skill, Confirm and Select alike: once no member can act, the turn moves
        // on to Term whatever was open.
        if (std::ranges::none_of(b().player, [](const Friends* member) { return CheckAct(*member); })) {
          machine().subStep = Sub::Term;
          machine().SetTimer(kNobodyActs);
        } else if (machine().subStep == Sub::Skill) {
          Skill();
        } else if (machine().subStep == Sub::Confirm) {
          Confirm();
        } else if (!CancelCard()) {
          Select();
        }
        break;
    }
  }
  RefreshWildPower();
  // The deck is told whether this frame has left the step, which is why the step was noted before
  // the dispatch.
  screen_->RefreshDeck(machine().step != before);
}

// The opening of the turn.

void CommandPhase::InitTurn() {
  Battle& battle = b();
  ReadyTurn(battle);
  screen_->DispCardInfo();
  // Stored after ReadyTurn and before OpenTurn, so the snapshot holds the turn before its opening
  // has changed anything.
  SaveSnapshot();
  const TurnOutcome outcome = OpenTurn(battle, Limits());
  screen_->ResetCards();
  switch (outcome) {
    // The sub-step is left as it is here; if nothing else moves it, the opening runs again once
    // continueStep is back at 0.
    case TurnOutcome::kContinueOffer:
      state_.continueStep = 1;
      break;
    case TurnOutcome::kGameClear:
      machine().step = STEP::GameClear;
      break;
    case TurnOutcome::kGameLose:
      machine().step = STEP::GameLose;
      break;
    case TurnOutcome::kWaveClear:
      machine().step = STEP::WaveClear;
      break;
    case TurnOutcome::kTurnStarts:
      machine().subStep = Sub::TurnStart;
      state_.reqCamera = CameraType::Command;
      StartTurnDisplay();
      break;
  }
  screen_->HideDeck();
  screen_->ShowStatuses();
}

void CommandPhase::SaveSnapshot() {
  if (!battleRestartArgs_) return;
  // Set before SaveRestart is handed the arguments, so that it already sees the reset status.
  battleRestartArgs_->battleEndStatus = DataManagerQuest::BattleEndStatus::INVALID;
  // The snapshot stays among the preferences in memory; the player makes room and it is stored again, while the
  // battle goes on.
  if (!SaveRestart(b(), *battleRestartArgs_)) CanvasManager::AskToMakeRoom({this, &CommandPhase::RetrySave}, true);
}

// Only the storing is repeated, not the taking of the snapshot. Each failure asks again with this
// same method as the callback, until a store succeeds.
void CommandPhase::RetrySave() {
  if (!platform::Preferences::Current().TrySave()) CanvasManager::AskToMakeRoom({this, &CommandPhase::RetrySave}, true);
}

void CommandPhase::StartTurnDisplay() {
  const Battle& battle = b();
  // A negative pvpTraining skips the counter and the banner; the camera and the turn's lines
  // follow in either case.
  if (battle.pvpTraining >= 0) {
    const TurnLimits limits = Limits();
    screen_->ShowTurn(TurnText(battle, limits.trainingTurn, limits.pvpTraining), TurnBannerOf(battle.turnCount));
  }
  screen_->FaceCommandCamera();
  screen_->QueueTurnLines(battle.waveTurn);
}

// The dealing.

void CommandPhase::TurnStart() {
  Battle& battle = b();
  // This method runs again on each frame of the wait, so moving stepCtr on at once keeps the cards
  // from being dealt twice.
  if (machine().stepCtr == kSetUpFrame) {
    machine().stepCtr = kAfterSetUp;
    DealCards(battle);
    screen_->ShowDealtCards();
    screen_->DispCardInfo();
  }
  if (!screen_->DeckOpened()) return;
  // The loading sign can only appear once the deck has opened; until then the frame ends above.
  if (!screen_->EnemiesReady()) {
    screen_->ShowLoading(true);
    return;
  }
  screen_->ShowLoading(false);
  // Everything from here on happens once a turn, since the sub-step leaves TurnStart in the same
  // frame.
  StartTurnEffects(battle);
  screen_->ShowStatuses();
  machine().subStep = Sub::Select;
  screen_->SetNumYaseiTotal(battle.wildPower / kTenths);
  ShareWildPower(battle);
  HandToTutorial();
}

// The choice.

bool CommandPhase::CancelCard() {
  Battle& battle = b();
  if (!TakesBack(battle, TutorialRuns(), input_.btnCancel())) return false;
  if (battle.plyCmd.empty()) return true;
  // Holds its own share of the command, because TakeBack removes it from the list and the screen
  // still needs it afterwards.
  const Shared<FriendsCommand> last = battle.plyCmd.back();
  TakeBack(battle);
  // playerSkill loses a negative sign only when the last command is gone; with two commands given,
  // the first take-back leaves it alone.
  if (battle.plyCmd.empty()) battle.playerSkill = std::abs(battle.playerSkill);
  screen_->ShowTakenBack(*last);
  // Also reached from Term, where it calls off the rest after the last card and reopens the
  // choice.
  machine().subStep = Sub::Select;
  state_.view.PlaySound("prd_se_cancel");
  screen_->ShowChainHints(ChainHints(battle, true));
  return true;
}

void CommandPhase::Select() {
  Battle& battle = b();
  screen_->TouchWaitAction(state_.currentTouch);
  SetPlayerTarget(battle, input_.touchTarget());
  bool add = input_.touchAddAction();
  bool skill = input_.btnSkill();
  int artsSlot = input_.touchArts();
  int cardSlot = input_.touchCard();
  // Runs down in manual play too, so switching to auto after half a second or more brings a choice
  // at once.
  autoTimer -= TimeManager::DeltaTime();
  // The player's cards, extra action and skill are overridden here, but the aim taken above still
  // counts in auto mode.
  if (ChoosesAutomatically(battle)) {
    skill = false;
    ChooseAuto(artsSlot, cardSlot, add);
  }
  // Must come before the facts are gathered, as PartyDown compares the HP this call has put in
  // order.
  NormaliseHp(battle);
  const TurnLimits limits = Limits();
  switch (SelectActionOf({.partyDown = PartyDown(battle),
                          .hasTarget = battle.playerTarget != nullptr,
                          .training = battle.trainingBattle,
                          .turnCount = battle.turnCount,
                          .trainingTurn = limits.trainingTurn,
                          .add = add,
                          .skill = skill})) {
    case SelectAction::ContinueOffer:
      state_.continueStep = 1;
      break;
    case SelectAction::GameClear:
      machine().step = STEP::GameClear;
      break;
    case SelectAction::WaveClear:
      machine().step = STEP::WaveClear;
      break;
    case SelectAction::ExtraAction:
      AddAction();
      break;
    case SelectAction::PlayerSkill:
      PressPlayerSkill();
      break;
    case SelectAction::ChooseCard:
      Choose(artsSlot, cardSlot);
      break;
  }
}

void CommandPhase::ChooseAuto(int& artsSlot, int& cardSlot, bool& add) {
  // Cleared before the timer is tested, so the frames between two automatic touches carry no input
  // at all, not the player's.
  artsSlot = cardSlot = 0;
  add = false;
  if (autoTimer > 0) return;
  const AutoInput input = ChooseAutomatically(b());
  autoTimer = kAutoPace;
  if (input.stop) {
    StopAuto();
    return;
  }
  artsSlot = input.artsSlot;
  cardSlot = input.cardSlot;
  add = input.addAction;
}

// Clears both autoOrder and noCaptain, since either one alone would keep ChoosesAutomatically
// true. A duel goes on choosing by itself through pvpTraining.
void CommandPhase::StopAuto() {
  Battle& battle = b();
  battle.autoOrder = 0;
  if (const Ref<CguiToggleButtonCtrl>& toggle = input_.GetWidgets().BtnAuto) toggle->SetToggleIndex(0);
  platform::Screen::Current().neverSleep = false;
  battle.noCaptain = false;
}

// The tutorial moves on even when the rules refuse the extra action; only the sound depends on
// success.
void CommandPhase::AddAction() {
  if (AddExtraAction(b())) state_.view.PlaySound("prd_se_click");
  state_.tutorialAdd = false;
  HandToTutorial();
}

void CommandPhase::Choose(int artsSlot, int cardSlot) {
  Battle& battle = b();
  const Shared<FriendsCommand> cmd = ChooseCard(battle, artsSlot, cardSlot);
  // Most frames end here, with no slot touched or a choice refused; the tutorial's flags must then
  // stay as they are.
  if (!cmd) return;
  Friends& member = *cmd->chara->AsFriends();
  // The rules have numbered the chains; numbering them again tells how the last group ended.
  const ChainNumbering numbering = NumberChains(battle.plyCmd);
  state_.selectCardTime = 0;
  screen_->ShowChosen(*cmd);
  if (!SelectionComplete(battle)) {
    if (member.card) state_.view.ShowHandCard(member);
    screen_->ShowChainHints(ChainHints(battle, false));
  } else {
    screen_->ShowSelectionComplete();
    if (numbering.brokenBySilence) state_.view.PlaySound("prd_se_off_key");
    // The rest in Term leaves a short time in which the last card can still be taken back.
    machine().subStep = Sub::Term;
    machine().SetTimer(kChosenRest);
    // One false for each member puts out the hints that earlier choices have lit.
    screen_->ShowChainHints(std::vector<bool>(battle.player.size(), false));
  }
  screen_->DispCardInfo();
  state_.view.PlaySound(SelectionSound(numbering.lastGroup, battle.noCaptain));
  state_.tutorialCard = state_.tutorialArts = 0;
  HandToTutorial();
  screen_->ShowSelectFrame(member, SelectFrameClip(battle, member));
}

// Comes back each frame until the timer has run out and the enemies are ready, so a slow load
// lengthens the rest.
void CommandPhase::Term() {
  if (!machine().IsTimeOut() || !screen_->EnemiesReady()) return;
  machine().step = STEP::PlayerTurn;
  screen_->TurnToBattle();
}

// The master skill.

void CommandPhase::PressPlayerSkill() {
  // Without a question the skill cannot be asked for now, and the choice simply goes on in Select.
  if (const std::optional<PlayerSkillQuestion> question = AskPlayerSkill(b())) {
    machine().subStep = Sub::Confirm;
    screen_->OpenSkillWindow(*question);
  }
  state_.tutorialSkill = false;
  if (TutorialRuns()) screen_->ClearSkillTutorialMask();
}

// Only informs the tutorial. The sub-step is not left from here, so the window's answer has to
// change it.
void CommandPhase::Confirm() {
  if (TutorialRuns() && !state_.tutorialSkill && screen_->SkillWindowOpened()) state_.tutorial = Tutorial::INIT;
}

// stepCtr 0 means the skill has not been executed. The stage it returns becomes the counter, and
// the next frame branches on it; a counter at kSpent falls to the default and goes back to Select
// without executing again.
void CommandPhase::Skill() {
  Battle& battle = b();
  switch (machine().stepCtr) {
    case 0: {
      const SkillStage stage = ExecPlayerSkill(battle);
      machine().stepCtr = static_cast<int>(stage);
      if (stage == SkillStage::kCardChoice) screen_->ShowSkillChoice(true);
      break;
    }
    case static_cast<int>(SkillStage::kCardChoice):
      CardChoice();
      break;
    case static_cast<int>(SkillStage::kRevivalChoice):
      RevivalChoice();
      break;
    case static_cast<int>(SkillStage::kDone):
      machine().stepCtr = static_cast<int>(SkillStage::kSpent);
      EndPlayerSkill(battle, true);
      machine().subStep = Sub::Select;
      break;
    case static_cast<int>(SkillStage::kAllWait):
      machine().subStep = Sub::Term;
      machine().SetTimer(kAllWaitRest);
      EndPlayerSkill(battle, false);
      break;
    default:
      machine().subStep = Sub::Select;
      EndPlayerSkill(battle, false);
      break;
  }
}

void CommandPhase::CardChoice() {
  constexpr int kChoosing = static_cast<int>(SkillStage::kCardChoice);
  // In the tutorial, input is read only while one of its flags allows it; otherwise the tutorial
  // is started once the notice shows.
  if (!TutorialRuns() || state_.tutorialSkill || state_.tutorialCard > 0) {
    if (input_.btnInfo()) {
      machine().stepCtr = static_cast<int>(SkillStage::kSpent);
      state_.tutorialSkill = false;
      HandToTutorial();
    } else {
      // A touched card wins over touched arts; 0 means neither was touched.
      const int slot = input_.touchCard() > 0 ? input_.touchCard() : input_.touchArts();
      if (ChangeOrderCard(b(), slot)) {
        screen_->DispCardInfo();
        if (b().playerSkillCard < 1) machine().stepCtr = static_cast<int>(SkillStage::kSpent);
        state_.tutorialCard = 0;
        HandToTutorial();
      }
    }
  } else if (screen_->SkillNoticeShown()) {
    state_.tutorial = Tutorial::INIT;
  }
  // Called on each frame: a counter still at the choosing stage means the choice goes on.
  EndChoice(kChoosing);
}

void CommandPhase::RevivalChoice() {
  constexpr int kChoosing = static_cast<int>(SkillStage::kRevivalChoice);
  if (input_.btnInfo()) {
    machine().stepCtr = static_cast<int>(SkillStage::kSpent);
  } else {
    const int slot = input_.touchCard() > 0 ? input_.touchCard() : input_.touchArts();
    // The order matters, as playerSkillCard is read after the revival has had its effect on it.
    if (ResurrectMember(b(), slot) && b().playerSkillCard < 1) machine().stepCtr = static_cast<int>(SkillStage::kSpent);
  }
  EndChoice(kChoosing);
}

void CommandPhase::EndChoice(int choosing) {
  if (machine().stepCtr == choosing) return;
  EndPlayerSkill(b(), true);
  machine().subStep = Sub::Select;
  // Only the card choice opened this display, so a revival has none to close.
  if (choosing == static_cast<int>(SkillStage::kCardChoice)) screen_->ShowSkillChoice(false);
}

// Every frame.

void CommandPhase::RefreshWildPower() {
  Battle& battle = b();
  const Sub sub = machine().subStep;
  // Relies on the order of the SUBSTEP values: all those from Select to Term take part in the
  // hand-over.
  const bool handing = battle.wildPower != 0 && sub >= Sub::Select && sub <= Sub::Term;
  if (handing) {
    WildCount count{.pool = battle.wildPower, .wildDisp = wildDisp};
    const int total = CountWildPower(count, TimeManager::DeltaTime(), sub == Sub::Term);
    battle.wildPower = count.pool;
    wildDisp = count.wildDisp;
    screen_->SetNumYaseiTotal(total);
    if (plasmShown_) {
      // The sign marks the phase: a positive pool waits for the animation, a negative one is
      // counted down. From 125 it turns to -125 and reaches 0 after a second of battle time.
      if (battle.wildPower > 0 && screen_->PlasmShareCounts()) battle.wildPower = -battle.wildPower;
    } else {
      plasmShown_ = true;
      screen_->ShowPlasmShare(true);
      state_.view.PlaySound("prd_se_plasm_release");
    }
  } else {
    // Resetting the progress does not blank the bonuses, because a pool of 0 shows each share in
    // full.
    wildDisp = 0;
    if (plasmShown_) screen_->ShowPlasmShare(false);
    plasmShown_ = false;
  }
  const WildCount shown{.pool = battle.wildPower, .wildDisp = wildDisp};
  for (const Friends* member : battle.player) {
    const int commands = Count(Where(battle.plyCmd, [member](const Shared<FriendsCommand>& cmd) {
      return cmd->chara->AsFriends() && cmd->chara->number == member->number;
    }));
    screen_->ShowWildPowerBonus(*member,
                                ShownWildPower(shown, member->wildPower, PlasmDurationShown(*member), commands));
  }
}

}  // namespace battle
