/*
 * Plays one side's turn, the player's or the opponent's, as a run of sub-steps over the shared
 * step machine. Both sides use the same code, and their differences come from the TurnSide that is
 * passed along. Prepare picks a command and sends it to Chain, Arts or Attack, which lead back to
 * Prepare until no command is left; the end skills, the ailment ticks and TurnEnd follow. Most
 * sub-steps do their one-time work when stepCtr is kSetUpFrame, then wait on the timer, the camera
 * or the display before they write the next sub-step. The actions in the timeline advance every
 * frame apart from this, so one command can still be playing out while the next begins.
 */
#include "battle/flow/turns/party_turn.h"

#include "battle/rules/state/status.h"
#include "battle/rules/tactics/schedules.h"
#include "battle/rules/targets/targets.h"
#include "core/time/time_manager.h"

namespace battle {
namespace {

// The phases of Prepare: the training boss stands again once its fall has been shown, then the next command is looked
// for, and once none is left the turn waits for its last actions to end.
constexpr int kBossCheck = kSetUpFrame;
// Prepare compares these phases by size, so the two boss phases must stay below kNextCommand.
constexpr int kBossRising = 1;
constexpr int kNextCommand = 2;
constexpr int kActionsEnding = 3;

using ActKey = CharaMotionDefine::ActKey;

constexpr float kMotionFade = 0.3F;
constexpr float kMotionFadeLower = 0.15F;
// How long a production may load before the shared loading indicator shows.
constexpr TimeSpan kLoadingNotice = TimeSpan::FromSeconds(1);
// While the laugh's motion is younger than this, the close-up follows the belly.
constexpr float kLaughFollowTime = 0.5F;

constexpr auto kStands = [](const Chara* chr) { return chr->Stands(false); };

}  // namespace

PartyTurn::PartyTurn(BattleSceneState& state, HitTimeline& timeline, TurnDisplay& display)
    : state_(state), timeline_(timeline), display_(display) {}

void PartyTurn::RunStep(STEP step) { Turn(SideOf(step)); }

// A continueStep other than 0 halts the sub-steps, but the actions below go on, so motions already
// started still play out.
void PartyTurn::Turn(const TurnSide& side) {
  if (state_.continueStep == 0) {
    switch (state_.machine.subStep) {
      case SUBSTEP::Init:
        Init(side);
        break;
      case SUBSTEP::SetUp:
        SetUp(side);
        break;
      case SUBSTEP::Scheduled:
        Scheduled(side, false);
        break;
      case SUBSTEP::TopBuf:
        TopBuf(side);
        break;
      case SUBSTEP::Prepare:
        Prepare(side);
        break;
      case SUBSTEP::Chain:
        Chain(side);
        break;
      case SUBSTEP::Arts:
        Arts(side);
        break;
      case SUBSTEP::Attack:
        Attack(side);
        break;
      case SUBSTEP::EndScheduled:
        Scheduled(side, true);
        break;
      case SUBSTEP::EndBuf:
        EndBuf(side);
        break;
      case SUBSTEP::Poison:
        Poison(side);
        break;
      case SUBSTEP::Bleed:
        Tick(side, BuffType::BLEED);
        break;
      case SUBSTEP::Burned:
        Tick(side, BuffType::BURNED);
        break;
      default:
        // A sub-step of no branch of its own ends the turn.
        TurnEnd(side);
        break;
    }
  }
  // Runs after the sub-step, so a command that Attack has just started gets its first update in
  // the same frame.
  UpdateActions(side);
  if (side.partyExtras) CountWildPower();
}

void PartyTurn::UpdateActions(const TurnSide& side) {
  Battle& b = state_.b();
  for (const Shared<FriendsCommand>& cmd : side.Commands(b)) {
    timeline_.UpdateAction(cmd, cmd->kp.empty());
    LandGains(side, cmd);
  }
  for (const Shared<Action>& act : side.Schedules(b)) timeline_.UpdateSkill(act);
  for (const Shared<Action>& act : side.Waiting(b)) {
    // A paralysed waiting skill is never advanced here, which is why EndBuf leaves it out when it
    // waits for the skills to settle.
    if (!act->paralysis) timeline_.UpdateSkill(act);
  }
}

// Works from the end of Advance until dmgkp is set, so LandCommandGains can run many times for one
// command. Attack and UpdateActions may both come here in one frame. Versus and friends battles
// set dmgkp on the first pass; elsewhere hits without damage do not hold it back, and a command
// with no hits sets it at once.
void PartyTurn::LandGains(const TurnSide& side, const Shared<FriendsCommand>& cmd) {
  ActionView& view = timeline_.View(cmd);
  if (view.step <= CMDSTEP::Advance || view.dmgkp) return;
  Battle& b = state_.b();
  // Read before the gains land, so the test below goes by the command as it was on entry.
  const bool wild = cmd->wildPower > 0;
  LandCommandGains(b, *cmd);
  // The number now on screen becomes the start from which CountWildPower counts towards the new
  // total.
  if (wild && side.partyExtras) b.wildPowerBF = display_.WildPowerShown();
  // The MP that damage gives is granted once, when every damage hit has landed.
  view.dmgkp = b.pvpBattle || b.friendsBattle ||
               std::ranges::all_of(cmd->act, [](const Act& hit) { return !hit.dmg || hit.HasLanded(); });
}

void PartyTurn::CountWildPower() {
  const Battle& b = state_.b();
  // Below 1 the number on screen is left alone; Init is what sets it to 0.
  if (b.wildPower < 1) return;
  display_.SetNumYaseiTotal(WildPowerShown(display_.WildPowerShown(), b.wildPower, b.wildPowerBF,
                                           TimeManager::DeltaTime(), state_.machine.step == STEP::PlayerTurn));
}

// Needs a command counter that points into the side's list; at() throws when it is past the end.
FriendsCommand& PartyTurn::Current(const TurnSide& side) {
  Battle& b = state_.b();
  return *side.Commands(b).at(static_cast<std::size_t>(side.CmdCtr(b)));
}

// Gives null both for a character without a view and for a view without a model, so callers test
// the result before use.
CharaModelHandle* PartyTurn::Model(const Chara& chr) const {
  const FighterView* view = state_.fighters.Find(chr);
  return view && view->model ? view->model.Get() : nullptr;
}

Vec3 PartyTurn::HaraPos(const Chara& chr) const {
  const CharaModelHandle* model = Model(chr);
  return model ? model->GetHaraPos() : chr.pos;
}

// ----- Init.

void PartyTurn::Init(const TurnSide& side) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  // The player's branch sets up once and then waits on the display alone. The opponent's branch
  // below waits on the timer.
  if (side.side == Side::Player) {
    if (m.stepCtr == kSetUpFrame) {
      m.stepCtr = kAfterSetUp;
      state_.reqCamera = CameraType::Battle;
      display_.SetBattleCamera(BattleCameraOf(FirstCardOf(b), HugeEnemyOf(b)));
      display_.StartPlayerTurn();
      BeginPlayerTurn(b);
      display_.SetNumYaseiTotal(0);
    }
    // The player's lines of the wave show before the commands play; they also show now that the deck has closed.
    if (display_.DeckShown() || display_.PlayerLinesPending()) return;
    m.subStep = SUBSTEP::SetUp;
    return;
  }

