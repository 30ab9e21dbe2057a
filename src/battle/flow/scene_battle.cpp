#include "battle/flow/scene_battle.h"

#include "battle/flow/battle_setup.h"
#include "battle/flow/command/command_phase.h"
#include "battle/flow/command/command_view.h"
#include "battle/flow/command/hud_input.h"
#include "battle/flow/endings/continue_offer.h"
#include "battle/flow/endings/endings.h"
#include "battle/flow/endings/opening_steps.h"
#include "battle/flow/endings/pause_overlays.h"
#include "battle/flow/entry/battle_entry.h"
#include "battle/flow/hits/enemy_turn.h"
#include "battle/flow/hits/hit_timeline.h"
#include "battle/flow/restart_step.h"
#include "battle/flow/turns/party_turn.h"
#include "battle/flow/turns/turn_screen.h"
#include "battle/flow/tutorial/battle_tutorial.h"
#include "battle/rules/endings/endings.h"
#include "battle/view/battle_sounds.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/field_gauges.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/field/fighter_models.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/info/info_balloons.h"
#include "battle/view/info/info_window.h"
#include "battle/view/production/cut_in_productions.h"
#include "battle/view/production/result_productions.h"
#include "battle/view/production/training_score.h"
#include "battle/view/status/status_display.h"
#include "battle/view/voice/battle_voice.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/quest/quest_static_quest_one.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/base/diagnostics.h"

namespace battle {

// The collaborators, in the order in which they are made; each takes what it needs of the others.
struct SceneBattle::Parts {
  explicit Parts(BattleSceneState& shared) : state(shared) {
    state.view.SetModels(models);
    state.voice = &voice;
    state.productions = &productions;
    state.results = &results;
    productions.SetSource(setup.pvpAuthName, entry.field);
    for (Presenter* part : std::initializer_list<Presenter*>{&timeline, &deck, &gauges, &status, &popUps, &sounds,
                                                             &voice, &trainingScore}) {
      state.view.Add(*part);
    }
    hud.AddShare(deck);
    hud.AddShare(gauges);
    deck.SetGauges(gauges);
    hud.tutorialPanel = tutorialPanel;
    input.SetWidgets(InputWidgetsOf(hud));
    input.SetGaugeOwner(GaugeOwnerOf(state, gauges));
    deck.onCancelCard = {&input, &BattleInput::OnClickCancelCard};
    gauges.onTouchGage = {&input, &BattleInput::OnTouchNode};
    guide.SetWidgets(TutorialWidgetsOf(hud.guiData()));
    enemyTurn.ShowOn(hud, popUps);
    pauses.SetInfoWindow(info);
    balloons.Setup();
    balloons.statusOf = {&balloons, [this](const Chara& chr) {
                           const FighterView* view = state.fighters.Find(chr);
                           if (!view || view->statIdx < 0) return StatusPage{};
                           return StatusPage{
                               .stat = &view->stat, .statIdx = view->statIdx, .statIcon = gauges.StatIconOf(chr)};
                         }};
  }

  // Once the entry has made the field: what the deck, the gauges and the pop-ups place on it, and the deck's cameras
  // that the field's upkeep follows.
  class FieldWiring final : public ScenePart {
   public:
    explicit FieldWiring(Parts& parts) : parts_(parts) {}
    bool OnCreateSceneWait() override {
      if (std::exchange(wired_, true)) return true;
      Parts& p = parts_;
      p.deck.Setup(p.hud.guiData(), p.hud.backGui(), *p.entry.field, p.camera.camera);
      p.gauges.Setup(p.hud.guiData(), p.camera.camera);
      p.popUps.Setup(p.hud.guiData());
      p.upkeep.charaCamera = p.deck.CharaCamera();
      p.upkeep.backChara = p.deck.BackChara();
      p.upkeep.bgCamera = p.deck.BgCamera();
      p.upkeep.HugeFadeAE = p.hud.guiData().HugeFadeAE;
      return true;
    }

   private:
    Parts& parts_;
    bool wired_ = false;
  };

