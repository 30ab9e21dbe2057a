/*
 * Drives the battle's start, each wave's start and each wave's clear as small state machines that
 * are called again until they set the next step. Progress lives in the shared machine's subStep
 * and its one timer, while pvpAuthFlg counts separately through the rows of a tactics duel or of
 * the entry production. GameStart waits for banners, camera, walk-ins or production, depending on
 * the battle's kind, and leaves through FinishStart. WaveStart then opens the first turn, and
 * WaveClear leads back to WaveStart or on to the game's clear. WarnOfWave serves both starts and
 * sets the timer that they wait out next.
 */
#include "battle/flow/endings/opening_steps.h"

#include "battle/flow/endings/ending_rules.h"
#include "battle/rules/turns/waves.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/field/fighter_models.h"
#include "battle/view/hud/banner_labels.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/production/cut_in_productions.h"
#include "battle/view/voice/battle_voice.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/diagnostics.h"
#include "engine/render/camera.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"
#include "ui/ae/ae_image.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace battle {
namespace {

constexpr float kWarningTime = 2;
constexpr float kPlasmScoreTime = 1.5F;
// The tactics duel's production rows, by `pvpAuthFlg`.
constexpr int kDuelScores = 0;
constexpr int kDuelBarriers = 1;
constexpr int kDuelEntered = 2;
// The entry production's rows, by `pvpAuthFlg`: the versus entry's from 0, the training's from 10.
constexpr int kAuthPartyBarrier = 0;
constexpr int kAuthVersusEntry = 1;
constexpr int kAuthVersusBarrier = 2;
constexpr int kAuthStartSound = 3;
constexpr int kAuthStandBy = 4;
// The training rows start at 10 so that one flag can tell both productions apart. RunAuthRow
// leaves the flag at row + 1, so a versus start ends at 5 and a training start at 13.
constexpr int kAuthTrainingBanner = 10;
constexpr int kAuthTrainingBarrier = 11;
constexpr int kAuthTrainingSound = 12;
constexpr float kStandByFade = 0.3F;
constexpr float kStandByFadeLower = 0.15F;
// The accessory slots that the start shows, and the one that it hides again.
constexpr int kAccessorySlots = 2;
// GameStart shows slots 0 and 1, FinishStart hides slot 1 again, and slot 0 stays on.
constexpr int kHiddenAccessory = 1;

const std::string kBarrier = "Ef_info_pvp_barrier_appear";

// A fighter's shadow has its own layer, so both masks carry the pair; with one layer alone a
// shadow would show without its fighter, or the other way round.
LayerMask EnemyLayers() { return MaskOfLayer(GameLayer::kFieldEnemy) | MaskOfLayer(GameLayer::kFieldEnemyShadow); }
LayerMask PlayerLayers() { return MaskOfLayer(GameLayer::kFieldPlayer) | MaskOfLayer(GameLayer::kFieldPlayerShadow); }

// An effect on a fighter: under its model, on its layer, below the ground until the effect moves it.
void PlayOn(const FighterView* view, const std::string& name) {
  // A fighter without a view or a loaded model is skipped, so callers can pass the result of Find
  // unchecked.
  if (!view || !view->model) return;
  Node& model = view->model->GetNode();
  const Shared<EffectData> eff = EffectManager::InstantiateEffect(name, model, model.Layer());
  if (!eff) return;
  eff->effectObject->SetLocalPosition({0, -999, 0});
  eff->PlayEffect();
  view->model->SetEffect(eff);
}

// The three digits of a plasm total in the banner's texts, hundreds first.
void ShowDigits(const std::array<Ref<CguiTextCtrl>, 3>& texts, int value) {
  // Leading zeros stay and anything above the hundreds is cut off: 57 shows as 0, 5, 7 and 305 as
  // 3, 0, 5.
  const std::array<int, 3> digits{value / 100 % 10, value / 10 % 10, value % 10};
  for (std::size_t i = 0; i < digits.size(); ++i) texts.at(i)->SetText(std::to_string(digits.at(i)));
}

// Both parties, the player's first.
template <class Visit>
void ForEachMember(const Battle& b, Visit visit) {
  for (Friends* member : b.player) visit(*member);
  for (Friends* member : b.versus) visit(*member);
}

}  // namespace

OpeningSteps::OpeningSteps(BattleSceneState& state, BattleCamera& camera, FighterModels& models, FieldUpkeep& upkeep,
                           BattleHud& hud, PopUps& popUps)
    : state_(state), camera_(camera), models_(models), upkeep_(upkeep), hud_(hud), popUps_(popUps) {}