  if (m.stepCtr == kSetUpFrame) {
    const SceneBattleArgs& start = state_.resultArgs->battleArgs;
    // Opening the opponent's turn can already decide the battle. In that case only the step
    // changes, and no camera or banner is requested.
    switch (BeginVersusTurn(b, start.pvpTraining)) {
      case TurnOutcome::kGameClear:
        m.step = STEP::GameClear;
        break;
      case TurnOutcome::kGameLose:
        m.step = STEP::GameLose;
        break;
      default:
        state_.reqCamera = CameraType::Battle;
        // With no banner there is nothing to wait for, so the timer is cleared and only a banner
        // sets it again.
        m.timer = 0;
        // The opponent of a tactics duel opens each pair of turns, which it counts.
        if (b.pvpTraining < 0) {
          display_.ShowTurnBanner(b.turnCount, TurnText(b, start.trainingTurn, start.pvpTraining),
                                  TurnBannerOf(b.turnCount));
          m.timer = kTurnBannerTime;
        }
        break;
    }
    m.stepCtr = kAfterSetUp;
  }
  // The step is tested again because the set-up above may have switched to GameClear or GameLose,
  // whose sub-step must not be touched.
  if (m.step == STEP::VersusTurn && m.IsTimeOut()) m.subStep = SUBSTEP::SetUp;
}

// ----- SetUp and the scheduled and waiting skills.

void PartyTurn::PlaceMembers(const TurnSide& side, bool arrived) {
  // While members walk, only the drawn position moves: pos.z keeps the old row as the start that
  // SteppingDepth works from. The call with `arrived` then writes the new row into pos.z.
  StepState& m = state_.machine;
  for (Friends* member : side.Party(state_.b())) {
    // Fallen members keep their place and take no part in the row change.
    if (!member->Stands(false)) continue;
    const float row = side.basePos + member->offZ;
    if (arrived) member->pos.z = row;
    const Vec3 at{member->pos.x, member->pos.y, arrived ? row : SteppingDepth(member->pos.z, row, m.timer)};
    FighterView& view = state_.fighters.Of(*member);
    // The row step is a walk in place: the model's node moves, since a model's own position request would wait for
    // the next motion to start.
    if (view.obj) view.obj->SetLocalPosition(at);
    // The HP display's position follows the drawn model, not the stored pos, so the two stay
    // together during the walk.
    view.hpPos = at;
  }
}

