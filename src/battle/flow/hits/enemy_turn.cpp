/*
 * Runs the enemies' turn as a chain of sub-steps, one handler a frame. A handler with a set-up
 * does it while stepCtr is kSetUpFrame, then waits for its own condition before it names the next
 * sub-step. Prepare and Attack alternate, one command at a time, until the rules give no more
 * commands and the timelines are idle. Scheduled comes both before the commands and after them;
 * the ailment ticks follow, and TurnEnd picks the step after the turn. The playing of hits and
 * effects is left to the HitTimeline, whose step for a command tells Attack when that command is
 * over.
 */
#include "battle/flow/hits/enemy_turn.h"

#include "battle/flow/turns/turn_rules.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/state/status.h"
#include "battle/rules/targets/targets.h"
#include "battle/rules/turns/side_turns.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/production/cut_in_productions.h"
#include "engine/base/diagnostics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "render/layers/game_layers.h"

namespace battle {
namespace {

// The phases of TurnEnd after its set-up: a fallen training boss stands again once its fall has been shown, and the
// turn is over once it stands.
constexpr int kBossCheck = kAfterSetUp;
constexpr int kBossRising = 2;
constexpr int kTurnOver = 3;

// How long the fired scheduled skills are shown, and the shorter wait when another tick follows; a tick's own dwell is
// the party's (turn_rules.h).
constexpr float kScheduledTime = 2.5F;
constexpr float kTickFollows = 0.5F;
// The party takes 0.25 to fade out before the first tick that is shown, and 0.5 to come back in
// TurnEnd.
constexpr float kFadeOut = 0.25F;
constexpr float kFadeBack = 0.5F;

// An empty list answers false, in which case Tick leaves its timer as the set-up set it.
bool AnyAlive(const CharaList& chars) {
  return std::ranges::any_of(chars, [](const Chara* chr) { return chr->Stands(false); });
}

// Whether the enemies have anyone to aim at. The enemies' target is drawn only where the rules draw it, as each
// command starts, so that the battle's stream stays the one that the rules alone would use.
bool PartyStands(const Battle& b) {
  // A party with no members counts as not standing, which sends TurnEnd to the continue offer.
  return std::ranges::any_of(b.player, [](const Friends* member) { return member->Stands(false); });
}

}  // namespace

EnemyTurn::EnemyTurn(BattleSceneState& state, HitTimeline& timeline, BattleCamera& camera)
    : state_(state), timeline_(timeline), camera_(camera) {}

// Members without a view or a model are passed over, so the turn runs the same where no models
// exist.
void EnemyTurn::FadeParty(bool in, float time) {
  for (const Friends* member : state_.b().player) {
    const FighterView* view = state_.fighters.Find(*member);
    if (!view || !view->model) continue;
    if (in) {
      view->model->FadeIn(time);
    } else {
      view->model->FadeOut(time);
    }
  }
}

bool EnemyTurn::EnemyLinesPending() const {
  if (!popUps_) return false;
  using DispType = PopUps::DispType;
  // The line on show and the queue are both looked at, since an enemy's line may still wait behind
  // one of another type.
  return popUps_->popupType == DispType::ENEMY ||
         std::ranges::any_of(popUps_->popupData, [](const PopUpData& line) { return line.typ == DispType::ENEMY; });
}

void EnemyTurn::AnnounceArts(const EnemyCommand& cmd) {
  // An enemy whose arts has a production plays it in the enemy slot, which the camera follows while it plays.
  if (state_.productions) {
    const FighterView* view = state_.fighters.Find(*cmd.chara);
    if (view && view->authObj) state_.productions->PlayEmyAuth(view->authObj);
  }
  if (popUps_) {
    popUps_->Queue({.typ = PopUps::DispType::SKILL,
                    .msg = cmd.actParam->MakeSkillText(cmd.arts),
                    .tim = cmd.actParam->actionInfoTime});
  }
}

// Only the bits of the two party layers change; the rest of the mask is kept. A repeated call
// changes nothing, so Tick can hide the party at each ailment and TurnEnd can show it even when it
// was not hidden.
void EnemyTurn::ShowParty(bool shown) {
  if (!camera_.camera) return;
  const LayerMask party = MaskOfLayer(GameLayer::kFieldPlayer) | MaskOfLayer(GameLayer::kFieldPlayerShadow);
  const LayerMask mask = camera_.camera->CullingMask();
  camera_.camera->SetCullingMask(shown ? mask | party : mask & ~party);
}

void EnemyTurn::RunStep(STEP /*step*/) {
  if (state_.continueStep == 0) {
    switch (state_.machine.subStep) {
      case SUBSTEP::Init:
        Init();
        break;
      case SUBSTEP::Scheduled:
        Scheduled(false);
        break;
      case SUBSTEP::Prepare:
        Prepare();
        break;
      case SUBSTEP::Attack:
        Attack();
        break;
      case SUBSTEP::EndScheduled:
        Scheduled(true);
        break;
      case SUBSTEP::Poison:
      case SUBSTEP::Bleed:
      case SUBSTEP::Burned:
        Tick(state_.machine.subStep);
        break;
      case SUBSTEP::TurnEnd:
        TurnEnd();
        break;
      default:
        break;
    }
  }
  // Both run after the sub-step, whatever continueStep is. A command that Attack has just started
  // thus gets its first update in the same frame, and EndCutIn judges by the sub-step that this
  // frame has chosen.
  UpdateActions();
  EndCutIn();
}

void EnemyTurn::EndCutIn() {
  CutInProductions* productions = state_.productions;
  if (!productions || !productions->emyAuthAnim) return;
  // Prepare sets the sub-step to Attack in the same call that starts the production, so a
  // production reported as playing is not stopped in its first frame.
  if (productions->IsPlayingEmyAuth() && state_.machine.subStep == SUBSTEP::Attack) return;
  productions->StopEmyAuth();
  // The camera takes up the type in force again from where the production left it: flipping the type that it holds
  // between the two orbits makes the request a change that it sees.
  state_.reqCamera = camera_.cameraType;
  // With Battle2 in force, the request is Battle2 and the held type becomes Battle, so the two
  // differ. A type other than these two is requested but not flipped.
  if (camera_.cameraType == CameraType::Battle2) {
    camera_.cameraType = CameraType::Battle;
  } else if (camera_.cameraType == CameraType::Battle) {
    camera_.cameraType = CameraType::Battle2;
  }
}

void EnemyTurn::UpdateActions() {
  Battle& b = state_.b();
  // Schedules have no phases and need no Start; commands go through the phased update. Passing
  // true means that hits on targets with a kp other than 0 are not held back.
  for (const Shared<Action>& act : b.enemySchedules) timeline_.UpdateSkill(act);
  for (const Shared<EnemyCommand>& cmd : b.emyCmd) timeline_.UpdateAction(cmd, true);
}

void EnemyTurn::Init() {
  StepState& m = state_.machine;
  // Init can stay current for many frames while an enemy's line shows; the counter keeps
  // BeginEnemyTurn from being run again in each of them.
  if (m.stepCtr == kSetUpFrame) {
    m.stepCtr = kAfterSetUp;
    state_.reqCamera = CameraType::Battle;
    BeginEnemyTurn(state_.b());
    commandsOver_ = false;
    for (const Enemy* enemy : state_.b().emyWave) {
      FighterView& view = state_.fighters.Of(*enemy);
      // The HP place takes hugeX and leaves offZ out, the model does the reverse. For an enemy at
      // x 0 and z 5 with hugeX 1 and offZ 2, the HP place is at x 1 and z 5, the model at x 0 and
      // z 3.
      view.hpPos = {enemy->pos.x + enemy->hugeX, enemy->pos.y, enemy->pos.z};
      if (view.obj) view.obj->SetLocalPosition({enemy->pos.x, enemy->pos.y, enemy->pos.z - enemy->offZ});
    }
  }
  if (!EnemyLinesPending()) m.subStep = SUBSTEP::Scheduled;
}

void EnemyTurn::Scheduled(bool isEnd) {
  StepState& m = state_.machine;
  Battle& b = state_.b();
  if (m.stepCtr == kSetUpFrame) {
    // The party's skills of the end of its turn have been shown by now.
    if (isEnd) b.scheduleActionDup.clear();
    if (hud_) {
      hud_->waitDisp = 0;
      hud_->HideScheduledSkills(Side::Versus);
    }
    // Read after the clear above, or the old entries would hide the new ones. Before the commands
    // the list may still hold the party's skills, so growth is tested and not emptiness: from 3 to
    // 4 waits 2.5, an unchanged 3 sets a wait of 0.
    const std::size_t before = b.scheduleActionDup.size();
    FireSchedules(b, b.enemySchedules, isEnd);
    m.SetTimer(b.scheduleActionDup.size() > before ? kScheduledTime : 0);
    m.stepCtr = kAfterSetUp;
  } else if (hud_) {
    hud_->DispScheduledSkill(Side::Versus);
  }
  if (m.IsTimeOut()) m.subStep = isEnd ? SUBSTEP::Poison : SUBSTEP::Prepare;
}

void EnemyTurn::Prepare() {
  StepState& m = state_.machine;
  Battle& b = state_.b();
  state_.reqCamera = CameraType::Battle;
  // The sub-step may wait here for several frames, so the flag keeps the rules from being asked
  // again once they have answered with no command. Init clears it for the next turn.
  if (!commandsOver_) {
    if (const Shared<EnemyCommand> cmd = NextEnemyCommand(b)) {
      if (cmd->arts >= 1) AnnounceArts(*cmd);
      m.subStep = SUBSTEP::Attack;
      return;
    }
    commandsOver_ = true;
  }
  // With no commands at all this is true, and the turn moves on at once.
  const bool idle =
      std::ranges::all_of(b.emyCmd, [this](const Shared<EnemyCommand>& cmd) { return timeline_.IsIdle(*cmd); });
  if (idle) m.subStep = SUBSTEP::EndScheduled;
}

void EnemyTurn::Attack() {
  StepState& m = state_.machine;
  Battle& b = state_.b();
  // The counter must name the command that Prepare has just been given; at() throws when it is out
  // of range. It moves on only after the command has finished.
  const Shared<EnemyCommand>& cmd = b.emyCmd.at(static_cast<std::size_t>(b.emyCmdCtr));
  if (m.stepCtr == kSetUpFrame) {
    m.stepCtr = kAfterSetUp;
    // Without this the command's step would stay None, UpdateAction would pass it over, and the
    // wait for End below would not finish.
    timeline_.Start(cmd);
    StartCommand(b, *cmd);
    return;
  }
  if (timeline_.StepOf(*cmd) != CMDSTEP::End) return;
  FinishCommand(b, *cmd);
  m.subStep = SUBSTEP::Prepare;
  ++b.emyCmdCtr;
}

void EnemyTurn::Tick(SUBSTEP tick) {
  StepState& m = state_.machine;
  Battle& b = state_.b();
  const SUBSTEP next = tick == SUBSTEP::Poison  ? SUBSTEP::Bleed
                       : tick == SUBSTEP::Bleed ? SUBSTEP::Burned
                                                : SUBSTEP::TurnEnd;
  if (m.stepCtr == kSetUpFrame) {
    m.stepCtr = kAfterSetUp;
    if (tick == SUBSTEP::Poison) {
      // Poison is entered in every turn whose scheduled skills are over, so the statuses are
      // reflected here once, whether or not a tick is due.
      if (!ReflectStatus(b)) ++b.errEnemy;
      state_.reqCamera = CameraType::Battle;
      if (!TicksFollow(b, TickSide::kEnemies)) {
        m.subStep = SUBSTEP::TurnEnd;
        return;
      }
    }
    const BuffType ailment = tick == SUBSTEP::Poison  ? BuffType::POISON
                             : tick == SUBSTEP::Bleed ? BuffType::BLEED
                                                      : BuffType::BURNED;
    if (!TickDue(b, TickSide::kEnemies, ailment)) {
      m.subStep = next;
      return;
    }
    // The first tick shown moves the camera and fades the party, whichever ailment it is. A later
    // one finds the camera already in place, so it sets the in-place time and skips the fade.
    if (tick != SUBSTEP::Poison && camera_.cameraType == CameraType::EnemyPoison) {
      m.SetTimer(kTickTimeInPlace);
    } else {
      state_.reqCamera = CameraType::EnemyPoison;
      m.SetTimer(kTickTime);
      FadeParty(false, kFadeOut);
    }
    return;
  }
  if (m.stepCtr == kTickLands) {
    // The damage waits until the camera's move is complete, and the party's layers leave the mask
    // only then.
    if (state_.cameraRatio < 1) return;
    ShowParty(false);
    switch (tick) {
      case SUBSTEP::Poison:
        TickPoison(b, TickSide::kEnemies);
        // Looked at after the poison has landed, so those it felled no longer count. Only the next
        // ailment is asked: an enemy that burns but does not bleed does not shorten this wait.
        if (AnyAlive(b.bleedChr)) m.SetTimer(kTickFollows);
        break;
      case SUBSTEP::Bleed:
        TickBleed(b, TickSide::kEnemies);
        if (AnyAlive(b.burnedChr)) m.SetTimer(kTickFollows);
        break;
      default:
        TickBurned(b, TickSide::kEnemies);
        break;
    }
    m.stepCtr = kTickShown;
    return;
  }
  if (m.IsTimeOut()) m.subStep = next;
}

void EnemyTurn::TurnEnd() {
  StepState& m = state_.machine;
  Battle& b = state_.b();
  if (m.stepCtr == kSetUpFrame) {
    m.stepCtr = kBossCheck;
    ShowParty(true);
    FadeParty(true, kFadeBack);
  }
  if (m.stepCtr == kBossCheck) {
    if (b.trainingBattle && HasIndex(b.emyWave, b.boss) && !b.emyWave[b.boss]->Stands(false)) {
      // The boss stands again once its fall has been shown.
      const FighterView* view = state_.fighters.Find(*b.emyWave[b.boss]);
      const bool shown = view && view->model && view->model->IsModelActive();
      // Waits while the boss is not yet marked dead or its model is still active. A boss with no
      // view or model counts as no longer shown and does not hold the turn.
      if (!b.emyWave[b.boss]->death || shown) return;
      ReviveFallenTrainingBoss(b, true);
      m.stepCtr = kBossRising;
      return;
    }
    m.stepCtr = kTurnOver;
  }
  if (m.stepCtr == kBossRising) {
    const FighterView* view = state_.fighters.Find(*b.emyWave[b.boss]);
    if (b.emyWave[b.boss]->death || (view && view->model && !view->model->IsLoopAnimation())) return;
    m.stepCtr = kTurnOver;
  }
  SetPlayerTarget(b, -1);
  if (PartyStands(b)) {
    // A null playerTarget after SetPlayerTarget means that there is no enemy left to aim at, hence
    // the wave's clear; a training battle returns to the cards even so.
    m.step = b.playerTarget || b.trainingBattle ? STEP::CommandSelect : STEP::WaveClear;
  } else {
    // From the next frame RunStep skips the sub-steps, so TurnEnd is not repeated while the offer
    // is open.
    state_.continueStep = 1;
  }
  b.playerTarget = nullptr;
}

}  // namespace battle