// The flag must be set before the first GameStart. The 0 serves both the duel, as kDuelScores, and
// the versus production, as kAuthPartyBarrier; without a battle it is 0 as well.
void OpeningSteps::OnEnableScene() { pvpAuthFlg = state_.battle && state_.b().trainingBattle ? 10 : 0; }

void OpeningSteps::RunStep(STEP step) {
  switch (step) {
    case STEP::GameStart:
      return GameStart();
    case STEP::WaveStart:
      return WaveStart();
    case STEP::WaveClear:
      return WaveClear();
    default:
      return;
  }
}

void OpeningSteps::ShowBanner(AEImage& banner) {
  banner.GetNode().SetActive(true);
  banner.SetPlayTime(0);
}

// Leaves the timer set in every case, because both callers wait for it afterwards: 2 with a
// warning, 0 without. `training` only adds the request for the boss camera; the other calls come
// where that camera is asked for elsewhere.
void OpeningSteps::WarnOfWave(bool training) {
  const Battle& b = state_.b();
  BannersView& banners = hud_.banners();
  const WaveWarning warning = WaveWarningOf(b.rare, b.boss);
  if (warning == WaveWarning::kNone) {
    // The timer is shared, so it is cleared here; otherwise a rest of an earlier wait would hold
    // up a wave that has nothing to announce.
    state_.machine.SetTimer(0);
    return;
  }
  const bool rare = warning == WaveWarning::kRare;
  if (training) state_.reqCamera = CameraType::Boss;
  ShowBanner(rare ? *banners.RareInAE : *banners.BossInAE);
  SoundManager::Play(rare ? "prd_se_warning_rare_enemy" : "prd_se_warning");
  state_.machine.SetTimer(kWarningTime);
}

// A member has entered once its walk-in count is used up and its model has settled into a looping
// animation. Members without a view or model count as entered, and so does an empty party, so a
// missing model cannot hold up the start.
bool OpeningSteps::PartyEntered(const std::vector<Friends*>& party) const {
  return std::ranges::all_of(party, [this](const Friends* member) {
    const FighterView* view = state_.fighters.Find(*member);
    return !view || !view->model || (view->entNum <= 0 && view->model->IsLoopAnimation());
  });
}