void PartyTurn::SetUp(const TurnSide& side) {
  StepState& m = state_.machine;
  if (m.stepCtr == kSetUpFrame) {
    bool stepped = false;
    for (Friends* member : side.Party(state_.b())) {
      if (!member->Stands(false)) continue;
      FighterView& view = state_.fighters.Of(*member);
      // INVALID means that this member has no step to play; one member who does step is enough to
      // make the whole side wait.
      if (const ActKey key = RowStepOf(view.nowBack, member->inBack); key != ActKey::INVALID) {
        if (view.model) view.model->PlayAnimation(key, false, -kRowStepTime);
        stepped = true;
      }
      // Kept relative to basePos, which PlaceMembers adds again. With a basePos of 2 and a row
      // depth of 5, offZ is 3 and the member is placed at 5.
      member->offZ = RowDepth(side, member->inBack) - side.basePos;
      // Remembers the row now shown, so the next set-up plays a step only for a new change.
      view.nowBack = member->inBack;
    }
    m.stepCtr = kAfterSetUp;
    m.timer = stepped ? kRowStepTime : 0;
    state_.reqCamera = CameraType::Battle;
  } else {
    PlaceMembers(side, false);
  }
  if (m.IsTimeOut()) m.subStep = SUBSTEP::Scheduled;
}

// Serves both timings: the start of the turn, which leads to TopBuf, and the end, which leads to
// EndBuf.
void PartyTurn::Scheduled(const TurnSide& side, bool isEnd) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  if (m.stepCtr == kSetUpFrame) {
    // The walk of SetUp is over, so the members' rows become final before any skill fires.
    if (!isEnd) PlaceMembers(side, true);
    display_.HideScheduledSkills(side.side);
    // Those of the last timing have been shown.
    b.scheduleActionDup.clear();
    FireSchedules(b, side.Schedules(b), isEnd);
    // The list was emptied just before firing, so its content tells whether this timing fired
    // anything. If not, no time is spent on showing skills.
    m.timer = b.scheduleActionDup.empty() ? 0 : kSkillShowTime;
    m.stepCtr = kAfterSetUp;
  } else {
    display_.DispScheduledSkill(side.side);
  }
  if (m.IsTimeOut()) m.subStep = isEnd ? SUBSTEP::EndBuf : SUBSTEP::TopBuf;
}

// A motion that does not loop is taken as a pose still being entered. Characters without a model
// hold nothing up, and an empty list counts as ready.
bool PartyTurn::WaitingPosesLoop(const TurnSide& side) const {
  for (const Shared<Action>& act : side.Waiting(state_.b())) {
    const CharaModelHandle* model = Model(*act->chara);
    if (model && !model->IsLoopAnimation()) return false;
  }
  return true;
}

void PartyTurn::TopBuf(const TurnSide& side) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  // Only the side with the party extras can have skills that the master skill set waiting, so the
  // opponent never takes the longer wait.
  const bool skillWaits = side.partyExtras && b.playerSkillWait != 0;
  if (m.stepCtr == kSetUpFrame) {
    display_.ClearWaitIcons();
    const Action* standing = nullptr;
    for (const Shared<Action>& act : side.Waiting(b)) {
      if (!act->paralysis) {
        if (CharaModelHandle* model = Model(*act->chara)) {
          // If the model reports the start and the loop as the same animation, the loop is played
          // straight away.
          const ActKey pose = model->IsSameAnimation(ActKey::STAND_BY_ST, ActKey::STAND_BY_LP) ? ActKey::STAND_BY_LP
                                                                                               : ActKey::STAND_BY_ST;
          model->PlayAnimation(pose, false, 1, kMotionFade, kMotionFadeLower);
        }
        // Overwritten on each pass, so the camera gets the last waiting skill that is not
        // paralysed.
        standing = act.Get();
      }
      if (ExecTopBuf(b, *act)) display_.AddWaitIcon(*act->chara, act->paralysis, false);
    }
    // Without an icon the timer is 0 and the sound is left out, so a side with nothing to show
    // goes straight on.
    m.timer = display_.HasWaitIcons() ? kSkillShowTime : 0;
    if (display_.HasWaitIcons()) display_.PlaySe("prd_se_standby_skill_info");
    state_.reqCamera = CameraType::Battle;
    m.stepCtr = kAfterSetUp;
    display_.HideWaitSkills(side.side);
    if (side.side == Side::Versus) display_.DispWaitSkill(side.side);
    // The master skill made the waiting skills fire: the camera looks at them.
    if (standing && skillWaits) {
      state_.reqCamera = CameraType::Wait;
      display_.SetSkillCamera(*standing);
    }
  } else {
    display_.DispWaitSkill(side.side);
  }
  if (skillWaits && !WaitingPosesLoop(side)) return;
  // The party's turn also waits until the camera has arrived, at a ratio of 1; the opponent's turn
  // goes by the timer alone.
  if (m.IsTimeOut() && (!side.partyExtras || state_.cameraRatio >= 1)) m.subStep = SUBSTEP::Prepare;
}

// ----- Prepare.

