/*
 * Plays out the end of a battle pass by pass, with the progress kept in state_.machine: Init sets
 * the end up, Confirm waits for the pose or for a report, and Term asks for the next scene. A
 * clear, and any end of a training battle, leads to the result scene; other defeats and retreats
 * lead to the quest scene. Freeze() comes before ClearCommands() in each end, so the snapshot is
 * first written with the commands still in place. PvP ends are reported while the battle runs,
 * quest and training ends from OnDisableScene(), and Leave() settles both from member fields
 * without touching the battle.
 */
#include "battle/flow/endings/endings.h"

#include "battle/flow/endings/continue_offer.h"
#include "battle/rules/endings/endings.h"
#include "battle/rules/state/status.h"
#include "battle/rules/turns/turn_opening.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/production/cut_in_productions.h"
#include "battle/view/production/result_productions.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/training/data_manager_training.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/lighting.h"
#include "engine/render/render_texture.h"
#include "render/camera/distortion_effects.h"
#include "render/camera/field_camera_scaler.h"
#include "render/camera/multiple_gaussian_bloom.h"
#include "render/layers/game_layers.h"
#include "render/stage/stage_preset_ctrl.h"
#include "ui/ae/ae_image.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace battle {
namespace {

// How long the pose is held before BuildResultField() may run; a PvP production that is still
// playing can stretch it.
constexpr float kVictoryPose = 3;
constexpr float kModelFade = 0.5F;
constexpr float kCrossFade = 0.3F;
constexpr float kCrossFadeLower = 0.15F;
// The accessory that the victory pose shows.
constexpr int kVictoryAccessory = 3;
// The belly of the models that have none where the others have it.
constexpr float kLowBelly = 1.05F;
// Length of the camera's flight to the result model. It is the timer's start value, and
// ResultFlightOf() turns what the timer shows into progress.
constexpr float kFlight = 0.5F;
// The heights between which the mascot of a PvP result rises as the camera flies to it.
constexpr float kMascotRiseFrom = -1.5F;
constexpr float kMascotRiseTo = 0.5F;
constexpr float kDefeatWait = 0.25F;
constexpr float kVersusDefeatWait = 2;
constexpr int kDefeatFade = 250;
constexpr int kVersusDefeatFade = 2000;

// Meant to be OR-ed into the camera's culling mask, so that the layers already shown stay and the
// party with its shadows is drawn again.
LayerMask PlayerLayers() { return MaskOfLayer(GameLayer::kFieldPlayer) | MaskOfLayer(GameLayer::kFieldPlayerShadow); }

}  // namespace

// app/ wires it to the start-up's reload; without it there is nothing to reload.
Routine BattleDataReload::InitializeActionDataManagerForDebug() { co_return; }

// Both callers have already checked that this is a PvP battle and not a debug one. The season,
// hash and difficulty come from the arguments the battle was started with, the counts from the
// battle itself. Setting pvpEndSent_ makes Leave() judge the snapshot by the PvP answer.
void Endings::ReportPvpEnd(bool win) {
  const Battle& b = state_.b();
  const SceneBattleArgs& start = state_.resultArgs->battleArgs;
  DataManager::DmPvp().RequestActionPvPEnd(win, b.turnCount, start.pvpSeasonId, start.hash_id, start.difficulty,
                                           b.okawari, b.maxChain, b.chainExec, b.maxDmg, b.pelkaStatus);
  pvpEndSent_ = true;
}

// Friends battles and debug battles have nothing to report and go straight to Term. The timer is
// started on both paths: Confirm ignores it, so the wait runs alongside the report and is checked
// in Term, which follows as soon as both are over.
void Endings::StartVersusDefeat() {
  StepState& machine = state_.machine;
  if (state_.results) state_.results->SetupPvpResultAuth(false);
  if (state_.b().pvpBattle && !state_.resultArgs->debug) {
    machine.subStep = SUBSTEP::Confirm;
    ReportPvpEnd(false);
    versusDefeatReport_ = StartRoutine(ConfirmVersusDefeat());
  } else {
    machine.subStep = SUBSTEP::Term;
  }
  machine.SetTimer(kVersusDefeatWait);
}

Routine Endings::ConfirmVersusDefeat() {
  // The response is read after the wait, as before it there may be no answer to judge. pvpEndSent_
  // stays set here, so Leave() looks at the same answer again on the way out.
  co_await RequestsAnswered();
  // A refused end leaves no answer and the snapshot, from which the battle is resumed at its end and reports it again.
  if (!DataManager::DmPvp().lastPvPEndResponse) co_return;
  if (state_.results) state_.results->SetPvpCoin();
  DeleteRestart();
}

Endings::Endings(BattleSceneState& state, SceneBattleRestartArgs& battleRestartArgs, EndingsScreen screen)
    : state_(state), battleRestartArgs_(battleRestartArgs), screen_(screen) {}