// Called again until FinishStart changes the step. The switch runs the banner and the warning,
// then the code below it picks one of three ways to finish: the quest's walk-in, the tactics duel,
// or the versus and training production.
void OpeningSteps::GameStart() {
  Battle& b = state_.b();
  StepState& machine = state_.machine;
  BannersView& banners = hud_.banners();
  TacticsView& tactics = hud_.tactics();
  JudgeDuelSide(b, state_.resultArgs->battleArgs.pvpTraining);
  // Only the default case, reached after Init, Prepare and Confirm, can set this, so the start
  // cannot finish while one of those is still at work.
  bool ready = false;
  switch (machine.subStep) {
    case SUBSTEP::Init: {
      const OpeningKind kind = OpeningKindOf(b.trainingBattle, b.pvpTraining, b.pvpBattle, b.friendsBattle);
      const StartOpening opening = StartOpeningOf(kind, b.pvpBattle, b.friendWild);
      machine.subStep = opening.next;
      // A training start leaves the machine's timer as it found it.
      if (kind != OpeningKind::kTraining) machine.SetTimer(opening.timer);
      // An opening without a label shows no banner and plays no sound.
      if (!opening.banner.empty()) {
        ShowBanner(*banners.BattleStartAE);
        banners.BattleStartAE->SetPlayOutTime(banners.BattleStartAE->duration());
        LabelBanner(banners.BattleStart, opening.banner);
        SoundManager::Play(opening.sound);
      }
      // Both accessory slots go on for both parties. FinishStart takes the second one off again,
      // so the two places have to be changed together.
      ForEachMember(b, [this](Chara& chr) {
        const FighterView* view = state_.fighters.Find(chr);
        if (!view || !view->model) return;
        for (int slot = 0; slot < kAccessorySlots; ++slot) view->model->DispAccessory(slot, true);
      });
      break;
    }
    case SUBSTEP::Prepare:
      if (!machine.IsTimeOut()) break;
      SoundManager::Play("prd_se_battle_start_b");
      machine.subStep = SUBSTEP::Confirm;
      break;
    case SUBSTEP::Confirm:
      // The warning waits until the start banner has gone. If the banner is not active, this
      // passes at once.
      if (banners.BattleStartAE->GetNode().IsActive()) break;
      machine.subStep = SUBSTEP::Term;
      // The timer set here is what the default case waits out, so a rare enemy or a boss holds the
      // start for 2 more.
      WarnOfWave(false);
      break;
    default:
      // A quest or training start waits for the camera's move to complete and for the warning's
      // timer. PvP and friends' battles need neither; their pace comes from the duel's flag or the
      // production.
      ready = (state_.cameraRatio >= 1 && machine.IsTimeOut()) || b.pvpBattle || b.friendsBattle;
      break;
  }

  if (!b.pvpBattle && !b.friendsBattle && !b.trainingBattle) {
    // The walk-in is advanced on every call. BattleEntry makes the same call during the scene's
    // fade, so the party is already on its way when this step takes over.
    models_.EntryFriends(b.player);
    if (ready && PartyEntered(b.player)) FinishStart();
    return;
  }
  // The duel's flag goes from 0 to 1 with the scores and from 1 to 2 with the barriers, at most
  // one stage per call. It shares the machine's timer with the switch above, so a changed time
  // there also shifts these stages.
  if (b.pvpTraining != 0) {
    if (machine.IsTimeOut() && pvpAuthFlg == kDuelScores) {
      pvpAuthFlg = kDuelBarriers;
      ShowDigits(tactics.TacticsPlasmOwn, b.plyPlasm);
      ShowDigits(tactics.TacticsPlasmEnemy, b.vssPlasm);
      for (AEImage* banner : {tactics.TacticsPlasmScoreAE.Get(), tactics.TacticsAttackAE.Get()}) {
        ShowBanner(*banner);
        // Both duel banners take their play-out time from the start banner, not from their own
        // length.
        banner->SetPlayOutTime(banners.BattleStartAE->duration());
      }
      // The sign of pvpTraining tells the side: above 0 the player begins, below 0 the opponent
      // does. WaveStart reads the same sign to choose the first turn.
      LabelBanner(tactics.TacticsAttack, b.pvpTraining > 0 ? "First" : "Late");
      SoundManager::Play(b.pvpTraining > 0 ? "prd_se_training_turn_first" : "prd_se_training_turn_second");
      // Restarting the timer keeps the scores on screen for 1.5 before the else branch may play
      // the barriers.
      machine.SetTimer(kPlasmScoreTime);
    } else if (machine.IsTimeOut() && pvpAuthFlg == kDuelBarriers) {
      pvpAuthFlg = kDuelEntered;
      ForEachMember(b, [this](Chara& chr) { PlayOn(state_.fighters.Find(chr), kBarrier); });
      SoundManager::Play("prd_se_pvp_barrier_appear");
    }
    models_.EntryFriends(b.player);
    models_.EntryFriends(b.versus);
    // In a duel `ready` comes without waiting for camera or timer, so the flag and both walk-ins
    // are what really hold the start.
    if (ready && pvpAuthFlg >= kDuelEntered && PartyEntered(b.player) && PartyEntered(b.versus)) FinishStart();
    return;
  }
  // A versus or training start plays over the entry production while it runs; without one it starts at once.
  const CutInProductions* slot = state_.productions;
  if (!slot || !slot->IsPlayingPvpAuth()) {
    if (ready) FinishStart();
    return;
  }
  // While rows are left, nothing here finishes the start, even when it is ready. A row that is not
  // yet due gives no value, and at most one row runs per call, so a late frame catches up over the
  // next calls.
  if (HasAuthRow(pvpAuthFlg)) {
    if (const std::optional<int> row = DueAuthRow(pvpAuthFlg, slot->GetPvpAuthTime())) RunAuthRow(*row);
    return;
  }
  // A versus start may finish after its last row, cutting the production short. A training start
  // at its end value waits until the production stops by itself and then leaves through the branch
  // above.
  if (ready && pvpAuthFlg != kAuthEndTraining) FinishStart();
}