bool PartyTurn::TrainingBossHolds() {
  // Returns true while the turn must wait for the boss. It matters only in a training battle whose
  // boss index is valid, and it moves stepCtr on to kNextCommand by itself once the boss is ready.
  Battle& b = state_.b();
  StepState& m = state_.machine;
  if (!b.trainingBattle || !HasIndex(b.emyWave, b.boss)) return false;
  Enemy& boss = *b.emyWave[b.boss];
  const CharaModelHandle* model = Model(boss);
  if (m.stepCtr == kBossCheck) {
    // Above its escape HP the boss has not been brought down, so commands go on at once.
    if (boss.nowHp > boss.escapeHp) {
      m.stepCtr = kNextCommand;
      return false;
    }
    // It stands again once its fall has been shown to its end.
    if (boss.death && !(model && model->IsModelActive())) {
      ReviveFallenTrainingBoss(b, false);
      m.stepCtr = kBossRising;
    }
    return true;
  }
  if (m.stepCtr == kBossRising) {
    // The boss counts as risen when its motion loops again; without a model, the cleared death
    // flag is enough.
    if (boss.death || (model && !model->IsLoopAnimation())) return true;
    m.stepCtr = kNextCommand;
  }
  return false;
}

// Every command must be idle, not just the last one, since earlier actions may still be playing. A
// character who is covering another, or returning from it, also holds the turn.
bool PartyTurn::ActionsOver(const TurnSide& side) {
  Battle& b = state_.b();
  for (const Shared<FriendsCommand>& cmd : side.Commands(b)) {
    if (!timeline_.IsIdle(*cmd)) return false;
  }
  bool covering = false;
  b.ForEachChara([&](const Chara& chr) {
    const FighterView* view = state_.fighters.Find(chr);
    if (view && (view->cover || view->coverStep >= 1)) covering = true;
  });
  return !covering;
}

void PartyTurn::Prepare(const TurnSide& side) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  if (side.partyExtras && m.stepCtr < kNextCommand && TrainingBossHolds()) return;
  // Lifts the phase past the boss checks when there was no boss to wait for, and leaves
  // kActionsEnding as it is.
  m.stepCtr = std::max(m.stepCtr, kNextCommand);

  const bool partyDown = side.partyExtras && std::ranges::none_of(b.player, kStands);
  // The next command is looked for once: the opponent's aim is drawn from the rules' stream, so that the battle does
  // not depend on the frames that the last action's end takes.
  Shared<FriendsCommand> next;
  if (!partyDown && m.stepCtr == kNextCommand) {
    next = NextFriendsCommand(b, side.side == Side::Player);
    // Leaving kNextCommand stops the search for good, and the later frames only ask whether the
    // actions are over.
    if (!next) m.stepCtr = kActionsEnding;
  }
  switch (PrepareChoiceOf({.partyDown = partyDown,
                           .commandLeft = next != nullptr,
                           .target = next != nullptr,
                           .actionsOver = m.stepCtr == kActionsEnding && ActionsOver(side)})) {
    case PrepareChoice::kContinueOffer:
      state_.continueStep = 1;
      break;
    case PrepareChoice::kStart:
      // The sub-step depends on the command found: its chain, its arts or its plain attack comes
      // first.
      m.subStep = PlaySubStepOf(*next);
      if (next->card) display_.PlayCardImages(*next);
      break;
    case PrepareChoice::kEnd:
      // The frame that ends the command phase still draws the opponent's waiting skills, through
      // the case below.
      m.subStep = SUBSTEP::EndScheduled;
      [[fallthrough]];
    case PrepareChoice::kWait:
      if (side.side == Side::Versus) display_.DispWaitSkill(side.side);
      break;
  }
  display_.EndChainCount(side.side);
  if (side.side == Side::Player) {
    b.playerTarget = nullptr;
    if (b.tutorialStep == TutorialStep::INFO1_3_1 || b.tutorialStep == TutorialStep::INFO1_3_2 ||
        b.tutorialStep == TutorialStep::INFO1_3_3) {
      // Steps on by enum value, so each of these three tutorial steps must be followed directly in
      // TutorialStep by the one that comes after it.
      b.tutorialStep = static_cast<TutorialStep>(static_cast<int>(b.tutorialStep) + 1);
    }
  }
}

// ----- Chain.

void PartyTurn::Chain(const TurnSide& side) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  FriendsCommand& head = Current(side);
  if (m.stepCtr == kSetUpFrame) {
    m.stepCtr = kAfterSetUp;
    // Borrowed here to count the chain's living members. With three of them, the first speaks
    // CHA01, the other two CHA02, and the production is given 3.
    b.chainCount = 0;
    for (const std::weak_ptr<FriendsCommand>& link : head.chainLst) {
      const Shared<FriendsCommand> member = link.lock();
      // The links are weak, so a command that is gone is skipped and not counted.
      if (!member) continue;
      if (CharaModelHandle* model = Model(*member->chara)) {
        model->PlayAnimation(ActKey::ACCENT, false, 1, kMotionFade, kMotionFadeLower);
      }
      display_.PlayVoice(*member->chara, b.chainCount == 0 ? VOICE_TYPE::CHA01 : VOICE_TYPE::CHA02);
      ++b.chainCount;
    }
    display_.ClearWaitIcons();
    for (const Shared<FriendsCommand>& joiner : head.joinLst) {
      if (joiner) display_.AddWaitIcon(*joiner->chara, joiner->paralysis, joiner->silence);
    }
    if (display_.HasWaitIcons()) display_.PlaySe("prd_se_standby_skill_info");
    const CharaDef::OrderCardType card = head.card ? head.card->card.type : CharaDef::OrderCardType::INVALID;
    display_.StartChainProduction(side.side, head, b.chainCount, ChainOptionOf(side, card, b.chainCount, b));
    // The banner is looked at from the next frame on, after the production has been started.
    return;
  }
  if (display_.ChainBannerPlays()) {
    display_.DispWaitSkill(side.side);
    return;
  }
  // The chain's counts and the extra-action points that it earns; the counter starts again.
  OpenChain(b, head);
  m.subStep = head.arts >= 1 ? SUBSTEP::Arts : SUBSTEP::Attack;
  display_.EndChainProduction(side.side);
}