// A training battle has no defeat of its own: losing or retiring also runs GameClear(), with DEAD
// or RETIRE as its status, and so still reaches the result scene. Steps outside the three ends are
// ignored.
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

// Drops what an earlier battle left behind. The stored switches are not reset here because Leave()
// puts them back to -1, and the category and the tutorial flag are written anew by
// OnDisableScene().
void Endings::OnEnableScene() {
  debugDataReload = {};
  versusDefeatReport_ = {};
  sentReport_ = EndReport::kNone;
  reportQueued_ = false;
  pvpEndSent_ = false;
  unfinished_ = false;
  result = nullptr;
  resultFriends = nullptr;
  resultCamPos_ = resultLokPos_ = nullptr;
  resultCamera = nullptr;
}

// The status goes into both records before the save, because the snapshot is written from
// battleRestartArgs_ and would otherwise carry the earlier status.
void Endings::Freeze(EndStatus endStat) {
  state_.resultArgs->battleEndStatus = endStat;
  battleRestartArgs_.battleEndStatus = endStat;
  // A retry reads the battle when it runs, not when it is asked for, so it stores whatever state
  // the battle has reached by then.
  if (!SaveRestart(state_.b(), battleRestartArgs_)) {
    // The end lives on in memory; the player makes room and it is stored again.
    CanvasManager::AskToMakeRoom({this, [this] { SaveRestart(state_.b(), battleRestartArgs_); }}, true);
  }
}

// ReturnCards() has to run while plyCmd is still filled; moved below the clears it would find no
// commands left to work from. plyWait is emptied ahead of it.
void Endings::ClearCommands() {
  Battle& b = state_.b();
  b.plyWait.clear();
  ReturnCards(b);
  b.plyCmd.clear();
  b.plyRmv.clear();
  b.vssCmd.clear();
  b.vssRmv.clear();
}

// Clears the waiting combination voices first, then stops the whole cue sheet of each member on
// both sides. Members without static data are skipped, as there is no sheet name to stop.
void Endings::StopVoices() {
  screen_.upkeep.combiVoice.clear();
  const auto stop = [](const Friends* member) {
    if (const auto chara = DataManager::DmChara().GetCharaStaticData(member->charaId)) {
      SoundManager::Stop(chara->cueSheetName());
    }
  };
  for (const Friends* member : state_.b().player) stop(member);
  for (const Friends* member : state_.b().versus) stop(member);
}

void Endings::ClearScreen(bool defeat) {
  BannersView& banners = screen_.hud.banners();
  ChainView& chain = screen_.hud.chain();
  CutInsView& cutIns = screen_.hud.cutIns();
  TickleView& tickle = screen_.hud.tickle();
  for (const Ref<CguiAECtrl>& counter :
       {chain.ChainCountAE, chain.PvpChainCountAE, tickle.TickleStartAE, tickle.TickleResultAE}) {
    counter->GetNode().SetActive(false);
  }
  // Cut-ins are hidden through their parent node, which EndCutIns() also checks to tell whether
  // one is showing.
  for (const Ref<CguiAECtrl>& cutIn : {cutIns.BeatActAE, cutIns.ActionActAE, cutIns.TryActAE, cutIns.PvpBeatActAE,
                                       cutIns.PvpActionActAE, cutIns.PvpTryActAE}) {
    if (Node* parent = cutIn->GetNode().RawParent()) parent->SetActive(false);
  }
  for (const Ref<AEImage>& banner : {banners.RareInAE, banners.BossInAE, banners.BattleStartAE})
    banner->GetNode().SetActive(false);
  // A clear leaves the chain's front and back alone, and its plasma effect was already switched
  // off by EndCutIns() on the first frame.
  if (defeat) {
    cutIns.TryActPlasmAE->GetNode().SetActive(false);
    chain.ChainFrontAE->GetNode().SetActive(false);
    if (Node* parent = chain.ChainBackAE->GetNode().RawParent()) parent->SetActive(false);
  }
  for (const Ref<Node>& camera : screen_.upkeep.charaCamera) {
    if (camera) camera->SetActive(false);
  }
}

// Lets the cut-ins play their closing animation during the clear's wait instead of vanishing;
// ClearScreen(false) hides them once the wait is over. One that is already in END is left to run
// on rather than started again.
void Endings::EndCutIns() {
  CutInsView& cutIns = screen_.hud.cutIns();
  for (const Ref<CguiAECtrl>& cutIn : {cutIns.BeatActAE, cutIns.ActionActAE, cutIns.TryActAE, cutIns.PvpBeatActAE,
                                       cutIns.PvpActionActAE, cutIns.PvpTryActAE}) {
    const Node* parent = cutIn->GetNode().RawParent();
    if (parent && parent->IsActive() && cutIn->GetAnimeType() != CguiAECtrl::AmimeType::END) {
      cutIn->PlayAnimation(CguiAECtrl::AmimeType::END);
    }
  }
  cutIns.TryActPlasmAE->GetNode().SetActive(false);
}

