#include "battle/flow/scene_battle.h"

#include <algorithm>
#include <iterator>

#include "battle/flow/battle_setup.h"
#include "battle/flow/command/command_phase.h"
#include "battle/flow/command/command_view.h"
#include "battle/flow/command/hud_input.h"
#include "battle/flow/deck_on_field.h"
#include "battle/flow/endings/continue_offer.h"
#include "battle/flow/endings/endings.h"
#include "battle/flow/endings/opening_steps.h"
#include "battle/flow/endings/pause_overlays.h"
#include "battle/flow/entry/battle_entry.h"
#include "battle/flow/hits/enemy_turn.h"
#include "battle/flow/hits/hit_timeline.h"
#include "battle/flow/restart_step.h"
#include "battle/flow/step_machine.h"
#include "battle/flow/turns/party_turn.h"
#include "battle/flow/turns/turn_screen.h"
#include "battle/flow/tutorial/battle_tutorial.h"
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

namespace battle {

// The collaborators, in the order in which they are made; each takes what it needs of the others.
struct SceneBattle::Parts {
  explicit Parts(std::shared_ptr<BattleSceneState> shared) : kept(std::move(shared)), state(*kept) {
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
    deck.onOpens = {&hud, &BattleHud::OnDeckOpens};
    gauges.onTouchGage = {&input, &BattleInput::OnTouchNode};
    guide.SetWidgets(TutorialWidgetsOf(hud.deck(), hud.masterSkill(), hud.actGauge(), hud.bar()));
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

  // Once the entry has made the field: what the deck, the gauges and the pop-ups place on it, and what the field's
  // upkeep and the camera follow of the deck.
  class FieldWiring final : public ScenePart {
   public:
    explicit FieldWiring(Parts& parts) : parts_(parts) {}
    bool OnCreateSceneWait() override {
      if (std::exchange(wired_, true)) return true;
      Parts& p = parts_;
      p.deck.Setup(p.hud.deck(), {p.hud.masterSkill(), p.hud.tactics(), p.hud.banners()}, p.hud.backGui(),
                   *p.entry.field, p.camera.camera);
      p.gauges.Setup(*p.hud.frontPanel(), p.camera.camera, p.hud.skillPopUps());
      p.popUps.Setup(p.hud.notices());
      HandDeckToField(p.hud, p.deck, p.upkeep, p.camera);
      return true;
    }

   private:
    Parts& parts_;
    bool wired_ = false;
  };

  ~Parts() {
    state.voice = nullptr;
    state.productions = nullptr;
    state.results = nullptr;
  }

  // Declared first, so that the state outlives every part that shares it.
  std::shared_ptr<BattleSceneState> kept;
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
  OpeningSteps opening{state, camera, models, upkeep, hud, popUps};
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
  // The frame's own steps: the step machine over the steps' owners, the late victory voice and the way out.
  StepMachine stepMachine{state, {&restart, &commands, &turns, &enemyTurn, &opening, &endings}, guide};
  LateVictoryVoice lateVoice{state};
  BattleExit leave{state};
};

SceneBattle::SceneBattle() = default;
SceneBattle::~SceneBattle() = default;

void SceneBattle::CreateParts() {
  Parts& p = MakeParts<Parts>(state_);
  parts_ = &p;
  // The visit, and the leave in the same order: the entry builds the field and the battle, the HUD shows it, the huge
  // enemy's display and then the camera follow what it shows; then the steps' owners that have no hook of their own, so
  // that whatever they start ends with the visit.
  const PartWalk visit{p.entry,       p.fieldWiring,   p.hud,     p.upkeep,        p.hud.HugeModels(), p.camera,
                       p.deck,        p.gauges,        p.status,  p.popUps,        p.turnScreen,       p.commands,
                       p.timeline,    p.opening,       p.pauses,  p.continueOffer, p.endings,          p.guide,
                       p.productions, p.trainingScore, p.results, p.info,          p.balloons,         p.restart,
                       p.turns,       p.enemyTurn};
  // The frame: the overlays that may hold it before its step, then the continue offer; the ends' wait for a report,
  // whose step reads in the same frame that it has ended; the step; the presentation (the effects and motions, the
  // models, the camera, the HUD); the late victory voice, the pop-ups and the way out.
  AddToWalk(ScenePhase::kVisit, visit);
  AddToWalk(ScenePhase::kFrame, {p.pauses, p.continueOffer, p.endings, p.stepMachine, p.upkeep, p.hud.HugeModels(),
                                 p.productions, p.camera, p.hud, p.balloons, p.lateVoice, p.popUps, p.leave});
  AddToWalk(ScenePhase::kLeave, visit);
}

void SceneBattle::OnEnter(const Shared<SceneArgs>& args) {
  BattleSceneState& state = *state_;
  rulesRandom_ = SeededRandom(static_cast<std::uint64_t>(RulesRandom().Range(0, 0x7fffffff)));
  state.battle = std::make_unique<Battle>(rulesRandom_, state.view);
  state.fighters.Reset();
  state.machine = {};
  state.tutorial = Tutorial::NONE;
  state.requestNextScene = SceneName::None;
  state.resultArgs = MakeShared<SceneBattleResultArgs>();
  state.menuStep = MenuStep::Closed;
  state.retireStep = RetireStep::None;
  state.infoStep = kInfoClosed;
  state.tutorialSkip = TutorialSkip::None;
  state.debugStep = DebugStep::Closed;
  state.continueStep = 0;
  state.reqCamera = CameraType::None;
  state.cameraRatio = 1;
  state.ClearBtn();
  state.ClearTouch();
  parts_->entry.SetArgs(args);
}

void SceneBattle::OnLeave() {
  state_->fighters.Reset();
  state_->battle.reset();
}

}  // namespace battle