// ----- Arts.

void PartyTurn::Arts(const TurnSide& side) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  FriendsCommand& cmd = Current(side);
  if (m.stepCtr == static_cast<int>(ArtsPhase::Start)) {
    // Paid once, in the Start phase and before the tickling is settled, so a tickled character has
    // already spent the MP.
    PayArts(b, cmd);
    ++b.chainCount;
    const ArtsPhase phase =
        ArtsStartOf(cmd.actParam && !cmd.actParam->authParam.authName.empty(), state_.superSpeed, cmd.tickle);
    // Start as the answer means that there is neither a production to load nor a tickling to show,
    // so the attack begins directly.
    if (phase == ArtsPhase::Start) {
      m.subStep = SUBSTEP::Attack;
      // Shown here because Attack shows the chain count only for commands without arts. The Load
      // phase does the same for those with a production.
      if (cmd.chain > 0) display_.DispChainCount(side.side);
      return;
    }
    m.stepCtr = static_cast<int>(phase);
  }
  switch (static_cast<ArtsPhase>(m.stepCtr)) {
    case ArtsPhase::Load:
    // Reload is where a resisted tickling comes back in; it loads like Load but does not pay
    // again.
    case ArtsPhase::Reload:
      m.stepCtr = static_cast<int>(ArtsPhase::Loading);
      if (cmd.chain > 0) display_.DispChainCount(side.side);
      display_.LoadProduction(side, cmd);
      // Start of the wait for the loading notice. A production ready after 0.4 seconds never shows
      // the indicator; one that takes 1.5 seconds shows it after the first second and hides it
      // when it plays.
      authLoading = TimeManager::SystemNow();
      break;
    case ArtsPhase::Loading:
      if (display_.ProductionLoaded()) {
        m.stepCtr = static_cast<int>(ArtsPhase::Playing);
        display_.PlayProduction(cmd);
        display_.SetLoading(false);
      } else if (TimeManager::SystemNow() - authLoading > kLoadingNotice) {
        display_.SetLoading(true);
      }
      break;
    case ArtsPhase::Playing:
      if (display_.ProductionFinished()) {
        display_.EndProduction();
        m.subStep = SUBSTEP::Attack;
      }
      break;
    // The remaining phases belong to the tickling, which moves stepCtr along by itself.
    default:
      Tickle(side, cmd);
      break;
  }
}