void Endings::LineUpForTheResult() {
  if (screen_.camera.camera)
    screen_.camera.camera->SetCullingMask(screen_.camera.camera->CullingMask() | PlayerLayers());
  for (Friends* member : state_.b().player) {
    // Hit points are never lowered here: a member at 0 with an escapeHp of 120 stands up with 120,
    // while one at 300 with the same escapeHp keeps 300.
    member->nowHp = std::max(member->nowHp, member->escapeHp);
    // offZ is set first because pos.z is built from it, and the view's hpPos and the model then
    // copy the finished position.
    member->offZ = ResultOffZOf(member->inBack);
    member->pos.z = playerBasePos + member->offZ;
    member->buff.clear();
    member->recover.clear();
    FighterView& view = state_.fighters.Of(*member);
    view.hpPos = member->pos;
    if (view.model) {
      view.model->FadeIn(kModelFade);
      view.model->SetPosition(member->pos);
    }
  }
}

// Init and Confirm each have a set-up pass, marked by stepCtr being kSetUpFrame, and later passes
// that wait for the timer. Init freezes the battle, waits, then shows the victory; Confirm holds
// the pose, builds the result field and flies the camera; the last sub-step keeps asking for the
// result scene.
void Endings::GameClear(EndStatus endStat) {
  Battle& b = state_.b();
  StepState& machine = state_.machine;
  switch (machine.subStep) {
    case SUBSTEP::Init: {
      if (machine.stepCtr == kSetUpFrame) {
        // ReflectStatus() runs for CLEAR alone, as the test before it cuts the expression short. A
        // training battle that ended by DEAD or RETIRE neither calls it nor raises errPlayer.
        if (endStat == EndStatus::CLEAR && !ReflectStatus(b)) ++b.errPlayer;
        machine.stepCtr = kAfterSetUp;
        TimeManager::SetTimeScale(1);
        // The wait is chosen from the status still held in battleRestartArgs_, so this must stay
        // ahead of Freeze(), which overwrites it with endStat. The music's fade is in turn taken
        // from the timer just set.
        machine.SetTimer(ClearWaitOf(battleRestartArgs_.battleEndStatus, endStat));
        SoundManager::StopBGM(MusicFadeOf(machine.timer));
        Freeze(endStat);
        EndCutIns();
        StopVoices();
        screen_.popUps.Clear();
        return;
      }
      if (!machine.IsTimeOut()) return;
      ClearScreen(false);
      ClearCommands();
      LineUpForTheResult();
      PlayVictory();
      machine.subStep = SUBSTEP::Confirm;
      state_.reqCamera = CameraType::GameClear;
      ResetStatus(b);
      for (const Enemy* enemy : b.emyWave) {
        if (const FighterView* view = state_.fighters.Find(*enemy); view && view->model) {
          view->model->SetModelActive(false);
        }
      }
      machine.SetTimer(kVictoryPose);
      // Without a mission pack the list is emptied, so that no status from an earlier use of the
      // record reaches the result.
      if (const auto& pack = state_.resultArgs->quest.battleMissionPack) {
        state_.resultArgs->battleMissionStatus = CheckBattleMissions(b, pack->staticData.mission);
      } else {
        state_.resultArgs->battleMissionStatus.clear();
      }
      ChooseResultVoices();
      // Friends battles share the PvP look but send no report, hence the test of pvpBattle alone.
      if (b.pvpBattle && !state_.resultArgs->debug) ReportPvpEnd(true);
      return;
    }
    case SUBSTEP::Confirm:
      if (machine.stepCtr == kSetUpFrame) {
        if (!machine.IsTimeOut() || (state_.productions && state_.productions->IsPlayingPvpAuth())) return;
        // stepCtr is left unchanged here, so each pass returns to this test and the result field
        // is not built until tutorialStep is NONE.
        if (b.tutorialStep != TutorialStep::NONE) {
          state_.tutorial = Tutorial::INIT;
          return;
        }
        machine.stepCtr = kAfterSetUp;
        BuildResultField();
        machine.SetTimer(kFlight);
      } else if (machine.IsTimeOut()) {
        // Just marks the end: the same pass still makes the last flight step below and then
        // finishes the field.
        machine.subStep = SUBSTEP::Term;
      }
      if (result) FlyResultCamera();
      // Comes after the flight step so that the picture is taken from the camera's final place. It
      // runs once, since the machine has already left Confirm.
      if (machine.subStep != SUBSTEP::Confirm) FinishResultField();
      return;
    default:
      state_.requestNextScene = SceneName::SceneBattleResult;
      return;
  }
}