// Plays one row and moves the flag past it, which is why each row runs once. An unknown row
// returns early and leaves the flag unchanged.
void OpeningSteps::RunAuthRow(int row) {
  Battle& b = state_.b();
  BannersView& banners = hud_.banners();
  const auto playOn = [this](const std::vector<Friends*>& side, const std::string& name) {
    for (const Friends* member : side) PlayOn(state_.fighters.Find(*member), name);
  };
  const auto playMotion = [this](const std::vector<Friends*>& side, CharaMotionDefine::ActKey key, float fade,
                                 float fadeLower) {
    for (const Friends* member : side) {
      if (const FighterView* view = state_.fighters.Find(*member); view && view->model)
        view->model->PlayAnimation(key, true, 1, fade, fadeLower);
    }
  };
  // A wild release's party battle borrows the PvP start sound, though the other rows treat it no
  // differently.
  const bool pvpLike = b.pvpBattle || b.friendWild;
  switch (row) {
    case kAuthPartyBarrier:
      playOn(b.player, kBarrier);
      SoundManager::Play("prd_se_pvp_barrier_appear");
      break;
    case kAuthVersusEntry:
      playMotion(b.versus, CharaMotionDefine::ActKey::PVP_ENTRY, 0, 0);
      break;
    case kAuthVersusBarrier:
      playOn(b.versus, kBarrier);
      SoundManager::Play("prd_se_pvp_barrier_appear");
      // The opponents come into the camera's view together with their barrier. FinishStart sets
      // the same bits again for starts that never reach this row; setting them twice changes
      // nothing.
      if (camera_.camera) camera_.camera->SetCullingMask(camera_.camera->CullingMask() | EnemyLayers());
      break;
    case kAuthStartSound:
      SoundManager::Play(pvpLike ? "prd_se_pvp_battlestart_b" : "prd_se_battle_start_b");
      break;
    case kAuthStandBy:
      playMotion(b.player, CharaMotionDefine::ActKey::SCENARIO_STAND_BY, kStandByFade, kStandByFadeLower);
      playMotion(b.versus, CharaMotionDefine::ActKey::SCENARIO_STAND_BY, kStandByFade, kStandByFadeLower);
      break;
    case kAuthTrainingBanner:
      ShowBanner(*banners.BattleStartAE);
      banners.BattleStartAE->SetPlayOutTime(banners.BattleStartAE->duration());
      LabelBanner(banners.BattleStart, "TRAINING");
      SoundManager::Play("prd_se_battle_start");
      break;
    case kAuthTrainingBarrier:
      playOn(b.player, "Ef_info_pvp_halcy_appear");
      SoundManager::Play("prd_se_pvp_barrier_appear");
      break;
    case kAuthTrainingSound:
      SoundManager::Play("prd_se_battle_start_b");
      break;
    default:
      return;
  }
  // For example, row 4 leaves 5 and row 12 leaves 13.
  pvpAuthFlg = row + 1;
}

// The one way out of GameStart for all kinds of battle. It stops the production before putting the
// fighters back on their places, and hands over to the rules last.
void OpeningSteps::FinishStart() {
  Battle& b = state_.b();
  if (camera_.camera) camera_.camera->SetCullingMask(camera_.camera->CullingMask() | EnemyLayers());
  if (state_.productions) state_.productions->StopPvpAuth();
  // A battle without any party member goes straight to the loss instead of its first wave.
  state_.machine.step = b.player.empty() ? STEP::GameLose : STEP::WaveStart;
  if (b.tutorialStep != TutorialStep::NONE) state_.tutorial = Tutorial::INIT;
  ForEachMember(b, [this](Chara& chr) {
    const FighterView* view = state_.fighters.Find(chr);
    if (!view || !view->model) return;
    // At once: the production left them on its marks, and no motion is asked for before the deck's cameras look for
    // them at their places.
    view->model->GetNode().SetLocalPosition(chr.pos);
    view->model->DispAccessory(kHiddenAccessory, false);
  });
  if (b.trainingBattle) {
    state_.reqCamera = CameraType::Training;
    // The training camera sees the field without the party, so its models and shadows leave the
    // mask.
    if (camera_.camera) camera_.camera->SetCullingMask(camera_.camera->CullingMask() & ~PlayerLayers());
  }
  // BattleEntry runs a training battle's start at scale 1; from here the battle's chosen speed
  // applies.
  TimeManager::SetTimeScale(static_cast<float>(SpeedOf(b.timeScale, state_.superSpeed)));
  // The rules' start: the duel's first side, and the ailment of a party without its partner.
  StartGame(b, state_.resultArgs->battleArgs.pvpTraining);
}