// Goes through opening, laugh and result, one phase at a time. It ends either in Reload, which
// plays the arts after all, or back in Prepare with the command skipped.
void PartyTurn::Tickle(const TurnSide& side, FriendsCommand& cmd) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  Chara& chr = *cmd.chara;
  const CharaModelHandle* model = Model(chr);
  // False without a model, so the Laughing phase then passes directly to the result instead of
  // waiting for a motion that cannot end.
  const bool laughs =
      model && (model->IsCurrentAnimation(ActKey::LAUGH) || model->IsCurrentAnimation(ActKey::LAUGH_SHORT));
  const Vec3 effectAt{0, 0, side.tickleEffectZ};
  switch (static_cast<ArtsPhase>(m.stepCtr)) {
    case ArtsPhase::TickleStart: {
      // The tickling waits until the command before has played out.
      const int ctr = side.CmdCtr(b);
      // The first command has none before it, so it starts its tickling at once.
      if (ctr > 0 && !timeline_.IsIdle(*side.Commands(b).at(static_cast<std::size_t>(ctr - 1)))) return;
      m.stepCtr = static_cast<int>(ArtsPhase::TickleOpen);
      state_.reqCamera = CameraType::Dead;
      // The belly position is stored, so the later phases aim at this point until the laugh moves
      // it.
      tickleHara_ = HaraPos(chr);
      display_.SetDeadCamera(tickleHara_ + side.tickleCameraFar, tickleHara_, false);
      display_.StartTickle();
      display_.PlaySe("prd_se_tickle_start");
      return;
    }
    case ArtsPhase::TickleOpen: {
      if (display_.TickleStartPlays()) return;
      m.stepCtr = static_cast<int>(ArtsPhase::Laughing);
      state_.reqCamera = CameraType::Dead;
      // The close-up steps in by 1.5 towards the character.
      Vec3 closer = side.tickleCameraFar;
      // The sign decides the direction: a distance of 5 becomes 3.5, and -5 becomes -3.5, so both
      // sides move closer.
      closer.z += side.tickleCameraFar.z > 0 ? -1.5F : 1.5F;
      display_.SetDeadCamera(tickleHara_ + closer, tickleHara_, false);
      if (CharaModelHandle* laugh = Model(chr)) {
        laugh->PlayAnimation(LaughOf(b.timeScale), false, 1, kMotionFade, kMotionFadeLower);
      }
      display_.StartLaugh(side, chr, tickleHara_ + effectAt);
      display_.PlayVoice(chr, VOICE_TYPE::JAM01);
      return;
    }
    case ArtsPhase::Laughing:
      if (model && laughs && model->GetMotionTime() < kLaughFollowTime) {
        tickleHara_ = HaraPos(chr);
        display_.SetDeadCamera(tickleHara_ + side.tickleCameraNear, tickleHara_, true);
        display_.MoveLaugh(tickleHara_ + effectAt);
      }
      // Measured by the motion's own time. The second voice is for a character who gives in, and
      // the phase change keeps it from playing twice.
      if (model && laughs && model->GetMotionTime() >= LaughVoiceTime(LaughOf(b.timeScale))) {
        if (cmd.tickle >= 1) display_.PlayVoice(chr, VOICE_TYPE::JAM02);
        m.stepCtr = static_cast<int>(ArtsPhase::Laughed);
      }
      // Falls through so that a laugh which ends before the voice time still reaches the result.
      [[fallthrough]];
    case ArtsPhase::Laughed:
      if (!laughs) {
        m.stepCtr = static_cast<int>(ArtsPhase::TickleResult);
        display_.EndLaugh();
        display_.ShowTickleResult(side, cmd.tickle > 0);
        // The voice's length sets how long the result stays; a character who resists says nothing,
        // and 0 is passed on.
        const float voice = cmd.tickle >= 1 ? display_.PlayVoice(chr, VOICE_TYPE::JMF01) : 0;
        m.timer = TickleResultTime(voice);
        display_.PlaySe(cmd.tickle > 0 ? side.tickledSound : side.resistedSound);
      }
      return;
    case ArtsPhase::TickleResult:
      // Both the result's animation and the timer must be over, so neither the picture nor the
      // voice is cut short.
      if (display_.TickleResultPlays() || !m.IsTimeOut()) return;
      display_.HideTickleResult();
      if (cmd.tickle < 1) {
        // Resisted: the production follows in the next frame.
        m.stepCtr = static_cast<int>(ArtsPhase::Reload);
        return;
      }
      // Tickled: the arts is lost, and its MP stays spent.
      m.subStep = SUBSTEP::Prepare;
      // Moving the counter on here drops the command, as Attack, which normally does this, is not
      // reached.
      ++side.CmdCtr(b);
      if (side.partyExtras) display_.UpdateActionCard(cmd);
      return;
    default:
      return;
  }
}

// ----- Attack.

bool PartyTurn::HugeEnemyFalls() const {
  // The fade counts as part of the fall. Otherwise a huge enemy that is down holds the command for
  // as long as its model is active.
  if (display_.HugeFadePlays()) return true;
  return std::ranges::any_of(state_.b().emyWave, [this](const Enemy* enemy) {
    const CharaModelHandle* model = Model(*enemy);
    return enemy->huge >= 2 && !enemy->Stands(false) && model && model->IsModelActive();
  });
}