// Picks the production by the kind of battle and leaves the music's name in the result record as
// well as playing it. PvP and friends battles are tested first, so they win over the training
// branch.
void Endings::PlayVictory() {
  Battle& b = state_.b();
  SceneBattleResultArgs& args = *state_.resultArgs;
  if (b.pvpBattle || b.friendWild) {
    if (state_.results) state_.results->SetupPvpResultAuth(true);
    args.bgm = "prd_bgm0006";
  } else if (b.trainingBattle) {
    if (state_.results) state_.results->SetupTrainingResultAuth();
    args.bgm = "prd_bgm0065";
  } else {
    for (int i = 0; i < Count(b.player); ++i) {
      const FighterView* view = state_.fighters.Find(*b.player[static_cast<std::size_t>(i)]);
      if (!view || !view->model) continue;
      view->model->PlayAnimation(CharaMotionDefine::ActKey::WIN_ST, false, 1, kCrossFade, kCrossFadeLower);
      // The last argument is true for the member who dealt the last damage: with lastDamageFriends
      // at 2 that is the member at index 2, and with -1 it is nobody.
      view->model->DispAccessory(kVictoryAccessory, true, i == b.lastDamageFriends);
    }
    SoundManager::Play("prd_se_result_victory");
    // The new name is derived from the old one in the same field. Building a full std::string
    // before the assignment keeps the source text intact while it is still being read.
    args.bgm = std::string(VictoryMusicOf(args.bgm));
    BannersView& banners = screen_.hud.banners();
    banners.ResultAE->GetNode().SetActive(true);
    if (const Ref<CguiReplaceAECtrl> clips = banners.ResultAE->GetNode().Get<CguiReplaceAECtrl>())
      clips->Replace("WIN");
    // Sets the play-out time to the full duration and rewinds, so the animation runs once from its
    // beginning to its end.
    banners.ResultAE->SetPlayOutTime(banners.ResultAE->duration());
    banners.ResultAE->SetPlayTime(0);
  }
  SoundManager::PlayBGM(args.bgm);
}

// Prefers a pair of lines between the finisher and another party member, then falls back to the
// finisher's WIN01 voice. The names, sheets and length go into the result record; PvP and friends
// battles play the first line at once.
void Endings::ChooseResultVoices() {
  const Battle& b = state_.b();
  SceneBattleResultArgs& args = *state_.resultArgs;
  // Everything is reset first because the early returns below leave the record as it is at that
  // point: no voices, a length of 0 and a second voice due now.
  args.resultVoiceFirst = args.resultVoiceFirstSheet = args.resultVoiceSecond = args.resultVoiceSecondSheet = {};
  args.resultVoiceFirstLength = 0;
  args.resultVoiceSecondTime = TimeManager::SystemNow();
  if (b.lastDamageFriends < 0 || b.lastDamageFriends >= Count(b.player)) return;
  const Friends& finisher = *b.player[static_cast<std::size_t>(b.lastDamageFriends)];
  const auto sheetOf = [](const Friends& member) {
    const auto chara = DataManager::DmChara().GetCharaStaticData(member.charaId);
    return chara ? chara->cueSheetName() : std::string();
  };
  const auto memberOf = [&b](int charaId) -> const Friends* {
    const auto found = std::ranges::find_if(b.player, [charaId](const Friends* m) { return m->charaId == charaId; });
    return found == b.player.end() ? nullptr : *found;
  };
  std::vector<CharaVoiceCombi> combis =
      DataManager::DmChara().GetCharaVoiceCombiList(CharaVoiceCombi::SitType::BATTLE_CLEAR, finisher.charaId);
  // Removes pairs whose partner is not in the party. This is also what makes the later dereference
  // of memberOf() valid for the chosen pair.
  std::erase_if(combis, [&](const CharaVoiceCombi& combi) { return !memberOf(combi.secondCharaId()); });
  if (!combis.empty()) {
    // The index must stay below the count: with three pairs left it has to be 0, 1 or 2, and at()
    // would throw on 3.
    const CharaVoiceCombi& combi = combis.at(static_cast<std::size_t>(GameRandom().Range(0, Count(combis))));
    args.resultVoiceFirst = combi.firstVoiceName().value_or("");
    const Friends& second = *memberOf(combi.secondCharaId());
    args.resultVoiceSecond = combi.secondVoiceName().value_or("");
    if (args.resultVoiceSecond.empty()) {
      args.resultVoiceSecond = SoundManager::CreateVoiceNameByType(sheetOf(second), VOICE_TYPE::WIN01);
    }
    // The sheet is named and loaded only for a voice that exists, so an empty second voice leaves
    // its sheet empty too.
    if (!args.resultVoiceSecond.empty()) {
      args.resultVoiceSecondSheet = sheetOf(second);
      SoundManager::LoadCueSheet(args.resultVoiceSecondSheet);
    }
  }
  // Covers both cases without a first line: no pair was left, or the chosen pair names none.
  if (args.resultVoiceFirst.empty()) {
    args.resultVoiceFirst = SoundManager::CreateVoiceNameByType(sheetOf(finisher), VOICE_TYPE::WIN01);
  }
  if (args.resultVoiceFirst.empty()) return;
  args.resultVoiceFirstSheet = sheetOf(finisher);
  SoundManager::LoadCueSheet(args.resultVoiceFirstSheet);
  args.resultVoiceFirstLength = SoundManager::GetVoiceLength(args.resultVoiceFirstSheet, args.resultVoiceFirst);
  // In other battles the first voice stays in the record unplayed, for the scene that takes it.
  if (!b.pvpBattle && !b.friendWild) return;
  // The name is taken out of the record as it is played, so it cannot be played a second time from
  // there; its sheet and length remain. The second voice is then due when the first ends: a length
  // of 1.5 gives 1500 milliseconds from now.
  SoundManager::PlayVoice(args.resultVoiceFirstSheet, std::exchange(args.resultVoiceFirst, {}));
  args.resultVoiceSecondTime =
      TimeManager::SystemNow() +
      TimeSpan::FromMilliseconds(static_cast<std::int64_t>(args.resultVoiceFirstLength * 1000));
}

