#include "battle/flow/endings/endings.h"

#include "battle/rules/endings/endings.h"
#include "battle/rules/state/status.h"
#include "battle/rules/turns/turn_opening.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/training/data_manager_training.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"
#include "ui/shell/canvas_manager.h"

namespace battle {
namespace {

constexpr float kVictoryPose = 3;
constexpr float kFlight = 0.5F;
constexpr float kDefeatWait = 0.25F;
constexpr float kVersusDefeatWait = 2;
constexpr int kDefeatFade = 250;
constexpr int kVersusDefeatFade = 2000;

}  // namespace

Routine BattleDataReload::InitializeActionDataManagerForDebug() {
  Unbuilt("DataInitializeResolver");
  co_return;
}

Endings::Endings(BattleSceneState& state, SceneBattleRestartArgs& battleRestartArgs)
    : state_(state), battleRestartArgs_(battleRestartArgs) {}

void Endings::RunStep(STEP step) {
  const bool training = state_.b().trainingBattle;
  switch (step) {
    case STEP::GameClear:
      GameClear(EndStatus::CLEAR);
      return;
    case STEP::GameLose:
      if (training) return GameClear(EndStatus::DEAD);
      GameLose();
      return;
    case STEP::Retire:
      if (training) return GameClear(EndStatus::RETIRE);
      Retire();
      return;
    default:
      return;
  }
}

void Endings::OnEnableScene() {
  debugDataReload = {};
  sentReport_ = EndReport::kNone;
  reportQueued_ = false;
}

void Endings::Freeze(EndStatus endStat) {
  state_.resultArgs->battleEndStatus = endStat;
  battleRestartArgs_.battleEndStatus = endStat;
  if (!SaveRestart(state_.b(), battleRestartArgs_)) {
    // The end lives on in memory; the player makes room and it is stored again.
    CanvasManager::AskToMakeRoom({this, [this] { SaveRestart(state_.b(), battleRestartArgs_); }}, true);
  }
}

void Endings::ClearCommands() {
  Battle& b = state_.b();
  b.plyWait.clear();
  ReturnCards(b);
  b.plyCmd.clear();
  b.plyRmv.clear();
  b.vssCmd.clear();
  b.vssRmv.clear();
}

void Endings::GameClear(EndStatus endStat) {
  Battle& b = state_.b();
  StepState& machine = state_.machine;
  switch (machine.subStep) {
    case SUBSTEP::Init:
      if (machine.stepCtr == 0) {
        if (endStat == EndStatus::CLEAR && !ReflectStatus(b)) ++b.errPlayer;
        ++machine.stepCtr;
        TimeManager::SetTimeScale(1);
        machine.SetTimer(ClearWaitOf(battleRestartArgs_.battleEndStatus, endStat));
        SoundManager::StopBGM(MusicFadeOf(machine.timer));
        Freeze(endStat);
        return;
      }
      if (!machine.IsTimeOut()) return;
      ClearCommands();
      for (Friends* member : b.player) {
        member->nowHp = std::max(member->nowHp, member->escapeHp);
        member->offZ = ResultOffZOf(member->inBack);
        member->pos.z = playerBasePos + member->offZ;
        member->buff.clear();
        member->recover.clear();
      }
      machine.subStep = SUBSTEP::Confirm;
      state_.reqCamera = CameraType::GameClear;
      ResetStatus(b);
      machine.SetTimer(kVictoryPose);
      if (const auto& pack = state_.resultArgs->quest.battleMissionPack) {
        state_.resultArgs->battleMissionStatus = CheckBattleMissions(b, pack->staticData.mission);
      } else {
        state_.resultArgs->battleMissionStatus.clear();
      }
      if (b.pvpBattle && !state_.resultArgs->debug) {
        const SceneBattleArgs& start = state_.resultArgs->battleArgs;
        DataManager::DmPvp().RequestActionPvPEnd(true, b.turnCount, start.pvpSeasonId, start.hash_id, start.difficulty,
                                                 b.okawari, b.maxChain, b.chainExec, b.maxDmg, b.pelkaStatus);
      }
      return;
    case SUBSTEP::Confirm:
      if (machine.stepCtr == 0) {
        if (!machine.IsTimeOut()) return;
        if (b.tutorialStep != TutorialStep::NONE) {
          state_.tutorial = Tutorial::INIT;
          return;
        }
        ++machine.stepCtr;
        machine.SetTimer(kFlight);
        return;
      }
      if (machine.IsTimeOut()) machine.subStep = SUBSTEP::Term;
      return;
    default:
      state_.requestNextScene = SceneName::SceneBattleResult;
      return;
  }
}

void Endings::GameLose() {
  Battle& b = state_.b();
  StepState& machine = state_.machine;
  switch (machine.subStep) {
    case SUBSTEP::Init: {
      if (machine.stepCtr == 0) {
        machine.stepCtr = 1;
        Freeze(EndStatus::DEAD);
        ClearCommands();
        TimeManager::SetTimeScale(1);
      }
      if (b.pvpBattle || b.friendWild) {
        if (b.pvpBattle && !state_.resultArgs->debug) {
          machine.subStep = SUBSTEP::Confirm;
          const SceneBattleArgs& start = state_.resultArgs->battleArgs;
          DataManager::DmPvp().RequestActionPvPEnd(false, b.turnCount, start.pvpSeasonId, start.hash_id,
                                                   start.difficulty, b.okawari, b.maxChain, b.chainExec, b.maxDmg,
                                                   b.pelkaStatus);
        } else {
          machine.subStep = SUBSTEP::Term;
        }
        machine.SetTimer(kVersusDefeatWait);
        SoundManager::StopBGM(kVersusDefeatFade);
      } else {
        machine.subStep = SUBSTEP::Term;
        machine.SetTimer(kDefeatWait);
        SoundManager::Play("prd_se_quest_fail");
        SoundManager::StopBGM(kDefeatFade);
      }
      state_.reqCamera = CameraType::GameLose;
      return;
    }
    case SUBSTEP::Confirm:
      if (DataManager::IsServerRequesting()) return;
      machine.subStep = SUBSTEP::Term;
      DeleteRestart();
      return;
    default:
      if (!machine.IsTimeOut()) return;
      state_.requestNextScene = SceneName::SceneQuest;
      return;
  }
}

void Endings::Retire() {
  Battle& b = state_.b();
  StepState& machine = state_.machine;
  switch (machine.subStep) {
    case SUBSTEP::Init:
      Freeze(EndStatus::RETIRE);
      ClearCommands();
      if (b.pvpBattle || b.friendWild) {
        if (b.pvpBattle && !state_.resultArgs->debug) {
          machine.subStep = SUBSTEP::Confirm;
          const SceneBattleArgs& start = state_.resultArgs->battleArgs;
          DataManager::DmPvp().RequestActionPvPEnd(false, b.turnCount, start.pvpSeasonId, start.hash_id,
                                                   start.difficulty, b.okawari, b.maxChain, b.chainExec, b.maxDmg,
                                                   b.pelkaStatus);
        } else {
          machine.subStep = SUBSTEP::Term;
        }
        machine.SetTimer(kVersusDefeatWait);
        TimeManager::SetTimeScale(1);
        SoundManager::StopBGM(kVersusDefeatFade);
      } else {
        for (Friends* member : b.player) {
          if (!member->Stands(false)) continue;
          member->offZ = 0;
          member->pos.z = playerBasePos;
        }
        machine.subStep = SUBSTEP::Term;
        machine.SetTimer(kDefeatWait);
        SoundManager::Play("prd_se_quest_fail");
        SoundManager::StopBGM(kDefeatFade);
      }
      state_.reqCamera = CameraType::GameLose;
      return;
    case SUBSTEP::Confirm:
      if (DataManager::IsServerRequesting()) return;
      machine.subStep = SUBSTEP::Term;
      DeleteRestart();
      return;
    default:
      if (!machine.IsTimeOut()) return;
      state_.requestNextScene = SceneName::SceneQuest;
      return;
  }
}

void Endings::OnDisableScene() {
  if (!state_.battle) return;
  SceneBattleResultArgs& result = *state_.resultArgs;
  const Battle& b = state_.b();
  const std::vector<bool> missions = ReportedMissionsOf(
      result.battleMissionStatus,
      result.quest.battleMissionPack ? result.quest.battleMissionPack->clearFlag : std::vector<bool>{});
  const auto& quest = result.quest.staticOneData;
  questCategory_ = quest && quest->questChapter ? quest->questChapter->category : QuestStaticChapter::Category::INVALID;
  tutorialBattle_ = result.battleArgs.tutorialSequence != TutorialUtil::Sequence::INVALID;
  autoOrder_ = result.debug ? -1 : b.autoOrder;
  timeScale_ = result.debug ? -1 : b.timeScale;
  sentReport_ = EndReportOf(result.debug, b.trainingBattle, b.pvpBattle);
  reportQueued_ = false;
  switch (sentReport_) {
    case EndReport::kNone:
      if (result.debug) debugDataReload = Upcall<BattleDataReload>::Get().InitializeActionDataManagerForDebug();
      return;
    case EndReport::kTraining: {
      DataManagerTraining& training = DataManager::DmTraining();
      training.LastTrainingEndResponse = nullptr;
      training.RequestActionTrainingEnd(result.battleArgs.trainingSeasonId,
                                        static_cast<DayOfWeek>(result.battleArgs.trainingDay), result.battleEndStatus,
                                        b.trainingScore, b.turnCount, b.okawari, b.maxChain, b.chainExec, b.maxDmg,
                                        b.trainingRevive);
      reportQueued_ = DataManager::IsServerRequesting();
      return;
    }
    case EndReport::kQuest: {
      DataManagerQuest& quests = DataManager::DmQuest();
      quests.LastQuestEndResponse = nullptr;
      quests.RequestActionBattleEnd(QuestIdOf(result), result.battleEndStatus, missions, b.turnCount,
                                    {.arrivalWave = b.currentWave,
                                     .continueCnt = b.continueCount,
                                     .okawariCnt = b.okawari,
                                     .maxChainNum = b.maxChain,
                                     .chainCnt = b.chainExec,
                                     .maxDamage = b.maxDmg});
      reportQueued_ = DataManager::IsServerRequesting();
      return;
    }
  }
}

bool Endings::OnDisableSceneWait() {
  if (debugDataReload) {
    if (!debugDataReload.Step()) debugDataReload = {};
    return false;
  }
  if (DataManager::IsServerRequesting()) return false;
  StoreSwitches();
  bool answered = true;
  if (sentReport_ == EndReport::kQuest) answered = DataManager::DmQuest().LastQuestEndResponse != nullptr;
  if (sentReport_ == EndReport::kTraining) answered = DataManager::DmTraining().LastTrainingEndResponse != nullptr;
  if (DeletesSnapshot(reportQueued_, answered, tutorialBattle_)) DeleteRestart();
  sentReport_ = EndReport::kNone;
  reportQueued_ = false;
  autoOrder_ = timeScale_ = -1;
  return true;
}

void Endings::StoreSwitches() {
  DataManagerUserInfo& user = DataManager::DmUserInfo();
  if (!user.optionData) return;
  const auto at = static_cast<std::size_t>(questCategory_);
  UserOptionData& options = *user.optionData;
  const auto stored = [at](const std::vector<bool>& flags) { return at < flags.size() && flags[at]; };
  if (const std::optional<bool> flag = OptionToStore(autoOrder_, stored(options.battleAutoFlag))) {
    if (at < options.battleAutoFlag.size()) options.battleAutoFlag[at] = *flag;
    user.RequestActionUpdateBattleAutoFlag(questCategory_, *flag);
  }
  if (const std::optional<bool> flag = OptionToStore(timeScale_, stored(options.battleSpeedFlag))) {
    if (at < options.battleSpeedFlag.size()) options.battleSpeedFlag[at] = *flag;
    user.RequestActionUpdateBattleSpeedFlag(questCategory_, *flag);
  }
}

}  // namespace battle