void PartyTurn::Attack(const TurnSide& side) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  // Held as a shared pointer, not through Current, because the timeline is handed the command
  // itself.
  const Shared<FriendsCommand> cmd = side.Commands(b).at(static_cast<std::size_t>(side.CmdCtr(b)));
  if (m.stepCtr == kSetUpFrame) {
    m.stepCtr = kAfterSetUp;
    // Read before StartCommand, so the later test goes by the command as Prepare chose it.
    const bool wildChain = cmd->wildChain > 0;
    StartCommand(b, *cmd);
    // A command with arts has had its chain count shown in Arts, and it gets no action card here.
    if (cmd->arts < 1) {
      if (cmd->chain > 0) display_.DispChainCount(side.side);
      display_.StartActionCard(side.side, *cmd);
    }
    if (wildChain && side.partyExtras) b.wildPowerBF = display_.WildPowerShown();
    // Only the command that carries the chain's list does this: its second member plays the accent
    // while the first one acts.
    if (cmd->chainLst.size() > 1) {
      if (const Shared<FriendsCommand> second = cmd->chainLst[1].lock()) {
        if (CharaModelHandle* model = Model(*second->chara)) {
          model->PlayAnimation(ActKey::ACCENT, false, 1, kMotionFade, kMotionFadeLower);
        }
      }
    }
    timeline_.Start(cmd);
    return;
  }

  if (side.partyExtras && (b.tutorialStep == TutorialStep::BATTLE1_3_1 || b.tutorialStep == TutorialStep::BATTLE1_3_2 ||
                           b.tutorialStep == TutorialStep::BATTLE1_3_3)) {
    // Once every hit has landed, the tutorial is switched on, and its driver takes the place of
    // the step methods from the next frame.
    if (std::ranges::all_of(cmd->act, [](const Act& hit) { return hit.HasLanded(); })) state_.tutorial = Tutorial::INIT;
  }

  ActionView& view = timeline_.View(cmd);
  const bool landed = view.step > CMDSTEP::Advance;
  LandGains(side, cmd);

  const std::vector<Shared<FriendsCommand>>& commands = side.Commands(b);
  // Looks one command ahead for the chain test. With three commands and the counter at 1 it reads
  // index 2; at 2 the index 3 is out of range and counts as not chained.
  const std::size_t nextIdx = static_cast<std::size_t>(side.CmdCtr(b)) + 1;
  const bool finished =
      CommandFinished(side, {.ended = view.step == CMDSTEP::End,
                             .retreated = view.step >= CMDSTEP::Retreat,
                             .reflectEmpty = cmd->reflect.empty(),
                             .nextChained = nextIdx < commands.size() && commands[nextIdx]->chain >= 1,
                             .actTim = view.actTim,
                             .nextActionTime = cmd->actParam ? cmd->actParam->motionParam.nextActionTime : 0,
                             .hitsLanded = std::ranges::all_of(
                                 cmd->act, [](const Act& hit) { return hit.HasLanded(); }),
                             .hugeFalling = side.partyExtras && HugeEnemyFalls()});
  if (finished) {
    FinishCommand(b, *cmd);
    m.subStep = SUBSTEP::Prepare;
    // Prepare goes on from the new counter value, while UpdateActions keeps advancing this command
    // until its own end.
    ++side.CmdCtr(b);
    if (side.partyExtras) display_.UpdateActionCard(*cmd);
  } else if (view.step == CMDSTEP::Retreat || (side.partyExtras && view.step == CMDSTEP::End)) {
    // A command that is not finished yet gives the camera back as soon as its actor retreats; the
    // party also does so at End.
    state_.reqCamera = CameraType::Battle;
  }
  display_.ShowActionCard(side.side, *cmd, landed, finished || view.step >= CMDSTEP::Retreat);
}

// ----- The end of the turn.

void PartyTurn::EndBuf(const TurnSide& side) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  if (m.stepCtr == kSetUpFrame) {
    m.stepCtr = kAfterSetUp;
    display_.ClearWaitIcons();
    for (const Shared<Action>& act : side.Waiting(b)) {
      if (ExecEndBuf(b, *act)) display_.AddWaitIcon(*act->chara, act->paralysis, false);
    }
    m.timer = display_.HasWaitIcons() ? kSkillShowTime : 0;
    if (display_.HasWaitIcons()) display_.PlaySe("prd_se_standby_skill_info");
    for (const Shared<Action>& act : side.Waiting(b)) {
      CharaModelHandle* model = Model(*act->chara);
      // Characters who are in another motion by now are left alone; only those still standing by
      // leave that pose.
      if (!model || !(model->IsCurrentAnimation(ActKey::STAND_BY_ST) || model->IsCurrentAnimation(ActKey::STAND_BY_LP)))
        continue;
      // If the ending pose is the same animation as the current one, the model goes to idling
      // instead.
      const ActKey pose = model->IsSameAnimation(model->GetCurrentAnimation(), ActKey::STAND_BY_EN)
                              ? ActKey::IDLING
                              : ActKey::STAND_BY_EN;
      model->PlayAnimation(pose, false, 1, kMotionFade, kMotionFadeLower);
    }
    if (!side.partyExtras) {
      state_.reqCamera = CameraType::Battle;
    } else if (display_.CameraInForce() != CameraType::Wait) {
      // Reached only when the camera is not on the waiting skills, so a waiting camera stays where
      // it is.
      state_.reqCamera = b.tutorialStep == TutorialStep::BATTLE4_3_1 ? CameraType::Tutorial4 : CameraType::Battle;
    }
    display_.HideWaitSkills(side.side);
    return;
  }
  const bool skillWaits = side.partyExtras && b.playerSkillWait != 0;
  bool done = true;
  for (const Shared<Action>& act : side.Waiting(b)) {
    if (act->paralysis) continue;
    // One unsettled skill is enough to hold the turn. With skills set waiting by the master skill,
    // the poses must have reached their loop as well.
    if (!timeline_.IsSettled(*act)) done = false;
    const CharaModelHandle* model = Model(*act->chara);
    if (skillWaits && model && !model->IsLoopAnimation()) done = false;
  }
  if (side.partyExtras && b.tutorialStep == TutorialStep::INFO4_4_1) {
    // The turn holds until the tutorial moves on.
    m.timer = 2;
  } else if (side.partyExtras && b.tutorialStep == TutorialStep::BATTLE4_3_1) {
    // Refilled each frame, so the turn cannot time out here; when the skills are done, the
    // tutorial takes over.
    m.timer = 2;
    if (done) state_.tutorial = Tutorial::INIT;
  } else if (done && m.IsTimeOut()) {
    m.subStep = SUBSTEP::Poison;
  }
  display_.DispWaitSkill(side.side);
}