void Endings::BuildResultField() {
  const Battle& b = state_.b();
  // Everything the result keeps hangs under this one node, so handing it over in
  // FinishResultField() takes the model, the light and the camera along.
  result = Node::Create("FieldSceneBattleResult");
  SceneManager::Add3DObjectByBaseField(*result);
  if (b.pvpBattle || b.friendWild) {
    // A PvP result shows no member of either party but the mascot, who rises into the picture.
    if (state_.results)
      resultFriends = state_.results->MakeResultMascot(screen_.camera.cameraPosNow, screen_.camera.cameraLokNow);
  } else if (b.lastDamageFriends >= 0 && b.lastDamageFriends < Count(b.player)) {
    // When the finisher is unknown or has no model, resultFriends stays null. The field then holds
    // just its camera and perhaps a light, and FlyResultCamera() stops after the blur.
    if (const FighterView* view = state_.fighters.Find(*b.player[static_cast<std::size_t>(b.lastDamageFriends)])) {
      resultFriends = view->model;
    }
  }
  if (resultFriends) {
    Node& model = resultFriends->GetNode();
    model.SetParent(*result);
    // Both marks are children of the model and follow it as it moves. For an unrotated, unscaled
    // model at x 0, z 10, the camera's place is at x 0, z 14 and the point it looks at is at x
    // -1.4, z 10, which puts the model off the centre of the picture. Their heights are replaced
    // during the flight.
    resultCamPos_ = Node::Create("CamPos", model);
    resultCamPos_->SetLocalPosition({0, 0, 4});
    resultLokPos_ = Node::Create("LokPos", model);
    resultLokPos_->SetLocalPosition({-1.4F, 0, 0});
    // The result camera and the copied light are both masked to this layer, so without it neither
    // would reach the model.
    resultFriends->SetLayer(GameLayer::kAuthMain);
  }
  if (screen_.stage && screen_.stage->lightByPlayer) {
    const gfx::Light& stageLight = *screen_.stage->lightByPlayer;
    // A copy rather than the stage's own light: its mask can be narrowed to the model without
    // darkening the stage, and it travels with the result field.
    Node& copy = Node::Create("Light", *result);
    copy.SetRotation(stageLight.GetNode().Rotation());
    gfx::Light& light = copy.Add<gfx::Light>();
    light.color = stageLight.color;
    light.intensity = stageLight.intensity;
    light.SetCullingMask(MaskOfLayer(GameLayer::kAuthMain));
  }
  Node& cameraNode = Node::Create("Result Camera", *result);
  cameraNode.SetLayer(GameLayer::kAuthMain);
  gfx::Camera& camera = cameraNode.Add<gfx::Camera>();
  // Clears depth but keeps the colours already drawn, so the model appears in front of the
  // battlefield instead of on an empty background.
  camera.clear = gfx::ClearMode::kDepth;
  // Halfway between the two canvas cameras, so that the model is drawn over the back canvas and
  // under the front one. The cast precedes the division, so depths of 1 and 2 would give 1.5 and
  // not 1.
  camera.depth = static_cast<float>(SceneManager::CameraDepth(SceneManager::CanvasType::BACK) +
                                    SceneManager::CameraDepth(SceneManager::CanvasType::FRONT)) /
                 2;
  camera.SetCullingMask(MaskOfLayer(GameLayer::kAuthMain));
  resultCamera = camera;
  // It draws over the whole screen, and shows the designed frame on a screen of any shape, as the result's panels do.
  cameraNode.Add<FieldCameraScaler>();
  // From here the camera director leaves the camera to the result's flight.
  screen_.camera.result = result;
}