  BattleSceneState& state;
  // Builds each battle from its start record or the stored snapshot.
  BattleSetup setup;
  RestartStep restart{state, setup.battleRestartArgs};
  // The field: the camera director, the effects and motions, the fighters' models, and the entry that builds them.
  BattleCamera camera{state};
  FieldUpkeep upkeep{state, camera};
  FighterModels models{state, setup, upkeep};
  BattleEntry entry{state, setup, models, camera, upkeep};
  // The 2D display, the command deck with its cards, the field gauges, the wave's pop-ups and the battle's sounds.
  BattleHud hud{state, setup, camera};
  CommandDeck deck{state};
  FieldGauges gauges{state, deck};
  StatusDisplay status{state, gauges};
  PopUps popUps{state, deck, camera};
  BattleSounds sounds;
  // The characters' lines with their partners' answers, and the production slots that play in the field.
  BattleVoice voice{state, upkeep.combiVoice};
  CutInProductions productions{state, camera, upkeep};
  // The training's score, and the productions that end PvP and training battles.
  TrainingScore trainingScore{state, hud, voice};
  ResultProductions results{state, {productions, voice, camera, hud, upkeep, entry.field, entry.stage}};
  FieldWiring fieldWiring{*this};
  // The frame's input, and the choice of each turn's commands.
  BattleInput input{state};
  CommandView commandView{state, setup, hud, deck, popUps, upkeep, status};
  CommandPhase commands{state, input, commandView, &setup.battleRestartArgs};
  // The hits of each action over time, the party's and the opponent's turns, and the enemies'.
  HitTimeline timeline{state, camera, upkeep, &continueOffer};
  TurnScreen turnScreen{state, hud, camera, upkeep, deck, popUps, entry};
  PartyTurn turns{state, timeline, turnScreen};
  EnemyTurn enemyTurn{state, timeline, camera};
  // The steps that frame the fighting, the pauses before a step, the continue that a fallen party is offered, and the
  // battle's ends with the report as the scene closes.
  OpeningSteps opening{state, camera, models, hud, popUps};
  PauseOverlays pauses{state, hud, input, upkeep};
  // The menu's character information window, and the balloons of a long press.
  InfoWindow info{state, hud, setup, camera};
  InfoBalloons balloons{state, hud, gauges};
  ContinueOffer continueOffer{state, upkeep};
  Endings endings{state, setup.battleRestartArgs, {camera, hud, upkeep, popUps, continueOffer, entry.stage}};
  // Guides the tutorial battles through their script.
  BattleTutorial guide{state, TutorialWidgets{}, [this] {
                         return setup.battleArgs ? setup.battleArgs->tutorialSequence : TutorialUtil::Sequence::INVALID;
                       }};
  Ref<Node> tutorialPanel = guide.CreatePanel();
  // The visit's hooks: the entry builds the field and the battle, the HUD shows it, and the models' huge parts come
  // before the camera.
  ScenePartList visit{&entry,  &fieldWiring, &hud,           &upkeep,   &camera,  &deck,    &gauges,        &status,
                      &popUps, &turnScreen,  &commands,      &timeline, &opening, &pauses,  &continueOffer, &endings,
                      &guide,  &productions, &trainingScore, &results,  &info,    &balloons};
  // The overlays that may hold the frame before its step, then the continue offer.
  ScenePartList overlays{&pauses, &continueOffer};
  // The steps' owners.
  std::vector<StepOwner*> steps{&restart, &commands, &turns, &enemyTurn, &opening, &endings};
  // The battle tutorial's driver, which takes the place of the step methods while it runs.
  TutorialDriver* tutorial = &guide;
  // The presentation after the step, in the order of the frame, and the pop-ups after the late voice.
  ScenePartList presentation{&upkeep, &hud.HugeModels(), &productions, &camera, &hud, &balloons};
  ScenePartList popUpsFrame{&popUps};
};

SceneBattle::SceneBattle() = default;
SceneBattle::~SceneBattle() = default;

void SceneBattle::OnCreateScene() {
  parts_ = std::make_unique<Parts>(state_);
  for (StepOwner* owner : parts_->steps) {
    for (STEP step : owner->OwnedSteps()) {
      StepOwner*& slot = stepOwner_.at(static_cast<std::size_t>(step));
      if (slot) throw Error("two owners for step " + EnumName(step));
      slot = owner;
    }
  }
}

bool SceneBattle::OnCreateSceneWait() { return parts_->visit.OnCreateSceneWait(); }

void SceneBattle::OnEnableScene(const Shared<SceneArgs>& args) {
  rulesRandom_ = SeededRandom(static_cast<std::uint64_t>(RulesRandom().Range(0, 0x7fffffff)));
  state_.battle = std::make_unique<Battle>(rulesRandom_, state_.view);
  state_.fighters.Reset();
  state_.machine = {};
  state_.tutorial = Tutorial::NONE;
  state_.requestNextScene = SceneName::None;
  state_.resultArgs = MakeShared<SceneBattleResultArgs>();
  state_.menuStep = state_.retireStep = state_.infoStep = state_.tutorialSkip = state_.debugStep = 0;
  state_.continueStep = 0;
  state_.reqCamera = CameraType::None;
  state_.cameraRatio = 1;
  state_.ClearBtn();
  state_.ClearTouch();
  parts_->entry.SetArgs(args);
  parts_->visit.OnEnableScene();
}

bool SceneBattle::OnEnableSceneWait() { return parts_->visit.OnEnableSceneWait(); }
void SceneBattle::OnStartSceneFade() { parts_->visit.OnStartSceneFade(); }
void SceneBattle::OnStartSceneFadeWait() { parts_->visit.OnStartSceneFadeWait(); }
void SceneBattle::OnStartControl() { parts_->visit.OnStartControl(); }

void SceneBattle::Update() {
  // The overlays, then the continue offer: each may end the frame here.
  if (!parts_->overlays.Update()) return;

  const StepState before = state_.machine;
  state_.machine.timer -= TimeManager::DeltaTime();
  if (state_.tutorial != Tutorial::NONE && parts_->tutorial) {
    parts_->tutorial->UpdateTutorial();
  } else if (StepOwner* owner = stepOwner_.at(static_cast<std::size_t>(state_.machine.step))) {
    owner->RunStep(state_.machine.step);
  }
  FinishStep(before);
  state_.ClearBtn();
  state_.ClearTouch();

  // The effects, the models, the camera and the HUD; then the late voice, then the pop-ups.
  parts_->presentation.Update();
  PlaySecondVoice();
  parts_->popUpsFrame.Update();
  LeaveScene();
}

void SceneBattle::PlaySecondVoice() {
  SceneBattleResultArgs& result = *state_.resultArgs;
  if (result.resultVoiceSecondSheet.empty() || result.resultVoiceSecond.empty() || !result.resultVoiceFirst.empty())
    return;
  if (result.resultVoiceSecondTime > TimeManager::SystemNow()) return;
  SoundManager::PlayVoice(result.resultVoiceSecondSheet, std::exchange(result.resultVoiceSecond, {}));
}

void SceneBattle::FinishStep(const StepState& before) {
  if (ChecksEarlyVictory(state_.machine, state_.b().trainingBattle) && IsEarlyVictory(state_.b())) {
    state_.machine.step = STEP::GameClear;
  }
  FinishStepFrame(before, state_.machine);
}

void SceneBattle::LeaveScene() {
  if (state_.requestNextScene == SceneName::None) return;
  SceneBattleResultArgs& result = *state_.resultArgs;
  const SceneBattleArgs& start = result.battleArgs;
  const bool training = state_.b().trainingBattle;
  SceneManager& scenes = *SceneManager::Instance();
  switch (LeaveOf({.requestNextScene = state_.requestNextScene,
                   .debug = result.debug,
                   .restart = result.restart,
                   .resultNextSceneName = start.resultNextSceneName,
                   .trainingBattle = training})) {
    case Leave::kResult:
      result.clearTurn = state_.b().turnCount;
      result.trainingRevive = state_.b().trainingRevive;
      result.trainingScore = state_.b().trainingScore;
      scenes.SetNextScene(SceneName::SceneBattleResult, state_.resultArgs);
      break;
    case Leave::kSameBattle:
      scenes.SetNextScene(SceneName::SceneBattle, MakeShared<SceneBattleArgs>(start));
      break;
    case Leave::kHome:
      scenes.SetNextScene(SceneName::SceneHome);
      break;
    case Leave::kStartersScene:
      scenes.SetNextScene(start.resultNextSceneName, start.resultNextSceneArgs);
      break;
    case Leave::kTraining:
      scenes.SetNextScene(SceneName::SceneTraining);
      break;
    case Leave::kQuest: {
      auto quest = MakeShared<SceneQuestArgs>();
      const int questId = result.quest.staticOneData && result.quest.staticOneData->questOne
                              ? result.quest.staticOneData->questOne->questId
                              : start.questOneId;
      quest->selectQuestOneId = questId;
      quest->justBeforeBattle = MakeShared<SceneQuestArgs::JustBeforeBattle>();
      quest->justBeforeBattle->playQuestId = questId;
      quest->justBeforeBattle->endStatus = result.battleEndStatus;
      scenes.SetNextScene(SceneName::SceneQuest, quest);
      break;
    }
    case Leave::kRequested:
      scenes.SetNextScene(state_.requestNextScene);
      break;
  }
  TimeManager::SetTimeScale(1);
}

void SceneBattle::OnStopControl() { parts_->visit.OnStopControl(); }
void SceneBattle::OnDisableScene() {
  parts_->visit.OnDisableScene();
  state_.fighters.Reset();
  state_.battle.reset();
}
bool SceneBattle::OnDisableSceneWait() { return parts_->visit.OnDisableSceneWait(); }
void SceneBattle::OnDestroyScene() {
  state_.voice = nullptr;
  state_.productions = nullptr;
  state_.results = nullptr;
  parts_.reset();
}

}  // namespace battle