void PartyTurn::Poison(const TurnSide& side) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  if (m.stepCtr == kSetUpFrame) {
    m.stepCtr = kAfterSetUp;
    // A failed status reflection is counted against the side, and the turn goes on.
    if (!ReflectStatus(b)) ++side.Errors(b);
    // Whether the side still has anyone to aim at. The opponent's question is asked without a draw.
    const bool goesOn = TicksFollow(b, side.tickSide);
    if (side.side == Side::Player) {
      if (b.playerTarget) {
        b.playerTarget = nullptr;
      } else {
        display_.DropEnemyLines();
      }
    }
    if (!goesOn) {
      // Nobody is left to aim at, so all three ailment sub-steps are skipped.
      m.subStep = SUBSTEP::TurnEnd;
    } else if (TickDue(b, side.tickSide, BuffType::POISON)) {
      state_.reqCamera = side.poisonCamera;
      m.timer = kTickTime;
      // The camera move and the fade begin now, and the damage waits until the camera has arrived.
      display_.FadeOtherSide(side, false, kSideFadeTime);
    } else {
      m.subStep = SUBSTEP::Bleed;
    }
    return;
  }
  if (m.stepCtr == kTickLands) {
    if (state_.cameraRatio < 1) return;
    display_.CullOtherSide(side, false);
    TickPoison(b, side.tickSide);
    m.stepCtr = kTickShown;
    // If someone standing bleeds, the timer is set anew for the step to Bleed; otherwise what is
    // left of kTickTime runs out.
    if (std::ranges::any_of(b.bleedChr, kStands)) m.timer = kNextTickTime;
    return;
  }
  if (m.IsTimeOut()) m.subStep = SUBSTEP::Bleed;
}

// Bleed and Burned share this method; they differ in the damage call, the next sub-step, and the
// look ahead for burned characters, which only Bleed needs.
void PartyTurn::Tick(const TurnSide& side, BuffType ailment) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  const bool bleed = ailment == BuffType::BLEED;
  const SUBSTEP next = bleed ? SUBSTEP::Burned : SUBSTEP::TurnEnd;
  if (m.stepCtr == kSetUpFrame) {
    m.stepCtr = kAfterSetUp;
    // The entry knows whether the camera is already on this side from an earlier tick, so that it
    // need not be moved again.
    const TickEntry entry =
        TickEntryOf(TickDue(b, side.tickSide, ailment), display_.CameraInForce() == side.poisonCamera, next);
    if (entry.skipTo) {
      m.subStep = *entry.skipTo;
      return;
    }
    m.timer = entry.timer;
    if (entry.moveCamera) {
      state_.reqCamera = side.poisonCamera;
      display_.FadeOtherSide(side, false, kSideFadeTime);
    }
    return;
  }
  if (m.stepCtr == kTickLands) {
    if (state_.cameraRatio < 1) return;
    display_.CullOtherSide(side, false);
    if (bleed) {
      TickBleed(b, side.tickSide);
      if (std::ranges::any_of(b.burnedChr, kStands)) m.timer = kNextTickTime;
    } else {
      TickBurned(b, side.tickSide);
    }
    // Marks the damage as dealt, so the frames that follow only wait for the timer.
    m.stepCtr = kTickShown;
    return;
  }
  if (m.IsTimeOut()) m.subStep = next;
}

void PartyTurn::TurnEnd(const TurnSide& side) {
  Battle& b = state_.b();
  StepState& m = state_.machine;
  if (m.stepCtr == kSetUpFrame) {
    m.stepCtr = kAfterSetUp;
    // Brings back the other side, which the ticks may have faded and culled.
    display_.CullOtherSide(side, true);
    display_.FadeOtherSide(side, true, side.fadeInTime);
    display_.HideActionCards(side.side);
    if (side.side == Side::Player) {
      // The player's turn always hands on in its first frame, so PlayerTurnEndOf must give a step
      // here; the code below is for the opponent.
      m.step = *PlayerTurnEndOf(b.pvpBattle, b.friendsBattle).step;
      return;
    }
  }
  // The opponent's turn hands on once both sides have aimed again; the party's aim is asked without a draw.
  SetPlayerTarget(b, -1);
  const TurnEndChoice choice =
      VersusTurnEndOf(std::ranges::any_of(b.player, kStands), b.playerTarget != nullptr, b.trainingBattle);
  if (choice.step) {
    m.step = *choice.step;
  } else {
    // The step is left as it is while the continue offer stands, so this sub-step asks the same
    // question again if the machine has not been moved when continueStep is back at 0.
    state_.continueStep = 1;
  }
  // The target served only for the question above and must not carry over into the next turn.
  b.playerTarget = nullptr;
}

}  // namespace battle