// Blends from the director's last position, look-at point and field of view, at c = 0, to the
// marks on the model, at c = 1. Those start values are read afresh on each pass, so they must hold
// still during the flight.
void Endings::FlyResultCamera() {
  const BattleCamera& director = screen_.camera;
  const float c = ResultFlightOf(state_.machine.timer);
  const Ref<gfx::Camera>& main = director.camera;
  if (main) {
    if (const Ref<Blur> blur = main->GetNode().Get<Blur>()) {
      // No value means that the blur is left as it is, not that it is switched off.
      if (const std::optional<float> amount = ResultBlurOf(c)) {
        blur->SetEnabled(true);
        blur->amount = *amount;
      }
    }
  }
  if (!resultFriends || !resultCamera) return;
  Node& model = resultFriends->GetNode();
  // The mascot rises before the heights are read below, so the camera follows it in the same pass.
  // At c = 0.5 it stands at -0.5, midway between -1.5 and 0.5.
  if (state_.b().pvpBattle || state_.b().friendWild) {
    const Vec3 at = model.Position();
    model.SetPosition({at.x, std::lerp(kMascotRiseFrom, kMascotRiseTo, c), at.z});
  }
  if (!resultCamPos_ || !resultLokPos_) return;
  const std::string& name = model.Name();
  // The models with these numbers in their names use a fixed height above their origin: one
  // standing at y 0.5 is aimed at 1.55. The others are asked for their belly's position.
  const float h = name.find("_0241_") != std::string::npos || name.find("_0322_") != std::string::npos
                      ? model.Position().y + kLowBelly
                      : resultFriends->GetHaraPos().y;
  const Vec3 P = resultCamPos_->Position();
  const Vec3 L = resultLokPos_->Position();
  Node& cameraNode = resultCamera->GetNode();
  // The camera and its target both end at height h, so the flight finishes with a level view
  // whatever the marks' own heights are.
  cameraNode.SetPosition(Lerp(director.cameraPosNow, Vec3{P.x, h, P.z}, c));
  cameraNode.LookAt(Lerp(director.cameraLokNow, Vec3{L.x, h, L.z}, c));
  const float fieldOfView = std::lerp(director.cameraFovNow, CameraConst::cameraFieldOfView, c);
  cameraNode.Require<FieldCameraScaler>().SetFieldOfView(fieldOfView);
  // The battle's camera copies the result camera's pose, so that the field behind and the model in
  // front keep the same perspective.
  if (main) {
    main->GetNode().SetPosition(cameraNode.Position());
    main->GetNode().SetRotation(cameraNode.Rotation());
    main->fieldOfView = fieldOfView;
  }
}

// Turns the battle camera's last view into a texture and hands it to the result record with the
// result field. Without a main camera the texture is still passed on, but nothing is drawn into it
// here.
void Endings::FinishResultField() {
  SceneBattleResultArgs& args = *state_.resultArgs;
  const Ref<gfx::Camera>& main = screen_.camera.camera;
  auto texture = MakeShared<gfx::RenderTexture>(
      gfx::TargetFormat{.size = {kResultTextureWidth, kResultTextureHeight}, .depth = true, .samples = 2});
  if (main) {
    // The texture has its own size, so the camera must fill all of it, whatever part of the screen
    // it covered before.
    main->viewport = {0, 0, 1, 1};
    main->target = texture;
    if (const Ref<MultipleGaussianBloom> bloom = main->GetNode().Get<MultipleGaussianBloom>()) bloom->SetEnabled(false);
    // The result shows this last view after the battle's camera has gone.
    gfx::Display::Get().DrawSoon(*main);
  }
  CanvasManager::SetBgTex(texture);
  // The field, its model and its picture now belong to the record that the result scene takes; the field's models go
  // with the scene, but not the one that stands on the result field.
  args.resultRT = texture;
  // Leaves result empty, so ownership rests with the record from here on.
  args.resultField = std::exchange(result, nullptr);
  state_.fighters.ForEach([this](FighterView& view) {
    // The null test matters: with no result model, every view that has no model either would
    // compare equal and lose its obj.
    if (!resultFriends || view.model != resultFriends) return;
    view.obj = nullptr;
    view.model = nullptr;
  });
}