// The first call sets the wave up and starts its announcement. Later calls wait for the timer,
// then place the battle camera, fill in the wave number and open the first turn.
void OpeningSteps::WaveStart() {
  Battle& b = state_.b();
  StepState& machine = state_.machine;
  BannersView& banners = hud_.banners();
  if (machine.subStep == SUBSTEP::Init) {
    machine.subStep = SUBSTEP::Term;
    // The rules start the wave before the view reads the current wave for the counter, the models
    // and the text.
    StartWave(b);
    hud_.ShowWaveCounter(b);
    // The first wave's models already exist from the scene's entry, and GameStart has room for its
    // warning. So only later waves are built here, and on wave 1 only a training battle warns.
    if (b.currentWave >= 2) {
      models_.SetupWave(b.currentWave);
      for (const Enemy* enemy : b.emyWave) {
        // The whole wave is hidden at once, so that the announced enemy can appear alone below.
        if (const FighterView* view = state_.fighters.Find(*enemy); view && view->model) view->model->FadeOut(0);
      }
      // A rare enemy goes before a boss, and a negative index means none: with rare -1 and boss 2
      // in a wave of three, enemy 2 is announced. An index past the wave takes the plain branch.
      const int warned = b.rare >= 0 ? b.rare : b.boss;
      if (warned >= 0 && warned < Count(b.emyWave)) {
        const Enemy& enemy = *b.emyWave.at(static_cast<std::size_t>(warned));
        if (const FighterView* view = state_.fighters.Find(enemy); view && view->model) {
          view->model->FadeIn(0);
          view->model->PlayAnimation(CharaMotionDefine::ActKey::ENTRY, false);
          // Huge enemies appear without the effect, as in the opening that BattleEntry stages.
          if (enemy.huge <= 0) upkeep_.PlayAppearance(FieldUpkeep::kBossAppear, *view->model);
        }
        state_.reqCamera = CameraType::Boss;
        WarnOfWave(false);
        for (const Friends* member : b.player) {
          if (const FighterView* view = state_.fighters.Find(*member); view && view->model) {
            // The party fades out of the boss camera's picture softly, unlike the enemies above.
            view->model->FadeOut(0.25F);
          }
        }
      } else {
        WarnOfWave(b.trainingBattle);
      }
    } else {
      if (b.trainingBattle) {
        WarnOfWave(true);
      } else {
        machine.SetTimer(0);
      }
    }
    popUps_.SetWaveText(b.currentWave);
    return;
  }
  if (!machine.IsTimeOut()) return;
  camera_.cameraBattle = 1;
  // A negative pvpTraining means that the player comes second in the duel, so the opponent's turn
  // opens the wave.
  machine.step = b.pvpTraining < 0 ? STEP::VersusTurn : STEP::CommandSelect;
  camera_.cameraBattlePos = CameraConst::battleBaseCameraPos;
  camera_.cameraBattleAngle = 90;
  camera_.cameraBattleFov = CameraConst::battleFieldOfView;
  camera_.cameraBattleSpeed = CameraConst::battleBaseCameraSpd1;
  const WaveDigits digits = WaveDigitsOf(b.currentWave, b.numberWave);
  banners.AnimNumWaveC1->Replace(digits.current1);
  banners.AnimNumWaveC2->Replace(digits.current10);
  // The second digits of both numbers have their own visibility, so that a short number shows no
  // empty place.
  banners.AnimNumWaveC2->GetNode().SetActive(digits.showCurrent10);
  banners.AnimNumWaveM1->Replace(digits.number1);
  banners.AnimNumWaveM2->Replace(digits.number2);
  banners.AnimNumWaveM2->GetNode().SetActive(digits.showNumber2);
  // Rewound before the banner's node is shown below, so it does not appear at the end of its last
  // run.
  banners.AnimWaveAE->SetPlayTime(0);
  // PvP and training battles have no wave banner and no final-wave sound; a friends' battle goes
  // on and shows it.
  if (b.pvpBattle || b.trainingBattle) return;
  banners.AnimWave->SetActive(true);
  if (b.currentWave >= b.numberWave) SoundManager::Play("prd_se_final_wave_start");
}

// The first call asks for the camera and the voice; later calls wait for the camera's move before
// the wave is taken down.
void OpeningSteps::WaveClear() {
  Battle& b = state_.b();
  StepState& machine = state_.machine;
  if (machine.subStep == SUBSTEP::Init) {
    machine.subStep = SUBSTEP::Term;
    state_.reqCamera = CameraType::WaveClear;
    // The last striker speaks the wave's clear, before the last wave only.
    if (b.currentWave < b.numberWave && state_.voice && b.lastDamageFriends >= 0 &&
        b.lastDamageFriends < static_cast<int>(b.player.size()))
      state_.voice->PlayVoice(*b.player[static_cast<std::size_t>(b.lastDamageFriends)],
                              CharaVoiceCombi::SitType::WAVE_CLEAR, VOICE_TYPE::WCL01);
    return;
  }
  // The cleared wave stays on the field until the camera's move is complete.
  if (state_.cameraRatio < 1) return;
  // The field gives up the wave's models while they are still the wave's, then the rules clear the wave.
  models_.SetupWave(kNoWave);
  // A true result means that another wave follows.
  machine.step = ClearWave(b) ? STEP::WaveStart : STEP::GameClear;
  if (b.tutorialStep != TutorialStep::NONE) state_.tutorial = Tutorial::INIT;
}

}  // namespace battle