// Retire() passes true to put the standing fighters of both sides back on their lines first;
// GameLose() passes false and leaves them where they are. Fallen members are shown again but
// neither moved nor animated.
void Endings::PlayDefeat(bool backToLine) {
  Battle& b = state_.b();
  if (screen_.camera.camera)
    screen_.camera.camera->SetCullingMask(screen_.camera.camera->CullingMask() | PlayerLayers());
  for (Friends* member : b.player) {
    FighterView& view = state_.fighters.Of(*member);
    if (!view.model) continue;
    if (member->Stands(false)) {
      if (backToLine) {
        member->pos.z = playerBasePos;
        member->offZ = 0;
        view.hpPos = member->pos;
        view.model->SetPosition(member->pos);
        view.model->GetNode().SetLocalEuler({});
      }
      view.model->PlayAnimation(CharaMotionDefine::ActKey::SORROW, false, 1, kCrossFade, kCrossFadeLower);
    }
    view.model->FadeIn(0);
  }
  if (backToLine) {
    for (Enemy* enemy : b.emyWave) {
      if (!enemy->Stands(false)) continue;
      FighterView& view = state_.fighters.Of(*enemy);
      // hugeX shifts hpPos but not the model: with x at 2 and hugeX at 0.5, hpPos is at 2.5 while
      // the model stays at 2.
      view.hpPos = {enemy->pos.x + enemy->hugeX, enemy->pos.y, enemy->pos.z};
      if (!view.model) continue;
      // offZ is taken off for the model alone and the enemy's own pos is untouched: z 5 with an
      // offZ of 1 puts the model at 4.
      view.model->SetPosition({enemy->pos.x, enemy->pos.y, enemy->pos.z - enemy->offZ});
      view.model->GetNode().SetLocalEuler({0, 180, 0});
      view.model->PlayAnimation(CharaMotionDefine::ActKey::IDLING, true, 1, kCrossFade, kCrossFadeLower);
    }
  }
  // There is no report to wait for in this kind of defeat, so Confirm is skipped.
  state_.machine.subStep = SUBSTEP::Term;
  state_.machine.SetTimer(kDefeatWait);
  SoundManager::Play("prd_se_quest_fail");
  SoundManager::StopBGM(kDefeatFade);
}

void Endings::GameLose() {
  Battle& b = state_.b();
  StepState& machine = state_.machine;
  TacticsView& tactics = screen_.hud.tactics();
  switch (machine.subStep) {
    case SUBSTEP::Init: {
      if (machine.stepCtr == kSetUpFrame) {
        machine.stepCtr = kAfterSetUp;
        Freeze(EndStatus::DEAD);
        ClearScreen(true);
        ClearCommands();
        StopVoices();
        TimeManager::SetTimeScale(1);
      }
      // An end score that is still playing holds the defeat back. The set-up above is not repeated
      // meanwhile, because stepCtr has moved on.
      if (tactics.TacticsEndScoreAE->GetNode().IsActive() && !tactics.TacticsEndScoreAE->end()) return;
      if (b.pvpBattle || b.friendWild) {
        StartVersusDefeat();
        SoundManager::StopBGM(kVersusDefeatFade);
      } else {
        PlayDefeat(false);
        // The pop-ups are cleared before the lose lines are queued; the other way round the new
        // lines would be thrown away too.
        screen_.popUps.Clear();
        screen_.popUps.QueueLoseLines();
      }
      state_.reqCamera = CameraType::GameLose;
      return;
    }
    case SUBSTEP::Confirm:
      if (!versusDefeatReport_) machine.subStep = SUBSTEP::Term;
      return;
    default: {
      if (!machine.IsTimeOut()) return;
      if (screen_.offer.IsWindowShown() || screen_.hud.backGui().DeckAll->IsActive()) return;
      // The lose lines queued in Init must have been shown before the scene may change.
      if (screen_.popUps.Pending(PopUps::DispType::LOSE)) return;
      state_.requestNextScene = SceneName::SceneQuest;
      return;
    }
  }
}

// Needs no stepCtr guard: Init does all its work in one pass, and both branches move subStep on to
// Confirm or Term, so the freeze is not repeated.
void Endings::Retire() {
  Battle& b = state_.b();
  StepState& machine = state_.machine;
  switch (machine.subStep) {
    case SUBSTEP::Init:
      Freeze(EndStatus::RETIRE);
      ClearScreen(true);
      ClearCommands();
      StopVoices();
      if (b.pvpBattle || b.friendWild) {
        StartVersusDefeat();
        TimeManager::SetTimeScale(1);
        SoundManager::StopBGM(kVersusDefeatFade);
      } else {
        PlayDefeat(true);
        screen_.popUps.Clear();
      }
      state_.reqCamera = CameraType::GameLose;
      return;
    case SUBSTEP::Confirm:
      if (!versusDefeatReport_) machine.subStep = SUBSTEP::Term;
      return;
    default: {
      if (!machine.IsTimeOut()) return;
      const Ref<Node> menu = screen_.hud.menuPanel();
      if ((menu && menu->IsActive()) || screen_.hud.backGui().DeckAll->IsActive()) return;
      state_.requestNextScene = SceneName::SceneQuest;
      return;
    }
  }
}

void Endings::OnDisableScene() {
  // Handed over before the battle is checked, so leaving without a battle is concluded too.
  // Leave() depends on the fields filled below, not on the battle they are copied from.
  Conclude(Leave());
  if (!state_.battle) return;
  SceneBattleResultArgs& result = *state_.resultArgs;
  const Battle& b = state_.b();
  const std::vector<bool> missions = ReportedMissionsOf(
      result.battleMissionStatus,
      result.quest.battleMissionPack ? result.quest.battleMissionPack->clearFlag : std::vector<bool>{});
  const auto& quest = result.quest.staticOneData;
  questCategory_ = quest && quest->questChapter ? quest->questChapter->category : QuestStaticChapter::Category::INVALID;
  tutorialBattle_ = result.battleArgs.tutorialSequence != TutorialUtil::Sequence::INVALID;
  // A debug battle gets -1 for both switches, which keeps its settings out of the player's
  // options.
  autoOrder_ = result.debug ? -1 : b.autoOrder;
  timeScale_ = result.debug ? -1 : b.timeScale;
  unfinished_ = LeftUnfinished(result.battleEndStatus, tutorialBattle_, result.debug);
  sentReport_ = unfinished_ ? EndReport::kNone : EndReportOf(result.debug, b.trainingBattle, b.pvpBattle);
  reportQueued_ = false;
  // PvP has no case here because ReportPvpEnd() sent its end during the battle.
  switch (sentReport_) {
    case EndReport::kNone:
      if (result.debug) debugDataReload = Upcall<BattleDataReload>::Get().InitializeActionDataManagerForDebug();
      return;
    case EndReport::kTraining: {
      DataManagerTraining& training = DataManager::DmTraining();
      // The old response is dropped before the request, so that a response found later in Leave()
      // can only belong to this report.
      training.LastTrainingEndResponse = nullptr;
      training.RequestActionTrainingEnd(result.battleArgs.trainingSeasonId,
                                        static_cast<DayOfWeek>(result.battleArgs.trainingDay), result.battleEndStatus,
                                        b.trainingScore, b.turnCount, b.okawari, b.maxChain, b.chainExec, b.maxDmg,
                                        b.trainingRevive);
      reportQueued_ = Sent();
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
      reportQueued_ = Sent();
      return;
    }
  }
}

bool Endings::Sent() { return !DataManager::Instance()->DisableServerRequestByTutorial; }

Routine Endings::Leave() {
  if (debugDataReload) {
    // The routine is moved out of the member before it is awaited, so the member is already empty
    // while the reload runs.
    co_await std::exchange(debugDataReload, nullptr);
    co_await NextFrame();
  }
  co_await RequestsAnswered();
  StoreSwitches();
  // Starts as true so that a battle without a report does not count as refused; a report that was
  // made replaces it with whether its response arrived.
  bool answered = true;
  if (sentReport_ == EndReport::kQuest) answered = DataManager::DmQuest().LastQuestEndResponse != nullptr;
  if (sentReport_ == EndReport::kTraining) answered = DataManager::DmTraining().LastTrainingEndResponse != nullptr;
  // PvP reports bypass sentReport_, so both inputs of the snapshot decision are set here instead.
  if (pvpEndSent_) {
    reportQueued_ = true;
    answered = DataManager::DmPvp().lastPvPEndResponse != nullptr;
  }
  // An unfinished battle keeps its snapshot whatever DeletesSnapshot() would say, since it is to
  // be resumed from it.
  if (!unfinished_ && DeletesSnapshot(reportQueued_, answered, tutorialBattle_)) DeleteRestart();
  sentReport_ = EndReport::kNone;
  unfinished_ = false;
  reportQueued_ = false;
  pvpEndSent_ = false;
  autoOrder_ = timeScale_ = -1;
}

// Compares the battle's switches with the player's options for this quest category and sends a
// request just for those that OptionToStore() returns. Without option data nothing is stored.
void Endings::StoreSwitches() {
  DataManagerUserInfo& user = DataManager::DmUserInfo();
  if (!user.optionData) return;
  const auto at = static_cast<std::size_t>(questCategory_);
  UserOptionData& options = *user.optionData;
  // A category beyond the end of the list counts as switched off, instead of reading outside it.
  const auto stored = [at](const std::vector<bool>& flags) { return at < flags.size() && flags[at]; };
  if (const std::optional<bool> flag = OptionToStore(autoOrder_, stored(options.battleAutoFlag))) {
    // The local copy is updated when it has a place for the category; the request goes out either
    // way.
    if (at < options.battleAutoFlag.size()) options.battleAutoFlag[at] = *flag;
    user.RequestActionUpdateBattleAutoFlag(questCategory_, *flag);
  }
  if (const std::optional<bool> flag = OptionToStore(timeScale_, stored(options.battleSpeedFlag))) {
    if (at < options.battleSpeedFlag.size()) options.battleSpeedFlag[at] = *flag;
    user.RequestActionUpdateBattleSpeedFlag(questCategory_, *flag);
  }
}

}  // namespace battle
